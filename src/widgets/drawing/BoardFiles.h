#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tess {

// The whiteboard's saved boards: bitmap files in one folder, named after the local time of
// their first save and the board colour, pic_yyyymmdd_hhmmss_COLOUR.bmp.

// The name a board of that colour saved at that local time takes: the colour's name in
// capitals ("VBWINDOWBACKGROUND" when none was ever chosen).
QString BoardFileName(const QDateTime& localTime, const QString& colourName);

// The first name of that save not yet taken in the folder: the plain name, then _2, _3 …
// before ".bmp" (two saves within one second never overwrite each other).
QString BoardFileNameFree(const QString& folder, const QDateTime& localTime, const QString& colourName);

// What tells that a board's file changed: its size and modification time (nanoseconds since
// the epoch). Both -1 for a file that cannot be looked at.
struct BoardStamp {
    qint64 size = -1;
    qint64 modified = -1;
    bool operator==(const BoardStamp&) const = default;
};
BoardStamp BoardFileStamp(const QString& path);

struct BoardEntry {
    QString key;   // "M1", "M2" … in ascending name order
    QString name;  // the file name
    QString path;  // the full path
    BoardStamp stamp;
    bool operator==(const BoardEntry&) const = default;
};

// The boards of a colour in the folder, newest (highest name) first: the regular, visible
// files whose name (not the folder's path) holds the colour name in capitals, matched with
// regard to case. Nothing when the folder cannot be read. Each file is looked at once.
std::optional<QList<BoardEntry>> BoardList(const QString& folder, const QString& colourName);

}  // namespace tess
