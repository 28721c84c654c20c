/*
 * Tests WallpaperSetter and the wallpaper-set tool against fake desktop commands that SetUp writes
 * and puts first on PATH. XDG_CURRENT_DESKTOP and DISPLAY choose the desktop, and FAKE_EXIT and
 * FAKE_SLEEP set the fakes' exit status and delay. The fakes log their name and arguments to one
 * file, so each test can compare the exact commands a desktop received. run() makes a new setter
 * per call, waits for its Finished signal, and gathers the success flag, the desktop's name and
 * the logged lines. Successive settings hand the desktop alternate numbered copies of the picture,
 * and later expectations rely on that.
 */
#include "support/TestEnvironment.h"

#include "platform/WallpaperSetter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

namespace {

// Fake desktop commands first on PATH: each records its name and arguments, one a line
// in brackets, and exits with $FAKE_EXIT (0); xfconf-query lists two monitors' properties.
class WallpaperSetterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakes = folders().scratch + "/fakes";
        log = folders().scratch + "/commands.log";
        QDir().mkpath(fakes);
        for (const char* name : {"gsettings", "dbus-send", "xfconf-query", "feh"}) {
            const QString path = fakes + "/" + name;
            // Every fake prints the listing when --list is among its arguments, not only
            // xfconf-query. Each then sleeps $FAKE_SLEEP seconds (0 when unset) before exiting,
            // which the timeout test relies on.
            writeFile(path, "#!/bin/sh\n"
                            "{ printf '%s\\n' \"$(basename \"$0\")\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } "
                            ">> \"$FAKE_LOG\"\n"
                            "case \"$*\" in *--list*) printf '/backdrop/screen0/monitorA/workspace0/last-image\\n"
                            "/backdrop/screen0/monitorA/workspace0/image-style\\n/backdrop/screen0/monitorA/workspace0/color-style\\n"
                            "/backdrop/screen0/monitorB/workspace0/last-image\\n' ;; esac\n"
                            "sleep \"${FAKE_SLEEP:-0}\"\n"
                            "exit \"${FAKE_EXIT:-0}\"\n");
            // Owner execute permission is what lets the shell scripts run when the lookup finds
            // them on PATH.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        savedPath = qgetenv("PATH");
        // Prepending puts the fakes ahead of any real gsettings, dbus-send, xfconf-query or feh;
        // TearDown puts the saved PATH back.
        qputenv("PATH", fakes.toUtf8() + ":" + savedPath);
        qputenv("FAKE_LOG", log.toUtf8());
        qunsetenv("FAKE_EXIT");
        qunsetenv("FAKE_SLEEP");
        qunsetenv("DISPLAY");
        // With no desktop variable and no display the setter finds no desktop, so each test sets
        // only the variables it needs.
        qunsetenv("XDG_CURRENT_DESKTOP");
        // Blanks, single quotes and non-ASCII letters in the folder name test how the path is
        // quoted and encoded on its way to each command.
        folder = folders().scratch + "/my 'pictures' \u00e9t\u00e9";
        QDir().mkpath(folder);
        picture = folder + "/tessarine.bmp";
        writeFile(picture, "BM picture bytes");
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    struct Result {
        bool ok = false;
        QString desktop;
        QStringList commands;
    };
    Result run(int style, int timeoutMs = 5000)
    {
        // Removing the log first leaves only this run's commands in it.
        QFile::remove(log);
        WallpaperSetter setter;
        setter.setTimeout(timeoutMs);
        // The spy is attached before set() so a Finished signal sent during that call is still
        // recorded.
        QSignalSpy finished(&setter, &WallpaperSetter::Finished);
        setter.set(picture, style);
        // The ten seconds here bound the test itself; timeoutMs is the setter's own limit, made
        // short in the timeout test.
        EXPECT_TRUE(finished.wait(10000));
        Result r;
        // If the signal never came, ok stays false and desktop stays empty. Argument 0 is the
        // success flag and argument 1 the desktop's name.
        if (!finished.isEmpty()) {
            r.ok = finished.first().at(0).toBool();
            r.desktop = finished.first().at(1).toString();
        }
        QFile file(log);
        // A missing log means no fake command ran, leaving commands empty.
        if (file.open(QIODevice::ReadOnly))
            r.commands = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        return r;
    }
    // The numbered copy the setter writes beside the picture and hands to the desktop.
    QString copy(int n) const { return folder + QStringLiteral("/tessarine-%1.bmp").arg(n); }
    // The file's address as gsettings reads it inside single quotes.
    QString uri(int n) const { return QUrl::fromLocalFile(copy(n)).toString(QUrl::FullyEncoded); }
    // Each single quote left in the encoded address is escaped with a backslash before the whole
    // is wrapped in quotes.
    QString quotedUri(int n) const { return "'" + QString(uri(n)).replace("'", "\\'") + "'"; }

    QString fakes, log, folder, picture;
    QByteArray savedPath;
};

}  // namespace

