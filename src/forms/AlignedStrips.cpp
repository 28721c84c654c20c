/*
 * Lays strips along the edges of a client area in turn, each taking its thickness from what
 * earlier strips left, and gives the rest to one widget. AlignedStripsLayout does only the
 * arithmetic, in twips. AlignedStrips reads each strip's current size and visibility, passes them
 * to it, moves the strips and the area widget, and emits stripResized afterwards. Event filters on
 * the client and on each strip call arrange again on resize, show and hide.
 */
#include "forms/AlignedStrips.h"

#include "forms/Control.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace tess {

// Example: for a 1000 by 800 client with a top strip 100 thick and then a left strip 200 thick,
// the top strip gets (0, 0, 1000, 100), the left (0, 100, 200, 700) and the area (200, 100, 800,
// 700).
StripsPlaced AlignedStripsLayout(QSizeF client, const std::vector<StripSpec>& strips)
{
    StripsPlaced placed;
    double left = 0, top = 0, right = client.width(), bottom = client.height();
    for (const StripSpec& s : strips) {
        if (!s.visible) {
            // An empty rectangle keeps the result's indexes matching the input's.
            placed.strips.emplace_back();
            continue;
        }
        const double width = std::max(0.0, right - left), height = std::max(0.0, bottom - top);
        switch (s.edge) {
        case StripEdge::Top: {
            // A strip thicker than what is left takes only the rest, so the edges never cross.
            const double t = std::min(s.thickness, height);
            placed.strips.emplace_back(left, top, width, t);
            top += t;
            break;
        }
        case StripEdge::Bottom: {
            const double t = std::min(s.thickness, height);
            placed.strips.emplace_back(left, bottom - t, width, t);
            bottom -= t;
            break;
        }
        case StripEdge::Left: {
            const double t = std::min(s.thickness, width);
            placed.strips.emplace_back(left, top, t, height);
            left += t;
            break;
        }
        case StripEdge::Right: {
            const double t = std::min(s.thickness, width);
            placed.strips.emplace_back(right - t, top, t, height);
            right -= t;
            break;
        }
        }
    }
    placed.area = QRectF(left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));
    return placed;
}

AlignedStrips::AlignedStrips(QWidget* client) : QObject(client), m_client(client) { client->installEventFilter(this); }

void AlignedStrips::add(Control* strip, StripEdge edge)
{
    if (!strip)
        return;
    m_strips.push_back({strip, edge});
    strip->installEventFilter(this);
}

void AlignedStrips::setArea(QWidget* area) { m_areaWidget = area; }

void AlignedStrips::arrange()
{
    // Moving strips and the area widget can raise events that reach arrange again through the
    // filter; this flag makes such a nested call return at once.
    if (m_arranging)
        return;
    m_arranging = true;
    std::vector<StripSpec> specs;
    for (const Entry& e : m_strips) {
        const bool across = e.edge == StripEdge::Top || e.edge == StripEdge::Bottom;
        // A deleted strip counts as hidden, with no thickness.
        specs.push_back({e.edge, e.strip ? (across ? e.strip->Height() : e.strip->Width()) : 0,
                         e.strip && e.strip->Visible()});
    }
    const QSizeF client(m_client->width() * Twips::perPixelX(), m_client->height() * Twips::perPixelY());
    const StripsPlaced placed = AlignedStripsLayout(client, specs);
    std::vector<Control*> resized;
    for (size_t i = 0; i < m_strips.size(); ++i) {
        Control* strip = m_strips[i].strip;
        if (!strip || !specs[i].visible)
            continue;
        const QSize before = strip->size();
        const QRectF& r = placed.strips[i];
        strip->Move(r.left(), r.top(), r.width(), r.height());
        // std::exchange marks the strip as reported and returns whether it already was.
        const bool firstPlaced = !std::exchange(m_strips[i].reported, true);
        if (strip->size() != before || firstPlaced)
            resized.push_back(strip);
    }
    m_area = placed.area;
    if (m_areaWidget)
        m_areaWidget->setGeometry(Twips::toPixelsX(m_area.left()), Twips::toPixelsY(m_area.top()),
                                  Twips::toPixelsX(m_area.width()), Twips::toPixelsY(m_area.height()));
    // Cleared before emitting, so a slot may call arrange again.
    m_arranging = false;
    for (Control* strip : resized)
        emit stripResized(strip);
}

bool AlignedStrips::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if ((watched == m_client && t == QEvent::Resize) || (watched != m_client && (t == QEvent::ShowToParent || t == QEvent::HideToParent)))
        arrange();
    return QObject::eventFilter(watched, event);
}

}  // namespace tess
