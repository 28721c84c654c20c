#pragma once

#include <QPoint>
#include <QtGlobal>

#include <vector>

class QImage;

namespace tess {

// The angled two-colour gradient. The painter sweeps a one-pixel line,
// perpendicular to the gradient direction and long enough to cross the whole area, across
// the area one pixel at a time and gives each position the next colour of a ramp. Colour 1
// lies on the side opposite the angle's direction, colour 2 toward it; degrees run
// counter-clockwise, 0 pointing right and 90 up.

// A single-precision point of the sweep geometry.
struct SweepPoint {
    float x = 0;
    float y = 0;
};

// The painter state stored by GradientFill before it paints.
struct GradientState {
    float angle = 0;       // normalised to 0 <= angle < 360
    qint32 color1 = 0;     // system constants with an index below 25 already resolved
    qint32 color2 = 0;
};

// The sweep of one area: the segment list (points 2k and 2k+1 are the two ends of sweep
// position k) and how it was made.
struct GradientSegments {
    std::vector<QPoint> points;   // n points, cut to the count at which the sweep stopped
    SweepPoint a, b;              // the rotated sweep line before the start offset
    bool steep = false;           // dY >= dX: the sweep runs sideways (one step in x)
    QPoint step;                  // (+-1, 0) or (0, +-1)
    int quadrant = 1;             // 1..4, of the gradient angle
    // Sweep positions drawn: k = 0, 1, ... while 2k <= n - 2.
    int lineCount() const { return int(points.size()) / 2; }
    // Ramp length: round(n * 0.5), halves to even.
    int rampCount() const;
};

// a - Int(a / 360) * 360 with Int rounding toward minus infinity, in single precision:
// -90 becomes 270, 450 becomes 90.
float GradientAngleNormalize(float angle);

// A colour as the painter stores it: a system colour constant whose index is below 25 is
// replaced by the current system colour; any other value is kept (and later drawn with its
// low three bytes as red, green and blue).
qint32 GradientColorStore(qint32 color);

// Rotates `point` about `centre` by `angle` degrees, in place, counter-clockwise on screen
// (y grows downward), in single precision as the Part gives it.
void PointRotate(const SweepPoint& centre, SweepPoint& point, float angle);

// The segment list for an area of width x height pixels and a normalised angle (steps 1-9
// of GradientLinesDraw). Empty when the area is smaller than 2 x 2.
GradientSegments GradientSegmentsBuild(int width, int height, float angle);

// Fills `list` with `count` colours from c1 to c2 (count below 2 counts as 2) and returns the
// count used. list[0] = c1 and list[count-1] = c2 unchanged; entry i in between is
// c1 + i/count of the way to c2 per channel (step divisor count, not count - 1), each
// channel rounded with halves to even.
int GradientColorsBuild(qint32 color1, qint32 color2, int count, std::vector<qint32>& list);

// Draws the state's gradient over (0, 0)-(width, height) of `image` (clipped to the image):
// every sweep position k is a one-pixel line from point 2k toward point 2k+1 (end pixel not
// drawn) in ramp colour k, later positions over earlier ones. Returns the number of
// positions drawn (0 when none). Fills whole runs of rows rather than drawing line by line:
// the result is the same as drawing each segment in order (see GradientLinesDrawReference).
int GradientLinesDraw(QImage& image, int width, int height, const GradientState& state);

// The same picture drawn the slow, literal way: each segment rasterised and plotted pixel by
// pixel, in order. For tests.
int GradientLinesDrawReference(QImage& image, int width, int height, const GradientState& state);

// Paints the whole of `target` (a picture box's persistent image) with the gradient: stores
// the state and, when the image is at least 2 x 2 pixels, draws it. Pixels of `target`
// become opaque colours. Does nothing to a null image.
void GradientFill(QImage& target, float angle, qint32 color1, qint32 color2);

// The same for a target whose client area is clientWidth x clientHeight pixels (a picture
// box whose persistent image may be larger than the box after it shrank): the gradient is
// laid out for the client area and drawn into the part of the image it covers.
void GradientFill(QImage& target, int clientWidth, int clientHeight, float angle, qint32 color1, qint32 color2);

// The pixels of the one-pixel line from p0 toward p1, the end pixel p1 itself not drawn (the
// drawing rule of the segments): one pixel per step along the longer axis, the other
// coordinate rounded to the nearest pixel (halves away from p0). Depends only on p1 - p0, so
// a segment moved by whole pixels is rasterised moved by the same amount.
std::vector<QPoint> GradientSegmentPixels(QPoint p0, QPoint p1);

}  // namespace tess
