/*
 * Places a page's header and footer items in twips. The page size and margins give the lines' span
 * and the y of the header and footer text rows. The target picks one of two sets of distances.
 * Each switched-on setting then appends a line or a text, in a fixed order.
 */
#include "printing/HeadFoot.h"

#include "core/DateTimeFormat.h"

namespace tess {

namespace {

// The distances that differ between paper and preview, twips.
struct HeadFootConstants {
    double lineStart;   // x of both lines, added to the left margin
    double headLineUp;  // header line above the top margin
    double dateRight;   // date right of the left margin
    double fieldsDown;  // footer texts below the footer base
};

// On paper the lines start 200 twips left of the left margin; in the preview they start right at
// it.
constexpr HeadFootConstants kPaper{-200, 420, 100, 299};
constexpr HeadFootConstants kPreview{0, 300, 200, 360};

constexpr double kCharWidth = 70;
constexpr double kHalfCharWidth = 35;
constexpr double kHeadTextUp = 700;
constexpr double kFootLineDown = 200;
const int kReportSuffixLength = 8;  // " Report."

}  // namespace

QList<HeadFootItem> HeadFootLayout(const HeadFootSettings& s, HeadFootTarget target, QSizeF page, int left, int top,
                                   int bottom, int right, const QString& pageText, const QDateTime& now,
                                   const DateTimeFormat& format)
{
    const HeadFootConstants& c = target == HeadFootTarget::Paper ? kPaper : kPreview;
    const double w = page.width();
    const double h = page.height();
    const double lineStart = left + c.lineStart;
    const double lineEnd = w - right;
    const double headTextY = top - kHeadTextUp;
    const double foot = h - bottom;
    const double fieldsY = foot + c.fieldsDown;

    QList<HeadFootItem> items;
    const auto line = [&](double y) { items.append({HeadFootItem::Line, {lineStart, y}, {lineEnd, y}, {}}); };
    const auto text = [&](double x, double y, const QString& t) { items.append({HeadFootItem::Text, {x, y}, {}, t}); };

    if (s.headLine)
        line(top - c.headLineUp);
    if (s.date)
        text(left + c.dateRight, headTextY, format.format(now, u"dd/mm/yyyy"));
    // The time sits 2500 twips from the page's right edge, not from the right margin.
    if (s.time)
        text(w - 2500, headTextY, format.format(now, u"h:nn:ss"));
    // The title is centred by estimate: a title "Sales" on a 12240-twip page starts at (12240 - 70
    // * 13) / 2 = 5665.
    if (s.title)
        text((w - kCharWidth * (s.titleText.size() + kReportSuffixLength)) / 2, headTextY, s.titleText);
    if (s.footLine)
        line(foot + kFootLineDown);
    // Field 1 is centred on a quarter of the page width, and field 2 below on three quarters.
    if (s.footName)
        text(w / 4 - kHalfCharWidth * s.field1.size(), fieldsY, s.field1);
    if (s.footFile)
        text(3 * w / 4 - kHalfCharWidth * (s.field2.size() + kReportSuffixLength), fieldsY, s.field2);
    if (s.pageNumber)
        text((w - kCharWidth * pageText.size()) / 2, fieldsY, pageText);
    return items;
}

}  // namespace tess
