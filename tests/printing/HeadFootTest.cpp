// Header and footer of a page as a table of lines and texts.

#include "core/DateTimeFormat.h"
#include "printing/HeadFoot.h"
#include "printing/HeadFootFit.h"
#include "printing/PaperSizes.h"
#include "support/QtPrinters.h"

#include <QLocale>
#include <QPageSize>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// Every item switched on with short texts; the expected places below are built from these lengths.
HeadFootSettings allOn()
{
    HeadFootSettings s;
    s.headLine = s.date = s.time = s.title = s.footLine = s.footName = s.footFile = s.pageNumber = true;
    s.titleText = "Journal";  // seven characters
    s.field1 = "Ann";
    s.field2 = "memo.rtf";
    return s;
}

// A fixed moment keeps the date and time texts stable; the hour prints without a leading zero.
const QDateTime kNow(QDate(2026, 3, 7), QTime(9, 5, 4));
const QSizeF kA4(11906, 16838);

}  // namespace

TEST(HeadFoot, PlacesEveryItemOnBothSurfaces)
{
    const DateTimeFormat format{QLocale(QLocale::English, QLocale::UnitedStates)};
    // Margins: left 1, right 2, top 1, bottom 0.5 inches.
    const int left = 1440, right = 2880, top = 1440, bottom = 720;
    const double w = kA4.width(), h = kA4.height();
    // Footer places are measured from 720 twips above the paper's bottom edge.
    const double foot = h - 720;
    using I = HeadFootItem;

    // The two targets differ only in where lines start, how far above the top margin the header
    // line sits, where the date begins and how low the footer texts sit.
    struct Case { HeadFootTarget target; double lineStart, headLineY, dateX, fieldsY; };
    const Case cases[] = {
        {HeadFootTarget::Paper, left - 200, top - 420, left + 100, foot + 299},
        {HeadFootTarget::Preview, left, top - 300, left + 200, foot + 360},
    };
    for (const Case& c : cases) {
        // Margins are passed as left, top, bottom, right; "12" is the page number text.
        const QList<I> items = HeadFootLayout(allOn(), c.target, kA4, left, top, bottom, right, "12", kNow, format);
        const QList<I> expected{
            {I::Line, {c.lineStart, c.headLineY}, {w - 2880, c.headLineY}, {}},
            {I::Text, {c.dateX, top - 700.0}, {}, "07/03/2026"},
            {I::Text, {w - 2500, top - 700.0}, {}, "9:05:04"},
            {I::Text, {(w - 1050) / 2, top - 700.0}, {}, "Journal"},
            {I::Line, {c.lineStart, foot + 200}, {w - 2880, foot + 200}, {}},
            {I::Text, {w / 4 - 35 * 3, c.fieldsY}, {}, "Ann"},
            {I::Text, {3 * w / 4 - 35 * 16, c.fieldsY}, {}, "memo.rtf"},
            {I::Text, {(w - 140) / 2, c.fieldsY}, {}, "12"},
        };
        ASSERT_EQ(items.size(), expected.size());
        // Each item is checked by kind, text and start point; the end point is checked only for
        // lines.
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].kind, expected[i].kind) << i;
            EXPECT_EQ(items[i].text, expected[i].text) << i;
            EXPECT_DOUBLE_EQ(items[i].from.x(), expected[i].from.x()) << i;
            EXPECT_DOUBLE_EQ(items[i].from.y(), expected[i].from.y()) << i;
            if (items[i].kind == I::Line) {
                EXPECT_DOUBLE_EQ(items[i].to.x(), expected[i].to.x()) << i;
                EXPECT_DOUBLE_EQ(items[i].to.y(), expected[i].to.y()) << i;
            }
        }
    }
}

TEST(HeadFoot, OnlySwitchedOnItemsAndTheLocaleSeparators)
{
    HeadFootSettings s;
    const DateTimeFormat us{QLocale(QLocale::English, QLocale::UnitedStates)};
    // A default HeadFootSettings lays out nothing.
    EXPECT_TRUE(HeadFootLayout(s, HeadFootTarget::Paper, kA4, 1440, 1440, 1440, 1440, "1", kNow, us).isEmpty());

    s.date = s.time = true;
    const DateTimeFormat german{QLocale(QLocale::German, QLocale::Germany)};
    // Only the date and time come out, in that order. The German date takes dots, while the time
    // text matches the one in the US layout.
    const QList<HeadFootItem> items = HeadFootLayout(s, HeadFootTarget::Preview, kA4, 1440, 1440, 1440, 1440, "1", kNow, german);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].text, "07.03.2026");
    EXPECT_EQ(items[1].text, "9:05:04");
}

