// The file list control: a folder's files by pattern.

#include "forms/FileLists.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tess;

TEST(FileListBox, PatternsMatchInAnyCaseAndListOnlyFiles)
{
    const QString folder = test::folders().scratch + "/files";
    for (const char* name : {"a.BMP", "b.jpg", "c.Gif", "d.txt", "noext", ".hidden.bmp"})
        test::writeFile(folder + "/" + name, "x");
    QDir(folder).mkdir("sub.bmp");
    FileListBox list(nullptr);
    list.setPath(folder);
    QStringList all;
    for (int i = 0; i < list.ListCount(); ++i)
        all << list.List(i);
    EXPECT_EQ(all, (QStringList{"a.BMP", "b.jpg", "c.Gif", "d.txt", "noext"}));
    list.setPattern("*.bmp;*.gif");
    QStringList pictures;
    for (int i = 0; i < list.ListCount(); ++i)
        pictures << list.List(i);
    EXPECT_EQ(pictures, (QStringList{"a.BMP", "c.Gif"}));
}
