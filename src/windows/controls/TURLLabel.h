#pragma once
// A hyperlink label: blue, underlined, hand cursor. A click hands `Filename` (or the program
// directory + `Filename` with `Useprogdir`) to the desktop to open; what the desktop answers is
// not reported. Only addresses and documents are opened: a local program is never started.
// While the pointer is over it, its background is `Flash`. Owned by its window.
#include <QLabel>

namespace controls {

class TURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget* parent = nullptr);

    // The caption; an empty caption shows `url`.
    QString Caption() const { return text(); }
    void setCaption(const QString& caption);

    QString url() const { return url_; }
    void setUrl(const QString& url);
    QString Filename() const { return filename_; }
    void setFilename(const QString& filename) { filename_ = filename; }
    QString Progdir() const { return progdir_; }
    // Taken only while Progdir is empty, which it never is once constructed.
    void setProgdir(const QString& directory);
    bool Useprogdir() const { return useProgdir_; }
    void setUseprogdir(bool on) { useProgdir_ = on; }
    quint32 Flash() const { return flash_; }
    void setFlash(quint32 color) { flash_ = color; }
    quint32 Color() const;
    void setColor(quint32 color);
    void setFontColor(quint32 color);

    // What a click hands on: Progdir + Filename with Useprogdir, else Filename.
    QString target() const;
    // The click: open the target, then OnClick.
    void Click();
    // The pointer entering and leaving.
    void MouseEnter();
    void MouseLeave();

signals:
    void OnEnter();
    void OnExit();
    void OnClick();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString url_;
    QString filename_;
    QString progdir_;
    bool useProgdir_ = false;
    quint32 flash_ = 0;
    quint32 hoverSavedColor_ = 0;
};

// True when `target` is an address (a URL scheme such as "https:" or "mailto:") or a local
// document or folder; false for a local file with an execute bit, which is never opened.
bool mayOpenTarget(const QString& target);

}  // namespace controls
