#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QWidget;

namespace tess {

class Control;

// Strips aligned to the edges of a window's client area, and the area they leave: the
// frame around a multiple-document window's notes. Each strip keeps its thickness (its
// height on the top or bottom edge, its width on the left or right) and spans what the
// strips before it left; the first strip is the outermost. A hidden strip takes no room.

enum class StripEdge { Top, Bottom, Left, Right };

struct StripSpec {
    StripEdge edge = StripEdge::Top;
    double thickness = 0;
    bool visible = true;
};

struct StripsPlaced {
    std::vector<QRectF> strips;  // in the order given; a hidden strip's rectangle is empty
    QRectF area;                 // what the strips leave
};

StripsPlaced AlignedStripsLayout(QSizeF client, const std::vector<StripSpec>& strips);

// Keeps strips (controls of one window) aligned and a widget in the area they leave. It
// arranges them again when the window's client area resizes and when a strip shows or
// hides, and reports each strip whose size changed, as its Resize event; a strip is also
// reported the first time it is placed, so that its own layout runs even when its design
// size was already right.
class AlignedStrips : public QObject {
    Q_OBJECT
public:
    // client: the window's client area (Form::client()).
    explicit AlignedStrips(QWidget* client);

    void add(Control* strip, StripEdge edge);
    void setArea(QWidget* area);
    // The area the strips leave, twips.
    QRectF areaRect() const { return m_area; }
    void arrange();

signals:
    void stripResized(tess::Control* strip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<Control> strip;
        StripEdge edge;
        bool reported = false;
    };
    QWidget* m_client;
    std::vector<Entry> m_strips;
    QPointer<QWidget> m_areaWidget;
    QRectF m_area;
    bool m_arranging = false;
};

}  // namespace tess
