/*
 * Builds and runs the thumbnail options window, a fixed-size dialog whose constructor lays out the
 * preview, size and remaining controls from fixed geometry and only then connects their signals.
 * Each scroll bar handler copies the bar's value into its label, and the quality bar also
 * re-encodes a drawn sample through Codec and shows the decoded result over the original. Values
 * from the option file come in through takeOption and takeOptions, which set the controls so their
 * handlers run, while thumbnailerOptions and thumbnailSwitches read the controls back. FormShow
 * records the directory name, so that done can put it back if the name is unusable when the window
 * closes.
 */
#include "windows/TThumbnailerOpt.h"

#include "generator/GalleryRun.h"
#include "generator/RunMessages.h"
#include "options/ThumbnailerOptionsFile.h"
#include "platform/AskingWindow.h"
#include "platform/ColourDialog.h"
#include "platform/MessageBox.h"
#include "windows/PreviewCodec.h"
#include "windows/WindowSetup.h"
#include "windows/controls/ColorRef.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TKeyCharFilter.h"
#include "windows/controls/TLimitedEdit.h"
#include "windows/controls/TRadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

namespace windows {
namespace {
using W = TThumbnailerOpt;

// The client size is used for the window, for TFormAutoSize and for centring Back: (520 - 100) / 2
// = 210.
constexpr int kClientWidth = 520;
constexpr int kClientHeight = 455;
// The sample is 96 by 96 pixels. Its panels are 8 pixels larger, so the picture placed at 4,4 sits
// inside the sunken frame with a 4-pixel margin on each side.
constexpr int kSampleSize = 96;
// This limit holds for typing only. A longer name can still arrive through takeOption.
constexpr int kThumbdirLimit = 40;

// A size choice: its caption for the radio group, and the width and height that RadioGroup1Click
// puts into ScrollBar2 and ScrollBar3. No preset is wider than 320 or taller than 240, which are
// the tops of those bars' ranges.
struct Preset {
    const char* caption;
    int width;
    int height;
};
// The radio item index is the index into this array, so the order of the entries is the order of
// the radio items.
constexpr Preset kPresets[] = {
    {"320w X 240h", 320, 240}, {"240w X 160h", 240, 160}, {"160w X 120h", 160, 120},
    {"100w X 100h", 100, 100}, {"90w X 90h", 90, 90},     {"80w X 80h", 80, 80},
    {"80w X 60h", 80, 60},     {"70w X 70h", 70, 70},     {"60w X 60h", 60, 60},
    {"50w X 50h", 50, 50},     {"40w X 30h", 40, 30},     {"20w X 15h", 20, 15},
};
// Index 10 is the "40w X 30h" item.
constexpr int kDefaultPreset = 10;

// The sample the preview compresses: colour areas, a soft gradient and sharp edges, where the
// losses of a low quality show first.
QImage compressionSample()
{
    // The image is created without a fill, but the first fillRect covers every pixel. Below y = 60
    // the gradient's pad spread keeps its end colour.
    QImage sample(kSampleSize, kSampleSize, QImage::Format_RGB888);
    QPainter p(&sample);
    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0, QColor(20, 60, 170));
    sky.setColorAt(1, QColor(150, 210, 250));
    p.fillRect(sample.rect(), sky);
    // Antialiasing gives the sun and the hill curves soft edges, next to the hard edges of the
    // house and the lines.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 30));
    p.drawEllipse(QPoint(70, 22), 13, 13);
    QPainterPath hills;
    hills.moveTo(0, 96);
    hills.lineTo(0, 62);
    hills.quadTo(30, 40, 52, 64);
    hills.quadTo(76, 48, 96, 58);
    hills.lineTo(96, 96);
    p.setBrush(QColor(40, 150, 50));
    p.drawPath(hills);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(14, 70, 22, 16);
    p.setBrush(QColor(110, 40, 20));
    p.drawPolygon(QPolygon({QPoint(10, 70), QPoint(25, 58), QPoint(40, 70)}));
    // Two 1-pixel lines of opposite colour, 3 pixels apart, are where compression blur shows
    // first.
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(50, 90, 92, 72);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(50, 93, 92, 75);
    return sample;
}

// Makes an unnamed, 17-pixel-high label. Most callers keep no pointer to it.
QLabel* text(QWidget* parent, const QString& caption, int x, int y, int w)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(x, y, w, 17);
    return label;
}

// Makes a named 40-pixel-wide label showing a number. The scroll bar handlers later overwrite its
// text.
QLabel* value(QWidget* parent, const char* name, int number, int x, int y)
{
    auto* label = named<QLabel>(parent, name, QString::number(number));
    label->setGeometry(x, y, 40, 17);
    return label;
}

