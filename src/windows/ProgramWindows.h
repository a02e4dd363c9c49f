#pragma once
// The fifteen windows of the program, created once in their fixed order and kept until the
// program ends. Owns them; destroying the set destroys them in the reverse order.
#include <QList>
#include <memory>

class QWidget;

namespace windows {

class TForm1;
class Tinfofenster;
class Tshowfullpicture;
class Tdestinationwin;
class Tcopywin;
class Tfilelistwindow;
class TThumbnailerOpt;
class TCreationWindow;
class Thiddenoptwindow;
class Twinrichedit;
class Twebassistentwindow;
class Tnavigationsleistewindow;
class TQuickinfo;
class Tfilelistedit;
class TForm2;

class ProgramWindows {
public:
    // Creates all fifteen, hidden, the main window first (its creation touches none of the
    // others), then hands the main window the set.
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<Tinfofenster> infofenster;
    std::unique_ptr<Tshowfullpicture> showfullpicture;
    std::unique_ptr<Tdestinationwin> destinationwin;
    std::unique_ptr<Tcopywin> copywin;
    std::unique_ptr<Tfilelistwindow> filelistwindow;
    std::unique_ptr<TThumbnailerOpt> ThumbnailerOpt;
    std::unique_ptr<TCreationWindow> CreationWindow;
    std::unique_ptr<Thiddenoptwindow> hiddenoptwindow;
    std::unique_ptr<Twinrichedit> winrichedit;
    std::unique_ptr<Twebassistentwindow> webassistentwindow;
    std::unique_ptr<Tnavigationsleistewindow> navigationsleistewindow;
    std::unique_ptr<TQuickinfo> Quickinfo;
    std::unique_ptr<Tfilelistedit> filelistedit;
    std::unique_ptr<TForm2> Form2;

    // The windows in the order they were created.
    QList<QWidget*> inCreationOrder() const;

private:
    // The sorting-list window and the picture-choice dialog read the main window's picture
    // directory and thumbnail list.
    void connectSortingWindows();
};

}  // namespace windows
