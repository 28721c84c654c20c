// note-stats: loads a note file as the notes editor does and prints three lines: its
// type ("RTF", "TXT UTF-8" or "TXT Windows-1252"), the word and character status and the
// line status, as the editor's status line shows them.
//
//   note-stats FILE [--caret N] [--select START LENGTH] [--save OUT]
//
// --caret puts the caret at N, --select selects LENGTH characters from START (positions
// count a line break as one character); --save then writes the note to OUT as the editor
// saves a note of its type. Exit status 0; 1 when FILE cannot be read or OUT not written
// (the reason on standard error); 2 for bad arguments.

#include "widgets/notes/NoteCounts.h"
#include "widgets/notes/NoteFile.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

#include <iostream>
#include <optional>

namespace {

int usage(const std::string& problem)
{
    std::cerr << "note-stats: " << problem << "\n"
              << "usage: note-stats FILE [--caret N] [--select START LENGTH] [--save OUT]\n";
    return 2;
}

std::optional<int> number(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 0 ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    QString file, out;
    int start = 0, length = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--caret") && i + 1 < args.size()) {
            const std::optional<int> n = number(args[++i]);
            if (!n)
                return usage("--caret takes a position");
            start = *n;
            length = 0;
        } else if (a == QLatin1String("--select") && i + 2 < args.size()) {
            const std::optional<int> s = number(args[++i]), l = number(args[++i]);
            if (!s || !l)
                return usage("--select takes a start and a length");
            start = *s;
            length = *l;
        } else if (a == QLatin1String("--save") && i + 1 < args.size()) {
            out = args[++i];
        } else if (a.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            return usage("unexpected argument " + a.toStdString());
        } else {
            file = a;
        }
    }
    if (file.isEmpty())
        return usage("no file given");

    tess::NoteFileRead read = tess::NoteFileLoad(file);
    if (!read.ok) {
        std::cerr << "note-stats: " << file.toStdString() << ": " << read.reason.toStdString() << "\n";
        return 1;
    }
    QTextDocument document;
    tess::NoteTextStats stats(&document);
    tess::NoteDocumentFillReleasing(&document, read.content);

    const int last = document.characterCount() - 1;
    QTextCursor cursor(&document);
    cursor.setPosition(std::min(start, last));
    cursor.setPosition(std::min(start + length, last), QTextCursor::KeepAnchor);
    QString selected = cursor.selectedText();
    for (QChar& c : selected)
        if (c.unicode() == 0x2029 || c.unicode() == 0x2028)
            c = QLatin1Char('\n');

    const bool rich = read.content.type == tess::kNoteTypeRtf;
    std::cout << (rich ? std::string("RTF") : "TXT " + read.content.encoding.toStdString()) << "\n"
              << tess::CharsStatusText(stats.words(), stats.length(), tess::PageWordCount(selected),
                                       int(selected.size())).toStdString()
              << "\n"
              << tess::LineStatusText(stats.lineOf(cursor.selectionStart()), stats.lineCount()).toStdString() << "\n";

    if (!out.isEmpty()) {
        QString reason;
        if (!tess::NoteFileWrite(out, &document, read.content.type, read.content.crlf, &reason)) {
            std::cerr << "note-stats: " << out.toStdString() << ": " << reason.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
