#include "GradientPainter.h"

#include "ColorBlend.h"
#include "core/Numbers.h"
#include "platform/SystemColors.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tess {
namespace {

// Int(): rounding toward minus infinity.
float floorF(float value) { return std::floor(value); }

int roundHalfEven(double value) { return int(RoundHalfEven(value)); }

bool isDrawable32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// Sets n pixels to one value: short runs by a loop, long ones by copying a prepared block
// (the plain loop is not vectorised at -O2, the block copy is).
void fillPixels(quint32* dst, qsizetype n, quint32 value)
{
    if (n < 32) {
        for (qsizetype i = 0; i < n; ++i)
            dst[i] = value;
        return;
    }
    constexpr qsizetype kBlock = 64;
    quint32 block[kBlock];
    for (qsizetype i = 0; i < kBlock; ++i)
        block[i] = value;
    while (n > 0) {
        const qsizetype chunk = n < kBlock ? n : kBlock;
        std::memcpy(dst, block, size_t(chunk) * sizeof(quint32));
        dst += chunk;
        n -= chunk;
    }
}

// Runs `draw` on a 32-bit view of `image` (converted there and back when needed).
template <typename Draw>
int withPixels32(QImage& image, Draw&& draw)
{
    if (isDrawable32(image.format()))
        return draw(image);
    const QImage::Format original = image.format();
    QImage work = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int result = draw(work);
    image = work.convertToFormat(original);
    return result;
}

}  // namespace

int GradientSegments::rampCount() const { return roundHalfEven(double(points.size()) * 0.5); }

float GradientAngleNormalize(float angle)
{
    return angle - floorF(angle / 360.0f) * 360.0f;
}

qint32 GradientColorStore(qint32 color)
{
    if (SystemColors::isSystemColor(color)) {
        const qint32 index = qint32(quint32(color) & 0x7FFFFFFFu);
        if (index < 25)
            return SystemColors::get(int(index));
    }
    return color;
}

void PointRotate(const SweepPoint& centre, SweepPoint& point, float angle)
{
    const float radians = float(double(angle) * 4.0 * std::atan(1.0) / 180.0);
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const double c = std::cos(double(radians));
    const double s = std::sin(double(radians));
    point.x = float(double(centre.x) + double(dx) * c + double(dy) * s);
    point.y = float(double(centre.y) - (double(dx) * s - double(dy) * c));
}

GradientSegments GradientSegmentsBuild(int width, int height, float angle)
{
    GradientSegments seg;
    if (width < 2 || height < 2)
        return seg;
    const float a = angle;
    const SweepPoint centre{floorF(float(width) * 0.5f), floorF(float(height) * 0.5f)};
    const double m = width > height ? width : height;
    const float half = float((std::sqrt(m * m + m * m) + 2.0) * 0.5);
    SweepPoint pa{centre.x - half, centre.y};
    SweepPoint pb{centre.x + half, centre.y};
    const float r = (a + 90.0f) - floorF((a + 90.0f) / 360.0f) * 360.0f;
    PointRotate(centre, pa, r);
    PointRotate(centre, pb, r);
    seg.a = pa;
    seg.b = pb;
    const float dX = std::fabs(pa.x - pb.x);
    const float dY = std::fabs(pa.y - pb.y);
    seg.steep = dY >= dX;

    // Quadrant of the gradient angle. Whole degrees follow the Part's tests exactly; an angle
    // strictly between 90 and 91 or 180 and 181 goes to the quadrant that contains it.
    seg.quadrant = a <= 90.0f ? 1 : a <= 180.0f ? 2 : a <= 270.0f ? 3 : 4;
    const float W = float(width), H = float(height);
    float ox = 0, oy = 0;
    if (seg.steep) {
        if (seg.quadrant == 1 || seg.quadrant == 4) {
            ox = -std::max(pa.x, pb.x);
            seg.step = QPoint(1, 0);
        } else {
            ox = W - std::min(pa.x, pb.x);
            seg.step = QPoint(-1, 0);
        }
    } else {
        if (seg.quadrant == 1 || seg.quadrant == 2) {
            oy = H - std::min(pa.y, pb.y);
            seg.step = QPoint(0, -1);
        } else {
            oy = -std::max(pa.y, pb.y);
            seg.step = QPoint(0, 1);
        }
    }

    std::vector<QPoint>& pts = seg.points;
    pts.reserve(1000);
    pts.emplace_back(roundHalfEven(double(pa.x + ox)), roundHalfEven(double(pa.y + oy)));
    pts.emplace_back(roundHalfEven(double(pb.x + ox)), roundHalfEven(double(pb.y + oy)));
    const QPoint step = seg.step;
    const auto beyond = [&](const QPoint& p) {
        if (step.x() > 0) return p.x() > width;
        if (step.x() < 0) return p.x() < 0;
        if (step.y() > 0) return p.y() > height;
        return p.y() < 0;
    };
    for (size_t i = 2;; ++i) {
        if (pts.size() == pts.capacity())
            pts.reserve(pts.capacity() + 1000);   // grows by 1000 points, as the Part's list
        pts.push_back(pts[i - 2] + step);
        if (beyond(pts[i - 1]) && beyond(pts[i]))
            break;
    }
    return seg;
}

