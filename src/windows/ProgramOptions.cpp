#include "windows/ProgramOptions.h"

#include "windows/ProgramWindows.h"
#include "windows/TForm1.h"
#include "windows/Tcopywin.h"
#include "windows/Thiddenoptwindow.h"

#include <QCheckBox>

namespace windows {
namespace {
OptionLoadResult toWindowResult(const options::LoadResult& result)
{
    using In = options::LoadResult::Outcome;
    using Out = OptionLoadResult::Outcome;
    OptionLoadResult out;
    switch (result.outcome) {
    case In::Done: out.outcome = Out::Done; break;
    case In::NotOpened: out.outcome = Out::NotOpened; break;
    case In::WrongSection: out.outcome = Out::WrongSection; break;
    case In::ConversionError:
    case In::IoError:
        out.outcome = Out::Aborted;
        out.errorText = result.message;
        break;
    }
    return out;
}
}  // namespace

ProgramOptions::ProgramOptions(const ProgramWindows& windows) : windows_(windows) {}

options::GalleryOptions ProgramOptions::current() const
{
    options::GalleryOptions values = kept_;
    windows_.Form1->fillOptions(values);
    windows_.copywin->fillNameParts(values.Additional);
    const Thiddenoptwindow& hidden = *windows_.hiddenoptwindow;
    values.HiddenSwitches.usecommentcommand = hidden.usecommentcommand->isChecked();
    values.HiddenSwitches.useauthorcommand = hidden.useauthorcommand->isChecked();
    values.HiddenSwitches.usekeywordscommand = hidden.usekeywordscommand->isChecked();
    values.HiddenSwitches.usepagecommand = hidden.usepagecommand->isChecked();
    values.HiddenSwitches.usetargetcommand = hidden.usetargetcommand->isChecked();
    return values;
}

void ProgramOptions::take(const options::GalleryOptions& values)
{
    kept_ = values;
    windows_.Form1->takeOptions(values);
    windows_.copywin->takeNameParts(values.Additional);
}

OptionLoadResult ProgramOptions::load(OptionFile file)
{
    options::GalleryOptions values = current();
    options::LoadResult result;
    switch (file) {
    case OptionFile::Additional:
        result = files_.LoadAdditionalOptions(values.Additional);
        break;
    case OptionFile::Thumbnailer: {
        options::DestinationPaths paths = windows_.Form1->Levels.paths();
        result = files_.LoadThumbnailerOptions(values.Thumbnailer, paths);
        break;
    }
    case OptionFile::HiddenCommand:
        result = files_.LoadHiddenCommandOptions(values.Hidden);
        break;
    case OptionFile::Navigation:
        result = files_.LoadNavigationOptions(values.Navigation);
        break;
    }
    take(values);  // what was read before a bad line stays applied
    return toWindowResult(result);
}

void ProgramOptions::save(OptionFile file)
{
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

}  // namespace windows
