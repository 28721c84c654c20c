#include "forms/TextShaping.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace tess {
namespace {

bool charNeedsShaping(char32_t u)
{
    if (u < 0x80)
        return false;
    switch (QChar::script(u)) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        break;
    default:
        // Every other script, and the marks, joiners and selectors that take the script
        // of the letter before them.
        return true;
    }
    const QChar::Category category = QChar::category(u);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

}  // namespace

bool textNeedsShaping(QStringView text)
{
    for (const QChar c : text)
        if (c.isSurrogate() || charNeedsShaping(c.unicode()))
            return true;
    return false;
}

TextShaping::TextShaping(QTextDocument* document) : QObject(document), m_document(document)
{
    // The document reports which range an edit changed only while it has a layout.
    document->documentLayout();
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { contentsChange(position, added); });
    // The font is changed once the document has taken the edit in, as it lays the whole
    // document out again.
    connect(document, &QTextDocument::contentsChanged, this, &TextShaping::apply);
    contentsChange(0, document->characterCount());
    apply();
}

void TextShaping::contentsChange(int position, int added)
{
    if (position == 0 && added >= m_document->characterCount() - 1)
        m_needed = false;
    m_needed = m_needed || rangeNeedsShaping(position, added);
}

// Read a piece at a time, so a long note loaded whole is never copied whole.
bool TextShaping::rangeNeedsShaping(int position, int added) const
{
    const int end = position + added;
    for (QTextBlock b = m_document->findBlock(position); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int from = std::max(position, f.position()), to = std::min(end, f.position() + f.length());
            if (f.position() >= end)
                break;
            if (from < to && textNeedsShaping(QStringView(f.text()).sliced(from - f.position(), to - from)))
                return true;
        }
    return false;
}

void TextShaping::apply()
{
    QFont font = m_document->defaultFont();
    const int strategy = font.styleStrategy();
    const int wanted = m_needed ? strategy & ~QFont::PreferNoShaping : strategy | QFont::PreferNoShaping;
    if (wanted == strategy)
        return;
    font.setStyleStrategy(QFont::StyleStrategy(wanted));
    m_document->setDefaultFont(font);
}

}  // namespace tess
