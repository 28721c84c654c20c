// note-find: loads a note file as the notes editor does (.rtf through the RTF reader,
// otherwise as the editor reads the file) and searches it as the find panel does.
//
//   note-find [--whole-words] [--match-case] [--from N] [--replace TEXT] FILE TEXT
//
// Prints each position Find next selects, starting at N (default 0), one a line, up to
// the first miss. With --replace, replaces every hit from N as Replace all does and
// prints the note's plain text afterwards, the number of replacements on standard error.
// Exit status 0 with a hit, 1 without or when FILE cannot be read (missing, no regular file
// of at most 128 MB, unreadable), 2 for bad arguments.

#include "widgets/notes/NoteFile.h"
#include "widgets/notes/NoteSearch.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextDocument>

#include <iostream>
#include <optional>

namespace {

int usage(const std::string& problem)
{
    std::cerr << "note-find: " << problem << "\n"
              << "usage: note-find [--whole-words] [--match-case] [--from N] [--replace TEXT] FILE TEXT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    int options = 0;
    int from = 0;
    std::optional<QString> replacement;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--whole-words")) {
            options |= tess::kSearchWholeWords;
        } else if (a == QLatin1String("--match-case")) {
            options |= tess::kSearchMatchCase;
        } else if (a == QLatin1String("--from") && i + 1 < args.size()) {
            bool ok = false;
            from = args[++i].toInt(&ok);
            if (!ok || from < 0)
                return usage("--from takes a position");
        } else if (a == QLatin1String("--replace") && i + 1 < args.size()) {
            replacement = args[++i];
        } else if (a.startsWith(QLatin1String("--")) && positional.isEmpty()) {
            return usage("unknown option " + a.toStdString());
        } else {
            positional << a;
        }
    }
    if (positional.size() != 2)
        return usage("a file and a text are needed");
    const QString& what = positional[1];

    tess::NoteFileRead read = tess::NoteFileLoad(positional[0]);
    if (!read.ok) {
        std::cerr << "note-find: " << positional[0].toStdString() << ": " << read.reason.toStdString() << "\n";
        return 1;
    }
    QTextDocument document;
    tess::NoteDocumentFillReleasing(&document, read.content);
    const QString text = document.toPlainText();

    if (replacement) {
        const QList<int> hits = tess::NoteReplaceHits(text, what, *replacement, from, options);
        tess::NoteReplaceAt(&document, hits, int(what.size()), *replacement);
        std::cout << document.toPlainText().toStdString() << "\n";
        std::cerr << hits.size() << "\n";
        return hits.isEmpty() ? 1 : 0;
    }
    bool hit = false;
    for (int at; (at = tess::NoteSearchFind(text, what, from, options)) >= 0; from = at + int(what.size())) {
        std::cout << at << "\n";
        hit = true;
    }
    return hit ? 0 : 1;
}
