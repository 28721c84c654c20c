#pragma once

#include <QObject>
#include <QString>

namespace tess {

// What the spell checker needs of the notes editor, as a small interface the
// editor implements on its real controls and tests implement on plain values.

// One note's rich-text box (rtbPAGEBOX of a note window) as the checker reads and sets
// it. Positions are 0-based offsets into text(), the same numbers as the selection
// start. A QObject so that the checker notices a note closed during a check.
class SpellNote : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Text: the plain text, one character per position (line breaks as "\n").
    virtual QString text() const = 0;
    // SelStart, SelLength.
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    // Sets the selection; start and length are held within the text.
    virtual void select(int start, int length) = 0;
    // SelText read: the selected text.
    virtual QString selectedText() const = 0;
    // SelText write: the selection becomes the text; afterwards the caret stands just after
    // the inserted text with nothing selected.
    virtual void replaceSelection(const QString& text) = 0;
};

// The editor's side: its active note, its spell panel's controls, its message box.
class SpellHost {
public:
    virtual ~SpellHost() = default;

    // The active note window's rtbPAGEBOX; null when no note is open.
    virtual SpellNote* activeNote() = 0;
    // The program-wide SpellRequested flag (set by the Check Spelling button).
    virtual bool spellRequested() const = 0;
    // MessageShow (number, detail, fnte_IDX): message 1 (check completed), 7 (the added
    // words not saved; the detail says where and why) and kInformationDictionaryMissing.
    virtual void messageShow(int number, const QString& detail) = 0;

    // rtbUNKNOWN: the excerpt, all of it in the window-text colour (&H80000008) and the
    // characters from redStart (redLength of them) in red (255), the selection collapsed
    // at redStart; redStart -1 colours nothing red.
    virtual void unknownShow(const QString& excerpt, int redStart, int redLength) = 0;
    // Empties rtbUNKNOWN's text (its Tag stays).
    virtual void unknownClear() = 0;
    // rtbUNKNOWN's Tag: the unknown word shown last.
    virtual QString unknownTag() const = 0;
    virtual void setUnknownTag(const QString& word) = 0;

    // lstSUGGESTIONS.
    virtual void suggestionsClear() = 0;
    virtual void suggestionsAdd(const QString& item) = 0;
    virtual int suggestionsCount() const = 0;
    virtual QString suggestionsItem(int index) const = 0;
    // Selects an item; runs the editor's lstSUGGESTIONS_Click as a user's click does (it
    // copies the item into txtSUGG and enables Replace and Ignore when it is not empty).
    virtual void suggestionsSelect(int index) = 0;
    // The list's current text: the selected item, or empty.
    virtual QString suggestionsText() const = 0;
    virtual void suggestionsSetEnabled(bool enabled) = 0;
    virtual void suggestionsSetVisible(bool visible) = 0;

    // txtSUGG: the replacement text, which the user may edit.
    virtual QString replacementText() const = 0;
    virtual void setReplacementText(const QString& text) = 0;

    // btnINCLUDE (" &Add to dictionary"), btnCHANGE ("&Replace"), btnIGNORE (" Ig&nore").
    virtual void setIncludeEnabled(bool enabled) = 0;
    virtual void setChangeEnabled(bool enabled) = 0;
    virtual void setIgnoreEnabled(bool enabled) = 0;
};

}  // namespace tess
