/*
 * Marks scroll bars with a dynamic property, and finds a widget's scrolled panel by walking up its
 * ancestors until one has a marked bar among its siblings. Showing a widget works out the least
 * rise of that panel that fits the widget within its container's height, then moves the panel
 * through the bar's value. The bar must be marked first, or no panel is found.
 */
#include "forms/ScrolledPanel.h"

#include "forms/Inputs.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tess {

namespace {

constexpr const char* kScrollsPanels = "tessScrollsPanels";

}  // namespace

void PanelsScrolledBy(ScrollBar* bar)
{
    if (bar)
        bar->setProperty(kScrollsPanels, true);
}

ScrolledPanel ScrolledPanelOf(const QWidget* widget, const QWidget* window)
{
    // The walk stops at `window` or at a widget without a parent, so `window` itself is never a
    // panel; the first marked sibling wins.
    for (const QWidget* w = widget; w && w != window && w->parentWidget(); w = w->parentWidget())
        for (QObject* sibling : w->parentWidget()->children())
            if (auto* bar = qobject_cast<ScrollBar*>(sibling); bar && bar != w && bar->property(kScrollsPanels).toBool())
                return {const_cast<QWidget*>(w), bar};
    return {};
}

void ScrolledPanelShow(const QWidget* widget, const QWidget* window)
{
    const ScrolledPanel scrolled = ScrolledPanelOf(widget, window);
    if (!scrolled.panel || scrolled.panel == widget)
        return;
    const int sight = scrolled.panel->parentWidget()->height();
    const QRect place(widget->mapTo(scrolled.panel, QPoint(0, 0)), widget->size());
    // The panel's rise is its negated y: a panel at y -40 has 40 pixels scrolled off above.
    const int shown = -scrolled.panel->y();
    int top = shown;
    // With sight 100, rise 0 and the widget at 120 to 149: 150 passes 100, so the rise becomes 50.
    if (place.bottom() + 1 > top + sight)
        top = place.bottom() + 1 - sight;
    // A widget taller than the container gets its top in sight instead of its bottom.
    top = std::min(top, place.top());
    if (top == shown)
        return;
    // The bar's value is the panel's rise in the container's scale.
    const int value = int(std::lround(top * scrolled.bar->scaleY()));
    scrolled.bar->setValue(std::clamp(value, scrolled.bar->Min(), scrolled.bar->Max()));
}

}  // namespace tess
