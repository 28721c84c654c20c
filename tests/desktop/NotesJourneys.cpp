// The notes editor on a real desktop: what the user types lands in the note, also after a
// file dialog was cancelled.
#include "NotesDesk.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace tess::test;

// Type, Ctrl+S, Escape in the save dialog, type on: the note holds both texts, and the new
// note of Ctrl+N gets what is typed next.
TEST(Notes, AfterTheCancelledSaveDialogTypingGoesOnInTheNote)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));

    desk.input().type("abc");
    desk.input().key("ctrl+s");
    ASSERT_TRUE(NoteSaveDialogShows(desk));
    desk.input().key("Escape");
    ASSERT_TRUE(NoteSaveDialogGone(desk));
    EXPECT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("xyz");
    const QString first = NoteSaveAs(desk, folders().scratch + "/first.txt");
    EXPECT_TRUE(first.contains("abcxyz")) << first.toStdString();

    desk.input().key("ctrl+n");
    desk.input().type("wvu");
    const QString second = NoteSaveAs(desk, folders().scratch + "/second.txt");
    EXPECT_TRUE(second.contains("wvu")) << second.toStdString();
    EXPECT_FALSE(second.contains("abc")) << second.toStdString();
}
