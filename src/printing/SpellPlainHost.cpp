/*
 * Backs the spell-check interfaces with plain objects. A note is a QTextDocument with a single
 * QTextCursor, and the panel is a set of public members. The note caches its plain text and drops
 * the cache whenever the document's contents change, so offsets from text() agree with the
 * cursor's positions.
 */
#include "printing/SpellPlainHost.h"

#include <QTextDocument>

namespace tess {

SpellDocumentNote::SpellDocumentNote(QTextDocument* document, QObject* parent)
    : SpellNote(parent), m_document(document ? document : new QTextDocument(this)), m_cursor(m_document)
{
    // Edits through replaceSelection, or made directly on a shared document, invalidate the cached
    // text.
    connect(m_document, &QTextDocument::contentsChanged, this, [this] { m_textValid = false; });
}

SpellDocumentNote::SpellDocumentNote(const QString& text, QObject* parent) : SpellDocumentNote(nullptr, parent)
{
    setText(text);
}

void SpellDocumentNote::setText(const QString& text)
{
    m_document->setPlainText(text);
    // A fresh cursor at position 0, since the old positions referred to the replaced text.
    m_cursor = QTextCursor(m_document);
    m_textValid = false;
}

QString SpellDocumentNote::text() const
{
    if (!m_textValid) {
        // The raw text keeps one character per position; paragraph and line separators and
        // frame marks read as line breaks, a non-breaking space stays what it is.
        m_text = m_document->toRawText();
        for (QChar& c : m_text) {
            switch (c.unicode()) {
            case 0x2028: case 0x2029: case 0xFDD0: case 0xFDD1:
                c = u'\n';
                break;
            default:
                break;
            }
        }
        m_textValid = true;
    }
    return m_text;
}

int SpellDocumentNote::selectionStart() const { return m_cursor.selectionStart(); }

int SpellDocumentNote::selectionLength() const { return m_cursor.selectionEnd() - m_cursor.selectionStart(); }

void SpellDocumentNote::select(int start, int length)
{
    // Clamped into the text: in a 10-character text, select(8, 5) selects positions 8 and 9.
    const int size = int(text().size());
    start = qBound(0, start, size);
    length = qBound(0, length, size - start);
    m_cursor.setPosition(start);
    m_cursor.setPosition(start + length, QTextCursor::KeepAnchor);
}

QString SpellDocumentNote::selectedText() const
{
    // Read from text(), so separators show as "\n" here too.
    return text().mid(selectionStart(), selectionLength());
}

void SpellDocumentNote::replaceSelection(const QString& text)
{
    m_cursor.insertText(text);
    m_cursor.clearSelection();
}

void SpellPlainHost::unknownShow(const QString& excerpt, int redStart, int redLength)
{
    unknownText = excerpt;
    unknownRedStart = redStart;
    // No red part when redStart is negative, whatever length was passed.
    unknownRedLength = redStart < 0 ? 0 : redLength;
}

void SpellPlainHost::suggestionsSelect(int index)
{
    // An out-of-range index only drops the selection; txtSUGG and the buttons keep their state.
    if (index < 0 || index >= items.size()) {
        selectedIndex = -1;
        return;
    }
    selectedIndex = index;
    // The editor's lstSUGGESTIONS_Click.
    replacement = items.at(index);
    changeEnabled = !replacement.isEmpty();
    ignoreEnabled = !replacement.isEmpty();
}

}  // namespace tess
