/*
 * Maps each of the four fixed option files to its path and passes loading and saving on to that
 * file's own loader and writer. Each load marks its file in loaded_, whatever the result. Each
 * save checks that mark first, so a file whose loader never ran is never written. Saves tell the
 * caller only whether the write happened.
 */
#include "options/FixedOptionFiles.h"

#include "options/ThumbnailerFiles.h"

#include "options/HiddenOptionsFile.h"
#include "options/MainOptionsFile.h"
#include "options/NavigationOptionsFile.h"
#include "options/ThumbnailerOptionsFile.h"
#include "platform/ProgramDir.h"

namespace options {

QString FixedOptionFiles::pathOf(FixedFile file)
{
    switch (file) {
    // The main, hidden and navigation files lie directly in the program directory; only the
    // thumbnailer file is placed below ThumbnailerDir().
    case FixedFile::Main: return platform::programDir() + QStringLiteral("galvoptions.cfg");
    case FixedFile::Thumbnailer: return options::ThumbnailerDir() + options::kThumbnailerOptionsFile;
    case FixedFile::Hidden: return platform::programDir() + QStringLiteral("hcoptions.cfg");
    case FixedFile::Navigation: return platform::programDir() + QStringLiteral("navoptions.cfg");
    }
    // Reached only for a value outside the four enumerators, which gives an empty path.
    return {};
}

LoadResult FixedOptionFiles::noteLoaded(FixedFile file, LoadResult result)
{
    // The flag is set even for a failed or stopped load: it records that the loader ran, not that
    // it succeeded. This is why a file whose load stopped part way is still saved.
    loaded_[size_t(file)] = true;
    return result;
}

LoadResult FixedOptionFiles::LoadAdditionalOptions(TAdditionalOptions& options, const AppliedHook& applied)
{
    // The main file's result passes through unchanged; this function only notes that its loader
    // ran.
    return noteLoaded(FixedFile::Main, loadMainOptionsFile(pathOf(FixedFile::Main), options, applied));
}

LoadResult FixedOptionFiles::LoadThumbnailerOptions(TThumbnailerOptions& options,
                                                    options::DestinationPaths& paths,
                                                    const AppliedHook& applied)
{
    // The thumbnailer loader receives the destination paths along with the options.
    return noteLoaded(FixedFile::Thumbnailer,
                      loadThumbnailerOptionsFile(pathOf(FixedFile::Thumbnailer), options, paths, applied));
}

LoadResult FixedOptionFiles::LoadHiddenCommandOptions(THiddenCommandOptions& options,
                                                      const AppliedHook& applied)
{
    return noteLoaded(FixedFile::Hidden, LoadHiddenConfig(pathOf(FixedFile::Hidden), options, applied));
}

LoadResult FixedOptionFiles::LoadNavigationOptions(TNavigationOptions& options, const AppliedHook& applied)
{
    return noteLoaded(FixedFile::Navigation,
                      loadNavigationOptionsFile(pathOf(FixedFile::Navigation), options, applied));
}

bool FixedOptionFiles::SaveAdditionalOptions(const TAdditionalOptions& options)
{
    // The && stops early, so the writer is not called at all before the load has run; any outcome
    // other than Written also gives false.
    return loaderRan(FixedFile::Main)
        && saveMainOptionsFile(pathOf(FixedFile::Main), options) == WriteOutcome::Written;
}

bool FixedOptionFiles::SaveThumbnailerOptions(const TThumbnailerOptions& options,
                                              options::DestinationPaths& paths)
{
    // The same check as for the main file, with the destination paths passed to the thumbnailer
    // writer.
    return loaderRan(FixedFile::Thumbnailer)
        && saveThumbnailerOptionsFile(pathOf(FixedFile::Thumbnailer), options, paths)
        == WriteOutcome::Written;
}

bool FixedOptionFiles::SaveHiddenCommandOptions(const THiddenCommandOptions& options)
{
    // LoadHiddenConfig counts as this file's loader, so a hidden file is written only after that
    // call.
    return loaderRan(FixedFile::Hidden)
        && SaveHiddenConfig(pathOf(FixedFile::Hidden), options) == WriteOutcome::Written;
}

bool FixedOptionFiles::SaveNavigationOptions(const TNavigationOptions& options)
{
    // The navigation file follows the same rule: false before its load or on any outcome other
    // than Written.
    return loaderRan(FixedFile::Navigation)
        && saveNavigationOptionsFile(pathOf(FixedFile::Navigation), options) == WriteOutcome::Written;
}

}  // namespace options
