/*
 * Tests the two guarded actions of Shell: checking and opening links, and moving files to the
 * trash. During each ShellOpenTest, QDesktopServices hands every listed scheme to a LinkCatcher,
 * so links reach its list instead of a real browser, and TearDown removes those handlers again.
 * ShellTrashTest points HOME at the scratch folder's parent so the trash is made inside the test's
 * data folder. Its tests then check the trash's files and info entries, the paths Shell refuses,
 * and that a blocked trash leaves the file where it was.
 */
#include "platform/Shell.h"

#include "support/TestEnvironment.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

using tess::Shell;

namespace {

// Receives the links QDesktopServices hands on, in place of a browser or mail program.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed on, in the order it arrived; a test clears it between phases.
    QList<QUrl> links;
public slots:
    // QDesktopServices calls this by its name given as a string, so it has to be a slot, which
    // needs Q_OBJECT and the moc include at the end.
    void handle(const QUrl& url) { links << url; }
};

// The refused schemes are caught too, so a refused link that still reached QDesktopServices would
// show up in the catcher instead of starting a real program.
const char* const kSchemes[] = {"http", "https", "mailto", "file", "javascript", "ftp", "news", "data", "about", "smb"};

class ShellOpenTest : public ::testing::Test {
protected:
    LinkCatcher catcher;
    void SetUp() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "handle");
    }
    // The handlers are removed before the catcher, a fixture member, is destroyed with the
    // fixture.
    void TearDown() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
};

// The trash goes to $XDG_DATA_HOME/Trash (the test's own folder) only when the file lies on
// the same disk as the home folder; so the home folder is the test's folder too.
class ShellTrashTest : public ::testing::Test {
protected:
    // Kept so TearDown can give later tests their own HOME back.
    QByteArray savedHome;
    QString trash;
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        // absolutePath of the scratch folder's info is the folder that holds it, so scratch files
        // lie under the home folder.
        qputenv("HOME", QFileInfo(tess::test::folders().scratch).absolutePath().toUtf8());
        trash = tess::test::folders().data + "/Trash";
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    // A failed open only marks the test failed; the path is still returned.
    static QString makeFile(const QString& name, const QByteArray& content = "content")
    {
        const QString path = tess::test::folders().scratch + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
};

}  // namespace

TEST(Shell, OnlyWebAndMailLinksAreOpenable)
{
    struct Case { const char* link; bool openable; };
    const Case cases[] = {
        {"http://example.com/", true},
        {"https://example.com/support/?a=1&b=2#top", true},
        {"HTTPS://Example.COM/", true},
        {"  https://example.com/  ", true},
        {"mailto:support@example.com", true},
        {"mailto:support@example.com?subject=Tessarine", true},
        {"", false},
        {"   ", false},
        {"/etc/passwd", false},
        {"notes.txt", false},
        {"~/notes.txt", false},
        {"C:\\tools\\run.exe", false},
        {"file:///etc/passwd", false},
        {"file://notes.txt", false},
        {"FILE:///tmp/x", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"News:comp.lang.basic", false},
        {"data:text/html,<b>x</b>", false},
        {"about:blank", false},
        {"smb://host/share", false},
        {"http://", false},
        {"http:///path/only", false},
        {"https:example.com", false},
        {"mailto:", false},
        {"http://example.com/\n", true},                 // white space around is trimmed
        {"http://example.com/\r\nSet-Cookie: a=b", false},
        {"http://exam\tple.com/", false},
        {"http://example.com/\u202Egnp.exe", false},
        {"see http://example.com/", false},
        {"//example.com/", false},
    };
    // Streaming the link names the failing case in the output.
    for (const Case& c : cases)
        EXPECT_EQ(Shell::isOpenable(QString::fromUtf8(c.link)), c.openable) << c.link;
}

