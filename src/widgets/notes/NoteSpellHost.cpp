// The notes editor as the spell checker's host: the current note's box and the spell
// panel's controls, found by name (a control the frame lacks is skipped).

#include "core/mlib_MSG.h"
#include "forms/RichTextBox.h"
#include "printing/SpellEngine.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QTextCursor>

using namespace tess;

namespace {

template <class T> T* panelControl(const fnte_IDX* frame, const char* name)
{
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

void fnte_IDX::messageShow(int number) { MessageShow(number, QString(), this); }

void fnte_IDX::unknownShow(const QString& excerpt, int redStart, int redLength)
{
    auto* box = panelControl<RichTextBox>(this, "rtbUNKNOWN");
    if (!box)
        return;
    box->setText(excerpt);
    box->select(0, int(excerpt.size()));
    box->setSelColor(qint32(0x80000008));
    if (redStart >= 0) {
        box->select(redStart, redLength);
        box->setSelColor(255);
        box->select(redStart, 0);
    }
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

void fnte_IDX::suggestionsSetVisible(bool visible)
{
    if (Control* list = panelControl<Control>(this, "lstSUGGESTIONS"))
        list->setVisible(visible);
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
