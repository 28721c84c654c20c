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
    connect(document, &QTextDocument::contentsChanged, this, [this] { directionSet(m_wanted); });
    m_wanted = holdsRightToLeft(document->toRawText());
    directionSet(m_wanted);
}

void NoteTextDirection::contentsChanged(int position, int removed, int added)
{
    Q_UNUSED(removed)
    // Deleting brings no right-to-left letter in, so only what the edit added is read, or
    // the whole text when the edit replaced it.
    const int last = m_document->characterCount() - 1;
    if (m_perParagraph && !(position == 0 && added >= last))
        return;
    QTextCursor range(m_document);
    range.setPosition(std::clamp(position, 0, last));
    range.setPosition(std::clamp(position + added, 0, last), QTextCursor::KeepAnchor);
    m_wanted = holdsRightToLeft(range.selectedText());
}

// Changing the option lays the whole document out again, so it changes only when needed.
void NoteTextDirection::directionSet(bool perParagraph)
{
    if (perParagraph == m_perParagraph && m_document->defaultTextOption().textDirection()
                                              == (perParagraph ? Qt::LayoutDirectionAuto : Qt::LeftToRight))
        return;
    m_perParagraph = perParagraph;
    QTextOption option = m_document->defaultTextOption();
    option.setTextDirection(perParagraph ? Qt::LayoutDirectionAuto : Qt::LeftToRight);
    m_document->setDefaultTextOption(option);
}

}  // namespace tess
