#pragma once

#include <QCursor>
#include <QString>

#include <optional>

namespace tess {

// The drawing boards' pointers, compiled in as resources/cursors/<NAME>.png (drawn by
// tools/pen-cursors): the pens "BLACK", "RED", "ORANGE", "YELLOW", "GREEN", "BLUE",
// "PURPLE", "WHITE", the eraser "ERASE", the text stamp "TEXT", and the boards' default
// pointers "CALENDARPEN" and "BOARDPEN". Names are found without regard to case, so the
// tags "Black" and "erase" find theirs; an unknown name gives nothing.
std::optional<QCursor> PenCursor(const QString& name);

// The hot spot of a pointer by name (its pen tip), nothing for an unknown name.
std::optional<QPoint> PenCursorHotSpot(const QString& name);

}  // namespace tess
