/*
 * Links the option values to the windows. current() starts from the kept values and overwrites
 * each group with what the windows show. take() stores the values and sets the main window and the
 * copy window's name parts. A load starts from current(), lets the file fill one group while a
 * hook shows each value as it is read, and then takes the result. A save writes current(). The
 * thumbnailer file and the complete configurations also carry the main window's destination paths.
 */
#include "windows/ProgramOptions.h"

#include "options/NamedOptionSets.h"

#include "windows/ProgramWindows.h"
#include "windows/TForm1.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/Tcopywin.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tnavigationsleistewindow.h"

namespace windows {
namespace {
// Shows each value in its window as soon as it is read, so the controls' change handling runs
// in file order.
template <typename Window, typename Group>
options::AppliedHook shownIn(Window& window, const Group& values)
{
    // The hook refers to the window and to the group, so it may run only while that group exists,
    // which here means during the load call it is handed to.
    return [&window, &values](QLatin1String key) { window.takeOption(key, values); };
}
}  // namespace

ProgramOptions::ProgramOptions(const ProgramWindows& windows) : windows_(windows) {}

options::GalleryOptions ProgramOptions::current() const
{
    // The kept values cover what no window holds, and every group a window holds is then replaced,
    // so the controls' values win.
    options::GalleryOptions values = kept_;
    windows_.Form1->fillOptions(values);
    windows_.copywin->fillNameParts(values.Additional);
    values.Hidden = windows_.hiddenoptwindow->hiddenOptions();
    values.HiddenSwitches = windows_.hiddenoptwindow->hiddenSwitches();
    values.Navigation = windows_.navigationsleistewindow->navigationOptions();
    values.Thumbnailer = windows_.ThumbnailerOpt->thumbnailerOptions();
    values.ThumbnailSwitches = windows_.ThumbnailerOpt->thumbnailSwitches();
    return values;
}

void ProgramOptions::take(const options::GalleryOptions& values)
{
    kept_ = values;
    // Of the windows, only the main window and the copy window's name parts are set here.
    windows_.Form1->takeOptions(values);
    windows_.copywin->takeNameParts(values.Additional);
}

options::AppliedHook ProgramOptions::showAsRead(options::GalleryOptions& values) const
{
    TForm1* form = windows_.Form1.get();
    return [form, &values](QLatin1String key) {
        // Each key read shows its command text on the main window, taken from the commands read so
        // far.
        form->ShowAppliedCommandText(key, values.Additional.Commands);
    };
}

options::LoadResult ProgramOptions::load(OptionFile file)
{
    // Starting from current() keeps every group the file does not touch at what the windows show.
    options::GalleryOptions values = current();
    options::LoadResult result;
    switch (file) {
    case OptionFile::Additional:
        result = files_.LoadAdditionalOptions(values.Additional, showAsRead(values));
        break;
    case OptionFile::Thumbnailer: {
        options::DestinationPaths paths = windows_.Form1->Levels.paths();
        result = files_.LoadThumbnailerOptions(values.Thumbnailer, paths,
                                               shownIn(*windows_.ThumbnailerOpt, values.Thumbnailer));
        break;
    }
    case OptionFile::HiddenCommand:
        result = files_.LoadHiddenCommandOptions(values.Hidden,
                                                 shownIn(*windows_.hiddenoptwindow, values.Hidden));
        break;
    case OptionFile::Navigation:
        result = files_.LoadNavigationOptions(
            values.Navigation, shownIn(*windows_.navigationsleistewindow, values.Navigation));
        break;
    }
    take(values);  // what was read before a bad line stays applied (the option windows show
                   // their values as they are read)
    return result;
}

void ProgramOptions::save(OptionFile file)
{
    // A save writes what the windows show at that moment, not the values last loaded.
    const options::GalleryOptions values = current();
    switch (file) {
    case OptionFile::Additional:
        files_.SaveAdditionalOptions(values.Additional);
        break;
    case OptionFile::Thumbnailer: {
        options::DestinationPaths paths = windows_.Form1->Levels.paths();
        files_.SaveThumbnailerOptions(values.Thumbnailer, paths);
        break;
    }
    case OptionFile::HiddenCommand:
        files_.SaveHiddenCommandOptions(values.Hidden);
        break;
    case OptionFile::Navigation:
        files_.SaveNavigationOptions(values.Navigation);
        break;
    }
}

void ProgramOptions::loadCompleteConfiguration()
{
    options::GalleryOptions values = current();
    options::DestinationPaths paths = windows_.Form1->Levels.paths();
    options::OptionRecords records = options::allRecords(values, paths);
    // The values from the dialog are then applied with take, just as after a single file's load.
    options::loadCompleteConfigByDialog(records, showAsRead(values));
    take(values);
}

void ProgramOptions::saveCompleteConfiguration()
{
    options::GalleryOptions values = current();
    options::DestinationPaths paths = windows_.Form1->Levels.paths();
    options::saveCompleteConfigByDialog(options::allRecords(values, paths));
}

}  // namespace windows