TEST_F(ShellOpenTest, HandsOnWebAndMailLinksAndNothingElse)
{
    EXPECT_TRUE(Shell::open("https://example.com/support/"));
    EXPECT_TRUE(Shell::open("mailto:support@example.com"));
    EXPECT_TRUE(Shell::open("http://example.com/"));
    ASSERT_EQ(catcher.links.size(), 3);
    // The handed links come in the order open was called, each as QUrl parses it.
    EXPECT_EQ(catcher.links[0], QUrl("https://example.com/support/"));
    EXPECT_EQ(catcher.links[1], QUrl("mailto:support@example.com"));
    EXPECT_EQ(catcher.links[2], QUrl("http://example.com/"));

    catcher.links.clear();
    // The empty link is in the list too: every one must return false and reach no handler.
    for (const char* link : {"file:///etc/passwd", "file://notes.txt", "/usr/bin/xterm", "javascript:alert(1)",
                             "ftp://example.com/", "News:comp.lang", "data:text/plain,x", "about:blank", ""})
        EXPECT_FALSE(Shell::open(link)) << link;
    EXPECT_TRUE(catcher.links.isEmpty());
}

TEST_F(ShellTrashTest, MovesAFileToTheTrashAndSaysSo)
{
    const QString path = makeFile("board 1.bmp", "pixels");
    ASSERT_TRUE(Shell::trash(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    QFile trashed(trash + "/files/board 1.bmp");
    ASSERT_TRUE(trashed.open(QIODevice::ReadOnly));
    EXPECT_EQ(trashed.readAll(), "pixels");
    QFile info(trash + "/info/board 1.bmp.trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QByteArray text = info.readAll();
    // The info file is read only for its header and a Path entry, not for the exact path written.
    EXPECT_TRUE(text.startsWith("[Trash Info]")) << text.constData();
    EXPECT_TRUE(text.contains("Path=")) << text.constData();

    // A second file of the same name does not overwrite the first in the trash.
    const QString again = makeFile("board 1.bmp", "other pixels");
    ASSERT_TRUE(Shell::trash(again));
    // Two entries in files means the second file was stored under another name.
    EXPECT_EQ(QDir(trash + "/files").entryList(QDir::Files).size(), 2);
}

TEST_F(ShellTrashTest, RefusesFoldersMissingAndEmptyPaths)
{
    const QString folder = tess::test::folders().scratch + "/themes";
    ASSERT_TRUE(QDir().mkpath(folder));
    makeFile("themes/blue.kwp");
    EXPECT_FALSE(Shell::trash(folder));
    // A trailing slash must not get a folder past the check; its file stays in place.
    EXPECT_FALSE(Shell::trash(folder + "/"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/blue.kwp"));

    const QString link = tess::test::folders().scratch + "/link-to-themes";
    ASSERT_TRUE(QFile::link(folder, link));
    // A link to a folder is refused too, and the link itself is left.
    EXPECT_FALSE(Shell::trash(link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    EXPECT_FALSE(Shell::trash(tess::test::folders().scratch + "/missing.bmp"));
    EXPECT_FALSE(Shell::trash(QString()));
    // No refused call may create the trash's files folder.
    EXPECT_FALSE(QFileInfo::exists(trash + "/files"));
}

TEST_F(ShellTrashTest, ReportsFalseWhenTheTrashCannotTakeTheFile)
{
    // The trash folder's place is taken by a file: nothing can go there.
    QFile blocker(trash);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // A plain file now stands where the trash folder would be made.
    blocker.close();
    const QString path = makeFile("keep.txt");
    // Qt 6.4 itself would then move the file into "files" under the working folder.
    const QString saved = QDir::currentPath();
    const QString work = tess::test::folders().scratch + "/work";
    ASSERT_TRUE(QDir().mkpath(work));
    // An empty working folder shows any move that lands there; the old one is set back before any
    // check runs.
    QDir::setCurrent(work);
    const bool trashed = Shell::trash(path);
    QDir::setCurrent(saved);
    EXPECT_FALSE(trashed);
    EXPECT_TRUE(QFileInfo::exists(path));
    // The file is still in place and nothing was put into the working folder.
    EXPECT_TRUE(QDir(work).isEmpty());
}

#include "ShellTest.moc"
