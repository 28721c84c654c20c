#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

class QPainter;

namespace tess {

// The eight steps of one pixel around a text or a glyph: drawn at each in a ring colour, it
// stands ringed on any backdrop.
inline constexpr std::array<QPoint, 8> kRingSteps{QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0),
                                                  QPoint(1, 0),   QPoint(-1, 1), QPoint(0, 1),  QPoint(1, 1)};

// Draws `text` in `box` with `flags` as QPainter::drawText does, in the painter's font and
// `colour`, over the same text in `ring` at each of the ring steps where `ring` is valid.
// A caption of one line without mnemonic is laid out once and drawn nine times; any other
// is handed to drawText at every step, which lays it out each time.
void RingedTextDraw(QPainter& p, const QRect& box, int flags, const QString& text, const QColor& colour, const QColor& ring);

}  // namespace tess
