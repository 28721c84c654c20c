// print-note: lays a note out on pages for a printer and prints it, as the print window
// does, with header and footer.
//
//   print-note [options] INPUT [OUTPUT.pdf]
//   print-note --paper-table
//   print-note --papers QUEUE
//
// INPUT: .rtf through the RTF reader; anything else as plain text (UTF-8, else
// Windows-1252) in Tahoma 12 pt. The page count of the copy is printed alone on a line.
// OUTPUT is needed unless --printer QUEUE (a real job on that queue) or --count-only.
//
// Exit: 0 done; 1 nothing to print, or INPUT cannot be read (missing, no regular file of at
// most 128 MB, unreadable); 2 usage, unknown paper or queue, a From page past the end;
// 3 margins refused; 4 output or job failed (no partial file, no job is left); 5 the job
// waits in the queue of a stopped printer.

#include "core/DateTimeFormat.h"
#include "core/MessageTable.h"
#include "core/Numbers.h"
#include "platform/Fonts.h"
#include "platform/InputFileRead.h"
#include "platform/rtf/RtfCodePages.h"
#include "platform/rtf/RtfReader.h"
#include "printing/HeadFoot.h"
#include "printing/NotePages.h"
#include "printing/PagePrinting.h"
#include "printing/PaperSizes.h"
#include "printing/PrintJobReportText.h"
#include "printing/QtPrinterDevice.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCursor>

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace tess;

namespace {

// Empty and InputUnread share status 1, so the exit code alone cannot tell an empty note from an
// unreadable file.
enum Exit { Done = 0, Empty = 1, InputUnread = 1, Usage = 2, MarginsRefused = 3, OutputFailed = 4, JobWaiting = 5 };

const char* kUsage =
    "usage: print-note [options] INPUT [OUTPUT.pdf]\n"
    "       print-note --paper-table | --papers QUEUE\n"
    "options: --paper CODE  --landscape  --margins L,R,T,B  --header date,time,title,line\n"
    "         --footer name,file,page,line  --title TEXT  --name TEXT  --file TEXT\n"
    "         --from N  --to N  --selection START,LENGTH  --now YYYY-MM-DDTHH:MM:SS\n"
    "         --printer QUEUE  --count-only\n";

int fail(int code, const QString& message)
{
    std::fprintf(stderr, "print-note: %s\n", qPrintable(message));
    return code;
}

// Unlike fail, this also prints the usage text and always returns Usage (2).
int usage(const QString& message)
{
    std::fprintf(stderr, "print-note: %s\n%s", qPrintable(message), kUsage);
    return Usage;
}

// Tries strict UTF-8 first. Only that branch drops a leading byte-order mark; on any decoding
// error the whole input is decoded again as Windows-1252.
QString textDecode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    // append adds to the string it is given, so the partial UTF-8 result must be discarded first.
    text.clear();
    rtf::ByteDecoder cp1252;
    cp1252.append(1252, bytes, text);
    return text;
}

