/*
 * Switches a note's default text direction between left to right and automatic by following the
 * text counts after each change, and forgets a seen right-to-left letter when the whole text is
 * replaced.
 */
#include "widgets/notes/NoteTextDirection.h"

#include "widgets/notes/NoteCounts.h"

#include <QTextDocument>
#include <QTextOption>

namespace tess {

NoteTextDirection::NoteTextDirection(QTextDocument* document, const NoteTextStats* stats)
    : QObject(document), m_document(document), m_stats(stats)
{
    connect(document, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        // characterCount includes the closing paragraph mark, so a change at 0 that adds 3 or more
        // to a note now 3 letters long makes every letter new.
        if (position == 0 && added >= m_document->characterCount() - 1)
            m_rightToLeft = false;
    });
    connect(document, &QTextDocument::contentsChanged, this, &NoteTextDirection::directionSet);
    directionSet();
}

// A new direction lays the whole document out again, so it is set only when it changes.
void NoteTextDirection::directionSet()
{
    m_rightToLeft = m_rightToLeft || m_stats->holdsRightToLeft();
    const Qt::LayoutDirection direction = m_rightToLeft ? Qt::LayoutDirectionAuto : Qt::LeftToRight;
    QTextOption option = m_document->defaultTextOption();
    if (option.textDirection() == direction)
        return;
    option.setTextDirection(direction);
    m_document->setDefaultTextOption(option);
}

}  // namespace tess
