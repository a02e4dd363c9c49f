#pragma once
// The four option files beside the program: "galvoptions.cfg", "thumbnailer/ztoptions.cfg",
// "hcoptions.cfg" and "navoptions.cfg". Owned by the main window, which loads them on its first
// activation (main, thumbnailer, hidden, navigation; a LoadResult that isError() ends that
// sequence) and saves them at their moments.
//
// A file is written only after its own loader has run. When a number that cannot be converted
// ends the load sequence early, the files whose loaders never ran still hold the user's values
// while the records hold defaults; saving them would overwrite those values. The file whose
// loader stopped is written as usual (its later keys go back with their current values). The
// main window reads the thumbnailer file before its first write even then, so the current
// destination paths still reach the thumbnailer.
#include "options/OptionFile.h"

#include <array>

namespace options {

enum class FixedFile { Main, Thumbnailer, Hidden, Navigation };

class FixedOptionFiles {
public:
    static QString pathOf(FixedFile file);  // below platform::programDir()

    LoadResult LoadAdditionalOptions(TAdditionalOptions& options, const AppliedHook& applied = {});
    LoadResult LoadThumbnailerOptions(TThumbnailerOptions& options, options::DestinationPaths& paths,
                                      const AppliedHook& applied = {});
    LoadResult LoadHiddenCommandOptions(THiddenCommandOptions& options,
                                        const AppliedHook& applied = {});
    LoadResult LoadNavigationOptions(TNavigationOptions& options, const AppliedHook& applied = {});

    // No message either way; false when nothing was written.
    bool SaveAdditionalOptions(const TAdditionalOptions& options);
    bool SaveThumbnailerOptions(const TThumbnailerOptions& options, options::DestinationPaths& paths);
    bool SaveHiddenCommandOptions(const THiddenCommandOptions& options);
    bool SaveNavigationOptions(const TNavigationOptions& options);

    bool loaderRan(FixedFile file) const { return loaded_[size_t(file)]; }

private:
    LoadResult noteLoaded(FixedFile file, LoadResult result);

    std::array<bool, 4> loaded_{};
};

}  // namespace options
