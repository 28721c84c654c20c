// Long lists held in parts: read, numbered across their parts, saved as one list, and
// numbered as Qt numbers a list of one part.

#include "RtfTestSupport.h"
#include "platform/ListParts.h"

#include <QTextList>

#include <functional>

#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test::rtf;

namespace {

// A note of one list of `items` items: numbered by the list table (levelnfc, with the
// label's text before and after the number) or by classic numbering; every `subEvery` items
// (0: none) a sub-list item of the list's level 1 follows.
QByteArray listNote(int items, int levelnfc, QByteArray before, QByteArray after, bool classic = false, int subEvery = 0)
{
    const QByteArray length = QByteArray::number(before.size() + 1 + after.size(), 16).rightJustified(2, '0');
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc"
                     + QByteArray::number(levelnfc) + "\\levelstartat1{\\leveltext\\'" + length + before + "\\'00" + after
                     + ";}\\fi-360\\li720}{\\listlevel\\levelnfc4\\levelstartat1"
                       "{\\leveltext\\'02\\'01.;}\\fi-360\\li1440}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1"
                       "\\listoverridecount0\\ls1}}\\pard Before\\par\n";
    for (int i = 1; i <= items; ++i) {
        out += classic ? QByteArray("\\pard\\fi-360\\li720{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}") : QByteArray("\\pard\\ls1\\ilvl0 ");
        out += "Item " + QByteArray::number(i) + "\\par\n";
        if (subEvery && i % subEvery == 0)
            out += "\\pard\\ls1\\ilvl1 Sub " + QByteArray::number(i) + "\\par\n";
    }
    return out + "\\pard After\\par}";
}

// The labels of the paragraphs whose text begins with `start`, in order.
QStringList labelsOf(const QTextDocument& doc, const QString& start)
{
    QStringList labels;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(start))
            labels << ListItemText(b);
    return labels;
}

QStringList expectedLabels(int items, const std::function<QString(int)>& label)
{
    QStringList labels;
    for (int i = 1; i <= items; ++i)
        labels << label(i);
    return labels;
}

int largestList(const QTextDocument& doc)
{
    int largest = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (const QTextList* list = b.textList())
            largest = std::max(largest, list->count());
    return largest;
}

}  // namespace

// Qt walks a whole list each time an item joins it: a list read whole costs the square of
// its items (a list of 24,000 items took minutes to open). Read, each part holds at most
// kListPartItems items; the items number on across the parts, past sub-lists, and the note
// saves and reads back as one list.
TEST(ListParts, ALongListIsReadInPartsNumberedOnAndSavedAsOneList)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        std::function<QString(int)> label;
    };
    const Case cases[] = {
        {"numbers", listNote(300, 0, "", "."), [](int i) { return QString::number(i) + '.'; }},
        {"classic numbers", listNote(300, 0, "", ".", true), [](int i) { return QString::number(i) + '.'; }},
        {"letters in brackets, sub-lists between", listNote(300, 3, "(", ")", false, 7),
         [](int i) { return '(' + (i <= 26 ? QString(QChar('A' + i - 1)) : QString(QChar('A' + (i - 1) / 26 - 1)) + QChar('A' + (i - 1) % 26)) + ')'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = readRtf(c.rtf);
        EXPECT_LE(largestList(*doc), kListPartItems);
        const QStringList expected = expectedLabels(300, c.label);
        EXPECT_EQ(labelsOf(*doc, "Item "), expected);
        const auto again = readRtf(RtfWriter::write(doc.get()));
        EXPECT_EQ(labelsOf(*again, "Item "), expected);
        // Each sub-list starts again under its item.
        const QStringList subs = labelsOf(*again, "Sub ");
        EXPECT_EQ(subs.count("a."), subs.size());
    }
}

// An item taken out of a part or put in renumbers the parts after it.
TEST(ListParts, ItemsAfterAChangeNumberOn)
{
    const auto doc = readRtf(listNote(300, 0, "", "."));
    ASSERT_EQ(labelsOf(*doc, "Item 300").value(0), "300.");
    QTextBlock item5 = doc->findBlockByNumber(5);
    ASSERT_EQ(item5.text(), "Item 5");
    item5.textList()->remove(item5);
    EXPECT_EQ(labelsOf(*doc, "Item 300").value(0), "299.");
    EXPECT_EQ(labelsOf(*doc, "Item 200").value(0), "199.");
    // The whole first part goes: the second begins the list.
    QTextCursor first(doc->findBlockByNumber(0));
    first.movePosition(QTextCursor::EndOfBlock);
    first.setPosition(doc->findBlockByNumber(kListPartItems).position() + doc->findBlockByNumber(kListPartItems).length() - 1,
                      QTextCursor::KeepAnchor);
    first.removeSelectedText();
    ASSERT_EQ(doc->findBlockByNumber(1).text(), QString("Item %1").arg(kListPartItems + 1));
    EXPECT_EQ(labelsOf(*doc, "Item 300").value(0), QString::number(300 - kListPartItems) + '.');
}

// A list's labels as Qt's own list writes them, in every numbered style, with and without
// text around the number, written left to right and right to left; and numbers past the
// alphabet and Roman numerals' limits.
TEST(ListParts, LabelsAreQtsOwn)
{
    const QTextListFormat::Style styles[] = {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
                                             QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
                                             QTextListFormat::ListUpperRoman};
    for (const QTextListFormat::Style style : styles)
        for (const bool affixes : {false, true})
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                QTextDocument doc;
                QTextCursor c(&doc);
                QTextBlockFormat bf;
                bf.setLayoutDirection(direction);
                c.setBlockFormat(bf);
                QTextListFormat lf;
                lf.setStyle(style);
                if (affixes) {
                    lf.setNumberPrefix("(");
                    lf.setNumberSuffix("]");
                }
                QTextList* list = c.createList(lf);
                for (int i = 2; i <= kListPartItems; ++i) {
                    c.insertBlock(bf);
                    list->add(c.block());
                }
                for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                    ASSERT_EQ(ListItemText(b), list->itemText(b)) << style << affixes << direction << b.blockNumber();
            }

    const auto letters = readRtf(listNote(703, 4, "", "."));
    const QStringList lower = labelsOf(*letters, "Item ");
    ASSERT_EQ(lower.size(), 703);
    for (const auto& [n, label] : {std::pair(26, "z."), std::pair(27, "aa."), std::pair(702, "zz."), std::pair(703, "aaa.")})
        EXPECT_EQ(lower[n - 1], label) << n;
    const auto roman = readRtf(listNote(5000, 1, "", "."));
    const QStringList upper = labelsOf(*roman, "Item ");
    ASSERT_EQ(upper.size(), 5000);
    for (const auto& [n, label] : {std::pair(4, "IV."), std::pair(14, "XIV."), std::pair(1994, "MCMXCIV."),
                                   std::pair(3999, "MMMCMXCIX."), std::pair(4999, "MMMMCMXCIX."), std::pair(5000, "?.")})
        EXPECT_EQ(upper[n - 1], label) << n;
}
