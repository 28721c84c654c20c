#pragma once

class QWidget;

namespace tess {

class ScrollBar;

// A picture box that a scroll bar beside it moves up and down in their container (a tool
// tray's panel taller than the tray; ControlDesign::scrollsPanels), with that bar.
struct ScrolledPanel {
    QWidget* panel = nullptr;
    ScrollBar* bar = nullptr;
};

// The scrolled panel that holds the widget, inside `window`; none when no scroll bar moves
// any box that holds it.
ScrolledPanel ScrolledPanelOf(const QWidget* widget, const QWidget* window);

// Scrolls the panel that holds the widget, by its bar, as little as shows the widget whole
// (its top, where it is taller than the container).
void ScrolledPanelShow(const QWidget* widget, const QWidget* window);

}  // namespace tess
