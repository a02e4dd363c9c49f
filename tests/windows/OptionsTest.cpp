// The option values of the main window's controls go out and come back unchanged.
#include "ProgramFixture.h"

#include <QLineEdit>

namespace {

// Uses the plain program fixture. Each test calls start() itself, with or without arguments.
class MainWindowOptions : public ProgramFixture {};

TEST_F(MainWindowOptions, ControlsStartWithTheDefaultValues)
{
    start();
    options::GalleryOptions read;
    // This value is preset against the default, so a fillOptions that skipped the field would be
    // caught.
    read.Main.createthumbnails = true;  // overwritten from the unchecked box
    form->fillOptions(read);
    const options::GalleryOptions defaults;
    EXPECT_EQ(read.Additional, defaults.Additional);
    EXPECT_EQ(read.Main, defaults.Main);
}

TEST_F(MainWindowOptions, EveryValueTravelsBothWays)
{
    start();
    using options::BrowserSelection;
    // Each browser selection makes its own round trip. Streaming int(browser) names the failing
    // iteration.
    for (BrowserSelection browser : {BrowserSelection::None, BrowserSelection::Iexplore,
                                     BrowserSelection::Netscape, BrowserSelection::Default}) {
        options::GalleryOptions wanted;
        wanted.Additional.Commands = {"Weiter", "Zurück", "Anfang", "Ende", "Urlaub 2026"};
        wanted.Additional.Browser = browser;
        wanted.Additional.ThumbnailListBaseSize = 2;
        wanted.Additional.PageFileName = QStringLiteral("bild");
        wanted.Additional.FirstPageFileName = QStringLiteral("start");
        // Aggregate initialisation fills Main in the order of its members, with values chosen to
        // differ from the defaults.
        wanted.Main = {true, 6, false, true, true, 800, 600, false, true};
        form->takeOptions(wanted);
        options::GalleryOptions read;
        form->fillOptions(read);
        EXPECT_EQ(read.Additional, wanted.Additional) << int(browser);
        EXPECT_EQ(read.Main, wanted.Main) << int(browser);
    }
}

TEST_F(MainWindowOptions, ThumbnailCreationStaysOffWithoutTheThumbnailer)
{
    // With start(false) and the form activated, a requested createthumbnails=true must still read
    // back as false.
    start(false);
    form->FormActivate();
    options::GalleryOptions wanted;
    wanted.Main.createthumbnails = true;
    form->takeOptions(wanted);
    options::GalleryOptions read;
    form->fillOptions(read);
    EXPECT_FALSE(read.Main.createthumbnails);
}

TEST_F(MainWindowOptions, LeavesWhatOtherWindowsOwnAlone)
{
    start();
    options::GalleryOptions read;
    // These two fields are preset to values that fillOptions must leave as they are, one in
    // Additional and one in Hidden.
    read.Additional.NewBeforeOriginal = QStringLiteral("kept");
    read.Hidden.CommentText = QStringLiteral("kept too");
    form->fillOptions(read);
    EXPECT_EQ(read.Additional.NewBeforeOriginal, QStringLiteral("kept"));
    EXPECT_EQ(read.Hidden.CommentText, QStringLiteral("kept too"));
}

}  // namespace