int GradientColorsBuild(qint32 c1, qint32 c2, int count, std::vector<qint32>& list)
{
    if (count < 2)
        count = 2;
    const int r1 = c1 & 255, g1 = (c1 >> 8) & 255, b1 = (c1 >> 16) & 255;
    const int r2 = c2 & 255, g2 = (c2 >> 8) & 255, b2 = (c2 >> 16) & 255;
    const float rs = float(double(r2 - r1) / count);
    const float gs = float(double(g2 - g1) / count);
    const float bs = float(double(b2 - b1) / count);
    list.assign(size_t(count), 0);
    list[0] = c1;
    list[size_t(count) - 1] = c2;
    for (int i = 1; i <= count - 2; ++i) {
        const float fi = float(i);
        list[size_t(i)] = roundHalfEven(r1 + double(fi * rs)) + roundHalfEven(g1 + double(fi * gs)) * 256
            + roundHalfEven(b1 + double(fi * bs)) * 65536;
    }
    return count;
}

std::vector<QPoint> GradientSegmentPixels(QPoint p0, QPoint p1)
{
    std::vector<QPoint> pixels;
    const int dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    const int adx = std::abs(dx), ady = std::abs(dy);
    const int major = std::max(adx, ady);
    if (major == 0)
        return pixels;   // LineTo to the same point draws nothing
    pixels.reserve(size_t(major));
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    for (int i = 0; i < major; ++i) {
        // Minor offset = round(i * minor / major), halves away from p0.
        if (adx >= ady) {
            const int off = int((2LL * i * ady + adx) / (2LL * adx));
            pixels.emplace_back(p0.x() + sx * i, p0.y() + sy * off);
        } else {
            const int off = int((2LL * i * adx + ady) / (2LL * ady));
            pixels.emplace_back(p0.x() + sx * off, p0.y() + sy * i);
        }
    }
    return pixels;
}

namespace {

struct PreparedSweep {
    GradientSegments seg;
    std::vector<quint32> ramp;   // pixels, at least lineCount entries
    int lines = 0;
};

bool prepare(int width, int height, const GradientState& state, PreparedSweep& p)
{
    p.seg = GradientSegmentsBuild(width, height, state.angle);
    p.lines = p.seg.lineCount();
    if (p.lines <= 0)
        return false;
    std::vector<qint32> colours;
    GradientColorsBuild(state.color1, state.color2, p.seg.rampCount(), colours);
    p.ramp.resize(colours.size());
    for (size_t i = 0; i < colours.size(); ++i)
        p.ramp[i] = ColorToPixel(colours[i]);
    return true;
}

}  // namespace

int GradientLinesDrawReference(QImage& image, int width, int height, const GradientState& state)
{
    if (image.isNull())
        return 0;
    return withPixels32(image, [&](QImage& img) {
        PreparedSweep p;
        if (!prepare(width, height, state, p))
            return 0;
        const int w = std::min(width, img.width()), h = std::min(height, img.height());
        for (int k = 0; k < p.lines; ++k) {
            for (const QPoint& px : GradientSegmentPixels(p.seg.points[size_t(2 * k)], p.seg.points[size_t(2 * k + 1)])) {
                if (px.x() >= 0 && px.x() < w && px.y() >= 0 && px.y() < h)
                    reinterpret_cast<quint32*>(img.scanLine(px.y()))[px.x()] = p.ramp[size_t(k)];
            }
        }
        return p.lines;
    });
}

