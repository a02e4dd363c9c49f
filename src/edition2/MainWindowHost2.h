#pragma once
// The version-2 windows' side of a run and of the main options file: reads the controls, shows
// the picture-list window, shows the run on the main window. Owned by the start-up with the six
// windows.
#include "edition2/run/GalleryHost2.h"
#include "windows/RunDisplay.h"

namespace edition2 {

class ProgramWindows2;

class MainWindowHost2 : public GalleryHost2 {
public:
    explicit MainWindowHost2(const ProgramWindows2& windows);

    options::GalleryOptions currentOptions() override;
    QString templateFile() override;
    QString pictureDirectory() override;
    QStringList BuildPictureList() override;
    int ShowPictureListWindow(QStringList& pictures) override;
    void display(const generator::RunEvent& event) override;

    // The main options file beside the program: into the controls (false and the error text
    // after a conversion error, the earlier values applied) and from them.
    bool loadOptions(QString& error);
    void saveOptions();

private:
    const ProgramWindows2& windows_;
    options::TAdditionalOptions kept_;  // the copy window's name parts
    windows::RunDisplay runDisplay_;
};

}  // namespace edition2