// Each gsettings set logs five lines (its name and four arguments), so the first run yields
// fifteen: the picture key, its dark twin with the same value, then the option.
TEST_F(WallpaperSetterTest, GnomeTakesBothPictureKeysAndTheOption)
{
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    const Result first = run(WallpaperSetter::Stretched);
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.desktop, "GNOME");
    // The value is a one-element list holding the quoted address.
    const QString value = "[" + quotedUri(1) + "]";
    EXPECT_EQ(first.commands,
              (QStringList{"gsettings", "[set]", "[org.gnome.desktop.background]", "[picture-uri]", value, "gsettings",
                           "[set]", "[org.gnome.desktop.background]", "[picture-uri-dark]", value, "gsettings", "[set]",
                           "[org.gnome.desktop.background]", "[picture-options]", "['stretched']"}));
    EXPECT_EQ(readFile(copy(1)), "BM picture bytes");
    // The next setting hands over the other name; the one after, the first again.
    writeFile(picture, "BM second");
    const Result second = run(WallpaperSetter::Centred);
    // Index 4 holds the picture key's value and index 14 the option's; Centred is spelled
    // 'centered' for GNOME.
    EXPECT_EQ(second.commands.value(4), "[" + quotedUri(2) + "]");
    EXPECT_EQ(second.commands.value(14), "['centered']");
    EXPECT_EQ(readFile(copy(2)), "BM second");
    // The third run goes back to copy 1, so the two names alternate.
    EXPECT_EQ(run(WallpaperSetter::Tiled).commands.value(4), "[" + quotedUri(1) + "]");
}

TEST_F(WallpaperSetterTest, KdeRunsOneScriptForEveryDesktop)
{
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    const Result r = run(WallpaperSetter::Tiled);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.desktop, "KDE");
    // Six fixed lines name the D-Bus call. The script follows as one argument, logged across
    // several lines when it holds line breaks.
    ASSERT_GE(r.commands.size(), 7);
    EXPECT_EQ(r.commands.mid(0, 6), (QStringList{"dbus-send", "[--session]", "[--dest=org.kde.plasmashell]",
                                                 "[--type=method_call]", "[/PlasmaShell]",
                                                 "[org.kde.PlasmaShell.evaluateScript]"}));
    // Joining with line ends rebuilds the script as the fake logged it, still led by the bracket
    // that opens its argument.
    const QString script = r.commands.mid(6).join(u'\n');
    EXPECT_TRUE(script.startsWith("[string:var all = desktops();"));
    EXPECT_TRUE(script.contains("d.writeConfig(\"Image\", \"" + uri(1) + "\");"));
    // Tiled is sent as fill mode 3.
    EXPECT_TRUE(script.contains("d.writeConfig(\"FillMode\", 3);"));
}

TEST_F(WallpaperSetterTest, XfceSetsEveryMonitorsImageAndStyle)
{
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    const Result r = run(WallpaperSetter::Centred);
    EXPECT_TRUE(r.ok);
    const QStringList set = {"xfconf-query", "[--channel]", "[xfce4-desktop]", "[--property]"};
    // The listing comes first. Each last-image property then gets the copy's plain path, not a
    // URI, and image-style is set to 1 for Centred only where it was listed, for monitorA;
    // color-style is left alone.
    EXPECT_EQ(r.commands, (QStringList{"xfconf-query", "[--channel]", "[xfce4-desktop]", "[--list]"} + set +
                           QStringList{"[/backdrop/screen0/monitorA/workspace0/last-image]", "[--set]", "[" + copy(1) + "]"} +
                           set + QStringList{"[/backdrop/screen0/monitorA/workspace0/image-style]", "[--set]", "[1]"} +
                           set + QStringList{"[/backdrop/screen0/monitorB/workspace0/last-image]", "[--set]", "[" + copy(1) + "]"}));
}

TEST_F(WallpaperSetterTest, FehWithADisplayElseNoDesktop)
{
    qputenv("DISPLAY", ":5");
    // With DISPLAY set and no desktop variable the setter falls back to feh, Centred becoming
    // --bg-center.
    const Result feh = run(WallpaperSetter::Centred);
    EXPECT_TRUE(feh.ok);
    EXPECT_EQ(feh.desktop, "feh");
    EXPECT_EQ(feh.commands, (QStringList{"feh", "[--bg-center]", "[" + copy(1) + "]"}));
    qunsetenv("DISPLAY");
    // Without a display as well, no command runs and the desktop name comes back empty.
    const Result none = run(WallpaperSetter::Stretched);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.desktop, "");
    EXPECT_TRUE(none.commands.isEmpty());
}

