#pragma once

namespace tess {

// The tool tray's scroll bar for the panel it shows (heights in twips): a panel taller
// than the bar scrolls from 0 to maximum = panel height - bar height, with a large step of
// the maximum and a small step of a sixth of it (halves to even); a panel that fits shows
// no bar.
struct TrayScroll {
    bool shown = false;
    int maximum = 0;
    int large = 0;
    int small = 0;
};

TrayScroll TrayScrollRule(double panelHeight, double barHeight);

}  // namespace tess
