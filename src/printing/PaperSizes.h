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

// The page size of a code: the standard size Qt knows by that paper number, Folio
// (14) as 8 1/2 x 13 in. An invalid QPageSize for a code outside the table and for the
// user-defined code 256.
QPageSize PaperPageSize(int code);

}  // namespace tess
