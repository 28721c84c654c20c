/*
 * Tests the path, file, folder, link, text and sound helpers declared in mlib_FIL against files in
 * the test environment's scratch folder. Path and text helpers are checked with tables of input
 * and expected output. Folder tests build small trees with writeFile and, after the call, check
 * contents, links, permissions and modification times. FileDeleteAsk takes its answer from a
 * callback set with FileDeleteQuestionSet, and WebLinkOpen is watched through URL handlers
 * installed on QDesktopServices. Several tests also check that a helper leaves no override cursor
 * behind.
 */
#include "core/mlib_FIL.h"

#include "platform/SoundPlayer.h"
#include "support/TestEnvironment.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tess;

namespace {

using tess::test::writeFile;

// An empty argument gives the scratch folder itself with no trailing slash, which lets
// FolderExists be tried both with and without "/".
QString scratch(const QString& relative = QString())
{
    return relative.isEmpty() ? test::folders().scratch : test::folders().scratch + "/" + relative;
}


// An unreadable or missing file reads as "<missing>", so it fails a content comparison instead of
// matching empty content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Records every URL that QDesktopServices hands to it once it is installed as a scheme handler.
// handle is a slot because setUrlHandler calls it by name.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> links;
public slots:
    void handle(const QUrl& url) { links << url; }
};

}  // namespace

// --- Paths -----------------------------------------------------------------------------

TEST(PathSlashAdd, AppendsTheSeparatorOnce)
{
    struct Case { const char* in; const char* out; };
    // An empty path stays empty and "/" gets no second slash; only a missing trailing "/" is
    // added.
    const Case cases[] = {
        {"/home/u/tessarine", "/home/u/tessarine/"},
        {"/home/u/tessarine/", "/home/u/tessarine/"},
        {"/", "/"},
        {"", ""},
        {"/ab", "/ab/"},          // short folders too
        {"abc", "abc/"},
        {"themes", "themes/"},
        {"C:\\temp", "C:\\temp/"},  // "\" is an ordinary character on Linux
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathSlashAdd(c.in), QString(c.out)) << c.in;
}

