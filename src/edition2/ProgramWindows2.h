#pragma once
// The six windows of the version-2 program, created once in their fixed order and kept until
// the program ends: the main window, the information card, the viewer, the destination and copy
// windows (the shared ones, with version 2's captions) and the picture-list window.
#include <QList>
#include <memory>

class QWidget;

namespace windows {
class Tinfofenster;
class Tshowfullpicture;
class Tdestinationwin;
class Tcopywin;
}  // namespace windows

namespace edition2 {

class TForm1;
class Tfilelistwindow;

class ProgramWindows2 {
public:
    ProgramWindows2();
    ~ProgramWindows2();
    ProgramWindows2(const ProgramWindows2&) = delete;
    ProgramWindows2& operator=(const ProgramWindows2&) = delete;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<windows::Tinfofenster> infofenster;
    std::unique_ptr<windows::Tshowfullpicture> showfullpicture;
    std::unique_ptr<windows::Tdestinationwin> destinationwin;
    std::unique_ptr<windows::Tcopywin> copywin;
    std::unique_ptr<Tfilelistwindow> filelistwindow;

    QList<QWidget*> inCreationOrder() const;
};

}  // namespace edition2