// The range is set before the value, so the start position is clamped into this range. In the
// other order, Qt's default range of 0 to 99 would turn a width of 320 into 99.
QScrollBar* bar(QWidget* parent, const char* name, int low, int high, int position, int x, int y,
                int w)
{
    auto* b = named<QScrollBar>(parent, name, Qt::Horizontal);
    b->setRange(low, high);
    b->setValue(position);
    b->setGeometry(x, y, w, 17);
    return b;
}

// The panel is the sample size plus 8, which leaves room for the 4-pixel inset that picture uses.
QFrame* sunkenPanel(QWidget* parent, const char* name, int x, int y)
{
    auto* panel = named<QFrame>(parent, name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(x, y, kSampleSize + 8, kSampleSize + 8);
    return panel;
}

// Places the sample at 4,4 inside its panel. Labels placed in the same panel stack, and the later
// one lies on top.
QLabel* picture(QWidget* parent, const char* name, const QImage& image)
{
    auto* label = named<QLabel>(parent, name);
    label->setGeometry(4, 4, kSampleSize, kSampleSize);
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}
}  // namespace

// The window stays on top of the other windows. The signals are connected only after all build
// steps, so the setValue and setItemIndex calls made while building run no handler.
TThumbnailerOpt::TThumbnailerOpt(QWidget* parent)
    : controls::TModalDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                                         | Qt::WindowStaysOnTopHint)
{
    setUpWindow(this, "ThumbnailerOpt", QStringLiteral("Thumbnail options"), kClientWidth,
                kClientHeight);
    setFixedSize(kClientWidth, kClientHeight);
    // Codec must be set before anything can call UpdateCompressionPreview.
    Codec = jpegPreviewCodec();
    buildPreview();
    buildSize();
    buildRest();
    FormAutoSize1 = new controls::TFormAutoSize(this, kClientHeight, true);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &W::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &W::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &W::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &W::ScrollBar4Change);
    connect(RadioGroup1, &controls::TRadioGroup::OnClick, this, &W::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &W::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &W::Button2Click);
}

