#include "forms/TextPlaces.h"

#include "forms/Inputs.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace tess {
namespace {

// The property of a control that holds its drawn texts, by key.
constexpr const char* kDrawnTexts = "tessDrawnTexts";

}  // namespace

void TextDrawn(QWidget* control, const QString& key, const DrawnText& text)
{
    QVariantMap texts = control->property(kDrawnTexts).toMap();
    texts.insert(key, QVariantList{text.text, text.inked, text.room});
    control->setProperty(kDrawnTexts, texts);
}

std::vector<DrawnText> DrawnTextsOf(const QWidget* control)
{
    std::vector<DrawnText> texts;
    const QVariantMap recorded = control->property(kDrawnTexts).toMap();
    for (const QVariant& value : recorded) {
        const QVariantList t = value.toList();
        texts.push_back({t.value(0).toString(), t.value(1).toRect(), t.value(2).toRect()});
    }
    return texts;
}

QRect TextBoxTextRoom(const TextBox* box)
{
    const auto* line = box->findChild<const QLineEdit*>();
    if (box->MultiLine() || !line)
        return box->rect();
    QStyleOptionFrame option;
    option.initFrom(line);
    option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
    const QRect contents = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
    // The line keeps two pixels beside its text and one above and below.
    return contents.marginsRemoved(line->textMargins()).adjusted(2, 1, -2, -1).translated(line->pos());
}

}  // namespace tess
