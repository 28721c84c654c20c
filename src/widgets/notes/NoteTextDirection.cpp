#include "widgets/notes/NoteTextDirection.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace tess {
namespace {

// Whether the text holds a letter of a right-to-left script: the characters that make Qt
// lay a paragraph out right to left when it starts with them.
bool holdsRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x0590)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        const QChar::Direction d = QChar::direction(c);
        if (d == QChar::DirR || d == QChar::DirAL)
            return true;
    }
    return false;
}

// Whether a paragraph from the one at `from` to the one at `to` holds such a letter. A
// paragraph an edit touched is read whole: while the note has no right-to-left letter, the
// rest of it has none either.
bool paragraphsHoldRightToLeft(const QTextDocument* document, int from, int to)
{
    const QTextBlock last = document->findBlock(to);
    for (QTextBlock b = document->findBlock(from); b.isValid(); b = b.next()) {
        if (holdsRightToLeft(b.text()))
            return true;
        if (b == last)
            break;
    }
    return false;
}

}  // namespace

NoteTextDirection::NoteTextDirection(QTextDocument* document) : QObject(document), m_document(document)
{
    // The document reports which range an edit changed only while it has a layout.
    document->documentLayout();
    connect(document, &QTextDocument::contentsChange, this, &NoteTextDirection::contentsChanged);
    connect(document, &QTextDocument::contentsChanged, this, &NoteTextDirection::directionSet);
    m_rightToLeft = paragraphsHoldRightToLeft(document, 0, document->characterCount() - 1);
    directionSet();
}

// Deleting brings no right-to-left letter in, so only what an edit added is read, or the
// whole text when the edit replaced it.
void NoteTextDirection::contentsChanged(int position, int removed, int added)
{
    Q_UNUSED(removed)
    const int last = m_document->characterCount() - 1;
    if (m_rightToLeft && !(position == 0 && added >= last))
        return;
    m_rightToLeft = paragraphsHoldRightToLeft(m_document, position, std::clamp(position + added, 0, last));
}

// A new direction lays the whole document out again, so it is set only when it changes.
void NoteTextDirection::directionSet()
{
    const Qt::LayoutDirection direction = m_rightToLeft ? Qt::LayoutDirectionAuto : Qt::LeftToRight;
    QTextOption option = m_document->defaultTextOption();
    if (option.textDirection() == direction)
        return;
    option.setTextDirection(direction);
    m_document->setDefaultTextOption(option);
}

}  // namespace tess
