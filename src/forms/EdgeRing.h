#pragma once

#include <QRegion>
#include <QWidget>

namespace tess {

// A one-pixel ring over the whole of its parent, kept above the parent's children: only
// the ring is its area, so it neither repaints nor takes the pointer inside it. What the
// ring shows is its subclass's paintEvent.
class EdgeRing : public QWidget {
public:
    explicit EdgeRing(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        fit();
        show();
    }
    // Takes the parent's size again.
    void fit()
    {
        setGeometry(parentWidget()->rect());
        setMask(QRegion(rect()) - QRegion(rect().adjusted(1, 1, -1, -1)));
    }
};

}  // namespace tess