TEST_F(WallpaperSetterTest, FailuresAreReported)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("FAKE_EXIT", "1");
    const Result failed = run(WallpaperSetter::Stretched);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.commands.size(), 5) << "the first failing command ends it";
    qputenv("FAKE_EXIT", "0");
    qputenv("FAKE_SLEEP", "5");
    // Commands sleeping five seconds against a 200 ms limit count as a failure.
    EXPECT_FALSE(run(WallpaperSetter::Stretched, 200).ok);
    qunsetenv("FAKE_SLEEP");
    // 7 matches no style and fails.
    EXPECT_FALSE(run(7).ok);
    QFile::remove(picture);
    // Without the picture, no command runs.
    const Result missing = run(WallpaperSetter::Stretched);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.commands.isEmpty());
}

// The wallpaper-set tool: the desktop it used on standard output and its exit status.
TEST_F(WallpaperSetterTest, TheToolPrintsTheDesktopAndAnswersByItsExitStatus)
{
    // Each row gives the desktop variable, the fakes' exit status, the arguments after the
    // picture, the expected exit code and standard output, and the first command expected in the
    // log (null for none).
    const struct {
        const char* desktop;
        const char* fakeExit;
        QStringList arguments;
        int exitCode;
        const char* out;
        const char* firstCommand;
    } cases[] = {
        {"GNOME", "0", {"--style", "0"}, 0, "GNOME\n", "gsettings"},
        {"XFCE", "0", {}, 0, "XFCE\n", "xfconf-query"},
        {"GNOME", "1", {}, 1, "GNOME\n", "gsettings"},
        {"", "0", {}, 1, "none\n", nullptr},
        {"GNOME", "0", {"--style", "3"}, 2, "", nullptr},
        {"GNOME", "0", {"--style"}, 2, "", nullptr},
        {"GNOME", "0", {"--bogus"}, 2, "", nullptr},
    };
    // Exit code 0 is success and 1 a failed or absent desktop, printed as none. Exit code 2 is a
    // bad argument, which prints nothing and runs nothing.
    for (const auto& c : cases) {
        QFile::remove(log);
        qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        qputenv("FAKE_EXIT", c.fakeExit);
        QProcess tool;
        // The picture path is always the first argument.
        tool.start(QStringLiteral(WALLPAPER_SET_PROGRAM), QStringList{picture} + c.arguments);
        ASSERT_TRUE(tool.waitForFinished(20000));
        // Used only to label failure messages.
        const QString line = c.desktop + QStringLiteral(" ") + c.arguments.join(u' ');
        EXPECT_EQ(tool.exitCode(), c.exitCode) << line.toStdString();
        EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()), QString::fromLatin1(c.out)) << line.toStdString();
        QFile file(log);
        // An absent log reads as no commands.
        const QString commands = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        if (c.firstCommand)
            EXPECT_TRUE(commands.startsWith(QString::fromLatin1(c.firstCommand) + "\n")) << line.toStdString();
        else
            EXPECT_TRUE(commands.isEmpty()) << line.toStdString();
    }
    // Centred reached the desktop as its own option, through a path with blanks, quotes and
    // non-ASCII letters.
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("FAKE_EXIT", "0");
    QFile::remove(log);
    QProcess tool;
    tool.start(QStringLiteral(WALLPAPER_SET_PROGRAM), {picture, QStringLiteral("--style"), QStringLiteral("0")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList commands = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The earlier runs took names in turn: either copy may be the one handed over now.
    EXPECT_TRUE(commands.value(4) == "[" + quotedUri(1) + "]" || commands.value(4) == "[" + quotedUri(2) + "]")
        << commands.value(4).toStdString();
    // Index 14 is the option's value, so --style 0 reaches gsettings as 'centered'.
    EXPECT_EQ(commands.value(14), "['centered']");

    // No such file, and no file named at all.
    QProcess missing;
    // A missing picture exits with 1, the same code as a failed desktop; no arguments at all exit
    // with 2, as a bad option does.
    missing.start(QStringLiteral(WALLPAPER_SET_PROGRAM), {folder + QStringLiteral("/gone.bmp")});
    ASSERT_TRUE(missing.waitForFinished(20000));
    EXPECT_EQ(missing.exitCode(), 1);
    QProcess none;
    none.start(QStringLiteral(WALLPAPER_SET_PROGRAM), QStringList{});
    ASSERT_TRUE(none.waitForFinished(20000));
    EXPECT_EQ(none.exitCode(), 2);
}
