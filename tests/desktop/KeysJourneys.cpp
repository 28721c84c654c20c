// Keys on a real desktop: where typing goes after a new note.
#include "DesktopSession.h"
#include "ProgramProfile.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

QByteArray fileRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each Ctrl+N opens a note that takes the typing at once: the last note holds only what
// was typed after the last Ctrl+N, and saving it writes that.
TEST(Keys, TypingAfterCtrlNGoesIntoTheNewNote)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Notes"});
    ProfileWindowPlace("fnte_IDX", {100, 60});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("fnte_IDX"));
    // The start ends with the dashboard active; then the user clicks into the note's text.
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    const XWindowInfo editor = *desk.window("fnte_IDX");
    desk.input().click(editor.client.topLeft() + QPoint(editor.client.width() / 2, 100));
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));

    for (const char* text : {"first", "second", "third"}) {
        desk.input().key("ctrl+n");
        desk.input().type(QString::fromLatin1(text));
    }
    desk.input().key("ctrl+s");
    ASSERT_TRUE(desk.waitFor([&] { return desk.activeRole() != "fnte_IDX"; }));  // the file dialog
    const QString path = QDir(folders().scratch).filePath("last.rtf");
    desk.input().type(path);
    desk.input().key("Return");
    ASSERT_TRUE(desk.waitFor([&] { return QFile::exists(path); }));
    const QByteArray saved = fileRead(path);
    EXPECT_TRUE(saved.contains("third")) << saved.constData();
    EXPECT_FALSE(saved.contains("second"));
}
