// Every command-line tool that reads an input file refuses one that is no regular file:
// a link to an endless device, a pipe with no writer and a folder end it at once with
// status 1 and a message, before a byte is read; a missing file ends it the same way. A
// tool that lists a folder refuses the device and the pipe as no folder. A refused input,
// or a missing one, makes none of the tool's output: no file, no folder.
// The tools that read standard input read no more of it than of a file: an endless input
// or a file too large ends them with status 1, and a message shows no more of an input
// than a short piece of it.

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

// The tool's path and its arguments, INPUT standing for the file given, and what it says
// of an input it refuses and of one that is missing (nullptr: it names the input only).
struct Tool {
    const char* program;
    QStringList arguments;
    const char* refusal = "It is not a file.";
    const char* missing = "The file does not exist.";
    bool readsFolder = false;
};

QStringList withInput(QStringList arguments, const QString& input)
{
    arguments.replaceInStrings(QStringLiteral("INPUT"), input);
    return arguments;
}

}  // namespace

TEST(ToolInput, EveryToolRefusesADeviceAPipeAFolderAndAMissingFileAtOnceAndMakesNothing)
{
    const QString scratch = folders().scratch;
    const QString out = scratch + "/out";
    writeFile(scratch + "/words.dct", "word\r\n");
    writeFile(scratch + "/text.txt", "a word\n");
    const Tool tools[] = {
        {RTF_CONVERT_PROGRAM, {"--to", "txt", "INPUT", out + ".txt"}},
        {PRINT_NOTE_PROGRAM, {"INPUT", out + ".pdf"}},
        {WEATHER_FEED_PROGRAM, {"INPUT"}},
        {SPELL_CHECK_PROGRAM, {"--dictionary", scratch + "/words.dct", "INPUT"}},
        {SPELL_CHECK_PROGRAM, {"--dictionary", "INPUT", scratch + "/text.txt"}},
        {NOTE_FIND_PROGRAM, {"INPUT", "word"}},
        {NOTE_STATS_PROGRAM, {"INPUT", "--save", out + ".txt"}},
        {DICTIONARY_SPLIT_PROGRAM, {"INPUT", out}},
        {SPELL_DICTIONARY_MAKE_PROGRAM, {"INPUT", out + ".dct"}},
        {WALLPAPER_SET_PROGRAM, {"INPUT"}},
        {BOARD_LIST_PROGRAM, {"INPUT", "WHITE"}, "It is not a folder.", nullptr, true},
        {CALENDAR_ICONS_PROGRAM, {out, "--font", "INPUT"}},
    };
    const QString zero = scratch + "/zero.rtf";
    const QString pipe = scratch + "/pipe.rtf";
    const QString folder = scratch + "/folder.rtf";
    const QString missing = scratch + "/missing.rtf";
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(scratch).mkdir("folder.rtf"));
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList inputs = QDir(scratch).entryList(all);
    // What a run made beside the inputs, taken away again so that the next run is judged alone.
    const auto madeTakeAway = [&] {
        QStringList made;
        for (const QFileInfo& entry : QDir(scratch).entryInfoList(all)) {
            if (inputs.contains(entry.fileName()))
                continue;
            made << entry.fileName();
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
        return made.join(", ").toStdString();
    };

    for (const Tool& tool : tools) {
        for (const QString& input : {zero, pipe, folder, missing}) {
            if (input == folder && tool.readsFolder)
                continue;
            const QString name = QFileInfo(tool.program).fileName() + " "
                                 + withInput(tool.arguments, QFileInfo(input).fileName()).join(u' ');
            QProcess process;
            process.start(tool.program, withInput(tool.arguments, input));
            ASSERT_TRUE(process.waitForStarted()) << name.toStdString();
            // Generous: a tool that reads the device or waits for the pipe never ends.
            const bool ended = process.waitForFinished(20000);
            if (!ended) {
                process.kill();
                process.waitForFinished();
            }
            EXPECT_TRUE(ended) << name.toStdString();
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << name.toStdString();
            EXPECT_EQ(process.exitCode(), 1) << name.toStdString();
            const QString said = QString::fromLocal8Bit(process.readAllStandardError());
            const char* reason = input == missing ? tool.missing : tool.refusal;
            EXPECT_TRUE(said.contains(reason ? input + ": " + reason : input))
                << name.toStdString() << ": " << said.toStdString();
            EXPECT_EQ(madeTakeAway(), "") << name.toStdString();
        }
    }
}

namespace {

// A tool run with the file given as its standard input: exit status and what it said.
struct ToolRun {
    bool ended = false;
    int status = -1;
    QByteArray said;
};

ToolRun runWithInput(const char* program, const QStringList& arguments, const QString& input)
{
    QProcess process;
    process.setStandardInputFile(input);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForStarted())
        return run;
    // Generous: a tool that reads an endless input to its end never ends.
    run.ended = process.waitForFinished(60000);
    if (!run.ended) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.said = process.readAllStandardError();
    return run;
}

}  // namespace

TEST(ToolInput, StandardInputIsReadUpToTheLimitAndMessagesShowOnlyAPieceOfIt)
{
    const QString scratch = folders().scratch;
    // Larger than the limit without taking the room: a file with a hole.
    const QString large = scratch + "/large.txt";
    QFile hole(large);
    ASSERT_TRUE(hole.open(QIODevice::WriteOnly));
    ASSERT_TRUE(hole.resize((qint64(128) << 20) + 1));
    hole.close();
    // One line far longer than a message shows, that no tool takes.
    const QString longLine = scratch + "/long.txt";
    writeFile(longLine, QByteArray(1 << 20, 'q') + "\n");

    struct Tool {
        const char* program;
        QStringList arguments;
    };
    const Tool tools[] = {{CLOCK_TEXT_PROGRAM, {"-"}}, {CALC_KEYS_PROGRAM, {"-"}}};
    for (const Tool& tool : tools) {
        const std::string name = QFileInfo(tool.program).fileName().toStdString();
        for (const QString& input : {QStringLiteral("/dev/zero"), large}) {
            const ToolRun run = runWithInput(tool.program, tool.arguments, input);
            EXPECT_TRUE(run.ended) << name << " < " << input.toStdString();
            EXPECT_EQ(run.status, 1) << name << " < " << input.toStdString();
            EXPECT_TRUE(run.said.contains("cannot read standard input: The file is larger than 128 MB."))
                << name << " < " << input.toStdString() << ": " << run.said.left(300).toStdString();
        }
        const ToolRun run = runWithInput(tool.program, tool.arguments, longLine);
        EXPECT_TRUE(run.ended) << name;
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_TRUE(run.said.contains("qqqq")) << name << ": " << run.said.left(300).toStdString();
        EXPECT_LT(run.said.size(), 400) << name << ": " << run.said.left(300).toStdString();
    }
}
