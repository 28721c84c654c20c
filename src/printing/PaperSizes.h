#pragma once

#include <QList>
#include <QPageSize>
#include <QString>

namespace tess {

// The papers a note can be printed on: 38 names, each with its paper code (the number a
// paper is stored and set by, "Print Page Paper"). The table is used both ways: name to
// code when a paper is chosen, code to name when the stored paper is shown.
struct PaperEntry {
    int code;
    const char* name;  // shown exactly so, the trailing blank of Quarto's name included
    // The paper's standard size, portrait unless the name gives it wider than high;
    // none (0 x 0) for the user-defined paper.
    double width;
    double height;
    QPageSize::Unit unit;
};

// The 38 entries in table order (the order names are looked up in).
const QList<PaperEntry>& PaperTable();
// The 38 names in the order of the paper list: the ten common papers first, then the
// others in table order.
const QStringList& PaperListOrder();

// The code of a name; 0 when the name is not in the table.
int PaperCodeOf(const QString& name);
// The name of a code; empty when the code is not in the table.
QString PaperNameOf(int code);

// The code user-defined paper: it names no size of its own.
inline constexpr int PaperUserDefined = 256;

// The page size of a code: the paper's standard size, within 1 pt on every side (Qt's
// size of that name where Qt's is as exact, otherwise a size of its own). An invalid
// QPageSize for a code outside the table and for the user-defined code 256.
QPageSize PaperPageSize(int code);

// Whether two page sizes are one paper: width and height each within 2 pt (a queue's own
// list gives its sizes in whole points, some rounded loosely). Ledger (17 x 11 in) and
// Tabloid (11 x 17 in) are two papers.
bool PaperSameSize(const QPageSize& a, const QPageSize& b);
// The code of the table's paper of that size (the first in table order); 0 when none is.
int PaperCodeOfSize(const QPageSize& size);

}  // namespace tess
