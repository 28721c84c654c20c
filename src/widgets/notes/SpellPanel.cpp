// The spell panel of the notes editor: it starts a check of the current note on the
// program's spell checker and hands Replace, Ignore and Add to it; the checker fills the
// word box, the suggestions and the replacement box through the frame (NoteSpellHost.cpp).
// Below the buttons the settings area holds the dictionary choice and the three kinds of
// words to pass.

#include "widgets/notes/SpellPanel.h"

#include "core/Numbers.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "forms/BusyPointer.h"
#include "forms/Inputs.h"
#include "forms/RichTextBox.h"
#include "printing/SpellEngine.h"
#include "widgets/notes/fnte_IDX.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace tess {

// Ignore, Replace and Add start disabled until the checker offers a word. The dictionary options
// carry their dictionary file names as tags, which btnSETTINGSAPPLY_Click stores.
void SpellPanelDesign(std::vector<ControlDesign>& c)
{
    const QString p = QStringLiteral("pfrSPELL");
    const FontDesign tahoma{"Tahoma", 8.25};
    c.push_back({.kind = Kind::CommandButton, .name = "btnSPELLRCHK", .container = p, .left = 105, .top = 210,
                 .width = 2955, .height = 330, .caption = "&Check Spelling", .font = tahoma});
    c.push_back({.kind = Kind::Label, .name = "lblTITLE", .container = p, .left = 105, .top = 630, .width = 2955,
                 .height = 225, .caption = "Unknown word:", .font = tahoma, .backStyle = 0});
    c.push_back({.kind = Kind::Custom, .name = "rtbUNKNOWN", .container = p, .left = 105, .top = 945, .width = 2955,
                 .height = 855, .font = tahoma, .create = RichTextBox::create});
    c.push_back({.kind = Kind::CommandButton, .name = "btnINCLUDE", .container = p, .left = 105, .top = 1890,
                 .width = 2220, .height = 330, .caption = " &Add to dictionary", .font = tahoma, .enabled = false});
    c.push_back({.kind = Kind::Label, .name = "lblSUGGESTIONS", .container = p, .left = 105, .top = 2520,
                 .width = 2955, .height = 225, .caption = "&Suggestions:", .font = tahoma, .backStyle = 0});
    c.push_back({.kind = Kind::TextBox, .name = "txtSUGG", .container = p, .left = 105, .top = 2835, .width = 2955,
                 .height = 435, .font = tahoma});
    c.push_back({.kind = Kind::ListBox, .name = "lstSUGGESTIONS", .container = p, .left = 105, .top = 3255,
                 .width = 2955, .height = 1695, .font = tahoma});
    c.push_back({.kind = Kind::CommandButton, .name = "btnIGNORE", .container = p, .left = 105, .top = 5145,
                 .width = 1170, .height = 330, .caption = " Ig&nore", .font = tahoma, .enabled = false});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCHANGE", .container = p, .left = 1365, .top = 5145,
                 .width = 1170, .height = 330, .caption = "&Replace", .font = tahoma, .enabled = false});
    // The settings area starts at 5670, just below kSpellPanelShort (5595), so btnSETT hides or
    // shows it only by changing the panel's height.
    c.push_back({.kind = Kind::CommandButton, .name = "btnSETT", .container = p, .left = 2625, .top = 5145,
                 .width = 435, .height = 330, .caption = ">", .font = tahoma});
    c.push_back({.kind = Kind::Line, .name = "lneSPELL01", .container = p, .x1 = 90, .y1 = 5670, .x2 = 4150,
                 .y2 = 5670, .borderColor = qint32(0x80000014)});
    c.push_back({.kind = Kind::Label, .name = "lablSETT", .container = p, .left = 180, .top = 5850, .width = 2805,
                 .height = 225, .caption = "Settings (restart):", .font = FontDesign{"Tahoma", 8.25, true}});
    // USA starts chosen; SpellSettingsLoad then marks whichever dictionary is stored.
    c.push_back({.kind = Kind::OptionButton, .name = "optDICTUSA", .container = p, .left = 270, .top = 6120,
                 .width = 2805, .height = 375, .caption = "English dictionary (US&A)", .font = tahoma,
                 .tag = "wordsus.dct", .value = 1});
    c.push_back({.kind = Kind::OptionButton, .name = "optDICTUK", .container = p, .left = 270, .top = 6480,
                 .width = 2805, .height = 375, .caption = "English Dictionary (U&K)", .font = tahoma,
                 .tag = "wordsuk.dct"});
    c.push_back({.kind = Kind::CheckBox, .name = "chkCUSTNOS", .container = p, .left = 270, .top = 6930, .width = 2805,
                 .height = 375, .caption = "Ignore &Numbers", .font = tahoma});
    c.push_back({.kind = Kind::CheckBox, .name = "chkCUSTCHARS", .container = p, .left = 270, .top = 7290,
                 .width = 2805, .height = 375, .caption = "Ignore &Special characters", .font = tahoma});
    c.push_back({.kind = Kind::CheckBox, .name = "chkCUSTUPCASE", .container = p, .left = 270, .top = 7650,
                 .width = 2805, .height = 375, .caption = "Ignore &Uppercase words", .font = tahoma});
    c.push_back({.kind = Kind::CommandButton, .name = "btnSETTINGSAPPLY", .container = p, .left = 270, .top = 8190,
                 .width = 1725, .height = 375, .caption = "&Update Settings", .font = tahoma});
}