void TThumbnailerOpt::buildPreview()
{
    // One drawn sample is shared by all four pictures.
    const QImage sample = compressionSample();
    Panel9 = sunkenPanel(this, "Panel9", 8, 8);
    // Image3 and Image4 both show the uncompressed sample in the left panel, with Image4 on top.
    Image3 = picture(Panel9, "Image3", sample);
    Image4 = picture(Panel9, "Image4", sample);
    Panel8 = sunkenPanel(this, "Panel8", 120, 8);
    Image1 = picture(Panel8, "Image1", sample);
    Image2 = picture(Panel8, "Image2", sample);  // over Image1: the compressed sample

    text(this, QStringLiteral("Compression: %"), 236, 20, 100);
    // Reading a default-constructed options object makes the label and the bar start at the same
    // value.
    const options::TThumbnailerOptions defaults;
    Label4 = value(this, "Label4", defaults.Compression, 340, 20);
    ScrollBar1 = bar(this, "ScrollBar1", 1, 100, defaults.Compression, 236, 44, 276);
    text(this, QStringLiteral("1% (worse)"), 236, 64, 100);
    QLabel* best = text(this, QStringLiteral("100% (best)"), 412, 64, 100);
    best->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TThumbnailerOpt::buildSize()
{
    QStringList captions;
    for (const Preset& preset : kPresets)
        captions << QString::fromLatin1(preset.caption);
    RadioGroup1 = named<controls::TRadioGroup>(this, "RadioGroup1", QStringLiteral("Size"), captions, 3);
    RadioGroup1->setGeometry(8, 124, 504, 100);
    RadioGroup1->setItemIndex(kDefaultPreset);

    const options::TThumbnailerOptions defaults;
    text(this, QStringLiteral("Width:"), 8, 234, 50);
    Label7 = value(this, "Label7", defaults.ThumbnailWidth, 60, 234);
    // The range tops 320 and 240 match the largest preset, 320 by 240.
    ScrollBar2 = bar(this, "ScrollBar2", 1, 320, defaults.ThumbnailWidth, 8, 254, 240);
    text(this, QStringLiteral("Height:"), 272, 234, 50);
    Label8 = value(this, "Label8", defaults.ThumbnailHeight, 324, 234);
    ScrollBar3 = bar(this, "ScrollBar3", 1, 240, defaults.ThumbnailHeight, 272, 254, 240);
}

void TThumbnailerOpt::buildRest()
{
    Button1 = named<QPushButton>(this, "Button1", QStringLiteral("Select background color"));
    Button1->setGeometry(8, 292, 160, 28);
    // Panel3's window colour is the thumbnail background. BackgroundColor reads it back, so the
    // colour lives only in this palette.
    Panel3 = named<QFrame>(this, "Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setGeometry(180, 284, 140, 44);
    Panel3->setAutoFillBackground(true);
    // Panel5 stays silver, so Panel3's colour shows as a frame around it.
    Panel5 = named<QLabel>(Panel3, "Panel5", QStringLiteral("Thumbnail"));
    Panel5->setGeometry(12, 8, 116, 28);
    Panel5->setAlignment(Qt::AlignCenter);
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel5->setAutoFillBackground(true);
    controls::setPaletteColor(Panel5, QPalette::Window, controls::clSilver);
    setBackgroundColor(options::TThumbnailerOptions{}.BackgroundColor);
    CheckBox1 = named<QCheckBox>(this, "CheckBox1", QStringLiteral("Greyscaled thumbnails"));
    CheckBox1->setGeometry(336, 296, 176, 20);

    text(this, QStringLiteral("Borderwidth of the placed thumbnail:"), 8, 342, 220);
    // The border width runs from 0 to 10 pixels.
    ScrollBar4 = bar(this, "ScrollBar4", 0, 10, options::TThumbnailSwitches{}.BorderWidth, 230, 342, 160);
    Label10 = value(this, "Label10", options::TThumbnailSwitches{}.BorderWidth, 400, 342);
    // The label is narrowed to 24 pixels so it ends at 424, before the "pixel" text at 428.
    Label10->setFixedWidth(24);
    text(this, QStringLiteral("pixel"), 428, 342, 60);

    text(this, QStringLiteral("Name of the thumbnail directory"), 8, 376, 220);
    // The limit and the key filter hold for typing only: a name loaded from an option file is
    // kept whole and unfiltered.
    auto* dirName = named<controls::TLimitedEdit>(this, "thumbdir",
                                                  options::TThumbnailerOptions{}.ThumbnailDirName);
    dirName->setTypingLimit(kThumbdirLimit);
    dirName->setGeometry(230, 374, 200, 22);
    dirName->installEventFilter(new controls::TKeyCharFilter(dirName));
    thumbdir = dirName;

    Button2 = named<QPushButton>(this, "Button2", QStringLiteral("Back"));
    Button2->setGeometry((kClientWidth - 100) / 2, 414, 100, 30);
}

// Spontaneous show events come from the window system, for example when the window is restored
// from minimised. Only shows started by the program run FormShow, so thumbdirAtShow_ is not
// overwritten while the window is open.
void TThumbnailerOpt::showEvent(QShowEvent* event)
{
    controls::TModalDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TThumbnailerOpt::FormShow()
{
    // This is the name done restores if the name is unusable at close.
    thumbdirAtShow_ = thumbdir->text();
    UpdateCompressionPreview();
}

void TThumbnailerOpt::ScrollBar1Change()
{
    // The label is updated before the preview is made. The preview reads the bar's value itself.
    Label4->setText(QString::number(ScrollBar1->value()));
    UpdateCompressionPreview();
}

void TThumbnailerOpt::ScrollBar2Change()
{
    Label7->setText(QString::number(ScrollBar2->value()));
}

void TThumbnailerOpt::ScrollBar3Change()
{
    Label8->setText(QString::number(ScrollBar3->value()));
}

void TThumbnailerOpt::ScrollBar4Change()
{
    Label10->setText(QString::number(ScrollBar4->value()));
}

// Guards against no selection (-1) or an index beyond the presets. Item 0 sets 320 and 240, and
// each setValue runs the bar's handler, which updates Label7 or Label8.
void TThumbnailerOpt::RadioGroup1Click()
{
    const int item = RadioGroup1->ItemIndex();
    if (item < 0 || item >= int(std::size(kPresets)))
        return;
    ScrollBar2->setValue(kPresets[item].width);
    ScrollBar3->setValue(kPresets[item].height);
}

void TThumbnailerOpt::Button1Click()
{
    const platform::AskingWindow asking(this);
    // The dialog starts from the last chosen colour. When it returns no value, both the remembered
    // colour and the panel stay as they are.
    const std::optional<quint32> chosen = platform::runColourDialog(ColorDialog1Color);
    if (!chosen)
        return;
    ColorDialog1Color = *chosen;
    setBackgroundColor(*chosen);
}

void TThumbnailerOpt::Button2Click()
{
    done(1);
}

// The base class ends the dialog first, and the result passes through unchanged, so the window
// closes even when the name is refused. Example: opened with "thumbs", the user types "../x"; the
// message names "thumbs", and "thumbs" is put back.
void TThumbnailerOpt::done(int result)
{
    controls::TModalDialog::done(result);
    // Checked once the window is gone, so the box is not hidden behind a window on top.
    const QString name = thumbdir->text();
    if (generator::isSingleDirectoryEntry(name))
        return;
    // If the name at showing was unusable too, the default name from the options is used instead.
    const QString kept = generator::isSingleDirectoryEntry(thumbdirAtShow_)
                             ? thumbdirAtShow_
                             : options::TThumbnailerOptions{}.ThumbnailDirName;
    platform::MessageBox(generator::messages::unusableThumbnailDirName(name)
                             + QStringLiteral("\rThe name \"") + kept + QStringLiteral("\" is kept."),
                         QStringLiteral("ERROR"), platform::MB_OK);
    thumbdir->setText(kept);
}

void TThumbnailerOpt::UpdateCompressionPreview()
{
    // A call made while a preview is in progress returns at once and is not counted.
    if (previewBusy_)
        return;
    previewBusy_ = true;
    // The count goes up before encoding, so failed attempts are counted too.
    ++previewCount_;
    // Colour, never greyscale: the preview shows the quality alone. An error keeps the last one.
    const QImage sample = Image1->pixmap().toImage();
    QString error;
    // The error text is collected but not shown. On either failure, Image2 keeps its previous
    // pixmap.
    if (const std::optional<QByteArray> jpeg = Codec.encode(sample, ScrollBar1->value(), &error)) {
        if (const std::optional<QImage> decoded = Codec.decode(*jpeg, &error))
            Image2->setPixmap(QPixmap::fromImage(*decoded));
    }
    previewBusy_ = false;
}

quint32 TThumbnailerOpt::BackgroundColor() const
{
    // Converts the panel's window colour to the 0x00BBGGRR form.
    return controls::qColorToBgr(Panel3->palette().color(QPalette::Window));
}

void TThumbnailerOpt::setBackgroundColor(quint32 color)
{
    controls::setPaletteColor(Panel3, QPalette::Window, color);
}

// Fields not set here keep the defaults of TThumbnailerOptions.
options::TThumbnailerOptions TThumbnailerOpt::thumbnailerOptions() const
{
    options::TThumbnailerOptions values;
    values.ThumbnailDirName = thumbdir->text();
    values.ThumbnailWidth = ScrollBar2->value();
    values.ThumbnailHeight = ScrollBar3->value();
    values.Compression = ScrollBar1->value();
    values.BackgroundColor = BackgroundColor();
    values.Greyscale = CheckBox1->isChecked();
    return values;
}

// Only BorderWidth is taken from the controls.
options::TThumbnailSwitches TThumbnailerOpt::thumbnailSwitches() const
{
    options::TThumbnailSwitches switches;
    switches.BorderWidth = ScrollBar4->value();
    return switches;
}

// Each key sets one control, and unknown keys do nothing. QScrollBar clamps values outside its
// range, so WIDT 500 becomes 320. COMP also triggers a new preview through ScrollBar1Change.
void TThumbnailerOpt::takeOption(QLatin1String key, const options::TThumbnailerOptions& from)
{
    if (key == QLatin1String("DDIR"))
        thumbdir->setText(from.ThumbnailDirName);  // whole and unfiltered
    else if (key == QLatin1String("WIDT"))
        ScrollBar2->setValue(from.ThumbnailWidth);
    else if (key == QLatin1String("HEIG"))
        ScrollBar3->setValue(from.ThumbnailHeight);
    else if (key == QLatin1String("COMP"))
        ScrollBar1->setValue(from.Compression);
    else if (key == QLatin1String("COLO")) {
        // A value beyond 24 bits names no colour (another system's "system colour"): the panel
        // keeps the colour it has.
        if (from.BackgroundColor <= 0xFFFFFF)
            setBackgroundColor(from.BackgroundColor);
    } else if (key == QLatin1String("GREY"))
        CheckBox1->setChecked(from.Greyscale);
}

// Applies every key that thumbnailerOptionKeys lists, in its order. A listed key that takeOption
// does not handle has no effect.
void TThumbnailerOpt::takeOptions(const options::TThumbnailerOptions& from)
{
    for (const options::KeyRule& rule : options::thumbnailerOptionKeys())
        takeOption(QLatin1String(rule.key), from);
}

}  // namespace windows
