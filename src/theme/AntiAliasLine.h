#pragma once

#include <QtGlobal>

#include <vector>

class QImage;

namespace tess {

// The anti-aliased line: the line is sampled four times per pixel along its
// longer (major) axis; each group of four samples gives one pixel column (row) of weights,
// which are blended into the existing pixels with ColorBlend.

// One output pixel: its image coordinates and its weight 0..255 (before opacity).
struct AntiAliasPixel {
    int x = 0;
    int y = 0;
    int alpha = 0;
    bool operator==(const AntiAliasPixel&) const = default;
};

// The output pixels of a line, in drawing order (group by group along the line, k descending
// inside a group). Pure: steps 1-7 of the Part.
std::vector<AntiAliasPixel> AntiAliasLinePixels(double x1, double y1, double x2, double y2, double width);

// Draws the line into `image` (a picture box's persistent image): each output pixel inside
// the image is read, blended as ColorBlend(colour, pixel, round(alpha * opacity)) and written
// back opaque; pixels outside the image are skipped. Shared pixels are blended again each time.
void AntiAliasLineDraw(QImage& image, double x1, double y1, double x2, double y2, qint32 color, double width,
                       double opacity);

}  // namespace tess