TEST(FileExtensionGet, TextAfterTheLastPointInCapitals)
{
    struct Case { const char* in; const char* out; };
    // The extension is everything after the last point in the whole string, in capitals. So
    // "/my.folder/file" gives "FOLDER/FILE", ".kwp" gives "KWP", and "ends." gives "".
    const Case cases[] = {
        {"notes.rtf", "RTF"},
        {"/home/u/Notes.Txt", "TXT"},
        {"/my.folder/file", "FOLDER/FILE"},   // a point in a folder name counts
        {"C:\\my.folder\\file", "FOLDER\\FILE"},
        {"file", ""},
        {"", ""},
        {"archive.tar.gz", "GZ"},
        {"ends.", ""},
        {".kwp", "KWP"},
        {"blue.kwp", "KWP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileExtensionGet(c.in), QString(c.out)) << c.in;
}

TEST(FileNameGet, UnchangedForAMissingFileUnlessForced)
{
    // Gives the table one file that really exists, so that its name is taken even without forcing.
    writeFile(scratch("a/b.txt"), "x");
    struct Case { QString in; bool force; QString out; };
    // A missing file that is not forced comes back unchanged. Forced, the name is the text after
    // the last "/", which is "" for a path ending in "/".
    const Case cases[] = {
        {"/nowhere/a/b.txt", false, "/nowhere/a/b.txt"},   // missing, not forced: unchanged
        {"/nowhere/a/b.txt", true, "b.txt"},
        {"pictures/day/pic.jpg", true, "pic.jpg"},
        {"pic.jpg", true, "pic.jpg"},
        {scratch("a/b.txt"), false, "b.txt"},                // exists
        {"/nowhere/dir/", true, ""},
        {"C:\\a\\b.txt", true, "C:\\a\\b.txt"},              // no "/" in it: one Linux name
        {"", true, ""},
        {"", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameGet(c.in, c.force), c.out) << c.in.toStdString() << " " << c.force;
}

// --- Files and folders -------------------------------------------------------------------

TEST(FileExists, FilesOnlyAfterTrimmingSpaces)
{
    writeFile(scratch("notes.txt"), "x");
    writeFile(scratch(".hidden"), "x");
    QDir().mkpath(scratch("folder"));
    // One link to a file and one whose target does not exist: the first counts as a file, the
    // dangling one does not.
    QFile::link(scratch("notes.txt"), scratch("link.txt"));
    QFile::link(scratch("missing"), scratch("dangling"));
    EXPECT_TRUE(FileExists(scratch("notes.txt")));
    EXPECT_TRUE(FileExists("  " + scratch("notes.txt") + "  "));
    EXPECT_TRUE(FileExists(scratch("link.txt")));
    EXPECT_TRUE(FileExists(scratch(".hidden")));
    EXPECT_FALSE(FileExists(scratch("folder")));
    EXPECT_FALSE(FileExists(scratch("dangling")));
    EXPECT_FALSE(FileExists(scratch("nothing.txt")));
    EXPECT_FALSE(FileExists(scratch("*.txt")));  // no wildcards
    EXPECT_FALSE(FileExists("  "));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("\t" + scratch("notes.txt")));  // only spaces are trimmed
}

TEST(FolderExistsAndCreate, OnlyTheLastLevelIsCreated)
{
    EXPECT_TRUE(FolderExists(scratch()));
    EXPECT_TRUE(FolderExists(scratch() + "/"));
    EXPECT_FALSE(FolderExists(""));
    writeFile(scratch("file"), "x");
    EXPECT_FALSE(FolderExists(scratch("file")));

    // FolderCreate makes only the last level and counts an existing folder as success. A missing
    // parent or a file of the same name makes it fail.
    EXPECT_TRUE(FolderCreate(scratch("themes")));
    EXPECT_TRUE(FolderExists(scratch("themes")));
    EXPECT_TRUE(FolderCreate(scratch("themes")));          // already there: nothing happens
    EXPECT_TRUE(FolderCreate(scratch("themes/custom")));
    EXPECT_FALSE(FolderCreate(scratch("missing/parent")));  // silently fails
    EXPECT_FALSE(FolderExists(scratch("missing")));
    EXPECT_FALSE(FolderCreate(scratch("file")));            // a file is in the way
    EXPECT_FALSE(FolderCreate(""));
}

TEST(FolderMove, MovesAFolderWithEverythingInIt)
{
    writeFile(scratch("calendars/2024-01.bmp"), "january");
    writeFile(scratch("calendars/sub/deep.txt"), "deep");
    writeFile(scratch("calendars/.hidden"), "hidden");
    QFile::link("2024-01.bmp", scratch("calendars/relative-link"));
    // The read-only permission and the modification time set an hour back must both survive the
    // move.
    QFile::setPermissions(scratch("calendars/2024-01.bmp"), QFile::ReadOwner | QFile::ReadUser);
    const QDateTime stamp = QFileInfo(scratch("calendars/sub/deep.txt")).lastModified().addSecs(-3600);
    {
        QFile f(scratch("calendars/sub/deep.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(stamp, QFileDevice::FileModificationTime);
    }

    ASSERT_TRUE(FolderMove(scratch("calendars"), scratch("calendar")));
    EXPECT_FALSE(QFileInfo::exists(scratch("calendars")));
    EXPECT_EQ(readFile(scratch("calendar/2024-01.bmp")), "january");
    EXPECT_EQ(readFile(scratch("calendar/sub/deep.txt")), "deep");
    EXPECT_EQ(readFile(scratch("calendar/.hidden")), "hidden");
    // The relative link still points to the bitmap beside it in the new folder.
    EXPECT_EQ(QFileInfo(scratch("calendar/relative-link")).symLinkTarget(), scratch("calendar/2024-01.bmp"));
    EXPECT_EQ(QFile::permissions(scratch("calendar/2024-01.bmp")) & (QFile::WriteOwner | QFile::ReadOwner), QFile::ReadOwner);
    EXPECT_EQ(QFileInfo(scratch("calendar/sub/deep.txt")).lastModified().toSecsSinceEpoch(), stamp.toSecsSinceEpoch());
    // Four entries: the bitmap, sub, .hidden and relative-link.
    EXPECT_EQ(QDir(scratch("calendar")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 4);
}

TEST(FolderMove, CopiesOverAnExistingNewFolderThenDeletesTheOld)
{
    // An old data folder "calendars" beside the current "calendar".
    writeFile(scratch("calendars/2024-01.bmp"), "old january");
    writeFile(scratch("calendars/2024-02.bmp"), "old february");
    writeFile(scratch("calendar/2024-01.bmp"), "new january");
    writeFile(scratch("calendar/2024-03.bmp"), "new march");
    QDir().mkpath(scratch("calendars/locked"));
    writeFile(scratch("calendars/locked/inside.txt"), "x");
    // The locked folder has no write permission, yet the old tree is still gone afterwards, as the
    // first check below shows.
    QFile::setPermissions(scratch("calendars/locked"), QFile::ReadOwner | QFile::ExeOwner);

    // When both folders exist, their contents merge: a file from the old folder replaces one of
    // the same name, and a file only in the new folder stays.
    ASSERT_TRUE(FolderMove(scratch("calendars"), scratch("calendar")));
    EXPECT_FALSE(QFileInfo::exists(scratch("calendars")));
    EXPECT_EQ(readFile(scratch("calendar/2024-01.bmp")), "old january");  // overwritten by the old folder's file
    EXPECT_EQ(readFile(scratch("calendar/2024-02.bmp")), "old february");
    EXPECT_EQ(readFile(scratch("calendar/2024-03.bmp")), "new march");    // kept
    EXPECT_EQ(readFile(scratch("calendar/locked/inside.txt")), "x");
    // No temporary copies are left behind.
    EXPECT_EQ(QDir(scratch("calendar")).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(FolderMove, AFailedCopyLeavesTheOldFolder)
{
    writeFile(scratch("wallpaper/tessarine.jpg"), "picture");
    writeFile(scratch("wallpaper/clash"), "a file");
    // A file in the old folder clashes with a folder of the same name in the new one. The move
    // reports failure and leaves the old folder's files as they were.
    QDir().mkpath(scratch("webcam/clash"));  // a folder where the old folder has a file
    EXPECT_FALSE(FolderMove(scratch("wallpaper"), scratch("webcam")));
    EXPECT_EQ(readFile(scratch("wallpaper/tessarine.jpg")), "picture");
    EXPECT_EQ(readFile(scratch("wallpaper/clash")), "a file");

    // A missing parent of the new folder: the copy cannot start.
    EXPECT_FALSE(FolderMove(scratch("wallpaper"), scratch("no/such/webcam")));
    EXPECT_TRUE(FolderExists(scratch("wallpaper")));
}

TEST(FolderMove, RefusesWhatCannotBeMoved)
{
    writeFile(scratch("themes/blue.kwp"), "x");
    // Each refusal leaves everything in place: nothing is created at the target and the themes
    // folder keeps its file.
    EXPECT_FALSE(FolderMove(scratch("missing"), scratch("other")));       // nothing to move
    EXPECT_FALSE(QFileInfo::exists(scratch("other")));
    EXPECT_FALSE(FolderMove(scratch("themes/blue.kwp"), scratch("x")));   // a file is no folder
    EXPECT_FALSE(FolderMove(scratch("themes"), scratch("themes")));       // onto itself
    EXPECT_FALSE(FolderMove(scratch("themes"), scratch("themes/")));
    EXPECT_FALSE(FolderMove(scratch("themes"), scratch("themes/inner")));  // into itself
    EXPECT_FALSE(FolderMove(scratch("themes"), ""));
    EXPECT_EQ(readFile(scratch("themes/blue.kwp")), "x");
    EXPECT_FALSE(QFileInfo::exists(scratch("themes/inner")));
}

TEST(FolderMove, ALinkedOldFolderLosesOnlyTheLink)
{
    writeFile(scratch("elsewhere/board.bmp"), "board");
    ASSERT_TRUE(QFile::link(scratch("elsewhere"), scratch("whiteboards")));
    // When the old folder is a symbolic link, the contents appear under the new name, the link
    // itself is removed, and the files in the link's target are kept.
    ASSERT_TRUE(FolderMove(scratch("whiteboards"), scratch("wboard")));
    EXPECT_FALSE(QFileInfo(scratch("whiteboards")).isSymLink());
    EXPECT_EQ(readFile(scratch("wboard/board.bmp")), "board");
    EXPECT_EQ(readFile(scratch("elsewhere/board.bmp")), "board");  // the link's target is not emptied
}

// --- FileDeleteAsk ----------------------------------------------------------------------------

namespace {

// Points HOME at the scratch folder's parent for each test and puts it back afterwards.
class FileDeleteAskTest : public ::testing::Test {
protected:
    QByteArray savedHome;
    int questions = 0;
    QWidget* askedOwner = nullptr;
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFileInfo(test::folders().scratch).absolutePath().toUtf8());
    }
    void TearDown() override
    {
        // Clearing the callback matters because WithoutTheMessageBoxNothingIsDeleted runs with
        // none set, and then FileDeleteAsk returns false without touching the file.
        FileDeleteQuestionSet(nullptr);
        qputenv("HOME", savedHome);
    }
    void answer(int with)
    {
        // Counts the questions, keeps the owner it was given, and always returns the same answer.
        FileDeleteQuestionSet([this, with](QWidget* owner) {
            ++questions;
            askedOwner = owner;
            return with;
        });
    }
};

}  // namespace

TEST_F(FileDeleteAskTest, YesSendsTheFileToTheTrash)
{
    writeFile(scratch("board.bmp"), "x");
    answer(6);
    // The test checks that the owner passed to FileDeleteAsk arrives unchanged in the question
    // callback.
    auto* owner = reinterpret_cast<QWidget*>(0x1234);
    EXPECT_TRUE(FileDeleteAsk(scratch("board.bmp"), owner));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(askedOwner, owner);
    EXPECT_FALSE(QFileInfo::exists(scratch("board.bmp")));
    // The moved file is expected in Trash/files under the test environment's data folder.
    EXPECT_TRUE(QFileInfo::exists(test::folders().data + "/Trash/files/board.bmp"));
}

TEST_F(FileDeleteAskTest, AnyOtherAnswerTouchesNothing)
{
    writeFile(scratch("board.bmp"), "x");
    // Five answers other than 6: each one is asked, so the count reaches 5, and each returns false
    // with the file left in place.
    for (int other : {7, 2, 1, 0, -1}) {
        answer(other);
        EXPECT_FALSE(FileDeleteAsk(scratch("board.bmp"), nullptr)) << other;
    }
    EXPECT_EQ(questions, 5);
    EXPECT_TRUE(QFileInfo::exists(scratch("board.bmp")));
}

TEST_F(FileDeleteAskTest, WithoutTheMessageBoxNothingIsDeleted)
{
    writeFile(scratch("board.bmp"), "x");
    EXPECT_FALSE(FileDeleteAsk(scratch("board.bmp"), nullptr));
    EXPECT_TRUE(QFileInfo::exists(scratch("board.bmp")));
}

TEST_F(FileDeleteAskTest, TheResultIsWhatReallyHappened)
{
    answer(6);
    // With answer 6 a missing file is still asked about, but the result is false because nothing
    // was moved.
    EXPECT_FALSE(FileDeleteAsk(scratch("missing.bmp"), nullptr));  // asked, but nothing to move
    EXPECT_EQ(questions, 1);

    QDir().mkpath(scratch("themes/custom"));
    writeFile(scratch("themes/custom/a.kwp"), "x");
    // A folder and an empty path are refused before any question, so the count stays at 1.
    EXPECT_FALSE(FileDeleteAsk(scratch("themes/custom"), nullptr));  // a folder: refused unasked
    EXPECT_FALSE(FileDeleteAsk("", nullptr));
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(QFileInfo::exists(scratch("themes/custom/a.kwp")));
}

// --- Links -------------------------------------------------------------------------------------

TEST(WebLinkAddress, FollowsTheRoutingRules)
{
    struct Case { const char* kind; const char* address; const char* out; };
    const Case cases[] = {
        {"", "", ""},
        {"http://", "", ""},
        {"", "notes.txt", "file://notes.txt"},
        {"", "https://example.com/", "https://example.com/"},
        {"http://", "https://example.com/support/", "https://example.com/support/"},
        {"http://", "example.com", "example.com"},
        {"mailto:", "support@example.com", "mailto:support@example.com"},
        {"mailto:", "mailto:x@example.com", "mailto:mailto:x@example.com"},
        {"HTTP://", "example.com", "HTTP://example.com"},   // kinds compare exactly
        {"other", "see HTTP://example.com", "see HTTP://example.com"},
        {"other", "MAILTO:a@b.c", "MAILTO:a@b.c"},
        {"other", "news:comp.lang", "news:comp.lang"},
        {"other", "ftp://example.com/", "ftp://example.com/"},
        {"https://", "example.com", "https://example.com"},
        {"file://", "/etc/passwd", "file:///etc/passwd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebLinkAddress(c.kind, c.address), QString(c.out)) << c.kind << " " << c.address;
}

TEST(WebLinkOpen, HandsOnlyWebAndMailAddressesToTheDesktop)
{
    LinkCatcher catcher;
    const char* schemes[] = {"http", "https", "mailto", "file", "ftp", "news"};
    // Handlers for all six schemes catch what would otherwise go to the desktop, so the test can
    // see which addresses were really opened.
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "handle");

    EXPECT_TRUE(WebLinkOpen("0", "http://", "https://example.com/support/"));
    EXPECT_TRUE(WebLinkOpen("0", "mailto:", "support@example.com"));
    EXPECT_TRUE(WebLinkOpen("0", "", "http://example.com/"));
    EXPECT_FALSE(WebLinkOpen("0", "", "notes.txt"));              // file://notes.txt
    EXPECT_FALSE(WebLinkOpen("0", "file://", "/etc/passwd"));
    EXPECT_FALSE(WebLinkOpen("0", "", "/usr/bin/xterm"));
    EXPECT_FALSE(WebLinkOpen("0", "other", "ftp://example.com/"));
    EXPECT_FALSE(WebLinkOpen("0", "http://", ""));
    // The address stays "example.com", which has no scheme, so it is refused.
    EXPECT_FALSE(WebLinkOpen("0", "http://", "example.com"));     // no scheme: not a web address

    // The handlers are removed before the ASSERT, so a failed size check cannot leave them
    // installed for later tests.
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(catcher.links.size(), 3);
    EXPECT_EQ(catcher.links[0], QUrl("https://example.com/support/"));
    EXPECT_EQ(catcher.links[1], QUrl("mailto:support@example.com"));
    EXPECT_EQ(catcher.links[2], QUrl("http://example.com/"));
}

// --- Text --------------------------------------------------------------------------------------

TEST(TextFieldGet, FieldsBetweenOneCharacterSeparators)
{
    struct Case { const char* text; const char* sep; int n; const char* out; };
    // Fields are counted from 1. A number of 0 or less, or one past the last field, gives "". A
    // separator that is empty or longer than one character never splits, so the whole text is
    // field 1.
    const Case cases[] = {
        {"a,b,c", ",", 2, "b"},
        {"a,b,c", ",", 3, "c"},
        {"a,b,", ",", 3, ""},
        {"abc", ",", 1, "abc"},
        {"abc", ",", 2, ""},
        {"a,b,c", ",", 1, "a"},
        {"a,b,c", ",", 4, ""},
        {"a,b,c", ",", 99, ""},
        {"a,b,c", ",", 0, ""},
        {"a,b,c", ",", -1, ""},
        {",a", ",", 1, ""},
        {",a", ",", 2, "a"},
        {"a,,c", ",", 2, ""},
        {"a,,c", ",", 3, "c"},
        {"", ",", 1, ""},
        {"", ",", 2, ""},
        {"Afghanistan|AFXX0003|Kabul", "|", 2, "AFXX0003"},
        {"Afghanistan|AFXX0003|Kabul", "|", 3, "Kabul"},
        {"a,,b", ",,", 1, "a,,b"},   // a two-character separator never matches
        {"a,,b", ",,", 2, ""},
        {"a,b", "", 1, "a,b"},
        {"a,b", "", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFieldGet(c.text, c.sep, c.n), QString(c.out)) << c.text << " [" << c.sep << "] " << c.n;

    // The NUL-separated list of a multiple file choice.
    const QString chosen = QString("/home/u") + QChar(0) + "a.txt" + QChar(0) + "b.rtf";
    EXPECT_EQ(TextFieldGet(chosen, QString(QChar(0)), 1), "/home/u");
    EXPECT_EQ(TextFieldGet(chosen, QString(QChar(0)), 3), "b.rtf");
}

TEST(CharacterCount, CountsOneCharacterAndSetsTheDefaultPointer)
{
    // The count comes back as text, and only a one-character needle is counted; a longer or empty
    // one gives "0".
    EXPECT_EQ(CharacterCount("a\nb\n", "\n"), "2");
    EXPECT_EQ(CharacterCount("a\nb\n", "ab"), "0");
    EXPECT_EQ(CharacterCount("a\nb\n", ""), "0");
    EXPECT_EQ(CharacterCount("", "a"), "0");
    EXPECT_EQ(CharacterCount("banana", "a"), "3");
    EXPECT_EQ(CharacterCount("Banana", "b"), "0");  // case counts
    EXPECT_EQ(CharacterCount(QString("x") + QChar(0) + "y" + QChar(0), QString(QChar(0))), "2");
    EXPECT_EQ(CharacterCount(QString(100000, 'z'), "z"), "100000");

    // Whatever pointer the caller had set, the default pointer is back afterwards.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Two override cursors are pushed, yet none remains after the call, so the helper clears every
    // level and not just one.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    CharacterCount("abc", "b");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ListItemCount, CommasLineBreaksAndHyphenatedBreaks)
{
    struct Case { const char* text; int count; };
    // Commas and line breaks, LF or CRLF, each end an item, and a hyphen just before a break makes
    // no extra item. Blank text is 0 items, while a trailing separator adds an empty item: "a,"
    // and "\r\n" both give 2.
    const Case cases[] = {
        {"", 0},
        {"a", 1},
        {"a,b", 2},
        {"a,", 2},
        {"a\r\nb", 2},
        {"a-\r\nb", 2},
        {"a\nb", 2},
        {"a-\nb", 2},
        {"   ", 0},
        {" a , b ", 2},
        {"a,,b", 3},
        {",", 2},
        {"a\r\nb\r\nc", 3},
        {"General\r\nAlarms-\r\nAdvanced", 3},
        {"a-b", 1},
        {"a\r\n", 2},
        {"\r\n", 2},
        {"-\r\n", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListItemCount(c.text), c.count) << c.text;
}

TEST(DecimalPlacesRound, FormatsAndReadsBack)
{
    struct Case { const char* number; int places; double out; };
    // The expected 2.68 and 1.01 need 2.675 and 1.005 to round up, although their nearest doubles
    // lie just below the half. A comma as the decimal point, text that is no number, and negative
    // places all give 0.
    const Case cases[] = {
        {"3.14159", 0, 3.14},
        {"2.5", 1, 2.5},
        {"2.675", 2, 2.68},
        {"0.25", 1, 0.3},      // the pattern rounds halves away from zero
        {"1.5", 0, 1.5},       // places 0 means 2
        {"1.005", 2, 1.01},
        {"-0.125", 2, -0.13},
        {"7", 3, 7},
        {"1.5", 3, 1.5},
        {"  4.44  ", 1, 4.4},
        {"-0.001", 2, 0},
        {"abc", 2, 0},
        {"", 2, 0},
        {"1,5", 1, 0},
        {"2.5", -1, 0},
        {"123456.789", 1, 123456.8},
        {"0.0000001", 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DecimalPlacesRound(c.number, c.places), c.out) << c.number << " " << c.places;
    // -0.001 rounds to zero, and the result must be +0, not -0.
    EXPECT_FALSE(std::signbit(DecimalPlacesRound("-0.001", 2)));

    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    DecimalPlacesRound("1.23", 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// --- Sounds ------------------------------------------------------------------------------------

TEST(Sounds, WithoutAnOutputTheBellAndFilesReturnAtOnce)
{
    // With no output, the bell and both files must return without waiting. A zero timer would fire
    // only if an event loop ran, so eventsRan staying false shows that none did.
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::None);
    writeFile(scratch("alarm.wav"), "RIFF");
    bool eventsRan = false;  // no event loop may run: nothing waits
    QObject context;
    QTimer::singleShot(0, &context, [&] { eventsRan = true; });
    BellPlay("BELL");
    SoundFilePlay(scratch("alarm.wav"));
    SoundFilePlay(scratch("missing.wav"));
    SoundFilePlay("");
    // Detection is put back so later tests choose their output normally.
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::Detect);
    EXPECT_FALSE(eventsRan);
    EXPECT_FALSE(SoundPlayer::resourcePlaying());
}

#include "mlib_FILTest.moc"
