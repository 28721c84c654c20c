#pragma once

class QWidget;

namespace tess {

class ScrollBar;

// A picture box that a scroll bar beside it moves up and down in their container (a tool
// tray's panel taller than the tray), with that bar.
struct ScrolledPanel {
    QWidget* panel = nullptr;
    ScrollBar* bar = nullptr;
};

// Marks the bar as one that scrolls the picture boxes beside it in its container, each
// moved up by its value (in the container's scale) by the window's own handler: Tab then
// reaches their controls wherever they lie, and the bar brings the one that takes the
// focus into sight (ScrolledPanelShow).
void PanelsScrolledBy(ScrollBar* bar);

// The scrolled panel that holds the widget, inside `window`; none when no scroll bar moves
// any box that holds it.
ScrolledPanel ScrolledPanelOf(const QWidget* widget, const QWidget* window);

// Scrolls the panel that holds the widget, by its bar, as little as shows the widget whole
// (its top, where it is taller than the container).
void ScrolledPanelShow(const QWidget* widget, const QWidget* window);

}  // namespace tess