namespace {

// The vertical sweep: in column x the first segment covers rows lo[x]..hi[x] (none when
// lo > hi), so pixel (x, y) has the colour of the last position k covering it, k in
// [y - hi, y - lo] (sy > 0) or [lo - y, hi - y] (sy < 0), limited to the K positions drawn.
// Columns with the same lo and hi form runs that share one colour in every row: long runs
// are filled run by run; short runs (steep-ish lines) are gathered pixel by pixel.
void fillColumnsSweep(QImage& img, int w, int h, int sy, int K, const quint32* ramp, const std::vector<int>& lo,
                      const std::vector<int>& hi)
{
    struct Run {
        int start, length, lo, hi;
    };
    std::vector<Run> runs;
    bool single = true;   // every column covered by exactly one pixel
    int loMin = INT_MAX, loMax = INT_MIN;
    for (int x = 0; x < w; ++x) {
        const int l = lo[size_t(x)], r = hi[size_t(x)];
        if (l != r)
            single = false;
        loMin = std::min(loMin, l);
        loMax = std::max(loMax, l);
        if (!runs.empty() && runs.back().lo == l && runs.back().hi == r)
            ++runs.back().length;
        else
            runs.push_back({x, 1, l, r});
    }
    const auto colourIndex = [&](int l, int r, int y) {
        if (l > r)
            return -1;
        const int upper = sy > 0 ? y - l : r - y;
        const int lower = sy > 0 ? y - r : l - y;
        const int k = upper < K ? upper : K - 1;
        return k >= 0 && k >= lower ? k : -1;
    };

    if (runs.size() * 3 <= size_t(w) || !single) {
        for (int y = 0; y < h; ++y) {
            quint32* row = reinterpret_cast<quint32*>(img.scanLine(y));
            for (const Run& run : runs) {
                const int k = colourIndex(run.lo, run.hi, y);
                if (k >= 0)
                    fillPixels(row + run.start, run.length, ramp[k]);
            }
        }
        return;
    }

    // One pixel per column: the index is y - lo[x] (sy > 0) or lo[x] - y (sy < 0).
    std::vector<int> offset(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        offset[size_t(x)] = sy > 0 ? -lo[size_t(x)] : lo[size_t(x)];
    const int* off = offset.data();
    for (int y = 0; y < h; ++y) {
        quint32* row = reinterpret_cast<quint32*>(img.scanLine(y));
        const int kLow = sy > 0 ? y - loMax : loMin - y;
        const int kHigh = sy > 0 ? y - loMin : loMax - y;
        if (kLow >= 0 && kHigh < K) {
            // The whole row lies inside the ramp: a plain gather.
            const int shift = sy > 0 ? y : -y;
            for (int x = 0; x < w; ++x)
                row[x] = ramp[shift + off[x]];
        } else {
            for (int x = 0; x < w; ++x) {
                const int k = colourIndex(lo[size_t(x)], hi[size_t(x)], y);
                if (k >= 0)
                    row[x] = ramp[k];
            }
        }
    }
}

}  // namespace

int GradientLinesDraw(QImage& image, int width, int height, const GradientState& state)
{
    if (image.isNull())
        return 0;
    return withPixels32(image, [&](QImage& img) {
        PreparedSweep p;
        if (!prepare(width, height, state, p))
            return 0;
        const int w = std::min(width, img.width()), h = std::min(height, img.height());
        if (w <= 0 || h <= 0)
            return p.lines;
        const int K = p.lines;
        const quint32* ramp = p.ramp.data();
        const quint32 last = ramp[K - 1];

        // Every sweep position is the first one moved by k whole steps, so it suffices to know
        // which pixels the first segment covers in each row (sideways sweep) or column
        // (vertical sweep); pixel by pixel, the colour is that of the last position covering it.
        const std::vector<QPoint> first = GradientSegmentPixels(p.seg.points[0], p.seg.points[1]);
        const bool sideways = p.seg.step.x() != 0;
        const int span = sideways ? h : w;
        std::vector<int> lo(size_t(span), INT_MAX), hi(size_t(span), INT_MIN);
        for (const QPoint& px : first) {
            const int line = sideways ? px.y() : px.x();
            const int along = sideways ? px.x() : px.y();
            if (line < 0 || line >= span)
                continue;
            lo[size_t(line)] = std::min(lo[size_t(line)], along);
            hi[size_t(line)] = std::max(hi[size_t(line)], along);
        }

        if (sideways) {
            std::vector<quint32> reversed(p.ramp.rbegin() + (qsizetype(p.ramp.size()) - K), p.ramp.rend());
            const int sx = p.seg.step.x();
            for (int y = 0; y < h; ++y) {
                const int l = lo[size_t(y)], r = hi[size_t(y)];
                if (l > r)
                    continue;
                quint32* row = reinterpret_cast<quint32*>(img.scanLine(y));
                // [x0, x1): ramp run; [f0, f1): the last colour repeated.
                long long x0, x1, f0, f1;
                if (sx > 0) {
                    x0 = l; x1 = (long long)l + K; f0 = x1; f1 = (long long)r + K;
                } else {
                    x0 = (long long)r - K + 1; x1 = (long long)r + 1; f0 = (long long)l - K + 1; f1 = x0;
                }
                const long long c0 = std::max<long long>(x0, 0), c1 = std::min<long long>(x1, w);
                if (c0 < c1) {
                    // sx > 0: colour of x is ramp[x - l]; sx < 0: ramp[r - x] = reversed[K-1-r+x].
                    const quint32* src = sx > 0 ? ramp + (c0 - l) : reversed.data() + (K - 1 - r + c0);
                    std::memcpy(row + c0, src, size_t(c1 - c0) * sizeof(quint32));
                }
                const long long d0 = std::max<long long>(f0, 0), d1 = std::min<long long>(f1, w);
                if (d0 < d1)
                    fillPixels(row + d0, qsizetype(d1 - d0), last);
            }
        } else {
            fillColumnsSweep(img, w, h, p.seg.step.y(), K, ramp, lo, hi);
        }
        return K;
    });
}

void GradientFill(QImage& target, int clientWidth, int clientHeight, float angle, qint32 color1, qint32 color2)
{
    GradientState state;
    state.angle = GradientAngleNormalize(angle);
    state.color1 = GradientColorStore(color1);
    state.color2 = GradientColorStore(color2);
    if (target.isNull() || clientWidth < 2 || clientHeight < 2)
        return;
    GradientLinesDraw(target, clientWidth, clientHeight, state);
}

void GradientFill(QImage& target, float angle, qint32 color1, qint32 color2)
{
    GradientFill(target, target.width(), target.height(), angle, color1, color2);
}

}  // namespace tess
