#pragma once
// The drive box, the directory list and the file list of a picture directory, linked as the
// main window uses them: choosing a drive moves the directory list; a new directory re-reads the
// linked file list (which reports its change first) and then reports its own change. Everything
// is synchronous, so the order of the change reports is fixed. Setting the directory that is
// already shown reports nothing. Owned by their window; a directory that cannot be read lists
// nothing, and a directory that does not exist is refused (the list keeps its directory).
// The lists show their entries in the order of platform/FileLists.h.
#include <QComboBox>
#include <QListWidget>

namespace controls {

class TFileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    QString Mask() const { return mask_; }
    void setMask(const QString& mask) { mask_ = mask; }
    QString Directory() const { return directory_; }
    // Another directory is read at once (OnChange); the same one again does nothing.
    void setDirectory(const QString& directory);
    // Reads the directory again and reports OnChange.
    void Update();
    // The listed names in list order.
    QStringList Items() const;

signals:
    // After every re-read and whenever the user picks another entry.
    void OnChange();

private:
    QString mask_ = QStringLiteral("*.*");
    QString directory_;
    bool reading_ = false;
};

class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // The file list that follows this directory (may be null).
    void setFileList(TFileListBox* list) { fileList_ = list; }
    QString Directory() const { return directory_; }
    // Moves to another existing directory: its entries are read, the linked file list follows
    // (its OnChange first), then OnChange. The shown directory again does nothing. False when
    // the directory does not exist.
    bool setDirectory(const QString& directory);
    // Reads the entries again and reports OnChange (the file list is not re-read).
    void Update();

signals:
    void OnChange();
    // A single click on an entry.
    void OnClick();

private:
    void fill();
    void enter(const QString& directory);

    TFileListBox* fileList_ = nullptr;
    QString directory_;
};

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // The directory list this box moves; its changes move the shown drive back.
    void setDirList(TDirectoryListBox* list);
    // The root of the shown drive: "/" or a mount point.
    QString Drive() const { return currentText(); }
    // Chooses a drive as the user does: the directory list moves there first, then OnChange.
    void setDrive(const QString& root);

signals:
    void OnChange();

private:
    void showDriveOf(const QString& directory);

    TDirectoryListBox* dirList_ = nullptr;
};

// The drives of this system: "/" first, then the mounted file systems' roots in file-list order.
QStringList mountedDrives();

}  // namespace controls
