/*
 * Tests how saved drawing-board pictures are named and listed, and checks the board colour table.
 * A name joins the save time, written as digits, with the colour in upper case; an empty colour
 * stands for the window background, and a taken name gets a _2 or _3 suffix. A listing matches the
 * colour by file name only, skips other entries, numbers the matches and returns them newest
 * first, or no result when the folder is missing. The colour tests check each fixed number, the
 * order of the names and the text forms, with Window read from the applied palette.
 */
#include "support/TestEnvironment.h"
#include "platform/SystemColors.h"
#include "widgets/drawing/BoardColors.h"
#include "widgets/drawing/BoardFiles.h"

#include <QDir>
#include <QPalette>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tess;

TEST(BoardFilesTest, NamesFromTheSaveTimeAndColour)
{
    const QDateTime march(QDate(2025, 3, 3), QTime(14, 5, 9));
    EXPECT_EQ(BoardFileName(march, "Slate"), "pic_20250303_140509_SLATE.bmp");
    EXPECT_EQ(BoardFileName(march, "vbWindowBackground"), "pic_20250303_140509_VBWINDOWBACKGROUND.bmp");
    // An empty colour gives the same name as vbWindowBackground.
    EXPECT_EQ(BoardFileName(march, ""), "pic_20250303_140509_VBWINDOWBACKGROUND.bmp");
    EXPECT_EQ(BoardFileName(QDateTime(QDate(2025, 12, 31), QTime(9, 0, 0)), "White"), "pic_20251231_090000_WHITE.bmp");

    // Saves within one second take the next free name.
    const QString folder = test::folders().scratch + "/wboard";
    QDir().mkpath(folder);
    // The plain name is free while nothing has been written yet.
    EXPECT_EQ(BoardFileNameFree(folder, march, "Slate"), "pic_20250303_140509_SLATE.bmp");
    test::writeFile(folder + "/pic_20250303_140509_SLATE.bmp", "x");
    EXPECT_EQ(BoardFileNameFree(folder, march, "Slate"), "pic_20250303_140509_SLATE_2.bmp");
    test::writeFile(folder + "/pic_20250303_140509_SLATE_2.bmp", "x");
    EXPECT_EQ(BoardFileNameFree(folder, march, "Slate"), "pic_20250303_140509_SLATE_3.bmp");
}

TEST(BoardFilesTest, ListsTheColoursBoardsByFileNameNewestFirst)
{
    // A program folder whose path holds a colour's name lists nothing more for it.
    const QString folder = test::folders().scratch + "/SLATE WHITE/wboard";
    QDir().mkpath(folder);
    // Only the exact upper-case WHITE names count; the lower-case white file, the dot-prefixed
    // copy and the text file are passed over.
    for (const char* name : {"pic_20250101_000000_WHITE.bmp", "pic_20250102_000000_VBWINDOWBACKGROUND.bmp",
                             "pic_20250103_000000_SLATE.bmp", "pic_20250104_000000_white.bmp",
                             "pic_20250105_000000_WHITE.bmp", ".pic_20250106_000000_WHITE.bmp", "notes.txt"})
        test::writeFile(folder + "/" + name, "x");
    // A directory with a board's name must be skipped.
    QDir().mkpath(folder + "/pic_20250107_000000_WHITE.bmp");
    // A named pipe with a board's name must also be skipped.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pic_20250108_000000_WHITE.bmp").constData(), 0600), 0);

    const auto names = [&](const char* colour) {
        QStringList out;
        const QList<BoardEntry> boards = BoardList(folder, colour).value();
        for (const BoardEntry& b : boards)
            out << b.key + " " + b.name;
        return out;
    };
    // Keys count up from the oldest match, so the newest White board is M2.
    EXPECT_EQ(names("White"), QStringList({"M2 pic_20250105_000000_WHITE.bmp", "M1 pic_20250101_000000_WHITE.bmp"}));
    EXPECT_EQ(names("Window"), QStringList({"M1 pic_20250102_000000_VBWINDOWBACKGROUND.bmp"}));
    // Window and vbWindowBackground list the same boards.
    EXPECT_EQ(names("vbWindowBackground"), names("Window"));
    EXPECT_EQ(names("Slate"), QStringList({"M1 pic_20250103_000000_SLATE.bmp"}));
    EXPECT_EQ(names("Lime"), QStringList());
    EXPECT_EQ(BoardList(folder, "Slate")->first().path, folder + "/pic_20250103_000000_SLATE.bmp");

    // A missing folder gives an empty result rather than an empty list.
    EXPECT_FALSE(BoardList(folder + "/missing", "White"));
}

TEST(BoardFilesTest, FifteenBoardColours)
{
    const std::pair<const char*, qint32> fixed[] = {
        {"White", 16777215}, {"Purple", 13143974}, {"Pink", 12090567},    {"Cherry", 7169234}, {"Red", 6968231},
        {"Brown", 4079196},  {"Grey", 3421236},    {"Stone", 7104104},    {"Slate", 13279892}, {"Blue", 10179634},
        {"Turquoise", 10328404}, {"Green", 2311467}, {"Lime", 8371871}, {"Yellow", 7131339},
    };
    QStringList order;
    for (const auto& [name, value] : fixed) {
        EXPECT_EQ(BoardColorNumber(name), value) << name;
        order << name;
    }
    // Window follows the fourteen fixed colours, making fifteen.
    EXPECT_EQ(BoardColorNames(), order + QStringList{"Window"});
    EXPECT_EQ(BoardColorValue("Purple"), "&H00C88FA6");
    // An unknown name gives a bare "&H00" and the number 0.
    EXPECT_EQ(BoardColorValue("Gold"), "&H00");
    EXPECT_EQ(BoardColorNumber("Gold"), 0);

    QPalette palette;
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    // Window is taken from the applied palette; resetting afterwards keeps later tests on the
    // default palette.
    SystemColors::applyPalette(palette);
    EXPECT_EQ(BoardColorValue("Window"), "2236962");
    SystemColors::reset();
}
