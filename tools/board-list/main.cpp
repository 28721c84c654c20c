// board-list [--name "yyyy-mm-dd hh:mm:ss"] FOLDER COLOUR
//
// Prints the whiteboard's saved boards of the colour in FOLDER, newest first, one a line:
// the list key, a tab, the file name. With --name it prints only the name a board of that
// colour saved at that local time would take in FOLDER.
// Exit status: 0 done, 1 the folder cannot be read (or FOLDER is no folder), 2 bad arguments.

#include "widgets/drawing/BoardFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString when;
    if (!args.isEmpty() && args.first() == u"--name") {
        if (args.size() < 2)
            return std::fprintf(stderr, "board-list: --name needs a time\n"), 2;
        when = args.at(1);
        args = args.mid(2);
    }
    if (args.size() != 2 || args.first().startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: board-list [--name \"yyyy-mm-dd hh:mm:ss\"] FOLDER COLOUR\n");
        return 2;
    }
    const QString folder = args.at(0), colour = args.at(1);
    // A folder only: a link to a device or a pipe named as FOLDER is refused before it is
    // opened.
    const QFileInfo named(folder);
    if (named.exists() && !named.isDir())
        return std::fprintf(stderr, "board-list: cannot read %s: It is not a folder.\n", qPrintable(folder)), 1;
    if (!when.isNull()) {
        const QDateTime time = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!time.isValid()) {
            std::fprintf(stderr, "board-list: not a time: %s\n", qPrintable(when));
            return 2;
        }
        if (!QDir(folder).exists())
            return std::fprintf(stderr, "board-list: cannot read %s\n", qPrintable(folder)), 1;
        std::printf("%s\n", qPrintable(tess::BoardFileNameFree(folder, time, colour)));
        return 0;
    }
    const std::optional<QList<tess::BoardEntry>> boards = tess::BoardList(folder, colour);
    if (!boards) {
        std::fprintf(stderr, "board-list: cannot read %s\n", qPrintable(folder));
        return 1;
    }
    for (const tess::BoardEntry& b : *boards)
        std::printf("%s\t%s\n", qPrintable(b.key), qPrintable(b.name));
    return 0;
}
