#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <functional>

namespace tess {

// The rules the two drawing boards share, as plain functions: which colour and width a
// stroke segment takes, the first pen of a whiteboard colour, the stored pen width, and how
// a stamped text is fitted and wrapped to a day column.

enum class BoardKind { Calendar, Whiteboard };

// The dark ink of the first pen on a light board.
inline constexpr qint32 kBoardDarkInk = 0x272727;
// Index of the eraser among the tool swatches; 0 to 6 are pens.
inline constexpr int kEraserIndex = 7;
// Calendar widths: every pen 3 pixels, the eraser 20. Whiteboard eraser: 30.
inline constexpr int kCalendarPenWidth = 3;
inline constexpr int kCalendarEraserWidth = 20;
inline constexpr int kWhiteboardEraserWidth = 30;

// What a segment is drawn with. `draws` is false for a button state that draws nothing
// (the middle button, both buttons, none).
struct SegmentPen {
    bool draws = false;
    qint32 colour = 0;
    int width = 0;
    bool operator==(const SegmentPen&) const = default;
};

struct SegmentInput {
    BoardKind board = BoardKind::Calendar;
    int buttons = 0;          // held buttons: 1 left, 2 right
    int penIndex = 0;         // 0-6 a pen, 7 the eraser
    qint32 penColour = 0;     // the program's pen colour
    QString boardName{};      // "WHITE" on the calendar; the whiteboard's colour name
    qint32 backColour = 0;    // the board's own back colour
    int penWidth = 3;         // the whiteboard's stored pen width (PenWidthRead)
};

// The left button draws in the pen colour, or the dark ink for pen 0 on a board named
// "WHITE" (in any letter case); the eraser and the right button paint the board's own back
// colour. Widths: calendar 3, eraser 20; whiteboard the stored width, eraser 30.
SegmentPen SegmentPenFor(const SegmentInput& in);

// The stored "pen-width-index": a whole number 1 to 3 is the width; anything else counts as 3.
int PenWidthRead(const QString& stored);

// Whether a whiteboard colour name is a light board ("White", "Window", "vbWindowBackground",
// in any letter case), where the first pen is dark.
bool BoardIsLight(const QString& boardName);

// The first pen of a whiteboard of that colour: on a light board the dark ink with the
// "Black" pointer, on a coloured one the window colour with the "WHITE" pointer.
struct FirstPen {
    QString tag;
    QString toolTip;
    qint32 colour = 0;
    bool operator==(const FirstPen&) const = default;
};
FirstPen FirstPenFor(const QString& boardName);

// The width in pixels of a text in the board's font.
using TextWidth = std::function<double(QStringView)>;

// The largest count n from 1 to the length of s whose first n characters are narrower than
// the column (the day column's width less 5 pixels, made whole); at least 1. The search
// widens from the start of s, so a long text costs about the width of one line.
int TextFitLength(QStringView s, double columnWidth, const TextWidth& width);

// The lines of a text wrapped to a day column: the text with one blank added, cut after the
// last blank that fits; a word wider than the column is cut where the column ends. Each
// line keeps its trailing blank. `maxLines` stops early (lines past the board's bottom
// would not be seen); 0 for all.
QStringList TextWrapLines(const QString& text, double columnWidth, const TextWidth& width, int maxLines = 0);

}  // namespace tess
