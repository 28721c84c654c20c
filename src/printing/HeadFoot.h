#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace tess {

class DateTimeFormat;

// What the user switched on for the header and footer of every page, and its texts.
struct HeadFootSettings {
    bool headLine = false;
    bool date = false;
    bool time = false;
    bool title = false;
    bool footLine = false;
    bool footName = false;    // field 1
    bool footFile = false;    // field 2
    bool pageNumber = false;
    QString titleText;
    QString field1;
    QString field2;
};

// The two surfaces a header and footer go on; they differ only in a few distances.
enum class HeadFootTarget { Paper, Preview };

// One thing to draw: a black line from `from` to `to`, or a text on one line whose
// top-left corner is at `from`. Surface coordinates, twips.
struct HeadFootItem {
    enum Kind { Line, Text };
    Kind kind = Text;
    QPointF from;
    QPointF to;
    QString text;
    bool operator==(const HeadFootItem&) const = default;
};

// The header and footer of one page, in drawing order: header line, date, time, title,
// footer line, field 1, field 2, page number; only the items switched on.
//
// page: W x H twips of the surface (the whole paper); left, top, bottom, right: the
// margins in twips. Texts are placed by a width estimate of 70 twips a character (35 for
// half of it). The title's and field 2's estimates include the eight characters of
// " Report." that are not drawn.
QList<HeadFootItem> HeadFootLayout(const HeadFootSettings& settings, HeadFootTarget target, QSizeF page, int left,
                                   int top, int bottom, int right, const QString& pageText, const QDateTime& now,
                                   const DateTimeFormat& format);

}  // namespace tess
