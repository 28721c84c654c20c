// Splits a word file into one empty file per word, as the dictionary tool window does,
// and prints what it made:
//
//   made 3, skipped 0
//
// Usage: dictionary-split WORDFILE FOLDER
// FOLDER is created with its parents when missing, once WORDFILE has been read: a word file
// refused or missing makes nothing. Exit status 0 when the split ran, 1 when WORDFILE cannot
// be read (missing, no regular file of at most 128 MB, unreadable), 2 on a usage error or a
// folder that cannot be made.

#include "platform/InputFileRead.h"
#include "printing/DictionarySplit.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace tess;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args[0].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: dictionary-split WORDFILE FOLDER\n");
        return 2;
    }
    const InputFileRead words = ToolInputRead("dictionary-split", args[0]);
    if (!words.ok())
        return 1;
    const DictionarySplitResult result = DictionarySplitWords(words.bytes, args[1]);
    if (result.outcome == DictionarySplitResult::Outcome::FolderNotCreated) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(args[1]));
        return 2;
    }
    std::printf("made %d, skipped %d\n", result.made, result.skipped);
    return 0;
}
