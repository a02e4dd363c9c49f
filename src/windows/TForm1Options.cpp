// The option values held by the main window's controls, and its side of the option files.
#include "windows/TForm1.h"

#include "platform/MessageBox.h"
#include "windows/ProgramWindows.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tnavigationsleistewindow.h"
#include "windows/controls/TRadioGroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace windows {
namespace {
struct BoxSize {
    QRadioButton* TForm1::*button;
    int width;
    int height;
};
constexpr BoxSize kBoxSizes[] = {
    {&TForm1::x100100, 100, 100}, {&TForm1::x200200, 200, 200}, {&TForm1::x300300, 300, 300},
    {&TForm1::x400400, 400, 400}, {&TForm1::x320240, 320, 240}, {&TForm1::x640480, 640, 480},
    {&TForm1::x800600, 800, 600}, {&TForm1::x1024768, 1024, 768},
};

int fileIndex(OptionFile file)
{
    return static_cast<int>(file);
}
}  // namespace

void TForm1::loadOptionFile(OptionFile file)
{
    // A number that cannot be converted ends the loading sequence: the files after it keep
    // what they hold on disk, and the controls keep their defaults (the thumbnailer file is read
    // late, before its first write: saveOptionFile).
    if (!optionFiles_ || optionLoadingStopped_)
        return;
    optionFileLoaded_[fileIndex(file)] = true;
    const options::LoadResult result = optionFiles_->load(file);
    if (!result.isError())
        return;
    // The values before the bad line stay applied; the start-up goes on with its other steps.
    optionLoadingStopped_ = true;
    platform::MessageBox(result.message, QString::fromLatin1(kApplicationTitle),
                         platform::MB_OK | platform::MB_ICONERROR);
}

void TForm1::saveOptionFile(OptionFile file)
{
    if (!optionFiles_)
        return;
    // The thumbnailer finds the gallery's folders only in its file, so the destination paths must
    // reach it even when a bad number stopped the loading before its turn: it is read first, so
    // what the user stored in it stays, and from then on it counts as loaded. It is first written
    // by the path computation of the first activation, before anything can be changed by hand.
    if (file == OptionFile::Thumbnailer && !mayWriteOptionFile(file)) {
        optionFileLoaded_[fileIndex(file)] = true;
        optionFiles_->load(file);  // a bad number here was reported with the first one
    }
    if (mayWriteOptionFile(file))
        optionFiles_->save(file);
}

bool TForm1::mayWriteOptionFile(OptionFile file) const
{
    return optionFileLoaded_[fileIndex(file)];
}

void TForm1::LoadAdditionalOptions() { loadOptionFile(OptionFile::Additional); }
void TForm1::LoadThumbnailerOptions() { loadOptionFile(OptionFile::Thumbnailer); }
void TForm1::LoadHiddenCommandOptions() { loadOptionFile(OptionFile::HiddenCommand); }
void TForm1::LoadNavigationOptions() { loadOptionFile(OptionFile::Navigation); }
void TForm1::SaveAdditionalOptions() { saveOptionFile(OptionFile::Additional); }
void TForm1::SaveHiddenCommandOptions() { saveOptionFile(OptionFile::HiddenCommand); }
void TForm1::SaveThumbnailerOptions() { saveOptionFile(OptionFile::Thumbnailer); }
void TForm1::SaveNavigationOptions() { saveOptionFile(OptionFile::Navigation); }

void TForm1::Options1Click()
{
    if (!windows_)
        return;
    windows_->hiddenoptwindow->HiddenConfigBaseDir = ProgramDir;
    windows_->hiddenoptwindow->exec();
    // Whatever closed it; the navigation window may have been opened from inside it.
    SaveHiddenCommandOptions();
    SaveNavigationOptions();
}

void TForm1::Navigatebaroptions1Click()
{
    if (!windows_)
        return;
    windows_->navigationsleistewindow->exec();
    SaveNavigationOptions();
}

void TForm1::Thumbnailoptions2Click()
{
    if (!windows_)
        return;
    windows_->ThumbnailerOpt->exec();
    SaveThumbnailerOptions();
    // New paths for the (possibly) new directory name; computing them writes the file again.
    RefreshDirectoryLevels();
}

void TForm1::fillOptions(options::GalleryOptions& into) const
{
    options::TAdditionalOptions& a = into.Additional;
    a.Commands.NextText = Next_label->text();
    a.Commands.PreviousText = previous_label->text();
    a.Commands.FirstText = first_label->text();
    a.Commands.LastText = Last_label->text();
    a.Commands.FreeText = freetext->text();
    a.Browser = checkedBrowser();
    a.ThumbnailListBaseSize = basesize->ItemIndex();
    a.PageFileName = ownfilename->text();
    a.FirstPageFileName = differentfilename->text();

    options::TMainSwitches& m = into.Main;
    m.usedifferentfirst = usedifferentfirst->isChecked();
    m.PageNumberLength = ScrollBar4->value();
    m.Counterreset = Counterreset->isChecked();
    m.Linkchecker = Linkchecker->isChecked();
    m.AspectRatio = AspectRatio->isChecked();
    for (const BoxSize& size : kBoxSizes) {
        if ((this->*size.button)->isChecked()) {
            m.AspectBoxWidth = size.width;
            m.AspectBoxHeight = size.height;
        }
    }
    m.filecopyallowed = filecopyallowed->isChecked();
    m.createthumbnails = createthumbnails->isChecked();
}

void TForm1::takeOptions(const options::GalleryOptions& from)
{
    const options::TAdditionalOptions& a = from.Additional;
    Next_label->setText(a.Commands.NextText);
    previous_label->setText(a.Commands.PreviousText);
    first_label->setText(a.Commands.FirstText);
    Last_label->setText(a.Commands.LastText);
    freetext->setText(a.Commands.FreeText);
    using options::BrowserSelection;
    switch (a.Browser) {
    case BrowserSelection::None: none->setChecked(true); break;
    case BrowserSelection::Iexplore: iexplore->setChecked(true); break;
    case BrowserSelection::Netscape: netscape->setChecked(true); break;
    case BrowserSelection::Default: default_->setChecked(true); break;
    }
    basesize->setItemIndex(a.ThumbnailListBaseSize);
    ownfilename->setText(a.PageFileName);
    differentfilename->setText(a.FirstPageFileName);

    const options::TMainSwitches& m = from.Main;
    usedifferentfirst->setChecked(m.usedifferentfirst);
    ScrollBar4->setValue(m.PageNumberLength);
    Counterreset->setChecked(m.Counterreset);
    Linkchecker->setChecked(m.Linkchecker);
    AspectRatio->setChecked(m.AspectRatio);
    for (const BoxSize& size : kBoxSizes) {
        if (size.width == m.AspectBoxWidth && size.height == m.AspectBoxHeight)
            (this->*size.button)->setChecked(true);
    }
    filecopyallowed->setChecked(m.filecopyallowed);
    createthumbnails->setChecked(m.createthumbnails && createthumbnails->isEnabled());
}

}  // namespace windows
