#include "printing/HeadFootFit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tess {

namespace {

// A text of a band: the item, its size and the row it went on (0: its own place).
struct Placed {
    qsizetype index;
    QSizeF size;
    int row = 0;
};

// Fits the items of one band (the header when `header`, else the footer) into `fitted`,
// at their indexes.
void bandFit(const QList<HeadFootItem>& items, bool header, QRectF paper, QRectF textArea,
             const std::function<QSizeF(const QString&)>& size, std::vector<std::optional<HeadFootItem>>& fitted)
{
    // The band's room: from the paper's edge to the text area's.
    const double roomLow = header ? paper.top() : textArea.bottom();
    const double roomHigh = header ? textArea.top() : paper.bottom();
    // Rows go away from the text area: up in the header, down in the footer.
    const double away = header ? -1 : 1;

    std::vector<Placed> texts;
    std::vector<std::vector<std::pair<double, double>>> rows;  // the spans taken on each row
    double rowHeight = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const HeadFootItem& item = items[i];
        if (item.kind != HeadFootItem::Text || (item.from.y() < textArea.top()) != header)
            continue;
        const QSizeF s = size(item.text);
        if (s.width() > paper.width())
            continue;
        const double x = std::clamp(item.from.x(), paper.left(), paper.right() - s.width());
        const auto free = [&](const std::vector<std::pair<double, double>>& row) {
            return std::none_of(row.begin(), row.end(),
                                [&](const auto& span) { return x < span.second && span.first < x + s.width(); });
        };
        const auto row = std::find_if(rows.begin(), rows.end(), free);
        const int r = int(row - rows.begin());
        if (row == rows.end())
            rows.emplace_back();
        rows[size_t(r)].emplace_back(x, x + s.width());
        rowHeight = std::max(rowHeight, s.height());
        HeadFootItem moved = item;
        moved.from.setX(x);
        fitted[size_t(i)] = moved;
        texts.push_back({i, s, r});
    }

    // The rows that fit between the paper's edge and the text area, the outermost left out
    // first; the band is moved in as far as it must.
    int rowCount = int(rows.size());
    double shift = 0;
    double low = 0, high = 0;  // the texts' extent once moved
    for (; rowCount > 0; --rowCount) {
        low = roomHigh, high = roomLow;
        for (const Placed& t : texts)
            if (t.row < rowCount) {
                const double y = items[t.index].from.y() + away * t.row * rowHeight;
                low = std::min(low, y);
                high = std::max(high, y + t.size.height());
            }
        if (high - low > roomHigh - roomLow)
            continue;
        shift = low < roomLow ? roomLow - low : high > roomHigh ? roomHigh - high : 0;
        low += shift;
        high += shift;
        break;
    }
    for (const Placed& t : texts) {
        std::optional<HeadFootItem>& item = fitted[size_t(t.index)];
        if (t.row >= rowCount)
            item.reset();
        else
            item->from.setY(item->from.y() + away * t.row * rowHeight + shift);
    }
    const bool anyText = rowCount > 0;

    for (qsizetype i = 0; i < items.size(); ++i) {
        const HeadFootItem& item = items[i];
        if (item.kind != HeadFootItem::Line || (item.from.y() < textArea.top()) != header)
            continue;
        HeadFootItem line = item;
        line.from.setX(std::max(line.from.x(), paper.left()));
        line.to.setX(std::min(line.to.x(), paper.right()));
        const double y = line.from.y();
        const bool onPaper = y >= paper.top() && y <= paper.bottom();
        const bool crosses = anyText && y >= low && y <= high;
        if (!onPaper || crosses) {
            // Between the texts and the text area, where there is room.
            const double gapLow = header ? (anyText ? high : roomLow) : roomLow;
            const double gapHigh = header ? roomHigh : (anyText ? low : roomHigh);
            if (gapHigh <= gapLow)
                continue;
            line.from.setY((gapLow + gapHigh) / 2);
            line.to.setY(line.from.y());
        }
        if (line.to.x() > line.from.x())
            fitted[size_t(i)] = line;
    }
}

}  // namespace

QList<HeadFootItem> HeadFootFit(const QList<HeadFootItem>& items, QRectF paper, QRectF textArea,
                                const std::function<QSizeF(const QString&)>& size)
{
    std::vector<std::optional<HeadFootItem>> fitted(size_t(items.size()));
    for (const bool header : {true, false})
        bandFit(items, header, paper, textArea, size, fitted);
    QList<HeadFootItem> kept;
    for (const std::optional<HeadFootItem>& item : fitted)
        if (item)
            kept << *item;
    return kept;
}

HeadFootLeftOut HeadFootLeftOutOf(const QList<HeadFootItem>& items, QRectF paper, QRectF textArea,
                                  const std::function<QSizeF(const QString&)>& size)
{
    // Fitted items stay in their band: the header's above the text area.
    const auto count = [&](const QList<HeadFootItem>& list, bool header) {
        return std::count_if(list.begin(), list.end(), [&](const HeadFootItem& i) { return (i.from.y() < textArea.top()) == header; });
    };
    const QList<HeadFootItem> kept = HeadFootFit(items, paper, textArea, size);
    return {count(kept, true) < count(items, true), count(kept, false) < count(items, false)};
}

QFont HeadFootFont(const QString& family, int dpi)
{
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(10.0 * dpi / 72.0))));
    return font;
}

std::function<QSizeF(const QString&)> HeadFootTextSize(const QFont& font, int dpi)
{
    return [metrics = QFontMetricsF(font), dpi](const QString& text) {
        return QSizeF(metrics.horizontalAdvance(text), metrics.height()) * (1440.0 / dpi);
    };
}

}  // namespace tess