std::optional<int> wholeRead(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// paper 9 is the default paper code; to at int's maximum means up to the last page; selStart -1
// means print the whole note; fileGiven stops the footer's file field from being overwritten with
// the input's name.
struct Options {
    QString input, output, printer;
    bool countOnly = false, landscape = false;
    int paper = 9;
    PrintMargins margins;
    HeadFootSettings headFoot;
    int from = 1, to = std::numeric_limits<int>::max();
    int selStart = -1, selLength = 0;
    QDateTime now = QDateTime::currentDateTime();
    bool fileGiven = false;
};

// Parses the header and footer item lists; false for an unknown item.
bool itemsRead(const QString& list, bool header, HeadFootSettings& s)
{
    // Empty items are skipped and each item is trimmed, so "date, ,time" reads as date and time.
    // Items only ever switch settings on, so repeated --header or --footer options accumulate.
    for (const QString& item : list.split(',', Qt::SkipEmptyParts)) {
        const QString it = item.trimmed();
        // "line" is the one item both lists take; it sets the header or the footer line depending
        // on which list is being read.
        if (it == "line")
            (header ? s.headLine : s.footLine) = true;
        else if (header && it == "date")
            s.date = true;
        else if (header && it == "time")
            s.time = true;
        else if (header && it == "title")
            s.title = true;
        else if (!header && it == "name")
            s.footName = true;
        else if (!header && it == "file")
            s.footFile = true;
        else if (!header && it == "page")
            s.pageNumber = true;
        else
            return false;
    }
    return true;
}

int paperTable()
{
    for (const PaperEntry& entry : PaperTable())
        std::printf("%d\t%s\n", entry.code, entry.name);
    return Done;
}

// Lists, in PaperListOrder's order, only the papers the queue accepts; an unknown queue gives
// status 2.
int papersOf(const QString& queue)
{
    QtPrinterDevice printer;
    if (!printer.selectPrinter(queue))
        return fail(Usage, QString("no printer queue %1").arg(queue));
    for (const QString& name : PaperListOrder()) {
        const int code = PaperCodeOf(name);
        if (printer.acceptsPaper(code))
            std::printf("%d\t%s\n", code, qPrintable(name));
    }
    return Done;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Font names map to installed fonts as in the program.
    Fonts::registerApplicationFonts();
    const QStringList args = app.arguments().mid(1);

    Options o;
    // Set before parsing so that --title can replace it.
    o.headFoot.titleText = "Journal Report.";
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Calling this consumes the next argument by advancing i; at the end of the list it gives
        // nothing and leaves i unchanged.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == "--paper-table")
            return args.size() == 1 ? paperTable() : usage("--paper-table takes nothing else");
        if (a == "--papers") {
            const auto q = value();
            return q && args.size() == 2 ? papersOf(*q) : usage("--papers takes one queue");
        }
        if (a == "--count-only") {
            o.countOnly = true;
        } else if (a == "--landscape") {
            o.landscape = true;
        } else if (a.startsWith("--") && a.size() > 2) {
            const auto v = value();
            if (!v)
                return usage(a + " needs a value");
            if (a == "--paper") {
                const auto code = wholeRead(*v);
                // The code must name a known paper other than the user-defined one.
                if (!code || PaperNameOf(*code).isEmpty() || *code == PaperUserDefined)
                    return usage("no paper of code " + *v);
                o.paper = *code;
            } else if (a == "--margins") {
                const QStringList parts = v->split(',');
                if (parts.size() != 4)
                    return usage("--margins takes four numbers L,R,T,B");
                double m[4];
                for (int k = 0; k < 4; ++k) {
                    const std::optional<double> n = NumberRead(parts[k]);
                    // Bad margins end with status 3 (margins refused) instead of the usage status.
                    if (!n || !std::isfinite(*n) || *n < 0)
                        return fail(MarginsRefused, "margins must be numbers of 0 inches or more: " + *v);
                    m[k] = *n;
                }
                o.margins = {m[0], m[1], m[2], m[3]};
            } else if (a == "--header" || a == "--footer") {
                if (!itemsRead(*v, a == "--header", o.headFoot))
                    return usage("unknown item in " + a + " " + *v);
            } else if (a == "--title") {
                o.headFoot.titleText = *v;
            } else if (a == "--name") {
                o.headFoot.field1 = *v;
            } else if (a == "--file") {
                o.headFoot.field2 = *v;
                o.fileGiven = true;
            } else if (a == "--from" || a == "--to") {
                const auto n = wholeRead(*v);
                if (!n || *n < 1)
                    return usage(a + " takes a page number from 1");
                (a == "--from" ? o.from : o.to) = *n;
            } else if (a == "--selection") {
                const QStringList parts = v->split(',');
                const auto start = parts.size() == 2 ? wholeRead(parts[0]) : std::nullopt;
                const auto length = parts.size() == 2 ? wholeRead(parts[1]) : std::nullopt;
                if (!start || !length || *start < 0 || *length < 0)
                    return usage("--selection takes START,LENGTH");
                o.selStart = *start;
                o.selLength = *length;
            } else if (a == "--now") {
                o.now = QDateTime::fromString(*v, Qt::ISODate);
                if (!o.now.isValid())
                    return usage("--now takes YYYY-MM-DDTHH:MM:SS");
            } else if (a == "--printer") {
                o.printer = *v;
            } else {
                return usage("unknown option " + a);
            }
        } else {
            positional << a;
        }
    }
    if (positional.isEmpty() || positional.size() > 2)
        return usage("one INPUT and at most one OUTPUT");
    o.input = positional[0];
    o.output = positional.value(1);
    // Exactly one destination is allowed: a PDF file, a queue, or none at all with --count-only.
    if (o.output.isEmpty() && o.printer.isEmpty() && !o.countOnly)
        return usage("OUTPUT.pdf is needed without --printer or --count-only");
    if (!o.output.isEmpty() && !o.printer.isEmpty())
        return usage("either OUTPUT.pdf or --printer");
    if (!o.fileGiven)
        o.headFoot.field2 = QFileInfo(o.input).fileName();

    const InputFileRead input = ToolInputRead("print-note", o.input);
    // The exit is status 1; this function prints no message of its own for it.
    if (!input.ok())
        return InputUnread;
    const QByteArray& bytes = input.bytes;
    QTextDocument note;
    // The suffix test ignores case, so NOTE.RTF is read as RTF.
    if (QFileInfo(o.input).suffix().compare("rtf", Qt::CaseInsensitive) == 0) {
        RtfReader::read(bytes, &note);
    } else {
        note.setDefaultFont(QFont("Tahoma", 12));
        note.setPlainText(textDecode(bytes));
    }
    QTextCursor source(&note);
    if (o.selStart >= 0) {
        // The last cursor position is one less than characterCount, so a start past the end is
        // pulled back to it.
        const int end = note.characterCount() - 1;
        // A selection running past the note's end ends there (its end counted past int's range).
        source.setPosition(std::min(o.selStart, end));
        // The end is summed in 64 bits, so start 5 with length 2147483647 is clamped to the note's
        // end instead of overflowing.
        source.setPosition(int(std::min<qint64>(qint64(o.selStart) + o.selLength, end)), QTextCursor::KeepAnchor);
    }

    QtPrinterDevice printer;
    // The PDF is written to OUTPUT.part and renamed only after a successful run, so a failed run
    // leaves no file at OUTPUT.
    const QString partial = o.output.isEmpty() ? QString() : o.output + ".part";
    if (!o.printer.isEmpty()) {
        if (!printer.selectPrinter(o.printer))
            return fail(Usage, QString("no printer queue %1").arg(o.printer));
    } else {
        // Counting alone lays the note out as for a PDF; nothing is written.
        printer.setOutputFile(partial.isEmpty() ? QStringLiteral("/dev/null") : partial);
    }
    if (!printer.setPaperCode(o.paper))
        return fail(Usage, QString("the printer does not take paper %1").arg(o.paper));
    // Orientation is 2 with --landscape and 1 otherwise.
    printer.setOrientation(o.landscape ? 2 : 1);
    printer.setCopies(1, true);

    NotePages pages;
    pages.layout(source, printer, o.margins);
    // The page count is printed and flushed before any check that can fail, so it reaches standard
    // output even when a later error follows.
    std::printf("%d\n", pages.pageCount());
    std::fflush(stdout);
    if (pages.laidOutCopy()->nothingToPrint())
        return fail(Empty, "You have either nothing selected correctly or your file is empty. Please try again.");
    if (!pages.geometry().marginsUsable() || !pages.linesFit())
        return fail(MarginsRefused, MessageInformation(kInformationMarginsRefused, QString()).body);
    if (o.countOnly)
        return Done;

    const DateTimeFormat format;
    PrintRun run;
    run.from = o.from;
    run.to = o.to;
    run.title = QFileInfo(o.input).fileName();
    run.fontFamily = "Tahoma";
    const QSizeF paper = printer.paperTwips();
    // Inches are converted to twips at 1440 per inch with half-even rounding; for example, 0.75
    // inch gives 1080.
    const auto twips = [](double inches) { return static_cast<int>(RoundHalfEven(inches * 1440)); };
    // Called with each page's text. It captures the options, paper size and format by reference,
    // and it passes the margins in the order left, top, bottom, right.
    run.headFoot = [&](const QString& page) {
        return HeadFootLayout(o.headFoot, HeadFootTarget::Paper, paper, twips(o.margins.left), twips(o.margins.top),
                              twips(o.margins.bottom), twips(o.margins.right), page, o.now, format);
    };
    const PrintOutcome outcome = PagesPrintRun(printer, pages, run);
    // NothingToDo is reported as a From page past the note's end, with status 2.
    if (outcome == PrintOutcome::NothingToDo)
        return fail(Usage, QString("the note has no page %1").arg(o.from));
    if (outcome != PrintOutcome::Printed) {
        // Every failed run removes the partial file before the status is chosen.
        if (!partial.isEmpty())
            QFile::remove(partial);
        if (outcome == PrintOutcome::CannotBegin)
            return fail(OutputFailed, o.output.isEmpty() ? QString("the printer would not begin the job")
                                                         : QString("cannot write %1").arg(o.output));
        return fail(OutputFailed, "the print job failed: " + PrintJobReportText(printer.jobReport()));
    }
    // The job was accepted, but a stopped printer leaves it queued, which gives status 5.
    if (printer.jobReport().fate == PrintJobReport::Fate::Waiting)
        return fail(JobWaiting, "the print job waits in the queue: " + PrintJobReportText(printer.jobReport()));
    if (!partial.isEmpty()) {
        std::error_code error;
        // The rename reports failure through error instead of throwing; on failure the partial
        // file is removed and the status is 4.
        std::filesystem::rename(partial.toStdString(), o.output.toStdString(), error);
        if (error) {
            QFile::remove(partial);
            return fail(OutputFailed, QString("cannot write %1: %2").arg(o.output, QString::fromStdString(error.message())));
        }
    }
    return Done;
}
