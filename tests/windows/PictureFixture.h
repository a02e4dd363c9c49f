#pragma once
// The main window in a picture directory of real JPEG files written by the test.
#include "ProgramFixture.h"

#include "support/TestJpeg.h"
#include "windows/NameSortedList.h"
#include "windows/controls/DirectoryLists.h"

#include <QListWidget>

class PictureFixture : public ProgramFixture {
protected:
    // A JPEG of the given size in the tree.
    QString picture(const QString& relative, int width, int height)
    {
        return tree.write(relative, testsupport::TestJpeg::make(width, height).bytes());
    }

    // A JPEG whose frame header claims `width` x `height` (its data is for 8 x 8).
    QString claimedPicture(const QString& relative, int width, int height)
    {
        return tree.write(relative,
                          testsupport::TestJpeg::make(8, 8).claimingSize(width, height).bytes());
    }

    // Starts the program, runs its first activation (the option files count as read, so the
    // directory levels write theirs) and moves the picture directory to `relative`, loading its
    // list. The boxes and option-file calls seen so far are forgotten.
    void startIn(const QString& relative)
    {
        start();
        form->FormActivate();
        ASSERT_TRUE(form->DirectoryListBox1->setDirectory(tree.mkdir(relative)));
        boxes.clear();
        files.calls.clear();
    }

    QStringList captions() const { return windows::itemTexts(form->ListView1); }

    QList<bool> ticks() const
    {
        QList<bool> checked;
        for (int i = 0; i < form->ListView1->count(); ++i)
            checked << (form->ListView1->item(i)->checkState() == Qt::Checked);
        return checked;
    }

    void select(int row)
    {
        form->ListView1->clearSelection();
        form->ListView1->item(row)->setSelected(true);
    }
};
