#pragma once
// Opens generated pages in a real browser (headless Chromium) and lists every picture that did
// not load and every link that leads nowhere. Without Chromium on the machine it says so and
// gives nothing, so a test can skip with a clear message.
#include <QString>
#include <QStringList>
#include <optional>

namespace testsupport {

// The Chromium program, or "" when none is installed.
QString chromiumProgram();

// Whether each picture's drawn box is checked too. Pages whose own size attributes decide it
// (no style sheet resizing pictures) must draw each picture in its upright aspect.
enum class PictureBoxes { AnySize, Upright };

// One line per broken picture or link ("page.html img thumbs/x.jpg"), and with
// PictureBoxes::Upright per picture drawn in a box of another aspect than the picture upright
// ("page.html squeezed x.jpg 60x30 drawn, 30x60 upright"); empty when all resolve (and fit);
// nullopt when no browser could be run.
std::optional<QStringList> brokenReferences(const QStringList& pagePaths,
                                            PictureBoxes boxes = PictureBoxes::AnySize);

}  // namespace testsupport
