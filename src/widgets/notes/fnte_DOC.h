#pragma once

#include "forms/Form.h"
#include "forms/RichTextBox.h"
#include "printing/SpellHost.h"
#include "widgets/notes/NoteCounts.h"

#include <QPointer>

class fnte_IDX;

namespace tess {

// Raised while code fills controls from a note, so that the change events this causes
// neither mark the note changed nor apply the filled values back to the note.
inline bool EditorUpdating = false;

// A note's rich-text box as the spell checker reads and sets it. The plain text is read
// from the document once per change of its content, not once per step of a check.
class NoteSpellBox : public SpellNote {
    Q_OBJECT
public:
    explicit NoteSpellBox(RichTextBox* box);
    QString text() const override;
    int selectionStart() const override { return m_box->SelStart(); }
    int selectionLength() const override { return m_box->SelLength(); }
    void select(int start, int length) override { m_box->select(start, length); }
    QString selectedText() const override { return m_box->SelText(); }
    void replaceSelection(const QString& text) override { m_box->setSelText(text); }

private:
    RichTextBox* m_box;
    mutable QString m_text;
    mutable bool m_stale = true;
};

}  // namespace tess

// The window of one open note: a child window of the notes editor's frame holding one
// rich-text box, rtbPAGEBOX. Notes are made by the frame, one object per note, and are
// not reached by name: the frame calls their members on its current note by name.
//
// The changed mark is the document's own modified state, so undoing back to the saved
// text leaves the note unchanged. The status line (lblCHARS, lblLINESTAT on the frame)
// is refreshed on every change of selection or text; the word and line counts are kept
// per paragraph, so a keystroke in a long note costs little more than in a short one.
class fnte_DOC : public tess::Form {
    Q_OBJECT
public:
    explicit fnte_DOC(fnte_IDX* frame);

    // The changed mark.
    Q_INVOKABLE bool DocumentEdited() const;
    Q_INVOKABLE void setDocumentEdited(bool edited);
    // "RTF" or "TXT".
    Q_INVOKABLE QString DocumentType() const { return m_type; }
    Q_INVOKABLE void setDocumentType(const QString& type) { m_type = type; }
    Q_INVOKABLE QString DocuType() const { return m_type; }
    // The page number: the number in the note's placeholder name and tab key.
    Q_INVOKABLE int TagNo() const { return m_tagNo; }
    void setTagNo(int n) { m_tagNo = n; }
    // The note's file path, or its placeholder name while it has no file.
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    // Whether the note was opened from or saved to a file (its Tag is then that path).
    bool HasFile() const { return m_hasFile; }
    void setHasFile(bool on) { m_hasFile = on; }
    // The plain-text note's file ended its lines in CR LF (kept when it is saved).
    bool LinesCrLf() const { return m_crlf; }
    void setLinesCrLf(bool on) { m_crlf = on; }
    int FindAgainStart = 0;

    // Unloads the note for its frame's document layer. Any other unload (a list of
    // windows closing at the program's end) is refused, so a note is never closed past
    // its question; only an end of the program from outside takes it down unasked. Asked
    // while its frame closes (the frame has asked about it), the note agrees.
    void UnloadByFrame();

    tess::RichTextBox* rtbPAGEBOX() { return control<tess::RichTextBox>(QStringLiteral("rtbPAGEBOX")); }
    tess::SpellNote* spellBox() const { return m_spellBox; }
    const tess::NoteTextStats* stats() const { return m_stats; }

    // Brings the frame in step with this note: the formatting launchers for a rich-text
    // note (a plain-text note hides them and the formatting panels), its tab and title,
    // the status line and the note's back colour.
    Q_INVOKABLE void Form_Activate() override;
    Q_INVOKABLE void rtbPAGEBOX_SelChange();
    Q_INVOKABLE void TextCopy();
    Q_INVOKABLE void TextCut();
    Q_INVOKABLE void TextDelete();
    Q_INVOKABLE void TextPaste();
    // Pastes the clipboard's text alone: formats and pictures are dropped, the clipboard
    // stays as it was.
    Q_INVOKABLE void TextPastePlain();
    // The whole text selected, from its start.
    Q_INVOKABLE void TextSelectAll();
    // Shows in bold the caption of the heading-style button that matches the selection.
    Q_INVOKABLE void TextStyleCheck();

    // Formatting of the selection (NoteFormatting.cpp). The read-backs (...Get) show the
    // selection's format in the frame's panels without applying it again.
    // Resets the character format of the frame's current note's selection to the notes
    // settings' font, size and colour, plain, unbulleted and without script.
    Q_INVOKABLE void FormatRemove();
    Q_INVOKABLE void PageAlignGet();
    // 1 left, 2 right, 3 centre, 4 justify.
    Q_INVOKABLE void PageAlignSet(int alignment);
    // Bullets on or off as chkBULLETS shows.
    Q_INVOKABLE void PageBullets();
    Q_INVOKABLE void PageIndentDecr();
    Q_INVOKABLE void PageIndentIncr();
    Q_INVOKABLE void PageLineSpacingGet();
    // Rule 0 single, 2 double, 5 multiple; spacing in lines, before and after in units of
    // 50 twips. Texts that are no numbers make the call by name fail.
    Q_INVOKABLE void PageLineSpacingSet(int rule, double spacing, double before, double after);
    // 0 superscript (27 twips up), 1 none, 2 subscript (27 twips down).
    Q_INVOKABLE void TextFontScriptSet(int script);
    void TextFontScriptGet();
    // Flip the frame's check box (a greyed one becomes ticked) and apply it.
    void TextBoldToggle();
    void TextItalicToggle();
    void TextUnderlineToggle();

    // Keyboard commands (EditorKeys.cpp). The text box asks the key table about every key
    // before it acts on it and before any shortcut of the windows around it.
    void EditorKeysHandle(int& keyCode, int shift);
    // F3: FindTextLast again from FindAgainStart, without wrapping; message 2 at the end.
    void FindAgain();
    // Ctrl+F2: the tool panel after the open one, while the tray shows.
    void PanelToolCycle();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, int mode) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EditorKeyFilter(QObject* watched, QEvent* event);
    void TextInfoRefresh();
    // The box's font and the colour typing starts in, from the notes settings.
    void storedFontApply(tess::RichTextBox* box);

    fnte_IDX* m_frame;
    QString m_type;
    QString m_tag;
    int m_tagNo = 0;
    bool m_hasFile = false;
    bool m_crlf = false;
    bool m_frameUnloads = false;
    QPointer<tess::NoteSpellBox> m_spellBox;
    QPointer<tess::NoteTextStats> m_stats;
};
