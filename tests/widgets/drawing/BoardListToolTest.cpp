// Runs the board-list tool as a user would and checks its lines and exit codes.

#include "support/TestEnvironment.h"
#include "support/ToolRun.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// Runs the built tool whose path BOARD_LIST_PROGRAM gives, collecting its exit code, standard
// output and standard error.
test::ToolRun boardList(const QStringList& args) { return test::toolRun(QStringLiteral(BOARD_LIST_PROGRAM), args); }

}  // namespace

// Each line holds a key, a tab and a name. With --name, the tool prints the next free name for the
// given time, here with _2 because that second's White name is already taken.
TEST(BoardListTool, ListsTheColoursBoardsNewestFirstAndNamesTheNextSave)
{
    const QString folder = test::folders().scratch + "/wboard";
    for (const char* name : {"pic_20250101_080000_WHITE.bmp", "pic_20250102_080000_WHITE.bmp",
                             "pic_20250103_080000_SLATE.bmp", "pic_20250104_080000_white.bmp",
                             ".pic_20250105_080000_WHITE.bmp"})
        test::writeFile(folder + "/" + name, "x");
    // A directory with a board's name must not be listed.
    QDir(folder).mkdir("pic_20250106_080000_WHITE.bmp");

    const test::ToolRun white = boardList({folder, "White"});
    EXPECT_EQ(white.exitCode, 0);
    EXPECT_EQ(white.out, "M2\tpic_20250102_080000_WHITE.bmp\nM1\tpic_20250101_080000_WHITE.bmp\n");

    const test::ToolRun taken = boardList({"--name", "2025-01-02 08:00:00", folder, "White"});
    EXPECT_EQ(taken.exitCode, 0);
    EXPECT_EQ(taken.out, "pic_20250102_080000_WHITE_2.bmp\n");
    EXPECT_EQ(boardList({"--name", "2025-03-03 14:05:09", folder, "Slate"}).out, "pic_20250303_140509_SLATE.bmp\n");
    // With no Blue boards the tool exits 0 and writes nothing at all.
    EXPECT_EQ(boardList({folder, "Blue"}), (test::ToolRun{0, "", ""}));
}

TEST(BoardListTool, ExitCodes)
{
    const QString missing = test::folders().scratch + "/no such folder";
    const std::pair<QStringList, int> runs[] = {
        {{missing, "White"}, 1},
        {{"--name", "2025-01-02 08:00:00", missing, "White"}, 1},
        {{}, 2},
        {{missing}, 2},
        {{"--name"}, 2},
        {{"--name", "yesterday", missing, "White"}, 2},
        {{missing, "White", "extra"}, 2},
        {{"--colour", missing, "White"}, 2},
    };
    for (const auto& [args, code] : runs) {
        const test::ToolRun run = boardList(args);
        EXPECT_EQ(run.exitCode, code) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}
