#pragma once

#include "printing/SpellHost.h"

#include <QList>
#include <QStringList>
#include <QTextCursor>

class QTextDocument;

namespace tess {

// A note on a plain QTextDocument: the note the spell-check tool, the benchmark and the
// tests give the checker. Line breaks read as "\n", one position each.
class SpellDocumentNote : public SpellNote {
    Q_OBJECT
public:
    // Works on the given document, or on a document of its own when none is given.
    explicit SpellDocumentNote(QTextDocument* document = nullptr, QObject* parent = nullptr);
    explicit SpellDocumentNote(const QString& text, QObject* parent = nullptr);

    QTextDocument* document() const { return m_document; }
    void setText(const QString& text);

    QString text() const override;
    int selectionStart() const override;
    int selectionLength() const override;
    void select(int start, int length) override;
    QString selectedText() const override;
    void replaceSelection(const QString& text) override;

private:
    QTextDocument* m_document;
    QTextCursor m_cursor;
    mutable QString m_text;
    mutable bool m_textValid = false;
};

// The spell panel as plain values (the editor's controls stand in as members), with the
// editor's own handling of a suggestion's selection (lstSUGGESTIONS_Click).
class SpellPlainHost : public SpellHost {
public:
    SpellNote* note = nullptr;        // the active note
    bool requested = false;           // SpellRequested
    QList<int> messages;              // numbers shown, in order
    QStringList details;              // their details

    QString unknownText;              // rtbUNKNOWN
    int unknownRedStart = -1;
    int unknownRedLength = 0;
    QString unknownTagText;

    QStringList items;                // lstSUGGESTIONS
    int selectedIndex = -1;
    bool listEnabled = true;
    bool listVisible = true;

    QString replacement;              // txtSUGG
    bool includeEnabled = false;      // btnINCLUDE (disabled at design)
    bool changeEnabled = false;       // btnCHANGE (disabled at design)
    bool ignoreEnabled = false;       // btnIGNORE (disabled at design)

    SpellNote* activeNote() override { return note; }
    bool spellRequested() const override { return requested; }
    void messageShow(int number, const QString& detail) override
    {
        messages.append(number);
        details.append(detail);
    }

    void unknownShow(const QString& excerpt, int redStart, int redLength) override;
    void unknownClear() override { unknownText.clear(); unknownRedStart = -1; unknownRedLength = 0; }
    QString unknownTag() const override { return unknownTagText; }
    void setUnknownTag(const QString& word) override { unknownTagText = word; }

    void suggestionsClear() override { items.clear(); selectedIndex = -1; }
    void suggestionsAdd(const QString& item) override { items.append(item); }
    int suggestionsCount() const override { return int(items.size()); }
    QString suggestionsItem(int index) const override { return items.value(index); }
    void suggestionsSelect(int index) override;
    QString suggestionsText() const override { return items.value(selectedIndex); }
    void suggestionsSetEnabled(bool enabled) override { listEnabled = enabled; }
    void suggestionsSetVisible(bool visible) override { listVisible = visible; }

    QString replacementText() const override { return replacement; }
    void setReplacementText(const QString& text) override { replacement = text; }

    void setIncludeEnabled(bool enabled) override { includeEnabled = enabled; }
    void setChangeEnabled(bool enabled) override { changeEnabled = enabled; }
    void setIgnoreEnabled(bool enabled) override { ignoreEnabled = enabled; }
};

}  // namespace tess
