/*
 * Moves two indices inward past spaces only and returns the slice between them; a text of spaces
 * alone gives an empty text.
 */
#include "core/TextBlanks.h"

namespace tess {

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

}  // namespace tess