int ArrowKeyListMove(TextBox* box, ListBox* list, int keyCode)
{
    // The busy pointer set here is reset at the single exit below, as no path returns early.
    BusyPointer::setBusy();
    if (list->Visible() && (keyCode == 38 || keyCode == 40)) {
        const int index = list->ListIndex();
        const int last = list->ListCount() - 1;
        // Key codes 38 and 40 are Up and Down. With no selection either key goes to 0, Up at 0
        // stays at 0, and Down at the last entry stays there.
        int next = index < 0 ? 0 : keyCode == 38 ? std::max(0, index - 1) : std::min(last, index + 1);
        // An empty list has last = -1, so nothing is selected but the key is still consumed.
        if (last >= 0)
            list->setListIndex(next);
        // Consumed, so an arrow key never reaches the type-ahead below.
        keyCode = 0;
    }
    const QString typed = box->Text();
    // Backspace (8) and Delete (46) return 0 and skip completion, otherwise the completion the
    // user just deleted would come straight back.
    if (keyCode == 8 || keyCode == 46) {
        keyCode = 0;
    } else if (keyCode != 0 && !typed.isEmpty()) {
        for (int i = 0; i < list->ListCount(); ++i) {
            const QString entry = list->List(i);
            if (entry.startsWith(typed)) {
                list->setListIndex(i);
                // setListIndex runs the list's click handler, which puts the whole entry in the
                // box, so the text is read again: typed "br" with entry "brown" selects "own",
                // from 2 for 3. Matching is case-sensitive.
                box->setSelection(int(typed.size()), int(box->Text().size() - typed.size()));
                break;
            }
        }
    }
    BusyPointer::setDefault();
    return keyCode;
}

}  // namespace tess

using namespace tess;

namespace {

// All spell settings are kept for the current user under fnte_IDX\Details below the program's base
// key.
QString details() { return RegistryBaseKey() + QStringLiteral("fnte_IDX\\Details"); }

// The three kinds of words to pass: check box and stored value.
constexpr std::pair<const char*, const char*> kPassSettings[] = {{"chkCUSTNOS", "Spell Number Check"},
                                                                 {"chkCUSTUPCASE", "Spell Capitals Check"},
                                                                 {"chkCUSTCHARS", "Spell Characters Check"}};

// Runs one of the checker's steps; without a checker the panel stays as it is.
void checker(void (cls_SPL::*step)())
{
    if (SpellEngine)
        (SpellEngine.data()->*step)();
}

}  // namespace

