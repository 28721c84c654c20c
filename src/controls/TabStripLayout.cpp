/*
 * Lays out the tab strip and answers hit tests from the same rectangles, so what is drawn and what
 * is clicked agree. TabStripPlace turns captions and measured caption sizes into one TabPlacement
 * per tab in a single left-to-right pass. TabPieceRect trims a piece to the height of its state,
 * and TabStripHitTest tests those trimmed rectangles. No state is kept between calls: every
 * function works only on what it is given.
 */
#include "controls/TabStripLayout.h"

#include "core/Numbers.h"

#include <optional>

namespace tess {
namespace {

constexpr double kLaidOutHeight = 345;
constexpr double kSelectedHeight = 345;
constexpr double kTabHeight = 330;
constexpr double kLabelBand = 375;        // the caption label is centred on this band
constexpr double kMiddleExtra = 370;      // middle piece width beyond the caption
constexpr double kAdvanceExtra = 330;     // where the right edge starts, beyond the caption
constexpr double kHelpFromRight = 1200;
constexpr double kHelpWidening = 30;
constexpr double kCaptionIndent = 170;
constexpr double kSelectedCaptionDrop = 20;
constexpr double kFrameLeft = -15;
constexpr double kFrameOverhang = 45;

// Half-open, so neighbouring pieces never both hold a point on their common edge.
bool holds(const QRectF& r, QPointF p)
{
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

}  // namespace

TabStripGeometry TabStripPlace(const QStringList& captions, const QList<QSizeF>& captionSizes,
                               const TabStripMetrics& metrics)
{
    const double px = metrics.twipsPerPixelX;
    TabStripGeometry g;
    g.pageFrame = QRectF(kFrameLeft, kTabHeight, metrics.width + kFrameOverhang,
                         metrics.height - kTabHeight - metrics.twipsPerPixelY);
    // Extra entries in the longer list are ignored, so a missing size drops its caption rather
    // than reading past the end.
    const qsizetype count = qMin(captions.size(), captionSizes.size());
    g.tabs.reserve(size_t(count));
    // The first tab starts 32 pixels in, rounded to whole twips: at 15 twips per pixel, x = 480.
    double x = RoundHalfEven(32 * px);
    double widening = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QSizeF label = captionSizes.at(i);
        // Once a "Help" caption is seen, widening is never reset, so every later tab is also 30
        // twips wider and continues from the jumped position.
        if (captions.at(i).contains(QLatin1String("Help"))) {
            widening = kHelpWidening;
            x = metrics.width - kHelpFromRight;
        }
        TabPlacement t;
        t.left = QRectF(x, 0, 2 * px, kLaidOutHeight);
        // Worked at 15 twips per pixel with a 600-wide caption from x = 480: left 480–510, middle
        // 510–1480, label at 570, right edge at 1440, so the right edge overlaps the middle piece
        // by 40.
        x = RoundHalfEven(x + 2 * px);
        t.label = QRectF(x + 4 * px + widening, (kLabelBand - label.height()) / 2, label.width(), label.height());
        t.middle = QRectF(x, 0, label.width() + kMiddleExtra + widening, kLaidOutHeight);
        x = RoundHalfEven(x + label.width() + kAdvanceExtra + widening);
        t.right = QRectF(x, 0, 2 * px, kLaidOutHeight);
        // The gap is added unrounded, so the next tab's left edge is rounded only if the gap is
        // whole.
        x += metrics.tabGap;
        g.tabs.push_back(t);
    }
    return g;
}

double TabPieceHeight(TabState state)
{
    return state == TabState::Selected ? kSelectedHeight : kTabHeight;
}

QRectF TabPieceRect(const TabPlacement& tab, TabPiece piece, TabState state)
{
    // Anything other than Left or Middle selects the right edge.
    QRectF r = piece == TabPiece::Left ? tab.left : piece == TabPiece::Middle ? tab.middle : tab.right;
    // Only the height changes; the 345 from layout is replaced, and Hover shows as tall as
    // Unselected.
    r.setHeight(TabPieceHeight(state));
    return r;
}

QPointF TabCaptionOrigin(TabState state, double captionHeight)
{
    const double drop = state == TabState::Selected ? kSelectedCaptionDrop : 0;
    // For a selected tab and a caption 165 high: 20 + (345 − 165) / 2 = 110.
    return QPointF(kCaptionIndent, drop + (TabPieceHeight(state) - captionHeight) / 2);
}

TabHit TabStripHitTest(const TabStripGeometry& geometry, int activeTab, QPointF point)
{
    const int count = int(geometry.tabs.size());
    auto hitIn = [&](int n) -> std::optional<TabHit> {
        // n counts from 1, as tabs do everywhere else.
        const TabPlacement& t = geometry.tabs[size_t(n - 1)];
        const TabState state = n == activeTab ? TabState::Selected : TabState::Unselected;
        // The right edge is tried first because it overlaps the end of the middle piece.
        for (TabPiece piece : {TabPiece::Right, TabPiece::Middle, TabPiece::Left}) {
            if (holds(TabPieceRect(t, piece, state), point))
                return TabHit{n, piece};
        }
        return std::nullopt;
    };
    // An out-of-range active tab is skipped here and also never matches in the loop below.
    if (activeTab >= 1 && activeTab <= count) {
        if (const auto hit = hitIn(activeTab))
            return *hit;
    }
    // Tested from the last tab down, so where neighbouring tabs overlap, the later one wins.
    for (int n = count; n >= 1; --n) {
        if (n == activeTab)
            continue;
        if (const auto hit = hitIn(n))
            return *hit;
    }
    // The default TabHit is tab 0, meaning the background.
    return TabHit{};
}

}  // namespace tess
