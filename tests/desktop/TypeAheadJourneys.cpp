// Keys typed ahead of a dialog: the key that opens a dialog, then Escape and more keys at
// once, before the dialog has shown. The keys after the opening key go to the dialog once it
// shows, in order: Escape closes it, and what comes after lands where the user was before.
#include "NotesDesk.h"
#include "ProgramProfile.h"
#include "ProgramStart.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace tess::test;

namespace {

// A dialog opened by a key over a window, and what is typed after the Escape that closes it.
struct TypedAhead {
    QString name;
    QString key;
    std::function<bool(const XWindowInfo&)> is;
    // Types the round's keys after the Escape.
    std::function<void(int round)> after;
};

bool shown(const DesktopSession& desk, const TypedAhead& dialog)
{
    const QList<XWindowInfo> windows = desk.windows().windows();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [&](const XWindowInfo& w) { return w.mapped && dialog.is(w); });
}

// The opening key, Escape and the round's keys typed at once; then whether the dialog stayed
// open. The keys typed ahead go on to the dialog one at a time once it has the keys, which
// can take longer than the program takes to catch up with the X server's events on a slow
// machine: the dialog's close is awaited, and a dialog still shown after the wait stayed
// open. A dialog that stayed is closed, so that the next round starts from the window below.
bool stayedOpen(DesktopSession& desk, const TypedAhead& dialog, int round, const QString& below)
{
    desk.input().key(dialog.key);
    desk.input().key("Escape");
    dialog.after(round);
    const bool stayed = !desk.waitFor(dialog.name + " gone", [&] { return !shown(desk, dialog); });
    if (stayed) {
        desk.input().key("Escape");
        EXPECT_TRUE(desk.waitFor(dialog.name + " closed", [&] { return !shown(desk, dialog); }));
    }
    EXPECT_TRUE(desk.waitForActive(below));
    return stayed;
}

// What the whiteboard's folder holds: every board saved there, one after the other.
QByteArray boardsSaved()
{
    const QDir folder(folders().home + "/wboard");
    QByteArray all;
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
        all += readFile(folder.filePath(file));
    return all;
}

}  // namespace

// Over a note: the print window (Ctrl+P), Save As for the new note (Ctrl+S) and the notice
// that F3 found nothing more, each opened, closed by Escape and a word typed, all at once,
// round after round: each dialog closes and each word lands in the note. Over the
// whiteboard with a fresh stroke: Ctrl+N's question about it, Escape and Ctrl+S at once: the
// question closes and the board is saved. Under each window manager.
TEST(TypeAhead, KeysTypedAheadOfADialogGoToItAndThenBack)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_FAIL() << why.toStdString();
    constexpr int kRounds = 10;
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        // The rounds lost for each dialog, and what was lost in them.
        QMap<QString, QSet<int>> roundsLost;
        QStringList lost;
        const auto lose = [&](const QString& dialog, int round, const QString& what) {
            roundsLost[dialog].insert(round);
            lost.append(dialog + " " + QString::number(round) + ": " + what);
        };
        {
            DesktopSession desk(manager);
            ProfileForget("mdb_SET\\Details", "Start-Load-Whiteboard");
            ASSERT_TRUE(NotesOpenAndClickedInto(desk));
            desk.input().type("at ");
            // Find what "qq", which the note never holds: F3 then always ends with the notice.
            ASSERT_TRUE(NotesPanelOpenByKey(desk, "ctrl+f"));
            desk.input().type("qq");
            desk.input().key("Tab");
            desk.input().key("space");
            ASSERT_TRUE(desk.waitForActive("msg_INF"));
            desk.input().key("Escape");
            ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
            desk.input().key("Escape");
            ASSERT_TRUE(desk.waitForProgramCaughtUp());

            // A word of its own each round: the dialog's first letter, the round and an x.
            const auto word = [](const TypedAhead& dialog, int round) {
                return dialog.name.back() + QString::number(round) + "x ";
            };
            QList<TypedAhead> dialogs{
                {"the print window", "ctrl+p", [](const XWindowInfo& w) { return w.role == "fnte_PRN"; }, {}},
                {"Save As", "ctrl+s", [](const XWindowInfo& w) { return w.title == "Save as a new file"; }, {}},
                {"the notice", "F3", [](const XWindowInfo& w) { return w.role == "msg_INF"; }, {}},
            };
            for (TypedAhead& dialog : dialogs) {
                dialog.after = [&desk, &word, &dialog](int round) { desk.input().type(word(dialog, round)); };
                for (int round = 1; round <= kRounds; ++round)
                    if (stayedOpen(desk, dialog, round, "fnte_IDX"))
                        lose(dialog.name, round, "stayed open");
            }
            const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("ahead-" + manager + ".rtf"));
            for (const TypedAhead& dialog : dialogs)
                for (int round = 1; round <= kRounds; ++round)
                    if (!saved.contains(word(dialog, round)))
                        lose(dialog.name, round, word(dialog, round).trimmed() + " not in the note");
            if (!lost.isEmpty())
                lost.append("the note: " + saved);
        }
        {
            QDir(folders().home + "/wboard").removeRecursively();
            DesktopSession desk(manager);
            ProfileForget("mdb_SET\\Details", "Start-Load-Notes");
            ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Whiteboard", "fwbd_IDX", QPoint(40, 40)}}));
            QByteArray before;
            const TypedAhead question{"the question", "ctrl+n",
                                      [](const XWindowInfo& w) { return w.role == "msg_INF"; }, [&](int) {
                                          desk.input().key("ctrl+s");
                                      }};
            for (int round = 1; round <= kRounds; ++round) {
                // A stroke of its own each round, right of the board list: the board has
                // unsaved changes, which Ctrl+N asks about.
                const QPoint from = desk.window("fwbd_IDX")->client.topLeft() + QPoint(150 + 20 * round, 60);
                desk.input().drag(from, from + QPoint(40, 100));
                ASSERT_TRUE(desk.waitForActive("fwbd_IDX"));
                ASSERT_TRUE(desk.waitForProgramCaughtUp());
                if (stayedOpen(desk, question, round, "fwbd_IDX"))
                    lose(question.name, round, "stayed open");
                // The keys typed ahead go on one at a time once the board has the keys again,
                // which can come after the program has caught up with the X server's events:
                // the save is awaited.
                QByteArray now;
                if (!desk.waitFor("the board saved", [&] {
                        now = boardsSaved();
                        return !now.isEmpty() && now != before;
                    }))
                    lose(question.name, round, "the board not saved");
                before = now;
            }
        }
        QStringList counts;
        for (auto it = roundsLost.cbegin(); it != roundsLost.cend(); ++it)
            counts.append(QStringLiteral("%1 %2 of %3").arg(it.key()).arg(it.value().size()).arg(kRounds));
        EXPECT_TRUE(lost.isEmpty()) << "rounds lost: " << counts.join(", ").toStdString() << "; "
                                    << lost.join(", ").toStdString();
    }
}
