// The file list control: a folder's files by pattern.

#include "forms/FileLists.h"
#include "support/QtPrinters.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QListWidget>
#include <QStorageInfo>

#include <gtest/gtest.h>

using namespace tess;

TEST(FileListBox, PatternsMatchInAnyCaseAndListOnlyFiles)
{
    // The folder holds extensions in mixed case, a file with no extension and a file whose name
    // starts with a dot.
    const QString folder = test::folders().scratch + "/files";
    for (const char* name : {"a.BMP", "b.jpg", "c.Gif", "d.txt", "noext", ".hidden.bmp"})
        test::writeFile(folder + "/" + name, "x");
    // The folder's name matches the picture pattern, so the results show that folders are left out
    // even when their names fit.
    QDir(folder).mkdir("sub.bmp");
    FileListBox list(nullptr);
    list.setPath(folder);
    QStringList all;
    for (int i = 0; i < list.ListCount(); ++i)
        all << list.List(i);
    // With the default pattern, the dot-file and the folder are both absent, and the files come in
    // name order.
    EXPECT_EQ(all, (QStringList{"a.BMP", "b.jpg", "c.Gif", "d.txt", "noext"}));
    // The patterns are separated by a semicolon and match regardless of case, so "*.bmp" matches
    // "a.BMP".
    list.setPattern("*.bmp;*.gif");
    QStringList pictures;
    for (int i = 0; i < list.ListCount(); ++i)
        pictures << list.List(i);
    EXPECT_EQ(pictures, (QStringList{"a.BMP", "c.Gif"}));
}

TEST(DirListBox, ShowsTheWayDownAndTheSubfoldersAndOpensOnEnterOrDoubleClick)
{
    const QString top = test::folders().scratch + "/top";
    for (const char* sub : {"b", "a", ".hidden", "a/deeper"})
        QDir().mkpath(top + "/" + sub);
    test::writeFile(top + "/file.txt", "x");
    DirListBox list(nullptr);
    list.resize(300, 400);
    list.show();
    ASSERT_TRUE(test::activate(&list));
    auto* rows = list.findChild<QListWidget*>();
    int changes = 0;
    QObject::connect(&list, &DirListBox::Change, [&] { ++changes; });
    // Setting the path from code raises no Change event, as the count stays at 0.
    ASSERT_TRUE(list.setPath(top));
    EXPECT_EQ(changes, 0);
    const int here = list.ListIndex();
    EXPECT_EQ(list.ItemData(here), QDir::cleanPath(top));
    EXPECT_EQ(list.ItemData(0), "/");
    // The rows run from "/" down to the current folder, followed only by its visible subfolders in
    // name order. ".hidden" and file.txt are not listed.
    ASSERT_EQ(list.ListCount(), here + 3);
    EXPECT_EQ(list.List(here + 1).trimmed(), "a");
    EXPECT_EQ(list.List(here + 2).trimmed(), "b");
    // Each step down is indented one more than the folder above it.
    EXPECT_GT(list.List(here + 1).indexOf('a'), list.List(here).indexOf("top"));

    // Return on the selected subfolder opens it and raises Change once.
    list.setListIndex(here + 1);
    rows->setFocus();
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.Path(), QDir::cleanPath(top + "/a"));
    EXPECT_EQ(list.List(list.ListCount() - 1).trimmed(), "deeper");
    // A double click on the folder above goes back up.
    const int up = list.ListIndex() - 1;
    ASSERT_EQ(list.List(up).trimmed(), "top");
    // The double click lands in the middle of the parent's row on the viewport, which is where the
    // mouse event is delivered.
    test::doubleClickOn(rows->viewport(), rows->visualItemRect(rows->item(up)).center());
    EXPECT_EQ(list.Path(), QDir::cleanPath(top));

    // No folder there: nothing changes.
    EXPECT_FALSE(list.setPath(top + "/file.txt"));
    EXPECT_FALSE(list.setPath(top + "/missing"));
    EXPECT_EQ(list.Path(), QDir::cleanPath(top));
    EXPECT_EQ(changes, 2);
}

TEST(DriveListBox, ListsMountedFileSystemsAndSelectsTheOneHoldingAFolder)
{
    DriveListBox drives(nullptr);
    QStringList roots;
    for (int i = 0; i < drives.ListCount(); ++i)
        roots << drives.List(i);
    EXPECT_TRUE(roots.contains("/"));
    int changes = 0;
    QObject::connect(&drives, &DriveListBox::Change, [&] { ++changes; });
    // A folder, rather than a root, is given. The selected drive becomes the root of the file
    // system holding that folder, with no Change raised.
    drives.setDrive(test::folders().scratch);
    EXPECT_EQ(drives.Drive(), QStorageInfo(test::folders().scratch).rootPath());
    EXPECT_EQ(changes, 0);
}
