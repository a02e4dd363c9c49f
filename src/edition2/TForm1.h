#pragma once
// The version-2 main window. It shows the panels of the version-3 main window, built by the
// same code (thumbnail list, preview, levels, template panels, option tabs) with version 2's
// texts, and overrides the steps version 2 takes in its own way; its own menus replace version
// 3's, and the controls version 2 does not have are hidden. Created first by the version-2
// start-up and kept until the program ends. Handlers are public methods, so tests call them
// directly.
#include "windows/TForm1.h"

#include <functional>

class QListWidgetItem;
class QMenu;

namespace edition2 {

class GalleryRun2;
class ProgramWindows2;

class TForm1 : public windows::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void setWindows2(const ProgramWindows2* windows) { windows2_ = windows; }
    void setGalleryRun2(GalleryRun2* run) { run2_ = run; }
    // The main options file: loads into the controls (false after a conversion error, whose
    // text goes to `error`) and saves what they show. Set by the start-up.
    std::function<bool(QString& error)> LoadOptions;
    std::function<void()> SaveOptions;

    // --- Handlers that differ from version 3.
    void FormShow() override;
    void Button3Click() override;
    void Button14Click() override;
    void ToolButton1Click() override;
    void ToolButton2Click() override;
    // An edited thumbnail caption: refused (the old one back) when empty, holding "/" or "\", or
    // "." or "..".
    void ListView1Edited(QListWidgetItem* item);
    void LoadAdditionalOptions() override;
    void SaveAdditionalOptions() override;
    void Englishversionexternalbrowser1Click() override;
    void DeutscheVersionExternerBrowser1Click();
    void Showalllayoutsindefinedbrowser1Click();
    void StepByStep2Click();

    // --- Menu of version 2 (the version-3 menus are built for the shared handlers but hidden).
    struct Menu {
        QMenu* hhh1;
        QAction* Close1;
        QMenu* Layout1;
        QAction* Selectpagetemplate1;
        QAction* Showlayoutinfo1;
        QAction* Showlayoutprotocol1;
        QAction* Showlayout1;
        QAction* Showfulllayoutindefaultbrowser1;
        QAction* Showalllayoutsindefinedbrowser1;
        QMenu* Help1;
        QAction* StepByStep2;
        QAction* Englishversion1;
        QAction* Englishversionexternalbrowser1;
        QAction* DeutscheVersion1;
        QAction* DeutscheVersionExternerBrowser1;
    } Menu2;

protected:
    windows::Tinfofenster* infoCard() const override;
    void loadStartState() override;
    bool confirmClose() override;
    void saveOnClose() override;
    int thumbnailsPerPump() const override;
    Qt::ItemFlags thumbnailFlags() const override;
    void showThumbnailProgress() override;
    void showThumbnailTotal() override;
    void showListedPictureCount(int count) override;
    void showSortingListFound(bool found) override;
    void showHiddenCommandLamps(const std::array<bool, 4>& found) override;
    void hideTemplateEditor() override;
    void showPicturePath(const options::DestinationPaths& paths) override;
    QString thumbnailDirName() const override;
    void guardCommandEdit(QLineEdit* edit, const char* command) override;
    std::vector<Lockable> lockList() const override;
    void showViewer(windows::Tshowfullpicture& viewer) override;

private:
    void buildMenu2();
    void adaptPanels();

    const ProgramWindows2* windows2_ = nullptr;
    GalleryRun2* run2_ = nullptr;
};

}  // namespace edition2
