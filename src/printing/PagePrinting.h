#pragma once

#include "printing/HeadFoot.h"

#include <QString>

#include <functional>

class QPainter;

namespace tess {

class NotePages;
class PrinterDevice;

// How a print run ended.
enum class PrintOutcome {
    Printed,      // every page of the range went to the printer and the job ended
    NothingToDo,  // the range holds no page of the note: no job was begun
    CannotBegin,  // the printer would not begin a job
    Failed,       // the job failed part-way and was aborted
};

struct PrintRun {
    int from = 1;
    int to = 1;  // past the last page: up to the last page
    QString title;  // the job's name
    // The header and footer of a page (page number as text).
    std::function<QList<HeadFootItem>(const QString& pageText)> headFoot;
    QString fontFamily;
};

// Draws one page of the laid-out note on a printer's page: its text, and its header and
// footer on the printable area (its corner at the printer's offsets).
void PageDraw(QPainter& painter, const NotePages& pages, int page, const PrintRun& run);

// Prints pages from..to of the laid-out note on the printer, each with its header and
// footer drawn on the printable area (its corner at the printer's offsets). The job is
// always ended or aborted.
PrintOutcome PagesPrintRun(PrinterDevice& printer, const NotePages& pages, const PrintRun& run, int* printed = nullptr);

}  // namespace tess
