// The notes editor as the spell checker's host: the current note's box and the spell
// panel's controls, found by name (a control the frame lacks is skipped).

#include "core/mlib_MSG.h"
#include "forms/RichTextBox.h"
#include "platform/SystemColors.h"
#include "printing/SpellEngine.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

using namespace tess;

namespace {

// None while the frame is unloaded: a note closed by the frame's unload tells the
// checker after the frame's controls are gone, and must not load them again.
template <class T> T* panelControl(const fnte_IDX* frame, const char* name)
{
    if (!frame->isLoaded())
        return nullptr;
    return const_cast<fnte_IDX*>(frame)->findControl<T>(QString::fromLatin1(name));
}

void enable(fnte_IDX* frame, const char* name, bool on)
{
    if (Control* c = panelControl<Control>(frame, name))
        c->setEnabled(on);
}

}  // namespace

SpellNote* fnte_IDX::activeNote()
{
    fnte_DOC* note = currentNote();
    return note ? note->spellBox() : nullptr;
}

bool fnte_IDX::spellRequested() const { return SpellRequested; }

void fnte_IDX::messageShow(int number, const QString& detail) { MessageShow(number, detail, this); }

// The excerpt goes in as three runs of coloured text through one cursor: replacing the
// box's whole content with plain text and colouring it afterwards would lay the box out
// again for each step.
void fnte_IDX::unknownShow(const QString& excerpt, int redStart, int redLength)
{
    auto* box = panelControl<RichTextBox>(this, "rtbUNKNOWN");
    if (!box)
        return;
    QTextCharFormat plain;
    plain.setForeground(SystemColors::toQColor(qint32(0x80000008)));
    QTextCharFormat red;
    red.setForeground(SystemColors::toQColor(255));
    const int size = int(excerpt.size());
    const int from = redStart < 0 ? size : std::min(redStart, size);
    const int to = redStart < 0 ? size : std::min(from + std::max(0, redLength), size);

    QTextDocument* document = box->document();
    // The box holds one short paragraph: its shaped text is kept from the layout for
    // placing the caret, instead of being shaped again.
    document->firstBlock().layout()->setCacheEnabled(true);
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);   // the box's history starts afresh, as with new text
    QTextCursor c(document);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.setBlockCharFormat(plain);
    c.insertText(excerpt.first(from), plain);
    c.insertText(excerpt.sliced(from, to - from), red);
    c.insertText(excerpt.sliced(to), plain);
    c.endEditBlock();
    document->setUndoRedoEnabled(undo);
    // The caret stands before the red word; with none, the whole excerpt stays selected.
    if (redStart < 0)
        c.select(QTextCursor::Document);
    else
        c.setPosition(from);
    box->editor()->setTextCursor(c);
}

void fnte_IDX::unknownClear()
{
    if (auto* box = panelControl<RichTextBox>(this, "rtbUNKNOWN"))
        box->setText(QString());
}

QString fnte_IDX::unknownTag() const
{
    auto* box = panelControl<Control>(this, "rtbUNKNOWN");
    return box ? box->Tag() : QString();
}

void fnte_IDX::setUnknownTag(const QString& word)
{
    if (auto* box = panelControl<Control>(this, "rtbUNKNOWN"))
        box->setTag(word);
}

void fnte_IDX::suggestionsClear()
{
    if (auto* list = panelControl<ListBox>(this, "lstSUGGESTIONS"))
        list->Clear();
}

void fnte_IDX::suggestionsAdd(const QString& item)
{
    if (auto* list = panelControl<ListBox>(this, "lstSUGGESTIONS"))
        list->AddItem(item);
}

int fnte_IDX::suggestionsCount() const
{
    auto* list = panelControl<ListBox>(this, "lstSUGGESTIONS");
    return list ? list->ListCount() : 0;
}

QString fnte_IDX::suggestionsItem(int index) const
{
    auto* list = panelControl<ListBox>(this, "lstSUGGESTIONS");
    return list ? list->List(index) : QString();
}

void fnte_IDX::suggestionsSelect(int index)
{
    if (auto* list = panelControl<ListBox>(this, "lstSUGGESTIONS"))
        list->setListIndex(index);
}

QString fnte_IDX::suggestionsText() const
{
    auto* list = panelControl<ListBox>(this, "lstSUGGESTIONS");
    return list ? list->Text() : QString();
}

void fnte_IDX::suggestionsSetEnabled(bool enabled) { enable(this, "lstSUGGESTIONS", enabled); }

// The checker hides the list while it refills it and shows it again before its step
// ends, so the user never sees it hidden: holding back its painting does the same without
// laying out every entry again when it shows.
void fnte_IDX::suggestionsSetVisible(bool visible)
{
    if (Control* list = panelControl<Control>(this, "lstSUGGESTIONS")) {
        list->setUpdatesEnabled(visible);
        if (visible)
            list->setVisible(true);
    }
}

QString fnte_IDX::replacementText() const
{
    auto* box = panelControl<TextBox>(this, "txtSUGG");
    return box ? box->Text() : QString();
}

void fnte_IDX::setReplacementText(const QString& text)
{
    if (auto* box = panelControl<TextBox>(this, "txtSUGG"))
        box->setText(text);
}

void fnte_IDX::setIncludeEnabled(bool enabled) { enable(this, "btnINCLUDE", enabled); }
void fnte_IDX::setChangeEnabled(bool enabled) { enable(this, "btnCHANGE", enabled); }
void fnte_IDX::setIgnoreEnabled(bool enabled) { enable(this, "btnIGNORE", enabled); }
