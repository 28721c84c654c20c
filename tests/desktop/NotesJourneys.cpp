// The notes editor on a real desktop: what the user types lands in the note, also after a
// file dialog was cancelled.
#include "DesktopSession.h"
#include "ProgramProfile.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tess::test;

namespace {

const QString kSaveTitle = QStringLiteral("Save as a new file");

bool saveDialogShows(const DesktopSession& desk)
{
    return desk.waitFor([&] {
        const auto active = desk.windows().active();
        return active && active->title == kSaveTitle;
    });
}

bool saveDialogGone(const DesktopSession& desk)
{
    return desk.waitFor([&] {
        for (const XWindowInfo& window : desk.windows().windows())
            if (window.title == kSaveTitle && window.mapped)
                return false;
        return true;
    });
}

// Saves the current note through the save dialog to the path typed into it; the file's
// contents once it is there.
QString saveAs(DesktopSession& desk, const QString& path)
{
    desk.input().key("ctrl+s");
    if (!saveDialogShows(desk))
        return QStringLiteral("<no save dialog>");
    desk.input().type(path);
    desk.input().key("Return");
    if (!desk.waitFor([&] { return QFile::exists(path); }))
        return QStringLiteral("<not saved>");
    return QString::fromUtf8(readFile(path)).trimmed();
}

}  // namespace

// Type, Ctrl+S, Escape in the save dialog, type on: the note holds both texts, and the new
// note of Ctrl+N gets what is typed next.
TEST(Notes, AfterTheCancelledSaveDialogTypingGoesOnInTheNote)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Notes"});
    ProfileWindowPlace("fnte_IDX", {40, 40});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("fnte_IDX"));
    const XWindowInfo notes = *desk.window("fnte_IDX");
    desk.input().click(notes.client.center());
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));

    desk.input().type("abc");
    desk.input().key("ctrl+s");
    ASSERT_TRUE(saveDialogShows(desk));
    desk.input().key("Escape");
    ASSERT_TRUE(saveDialogGone(desk));
    EXPECT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("xyz");
    const QString first = saveAs(desk, folders().scratch + "/first.txt");
    EXPECT_TRUE(first.contains("abcxyz")) << first.toStdString();

    desk.input().key("ctrl+n");
    desk.input().type("wvu");
    const QString second = saveAs(desk, folders().scratch + "/second.txt");
    EXPECT_TRUE(second.contains("wvu")) << second.toStdString();
    EXPECT_FALSE(second.contains("abc")) << second.toStdString();
}
