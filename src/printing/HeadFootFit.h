#pragma once

#include "printing/HeadFoot.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>

#include <functional>

namespace tess {

// Fits a page's header and footer (HeadFootLayout's items) on the paper, around the text
// area: the header's texts in the band between the paper's top and the text area, the
// footer's between the text area and the paper's foot. In each band the texts keep their
// places where they have room; a text that would leave the paper at a side is moved in,
// and one that would cover a text put before it (in drawing order) goes on a row of its
// own, further from the text area. A band whose rows would leave the paper is moved
// towards the text area as far as it can go; rows that find no room even then are left
// out, as is a text wider than the paper. A band's line stays where it is unless it would
// cross the band's texts or leave the paper: it then goes between the texts and the text
// area, or is left out where there is no room between them. Lines end at the paper's
// sides.
//
// paper and textArea in the items' coordinates; `size` gives a text's width and height as
// it is drawn, in the same unit.
QList<HeadFootItem> HeadFootFit(const QList<HeadFootItem>& items, QRectF paper, QRectF textArea,
                                const std::function<QSizeF(const QString&)>& size);

// The bands of which HeadFootFit leaves any item out, for want of room on the paper.
struct HeadFootLeftOut {
    bool header = false;
    bool footer = false;
};
HeadFootLeftOut HeadFootLeftOutOf(const QList<HeadFootItem>& items, QRectF paper, QRectF textArea,
                                  const std::function<QSizeF(const QString&)>& size);

// The font header and footer texts are drawn in: `family` at 10 points on a device of
// `dpi` pixels per inch; and a text's width and height in twips as it draws them.
QFont HeadFootFont(const QString& family, int dpi);
std::function<QSizeF(const QString&)> HeadFootTextSize(const QFont& font, int dpi);

}  // namespace tess
