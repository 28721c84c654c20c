/*
 * Finds literal text in a string, either case-sensitive or not and optionally as whole words only,
 * and replaces the hits in a QTextDocument. The scan is shared by both searches: NoteSearchFind
 * stops at the first hit, while NoteReplaceHits collects every hit without overlap. As it
 * collects, NoteReplaceHits tracks which character each replacement would leave before the next
 * hit. NoteReplaceAt then applies those positions back to front in one edit block.
 */
#include "widgets/notes/NoteSearch.h"

#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace tess {
namespace {

// No character, as at either end of the text, counts as a non-word character.
bool wordCharacter(std::optional<QChar> c) { return c && c->isLetterOrNumber(); }

// Walks the hits from `from`; `with` (when given) is what each hit becomes, which the
// whole-word test sees before the next hit.
template <class Hit>
void hitsWalk(QStringView text, QStringView what, const QString* with, int from, int options, Hit hit)
{
    if (what.isEmpty() || from < 0 || from > text.size())
        return;
    const Qt::CaseSensitivity cs = (options & kSearchMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool whole = options & kSearchWholeWords;
    qsizetype pos = from;
    qsizetype lastEnd = -1;
    std::optional<QChar> tail;  // the last character of the replaced text ending at lastEnd
    while (pos <= text.size()) {
        const qsizetype at = text.indexOf(what, pos, cs);
        if (at < 0)
            return;
        const qsizetype end = at + what.size();
        // A hit starting where the last hit ended sees the replacement's last character before it;
        // an empty replacement passes on the character that stood before that hit.
        const std::optional<QChar> before = at == lastEnd ? tail : at > 0 ? std::optional<QChar>(text[at - 1])
                                                                          : std::nullopt;
        if (whole) {
            const std::optional<QChar> after = end < text.size() ? std::optional<QChar>(text[end]) : std::nullopt;
            if (wordCharacter(before) || wordCharacter(after)) {
                // A hit that fails the whole-word test resumes one character later, so a candidate
                // overlapping it can still match.
                pos = at + 1;
                continue;
            }
        }
        if (!hit(int(at)))
            return;
        if (with)
            tail = with->isEmpty() ? before : std::optional<QChar>(with->back());
        lastEnd = end;
        // The search goes on after the hit's end, so hits never overlap: "aa" in "aaa" hits only
        // at 0.
        pos = end;
    }
}

}  // namespace

int NoteSearchFind(QStringView text, QStringView what, int from, int options)
{
    int found = -1;
    hitsWalk(text, what, nullptr, from, options, [&found](int at) {
        found = at;
        return false;
    });
    return found;
}

QList<int> NoteReplaceHits(QStringView text, QStringView what, QStringView with, int from, int options)
{
    QList<int> hits;
    const QString replacement = with.toString();
    hitsWalk(text, what, &replacement, from, options, [&hits](int at) {
        hits.append(at);
        return true;
    });
    return hits;
}

void NoteReplaceAt(QTextDocument* document, const QList<int>& hits, int length, const QString& with)
{
    if (!document || hits.isEmpty())
        return;
    QTextCursor edit(document);
    edit.beginEditBlock();
    // From the last hit back, so the positions of the earlier ones stay true.
    for (auto it = hits.crbegin(); it != hits.crend(); ++it) {
        edit.setPosition(*it);
        edit.setPosition(*it + length, QTextCursor::KeepAnchor);
        edit.insertText(with);
    }
    edit.endEditBlock();
}

}  // namespace tess
