#include "platform/ListParts.h"

#include <QHash>
#include <QObject>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <vector>

namespace tess {
namespace {

bool continues(const QTextList* list) { return list->format().boolProperty(ListPartProperty::Continues); }

// The part of the same list before `part`: the nearest list of its run before its first item.
const QTextList* partBefore(const QTextList* part)
{
    const int run = part->format().intProperty(ListPartProperty::Run);
    for (QTextBlock b = part->item(0).previous(); b.isValid(); b = b.previous())
        if (const QTextList* other = b.textList(); other && other != part && other->format().intProperty(ListPartProperty::Run) == run)
            return other;
    return nullptr;
}

// Where each part of a document's long lists begins its numbering and which part its list
// begins with, found once and kept until the document changes.
class PartStarts : public QObject {
public:
    explicit PartStarts(QTextDocument* doc) : QObject(doc)
    {
        connect(doc, &QTextDocument::contentsChanged, this, [this] { m_known.clear(); });
    }

    struct Start {
        int before = 0;  // items of the list's parts before this one
        const QTextList* first = nullptr;
    };

    static PartStarts& of(const QTextDocument* doc)
    {
        static const char* const kName = "tessListPartStarts";
        auto* owner = const_cast<QTextDocument*>(doc);
        auto* starts = static_cast<PartStarts*>(owner->property(kName).value<QObject*>());
        if (!starts) {
            starts = new PartStarts(owner);
            owner->setProperty(kName, QVariant::fromValue<QObject*>(starts));
        }
        return *starts;
    }

    Start startOf(const QTextList* list)
    {
        if (!continues(list))
            return {0, list};
        if (const auto known = m_known.constFind(list); known != m_known.constEnd())
            return *known;
        // Back one part at a time to a part whose start is known or that begins its list;
        // then on, each part starting after the items of the one before it.
        std::vector<const QTextList*> later{list};
        Start start;
        for (;;) {
            const QTextList* before = partBefore(later.back());
            if (!before) {  // the parts before it went: it begins its list now
                const QTextList* first = later.back();
                later.pop_back();
                m_known.insert(first, {0, first});
                start = {first->count(), first};
                break;
            }
            if (const auto known = m_known.constFind(before); known != m_known.constEnd()) {
                start = {known->before + before->count(), known->first};
                break;
            }
            if (!continues(before)) {
                start = {before->count(), before};
                break;
            }
            later.push_back(before);
        }
        for (auto part = later.rbegin(); part != later.rend(); ++part) {
            m_known.insert(*part, start);
            start.before += (*part)->count();
        }
        return m_known.value(list);
    }

private:
    QHash<const QTextList*, Start> m_known;
};

QString alphabetic(int n, char16_t a)
{
    QString text;
    for (; n > 0; n = (n - 1) / 26)
        text.prepend(QChar(char16_t(a + (n - 1) % 26)));
    return text;
}

// Roman numerals to 4999, as Qt's lists write them; "?" beyond.
QString roman(int n, bool upper)
{
    if (n <= 0 || n >= 5000)
        return QStringLiteral("?");
    static const struct {
        int value;
        const char* text;
    } steps[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                 {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString text;
    for (const auto& step : steps)
        for (; n >= step.value; n -= step.value)
            text += QLatin1String(step.text);
    return upper ? text.toUpper() : text;
}

}  // namespace

QTextList* ListItemAdd(const QTextCursor& cursor, QTextList* list)
{
    if (list->count() < kListPartItems) {
        list->add(cursor.block());
        return list;
    }
    QTextListFormat format = list->format();
    if (!format.hasProperty(ListPartProperty::Run)) {
        // Any number but 0 marks a run; a random one keeps runs pasted from other notes apart.
        format.setProperty(ListPartProperty::Run, int(QRandomGenerator::global()->bounded(1, 1 << 30)));
        list->setFormat(format);
    }
    format.setProperty(ListPartProperty::Continues, true);
    return QTextCursor(cursor).createList(format);
}

int ListItemNumber(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list)
        return 0;
    return PartStarts::of(block.document()).startOf(list).before + list->itemNumber(block) + 1;
}

const QTextList* ListFirstPart(const QTextList* list)
{
    return list ? PartStarts::of(list->document()).startOf(list).first : nullptr;
}

QString ListItemText(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list)
        return {};
    const QTextListFormat format = list->format();
    const int n = ListItemNumber(block);
    QString number;
    switch (format.style()) {
    case QTextListFormat::ListDecimal: number = QString::number(n); break;
    case QTextListFormat::ListLowerAlpha: number = alphabetic(n, u'a'); break;
    case QTextListFormat::ListUpperAlpha: number = alphabetic(n, u'A'); break;
    case QTextListFormat::ListLowerRoman: number = roman(n, false); break;
    case QTextListFormat::ListUpperRoman: number = roman(n, true); break;
    default: return {};
    }
    const QString prefix = format.numberPrefix();
    const QString suffix = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
    return block.textDirection() == Qt::RightToLeft ? suffix + number + prefix : prefix + number + suffix;
}

QTextLine ListLabelLayOut(QTextLayout& label)
{
    QTextOption option = label.textOption();
    option.setTextDirection(Qt::LeftToRight);
    label.setTextOption(option);
    label.beginLayout();
    const QTextLine line = label.createLine();
    label.endLayout();
    return line;
}

}  // namespace tess
