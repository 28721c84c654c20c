#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <vector>

namespace tess {

// Geometry of the program's tab strip (uctl_PAG), in twips: where each tab's three pieces
// (left edge, middle, right edge) and its caption go for a given control size, screen
// scale and caption measures; how tall a tab shows in each state; where its caption is
// printed; and which piece lies under a point. Font metrics come in as measured caption
// sizes, so the layout itself needs no font.
//
// A row of tabs runs along the top edge from 32 pixels in. Each tab is a 2-pixel left
// edge, a middle piece as wide as its caption plus 370 twips, and a 2-pixel right edge
// starting 40 twips before the middle piece ends; then the tab gap. A caption containing
// "Help" (case-sensitive) is placed 1200 twips left of the control's right edge and, like
// every tab after it, 30 twips wider. The page frame below the tabs starts at 330.

enum class TabPiece { Left, Middle, Right };
enum class TabState { Unselected, Hover, Selected };

struct TabStripMetrics {
    double width = 0;             // the control's size
    double height = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double tabGap = 0;            // space after each tab's right edge (4 pixels in a loaded strip)
};

// One tab as laid out. The pieces are 345 twips high here; how much of them shows depends
// on the state (TabPieceRect).
struct TabPlacement {
    QRectF left;
    QRectF middle;
    QRectF right;
    QRectF label;  // the caption measured in the tab font, at its layout position
};

struct TabStripGeometry {
    QRectF pageFrame;                 // filled with the page colour; reaches past both sides
    std::vector<TabPlacement> tabs;   // tab n at index n - 1
};

// Lays the tabs out. captionSizes[i] is the caption of tab i + 1 measured in the tab font
// (width and height in twips); captions and sizes have one entry per tab.
TabStripGeometry TabStripPlace(const QStringList& captions, const QList<QSizeF>& captionSizes,
                               const TabStripMetrics& metrics);

// Height a tab shows in a state: the selected tab 345 twips (it covers the page frame's
// top line and opens into the page), the others 330.
double TabPieceHeight(TabState state);

// A piece's rectangle as shown in a state.
QRectF TabPieceRect(const TabPlacement& tab, TabPiece piece, TabState state);

// Where a caption of the given height is printed, relative to the top-left corner of its
// tab's middle piece: 170 twips in, vertically centred on the tab as shown, and on the
// selected tab 20 twips lower still.
QPointF TabCaptionOrigin(TabState state, double captionHeight);

// What lies under a point: tab 0 is the strip background (the page area included). The
// selected tab is in front of the others, and a later tab in front of an earlier one;
// within a tab the right edge lies over the middle piece.
struct TabHit {
    int tab = 0;
    TabPiece piece = TabPiece::Middle;
    bool operator==(const TabHit&) const = default;
};
TabHit TabStripHitTest(const TabStripGeometry& geometry, int activeTab, QPointF point);

}  // namespace tess
