#include "widgets/notes/NoteTextDirection.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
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

}  // namespace

NoteTextDirection::NoteTextDirection(QTextDocument* document) : QObject(document), m_document(document)
{
    // The document reports which range an edit changed only while it has a layout.
    document->documentLayout();
    connect(document, &QTextDocument::contentsChange, this, &NoteTextDirection::contentsChanged);
    connect(document, &QTextDocument::contentsChanged, this, &NoteTextDirection::directionSet);
    m_rightToLeft = holdsRightToLeft(document->toRawText());
    directionSet();
}

// Deleting brings no right-to-left letter in, so only what an edit added is read, or the
// whole text when the edit replaced it.
void NoteTextDirection::contentsChanged(int position, int removed, int added)
{
    Q_UNUSED(removed)
    const int last = m_document->characterCount() - 1;
    const bool whole = position == 0 && added >= last;
    if (m_rightToLeft && !whole)
        return;
    QTextCursor range(m_document);
    range.setPosition(std::clamp(position, 0, last));
    range.setPosition(std::clamp(position + added, 0, last), QTextCursor::KeepAnchor);
    m_rightToLeft = holdsRightToLeft(range.selectedText());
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
