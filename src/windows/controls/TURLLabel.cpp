/*
 * Makes a label act as a link. It styles itself and keeps its caption tied to url. On a left click
 * inside it, it hands target to the platform shell to open, provided mayOpenTarget lets it
 * through, and then emits OnClick; target is the file name, with the program directory in front
 * when Useprogdir is on. Entering swaps the background to flash_ and leaving restores it, with the
 * colour saved in between, so MouseLeave relies on MouseEnter having run first.
 */
#include "windows/controls/TURLLabel.h"

#include "platform/ProgramDir.h"
#include "platform/Shell.h"
#include "windows/controls/ColorRef.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>

namespace controls {

bool mayOpenTarget(const QString& target)
{
    // A scheme of two letters or more ("c:" would be a drive, not an address).
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return true;
    const QFileInfo info(target);
    // A folder passes. Any other path passes only when it is not executable, which includes a path
    // that does not exist.
    return info.isDir() || !info.isExecutable();
}

TURLLabel::TURLLabel(QWidget* parent) : QLabel(parent)
{
    setFontColor(clBlue);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    progdir_ = platform::programDir();
}

void TURLLabel::setCaption(const QString& caption)
{
    setText(caption.isEmpty() ? url_ : caption);
}

void TURLLabel::setUrl(const QString& url)
{
    if (url == url_)
        return;
    // The caption follows the url only while it is empty or still shows the old url; a caption set
    // on its own stays.
    if (text().isEmpty() || text() == url_)
        setText(url);
    url_ = url;
}

void TURLLabel::setProgdir(const QString& directory)
{
    if (directory != progdir_ && progdir_.isEmpty())
        progdir_ = directory;
}

quint32 TURLLabel::Color() const
{
    return qColorToBgr(palette().color(QPalette::Window));
}

void TURLLabel::setColor(quint32 color)
{
    setPaletteColor(this, QPalette::Window, color);
}

void TURLLabel::setFontColor(quint32 color)
{
    setPaletteColor(this, QPalette::WindowText, color);
}

QString TURLLabel::target() const
{
    return useProgdir_ ? progdir_ + filename_ : filename_;
}

void TURLLabel::Click()
{
    const QString file = target();
    if (mayOpenTarget(file)) {
        platform::ShellRequest request;
        request.verb = QStringLiteral("open");
        request.file = file;
        request.show = platform::SW_SHOWNORMAL;
        platform::ShellExecute(request);  // the answer is not examined
    }
    emit OnClick();
}

void TURLLabel::MouseEnter()
{
    emit OnEnter();
    hoverSavedColor_ = Color();
    setColor(flash_);
}

void TURLLabel::MouseLeave()
{
    emit OnExit();
    setColor(hoverSavedColor_);
}

void TURLLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    MouseEnter();
}

void TURLLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    MouseLeave();
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Only a release of the left button over the label counts as a click, so moving off the label
    // before releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

}  // namespace controls