void fnte_IDX::SpellPanelConnect()
{
    on("btnSPELLRCHK", &CommandButton::Click, &fnte_IDX::btnSPELLRCHK_Click);
    on("btnCHANGE", &CommandButton::Click, &fnte_IDX::btnCHANGE_Click);
    on("btnIGNORE", &CommandButton::Click, &fnte_IDX::btnIGNORE_Click);
    on("btnINCLUDE", &CommandButton::Click, &fnte_IDX::btnINCLUDE_Click);
    on("btnSETT", &CommandButton::Click, &fnte_IDX::btnSETT_Click);
    on("btnSETTINGSAPPLY", &CommandButton::Click, &fnte_IDX::btnSETTINGSAPPLY_Click);
    on("lstSUGGESTIONS", &ListBox::Click, &fnte_IDX::lstSUGGESTIONS_Click);
    on("lstSUGGESTIONS", &ListBox::DblClick, &fnte_IDX::lstSUGGESTIONS_DblClick);
    on("lstSUGGESTIONS", &ListBox::Scroll, &fnte_IDX::lstSUGGESTIONS_Scroll);
    // Clicking the unknown word puts the word itself, the frame's unknown tag, into the
    // replacement box.
    on("rtbUNKNOWN", &Control::Click, &fnte_IDX::rtbUNKNOWN_Click);
    // Every suggestion is one line in the list's font: the list measures one entry for
    // all, not each of them again after every refill (an entry wider than the list is cut).
    if (auto* list = findControl<ListBox>(QStringLiteral("lstSUGGESTIONS")))
        if (auto* view = list->findChild<QListWidget*>())
            view->setUniformItemSizes(true);
    // The replacement box reacts after a key has acted on it, on the key's release.
    if (auto* box = findControl<TextBox>(QStringLiteral("txtSUGG")))
        if (auto* line = box->findChild<QLineEdit*>())
            line->installEventFilter(this);
}

// Returns false on every path, so the filter only watches and each key still reaches the box.
bool fnte_IDX::spellPanelKeyUp(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyRelease)
        return false;
    auto* box = findControl<TextBox>(QStringLiteral("txtSUGG"));
    // Only the replacement box's inner line edit is handled; any other watched object passes
    // through untouched.
    if (!box || watched != box->findChild<QLineEdit*>())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A held key sends repeated releases marked auto-repeat; skipping them makes a held arrow move
    // the list once, on the final release.
    if (!key->isAutoRepeat())
        txtSUGG_KeyUp(keyCode(key));
    return false;
}

// The checker fills the list through the frame; afterwards the list's current text goes into the
// box and the tooltip.
void fnte_IDX::btnSPELLRCHK_Click()
{
    SpellRequested = true;
    checker(&cls_SPL::SpellChecker);
    SpellFirstSuggestion();
}

void fnte_IDX::btnCHANGE_Click() { checker(&cls_SPL::WordChng); }
void fnte_IDX::btnIGNORE_Click() { checker(&cls_SPL::WordIgnore); }
void fnte_IDX::btnINCLUDE_Click() { checker(&cls_SPL::WordAdd); }
// A double-click replaces as the Replace button does.
void fnte_IDX::lstSUGGESTIONS_DblClick() { btnCHANGE_Click(); }

void fnte_IDX::SpellFirstSuggestion()
{
    auto* list = findControl<ListBox>(QStringLiteral("lstSUGGESTIONS"));
    auto* box = findControl<TextBox>(QStringLiteral("txtSUGG"));
    if (!list || !box)
        return;
    const QString entry = list->Text();
    // The tooltip shows the whole entry, since an entry wider than the list is cut off in it.
    list->setToolTip(entry);
    box->setText(entry);
}

