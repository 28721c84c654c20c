#pragma once

// What a window drew, read back from its picture.

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace tess::test {

// The darkest pixel (by grey level) inside `area` of the picture.
inline QColor darkest(const QImage& picture, const QRect& area)
{
    QColor best(Qt::white);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (qGray(c.rgb()) < qGray(best.rgb()))
                best = c;
        }
    return best;
}

// Whether two colours differ by at most a few levels in each of red, green and blue.
inline bool near(const QColor& a, const QColor& b, int levels = 8)
{
    return std::abs(a.red() - b.red()) <= levels && std::abs(a.green() - b.green()) <= levels
           && std::abs(a.blue() - b.blue()) <= levels;
}

}  // namespace tess::test
