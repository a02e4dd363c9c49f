#pragma once
// The thumbnail options window: size, JPEG quality, background colour, greyscale and directory
// name of the thumbnails, and the border width the pages put around them. Created once at
// start-up and shown modally, on top of the other windows; the generator reads its controls,
// the thumbnailer options file fills them. A live preview shows a sample picture encoded at the
// chosen quality and decoded again; an encoder or decoder error keeps the previous preview. A
// directory name that would lead out of the pages directory is refused when the window closes.
#include "options/OptionGroups.h"
#include "windows/controls/TModalDialog.h"

#include <QByteArray>
#include <QImage>
#include <QLatin1String>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace controls {
class TFormAutoSize;
class TRadioGroup;
}  // namespace controls

namespace windows {

// The JPEG round trip of the preview. The window starts with the program's picture library;
// tests put in one that fails.
struct PreviewCodec {
    std::function<std::optional<QByteArray>(const QImage& sample, int quality, QString* error)> encode;
    std::function<std::optional<QImage>(const QByteArray& jpeg, QString* error)> decode;
};

class TThumbnailerOpt : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit TThumbnailerOpt(QWidget* parent = nullptr);

    // --- Handlers.
    void FormShow();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    // Both ways out end here; a directory name that would leave the pages directory is
    // refused and the name the window was opened with comes back.
    void done(int result) override;

    void UpdateCompressionPreview();
    // How often a preview was made (encoded and decoded), for tests.
    int PreviewCount() const { return previewCount_; }
    PreviewCodec Codec;

    // --- The values as the controls hold them, and a value read from the option file (by its
    // key, "WIDT"), shown at once so the control's change handling runs.
    options::TThumbnailerOptions thumbnailerOptions() const;
    options::TThumbnailSwitches thumbnailSwitches() const;
    void takeOption(QLatin1String key, const options::TThumbnailerOptions& from);
    void takeOptions(const options::TThumbnailerOptions& from);
    // The background colour, as the colour of Panel3 (0x00BBGGRR).
    quint32 BackgroundColor() const;
    // The colour the colour dialog starts with: the last one chosen in it (black at first).
    quint32 ColorDialog1Color = 0;

    QFrame* Panel9;
    QLabel* Image3;
    QLabel* Image4;
    QFrame* Panel8;
    QLabel* Image1;
    QLabel* Image2;
    QScrollBar* ScrollBar1;
    QLabel* Label4;
    controls::TRadioGroup* RadioGroup1;
    QScrollBar* ScrollBar2;
    QLabel* Label7;
    QScrollBar* ScrollBar3;
    QLabel* Label8;
    QPushButton* Button1;
    QFrame* Panel3;
    QLabel* Panel5;
    QCheckBox* CheckBox1;
    QScrollBar* ScrollBar4;
    QLabel* Label10;
    QLineEdit* thumbdir;
    QPushButton* Button2;
    controls::TFormAutoSize* FormAutoSize1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPreview();
    void buildSize();
    void buildRest();
    void setBackgroundColor(quint32 color);

    bool previewBusy_ = false;
    int previewCount_ = 0;
    QString thumbdirAtShow_;
};

}  // namespace windows
