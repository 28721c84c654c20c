// Header and footer of a page as a table of lines and texts.

#include "core/DateTimeFormat.h"
#include "printing/HeadFoot.h"
#include "support/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tess;

namespace {

HeadFootSettings allOn()
{
    HeadFootSettings s;
    s.headLine = s.date = s.time = s.title = s.footLine = s.footName = s.footFile = s.pageNumber = true;
    s.titleText = "Journal";  // seven characters
    s.field1 = "Ann";
    s.field2 = "memo.rtf";
    return s;
}

const QDateTime kNow(QDate(2026, 3, 7), QTime(9, 5, 4));
const QSizeF kA4(11906, 16838);

}  // namespace

TEST(HeadFoot, PlacesEveryItemOnBothSurfaces)
{
    const DateTimeFormat format{QLocale(QLocale::English, QLocale::UnitedStates)};
    // Margins: left 1, right 2, top 1, bottom 0.5 inches.
    const int left = 1440, right = 2880, top = 1440, bottom = 720;
    const double w = kA4.width(), h = kA4.height();
    const double foot = h - 720;
    using I = HeadFootItem;

    struct Case { HeadFootTarget target; double lineStart, headLineY, dateX, fieldsY; };
    const Case cases[] = {
        {HeadFootTarget::Paper, left - 200, top - 420, left + 100, foot + 299},
        {HeadFootTarget::Preview, left, top - 300, left + 200, foot + 360},
    };
    for (const Case& c : cases) {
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
    EXPECT_TRUE(HeadFootLayout(s, HeadFootTarget::Paper, kA4, 1440, 1440, 1440, 1440, "1", kNow, us).isEmpty());

    s.date = s.time = true;
    const DateTimeFormat german{QLocale(QLocale::German, QLocale::Germany)};
    const QList<HeadFootItem> items = HeadFootLayout(s, HeadFootTarget::Preview, kA4, 1440, 1440, 1440, 1440, "1", kNow, german);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].text, "07.03.2026");
    EXPECT_EQ(items[1].text, "9:05:04");
}