void fnte_IDX::lstSUGGESTIONS_Click()
{
    auto* list = findControl<ListBox>(QStringLiteral("lstSUGGESTIONS"));
    if (!list)
        return;
    const QString entry = list->Text();
    if (auto* box = findControl<TextBox>(QStringLiteral("txtSUGG")))
        box->setText(entry);
    // An empty entry, when nothing is selected, disables Replace and Ignore; a chosen suggestion
    // enables both.
    setChangeEnabled(!entry.isEmpty());
    setIgnoreEnabled(!entry.isEmpty());
}

// Scrolling the suggestions puts the selected one back into the replacement box; Replace
// and Ignore stay as they are.
void fnte_IDX::lstSUGGESTIONS_Scroll()
{
    auto* list = findControl<ListBox>(QStringLiteral("lstSUGGESTIONS"));
    auto* box = findControl<TextBox>(QStringLiteral("txtSUGG"));
    if (list && box)
        box->setText(list->Text());
}

void fnte_IDX::rtbUNKNOWN_Click()
{
    if (auto* box = findControl<TextBox>(QStringLiteral("txtSUGG")))
        box->setText(unknownTag());
}

void fnte_IDX::txtSUGG_KeyUp(int keyCode)
{
    auto* box = findControl<TextBox>(QStringLiteral("txtSUGG"));
    auto* list = findControl<ListBox>(QStringLiteral("lstSUGGESTIONS"));
    // The returned code is not used: by the release the key has already acted on the box.
    if (box && list)
        ArrowKeyListMove(box, list, keyCode);
}

void fnte_IDX::btnSETT_Click()
{
    // Any height other than the tall one becomes tall, so the first click opens the settings
    // whatever height the panel had.
    if (Control* panel = findControl(QStringLiteral("pfrSPELL")))
        panel->setHeight(panel->Height() == kSpellPanelTall ? kSpellPanelShort : kSpellPanelTall);
    // The tray is laid out again for the panel's new height.
    pfrPANELTRAY_Resize();
}

void fnte_IDX::btnSETTINGSAPPLY_Click()
{
    auto* uk = findControl<OptionButton>(QStringLiteral("optDICTUK"));
    auto* usa = findControl<OptionButton>(QStringLiteral("optDICTUSA"));
    // The UK option's tag is stored when it is chosen, otherwise the USA tag. Nothing here reloads
    // the checker; the label says the settings apply on restart.
    if (uk && usa)
        RegistryValueSet(Hive::CurrentUser, details(), QStringLiteral("Spell Checker Language Version"),
                         uk->Value() ? uk->Tag() : usa->Tag());
    // Each box's value is stored as its number.
    for (const auto& [name, value] : kPassSettings)
        if (auto* check = findControl<CheckBox>(QString::fromLatin1(name)))
            RegistryValueSet(Hive::CurrentUser, details(), QString::fromLatin1(value), QString::number(check->Value()));
}

void fnte_IDX::SpellSettingsLoad()
{
    // Any stored value other than the UK file, a missing one included (read as the USA file),
    // chooses the USA dictionary.
    const bool uk = RegistryValueGet(Hive::CurrentUser, details(), QStringLiteral("Spell Checker Language Version"),
                                     QStringLiteral("wordsus.dct"))
                    == QLatin1String("wordsuk.dct");
    if (auto* option = findControl<OptionButton>(QString::fromLatin1(uk ? "optDICTUK" : "optDICTUSA")))
        option->setValue(true);
    for (const auto& [name, value] : kPassSettings) {
        // A missing value reads as 1. Text that is no number, or a number outside 0 to 2, leaves
        // the box as designed.
        const std::optional<qint32> stored =
            LongRead(RegistryValueGet(Hive::CurrentUser, details(), QString::fromLatin1(value), QStringLiteral("1")));
        if (auto* check = findControl<CheckBox>(QString::fromLatin1(name)); check && stored && *stored >= 0 && *stored <= 2)
            check->setValue(*stored);
    }
}
