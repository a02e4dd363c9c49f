// Captions fit their controls: the fixed-width framed labels and indicators, and the fixed
// captions beside them, show their whole text in the fonts the program uses.
#include "ProgramFixture.h"
#include "windows/Startup.h"
#include "windows/controls/TrectLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

namespace {

struct FitCase {
    const char* window;   // form name
    const char* control;  // object name
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.window << '.' << c.control; }

class CaptionsFit : public ProgramFixture, public testing::WithParamInterface<FitCase> {};

// A framed label keeps its outer frame and two bars on each side (three columns) and one row at
// the top and bottom for itself; the text gets the rest.
constexpr int kFrameColumns = 3;
constexpr int kFrameRows = 1;

TEST_P(CaptionsFit, TheWholeCaptionShowsInsideTheControl)
{
    const FitCase& c = GetParam();
    windows::setUpApplication(*qApp);  // the compact font of the program
    start();
    QWidget* window = nullptr;
    for (QWidget* candidate : windows->inCreationOrder())
        if (candidate->objectName() == QLatin1String(c.window))
            window = candidate;
    ASSERT_NE(window, nullptr) << c.window;
    window->show();  // lays the window out
    const auto* label = window->findChild<QLabel*>(QLatin1String(c.control));
    ASSERT_NE(label, nullptr) << c.control;

    const bool framed = qobject_cast<const controls::TrectLabel*>(label) != nullptr;
    const int inner = label->width() - 2 * (framed ? kFrameColumns : 0) - 2 * label->margin();
    const int innerHeight = label->height() - 2 * (framed ? kFrameRows : 0);
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    if (label->wordWrap()) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, inner, 1000), Qt::TextWordWrap | Qt::AlignCenter, text);
        EXPECT_LE(needed.width(), inner) << qPrintable(text);
        EXPECT_LE(needed.height(), innerHeight) << qPrintable(text);
    } else {
        EXPECT_LE(metrics.horizontalAdvance(text), inner)
            << '"' << qPrintable(text) << "\" in " << label->width() << " px";
        EXPECT_LE(metrics.height(), innerHeight) << qPrintable(text);
    }
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CaptionsFit,
    testing::Values(FitCase{"Form1", "sortinglistindicator"}, FitCase{"Form1", "neededfilesindicator"},
                    FitCase{"Form1", "Label50"}, FitCase{"Form1", "Label53"},
                    FitCase{"Form1", "Label41"}, FitCase{"Form1", "Label42"},
                    FitCase{"Form1", "Label57"}, FitCase{"Form1", "Label35"},
                    FitCase{"Quickinfo", "sortinglistindicator"},
                    FitCase{"Quickinfo", "neededfilesindicator"},
                    FitCase{"infofenster", "rectLabel1"}, FitCase{"infofenster", "Label1"},
                    FitCase{"infofenster", "MoverLabel1"}),
    [](const auto& info) {
        return std::string(info.param.window) + "_" + info.param.control;
    });

}  // namespace
