#pragma once
// The program's option values and their four files beside the program. The values live in the
// windows' controls; the groups whose windows do not show them yet are kept here. The option
// windows show each value of their files the moment it is read. Loading a file
// fills the controls, saving one writes what they show. Owned by the start-up next to the
// windows; it knows the windows but they do not know it.
#include "options/FixedOptionFiles.h"
#include "options/OptionGroups.h"
#include "windows/OptionFileAccess.h"

namespace windows {

class ProgramWindows;

class ProgramOptions : public OptionFileAccess {
public:
    explicit ProgramOptions(const ProgramWindows& windows);

    options::LoadResult load(OptionFile file) override;
    void save(OptionFile file) override;
    void loadCompleteConfiguration() override;
    void saveCompleteConfiguration() override;

    // Everything a gallery run reads, as the controls show it now.
    options::GalleryOptions current() const;

private:
    void take(const options::GalleryOptions& values);
    // Shows each loaded value in its control as soon as it is read, so the controls' guards run
    // in file order and their clean texts go back into `values`.
    options::AppliedHook showAsRead(options::GalleryOptions& values) const;

    const ProgramWindows& windows_;
    options::FixedOptionFiles files_;
    options::GalleryOptions kept_;
};

}  // namespace windows