// Every paper of the paper table, upright and across, with margins of 1", 0, 2" and
// 0.5/2/1.5/0.3 (left, right, top, bottom) and every item on, its texts as wide as the
// paper's font makes them (here 120 twips a character, 233 high): fitted, no text leaves
// the paper, stands in the text area or over another text, no line leaves the paper,
// enters the text area or crosses a text; with margins of an inch and more every item is
// kept; where every item has room at its own place, nothing moves.
TEST(HeadFoot, FitsOnEveryPaperAroundTheTextArea)
{
    const DateTimeFormat format{QLocale(QLocale::English, QLocale::UnitedStates)};
    HeadFootSettings s = allOn();
    s.titleText = "Journal Report.";
    s.field1 = "Owner of the machine";
    s.field2 = "a-long-note-name.rtf";
    // Text size is fixed per character here, so the checks do not depend on installed fonts.
    const auto size = [](const QString& text) { return QSizeF(120.0 * text.size(), 233); };
    struct Margins {
        const char* name;
        double left, right, top, bottom;  // inches
    };
    const Margins sets[] = {{"1 inch", 1, 1, 1, 1}, {"0", 0, 0, 0, 0}, {"2 inches", 2, 2, 2, 2}, {"0.5/2/1.5/0.3", 0.5, 2, 1.5, 0.3}};
    int moved = 0, unmoved = 0;
    for (const PaperEntry& entry : PaperTable()) {
        // The user-defined entry is skipped. Every other paper is laid out at its table size, in
        // inches times 1440 twips.
        if (entry.code == PaperUserDefined)
            continue;
        for (const bool across : {false, true}) {
            QSizeF paper = PaperPageSize(entry.code).size(QPageSize::Inch) * 1440;
            if (across)
                paper.transpose();
            for (const Margins& m : sets) {
                const QRectF text(QPointF(m.left * 1440, m.top * 1440),
                                  QPointF(paper.width() - m.right * 1440, paper.height() - m.bottom * 1440));
                // Margins wider or taller than the paper leave no text area, as 2-inch margins do
                // on paper under 4 inches wide; such sets are skipped.
                if (text.width() <= 0 || text.height() <= 0)
                    continue;
                const std::string what = std::string(entry.name) + (across ? " across, " : " upright, ") + m.name;
                const QList<HeadFootItem> laid = HeadFootLayout(s, HeadFootTarget::Paper, paper, int(m.left * 1440),
                                                                int(m.top * 1440), int(m.bottom * 1440),
                                                                int(m.right * 1440), "12", kNow, format);
                const QRectF onPaper(QPointF(), paper);
                // HeadFootFit gets the laid items, the whole paper, the text area and the
                // measurer, and may move or drop items.
                const QList<HeadFootItem> fitted = HeadFootFit(laid, onPaper, text, size);
                QList<QRectF> texts;
                for (const HeadFootItem& item : fitted)
                    if (item.kind == HeadFootItem::Text)
                        texts << QRectF(item.from, size(item.text));
                for (qsizetype i = 0; i < fitted.size(); ++i) {
                    const HeadFootItem& item = fitted[i];
                    const std::string which = what + ", " + (item.kind == HeadFootItem::Line ? "a line" : item.text.toStdString());
                    if (item.kind == HeadFootItem::Line) {
                        // Normalizing orders the rectangle's corners whichever end of the line
                        // comes first.
                        const QRectF line = QRectF(item.from, item.to).normalized();
                        EXPECT_TRUE(onPaper.contains(line.topLeft()) && onPaper.contains(line.bottomRight())) << which;
                        // A line lying on an edge of the text area is allowed; only one strictly
                        // inside fails.
                        EXPECT_FALSE(line.top() > text.top() && line.top() < text.bottom()) << which;
                        for (const QRectF& box : texts)
                            EXPECT_FALSE(line.top() > box.top() && line.top() < box.bottom()
                                         && line.left() < box.right() && box.left() < line.right())
                                << which;
                        continue;
                    }
                    const QRectF box(item.from, size(item.text));
                    EXPECT_TRUE(onPaper.contains(box)) << which;
                    EXPECT_FALSE(box.intersects(text)) << which;
                    for (const QRectF& other : texts)
                        EXPECT_TRUE(other == box || !other.intersects(box)) << which;
                }
                // With left, top and bottom margins of an inch or more no item is dropped, though
                // places may still change.
                if (m.left >= 1 && m.top >= 1 && m.bottom >= 1)
                    EXPECT_EQ(fitted.size(), laid.size()) << what;
                // For paper code 9 upright with 1-inch margins every item already has room, so
                // fitting changes nothing.
                if (entry.code == 9 && !across && m.left == 1)
                    EXPECT_EQ(fitted, laid) << what;
                (fitted == laid ? unmoved : moved)++;
            }
        }
    }
    // Most papers keep the places; narrow ones move some.
    EXPECT_GT(unmoved, 0);
    // Both counts above zero show that, across the table, the fit both keeps places and moves
    // items.
    EXPECT_GT(moved, 0);
}
