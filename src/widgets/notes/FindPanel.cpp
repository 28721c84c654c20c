/*
 * Builds the find panel's design rows and connects its find and replace combos, buttons and the
 * text-length box to handlers that search the frame's current note. Each handler looks its
 * controls up by name on the frame every time, so a control that is absent just makes that step do
 * nothing. Searches go through NoteSearchFind from the shared FindStart, which findNext and the
 * replace handlers move forward or set back to 0. Whether the find text is empty decides which
 * buttons and the replace box are enabled. Each search or replace pushes the texts onto the
 * combos' histories, which FindSettingsLoad and FindHistoriesSave read from and write to the
 * settings store.
 */
#include "widgets/notes/FindPanel.h"

#include "core/ComboHistory.h"
#include "core/ListFunctions.h"
#include "core/Numbers.h"
#include "core/SettingsStore.h"
#include "core/mlib_MSG.h"
#include "forms/Inputs.h"
#include "widgets/notes/NoteSearch.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QSignalBlocker>
#include <QTextEdit>

namespace tess {
namespace {

// Colour codes passed to the controls as they are: kButtonShadow draws the separator lines, and
// kButtonFace and kWindow are the replace box's background when it is disabled and enabled.
constexpr qint32 kButtonShadow = qint32(0x80000010);
constexpr qint32 kButtonFace = qint32(0x8000000F);
constexpr qint32 kWindow = qint32(0x80000005);
// Message number passed to MessageShow both when a search finds nothing and after Replace all.
constexpr int kMessageSearchDone = 2;

// History names under which ComboHistoryLoad and ComboHistorySave keep the two combos' lists.
const QString kFindHistory = QStringLiteral("fnte_IDX\\Find");
const QString kReplaceHistory = QStringLiteral("fnte_IDX\\Replace");

// Rebuilt from RegistryBaseKey on every call, so the section always follows that base key's
// current value.
QString detailsSection() { return RegistryBaseKey() + QStringLiteral("fnte_IDX\\Details"); }

}  // namespace

// Appends the panel's controls to the design table from top to bottom; the lambdas fix the
// container, the shared left edge and the sizes for each kind of control.
void FindPanelDesign(std::vector<ControlDesign>& c)
{
    const QString panel = QStringLiteral("pfrFIND");
    const auto label = [&](const char* name, const char* caption, double top, double width) {
        c.push_back({.kind = Kind::Label, .name = name, .container = panel, .left = 105, .top = top, .width = width,
                     .height = 225, .caption = caption, .backStyle = 0});
    };
    const auto button = [&](const char* name, const char* caption, double left, double top) {
        c.push_back({.kind = Kind::CommandButton, .name = name, .container = panel, .left = left, .top = top,
                     .width = 1275, .height = 330, .caption = caption});
    };
    // A horizontal separator at height y that spans the panel from x 105 to 3165.
    const auto line = [&](const char* name, double y) {
        c.push_back({.kind = Kind::Line, .name = name, .container = panel, .x1 = 105, .y1 = y, .x2 = 3165, .y2 = y,
                     .borderColor = kButtonShadow});
    };
    const auto check = [&](const char* name, const char* caption, double top) {
        c.push_back({.kind = Kind::CheckBox, .name = name, .container = panel, .left = 105, .top = top,
                     .width = 2910, .height = 405, .caption = caption});
    };
    label("lblFINDWHAT", "Fi&nd what:", 210, 855);
    // The find box is a combo whose list holds the find history; the replace box below works the
    // same way.
    c.push_back({.kind = Kind::ComboBox, .name = "cboFINDWHAT", .container = panel, .left = 105, .top = 525,
                 .width = 2955, .height = 315});
    button("btnFINDNEXT", " &Find next", 105, 945);
    line("lneFINDSEP01", 1785);
    label("lblREPLACEWITH", "R&eplace:", 2205, 645);
    c.push_back({.kind = Kind::ComboBox, .name = "cboREPLACEWITH", .container = panel, .left = 105, .top = 2520,
                 .width = 2955, .height = 315});
    button("btnREPLACE", " &Replace ", 105, 2940);
    button("btnREPLACEALL", " Replace &all ", 1470, 2940);
    line("lneFINDSEP02", 3780);
    check("chkWHOLEWORDS", "Search with &Whole words", 4200);
    check("chkMATCHCASE", "Search with same text ca&se", 4620);
}

// Click on a combo, which is picking a history entry, is treated like a text change so the
// enabling updates as well. The frame is the QObject parent, so the panel goes away with the
// frame.
FindPanel::FindPanel(fnte_IDX* frame) : QObject(frame), m_frame(frame)
{
    if (auto* find = m_frame->findControl<ComboBox>(QStringLiteral("cboFINDWHAT"))) {
        connect(find, &ComboBox::Change, this, &FindPanel::cboFINDWHAT_Change);
        connect(find, &Control::KeyPress, this, &FindPanel::cboFINDWHAT_KeyPress);
        connect(find, &Control::Click, this, &FindPanel::cboFINDWHAT_Change);
    }
    if (auto* replace = m_frame->findControl<ComboBox>(QStringLiteral("cboREPLACEWITH"))) {
        connect(replace, &ComboBox::Change, this, &FindPanel::cboREPLACEWITH_Change);
        connect(replace, &Control::Click, this, &FindPanel::cboREPLACEWITH_Change);
    }
    // Pairs each button name with its member handler so that all three connections share one
    // lookup-and-connect loop.
    const std::pair<const char*, void (FindPanel::*)()> buttons[] = {{"btnFINDNEXT", &FindPanel::btnFINDNEXT_Click},
                                                                     {"btnREPLACE", &FindPanel::btnREPLACE_Click},
                                                                     {"btnREPLACEALL", &FindPanel::btnREPLACEALL_Click}};
    for (const auto& [name, handler] : buttons)
        if (Control* button = m_frame->findControl(QString::fromLatin1(name)))
            connect(button, &Control::Click, this, handler);
    // txtMAXLEN is not among this panel's designed controls; it is looked up on the frame like the
    // others and skipped when absent.
    if (Control* length = m_frame->findControl(QStringLiteral("txtMAXLEN")))
        connect(length, &Control::KeyPress, this, &FindPanel::txtMAXLEN_KeyPress);
}

// Builds the flag bits for the search calls from the two check boxes; a box that is missing or
// whose value is not exactly 1 adds nothing. For example, with only Match case ticked the result
// is kSearchMatchCase.
int FindPanel::options() const
{
    int options = 0;
    if (auto* whole = m_frame->findControl<CheckBox>(QStringLiteral("chkWHOLEWORDS")); whole && whole->Value() == 1)
        options |= kSearchWholeWords;
    if (auto* match = m_frame->findControl<CheckBox>(QStringLiteral("chkMATCHCASE")); match && match->Value() == 1)
        options |= kSearchMatchCase;
    return options;
}

// Returns an empty string when the frame has no such combo, which callers treat the same as having
// no find text.
QString FindPanel::text(const char* combo) const
{
    auto* box = m_frame->findControl<ComboBox>(QString::fromLatin1(combo));
    return box ? box->Text() : QString();
}

void FindPanel::enable(const char* name, bool on)
{
    if (Control* c = m_frame->findControl(QString::fromLatin1(name)))
        c->setEnabled(on);
}

// Each option is stored as a string and only "1" ticks the box; a missing value counts as "0". The
// combo lists are filled from history and their edit texts cleared. cboFINDWHAT_Change runs last
// so that the buttons start disabled for the empty find text.
void FindPanel::FindSettingsLoad()
{
    const std::pair<const char*, const char*> options[] = {{"chkMATCHCASE", "Find Match Case"},
                                                           {"chkWHOLEWORDS", "Find Whole Word"}};
    for (const auto& [name, value] : options)
        if (auto* box = m_frame->findControl<CheckBox>(QString::fromLatin1(name)))
            box->setValue(RegistryValueGet(Hive::CurrentUser, detailsSection(), QString::fromLatin1(value),
                                           QStringLiteral("0")) == QLatin1String("1") ? 1 : 0);
    auto* find = m_frame->findControl<ComboBox>(QStringLiteral("cboFINDWHAT"));
    auto* replace = m_frame->findControl<ComboBox>(QStringLiteral("cboREPLACEWITH"));
    ComboHistoryLoad(find, kFindHistory);
    ComboHistoryLoad(replace, kReplaceHistory);
    for (ComboBox* combo : {find, replace})
        if (combo)
            combo->setText(QString());
    cboFINDWHAT_Change();
}

// Writes both lists back under the same history names that FindSettingsLoad reads.
void FindPanel::FindHistoriesSave()
{
    ComboHistorySave(m_frame->findControl<ComboBox>(QStringLiteral("cboFINDWHAT")), kFindHistory);
    ComboHistorySave(m_frame->findControl<ComboBox>(QStringLiteral("cboREPLACEWITH")), kReplaceHistory);
}

// An empty find text disables all three buttons and the replace box, and switches its background
// to kButtonFace; any text enables them and restores kWindow.
void FindPanel::cboFINDWHAT_Change()
{
    const bool on = !text("cboFINDWHAT").isEmpty();
    for (const char* name : {"btnFINDNEXT", "btnREPLACE", "btnREPLACEALL", "cboREPLACEWITH"})
        enable(name, on);
    if (Control* replace = m_frame->findControl(QStringLiteral("cboREPLACEWITH")))
        replace->setBackColor(on ? kWindow : kButtonFace);
}

// The comparison is exact, so a replacement that differs from the find text only in letter case
// still enables both replace buttons.
void FindPanel::cboREPLACEWITH_Change()
{
    const QString find = text("cboFINDWHAT");
    const bool on = !find.isEmpty() && text("cboREPLACEWITH") != find;
    enable("btnREPLACE", on);
    enable("btnREPLACEALL", on);
}

// Focus moves to the note's editor only on a hit; after a miss the keys stay in the panel with the
// message shown.
void FindPanel::btnFINDNEXT_Click()
{
    if (fnte_DOC* note = findNext())
        note->rtbPAGEBOX()->editor()->setFocus();
}

// Enter in the find text finds the next hit and leaves the keys there, so the next Enter
// finds on (the note would take it as a line break in place of the hit).
void FindPanel::cboFINDWHAT_KeyPress(int& key)
{
    // 13 is the Enter key; any other key goes on to the combo unchanged.
    if (key != 13)
        return;
    findNext();
    key = 0;
}

// Searches the current note's whole text from FindStart using the check-box options. A hit selects
// it and moves FindStart just past it: finding "ab" at 10 sets FindStart to 12. A miss sets
// FindStart back to 0 so the next search starts from the top, disables Replace and shows the
// search-done message.
fnte_DOC* FindPanel::findNext()
{
    const QString what = text("cboFINDWHAT");
    if (what.isEmpty())
        return nullptr;
    fnte_DOC* found = nullptr;
    if (fnte_DOC* note = m_frame->currentNote()) {
        RichTextBox* box = note->rtbPAGEBOX();
        const int at = NoteSearchFind(box->Text(), what, FindStart, options());
        if (at >= 0) {
            FindStart = at + int(what.size());
            box->select(at, int(what.size()));
            enable("btnREPLACE", true);
            found = note;
        } else {
            FindStart = 0;
            enable("btnREPLACE", false);
            MessageShow(kMessageSearchDone, what, m_frame);
        }
    }
    // Runs whether or not anything was found, and even with no note open, so every searched text
    // reaches the top of the history.
    ComboItemAddTop(m_frame->findControl<ComboBox>(QStringLiteral("cboFINDWHAT")), what);
    FindTextLast = what;
    return found;
}

// Replaces the selection when it already equals the find text under the Match case setting.
// Otherwise it runs Find next first and replaces what that selected. Afterwards FindStart sits
// just past the new text: replacing at 4 with "xyz" sets it to 7.
void FindPanel::btnREPLACE_Click()
{
    const QString what = text("cboFINDWHAT");
    if (what.isEmpty())
        return;
    const QString with = text("cboREPLACEWITH");
    const Qt::CaseSensitivity cs = (options() & kSearchMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (fnte_DOC* note = m_frame->currentNote()) {
        RichTextBox* box = note->rtbPAGEBOX();
        bool hit = box->SelText().compare(what, cs) == 0;
        if (!hit) {
            btnFINDNEXT_Click();
            hit = box->SelText().compare(what, cs) == 0;
        }
        if (hit) {
            // The next search starts after the new text, not inside it.
            const int at = box->SelStart();
            box->setSelText(with);
            FindStart = at + int(with.size());
        }
    }
    // Both texts are added to their lists when new and then moved to the top, even when nothing
    // was replaced.
    for (const char* combo : {"cboFINDWHAT", "cboREPLACEWITH"}) {
        historyAppend(combo);
        historyTop(combo);
    }
}

// NoteReplaceHits collects every hit from FindStart onward under the current options, and
// NoteReplaceAt rewrites them in one pass using the find text's length. The caret returns to where
// it was before, as an empty selection. FindStart is then set to 0, so a later Find next starts
// from the top.
void FindPanel::btnREPLACEALL_Click()
{
    const QString what = text("cboFINDWHAT");
    if (what.isEmpty())
        return;
    const QString with = text("cboREPLACEWITH");
    historyAppend("cboFINDWHAT");
    historyAppend("cboREPLACEWITH");
    qsizetype count = 0;
    if (fnte_DOC* note = m_frame->currentNote()) {
        RichTextBox* box = note->rtbPAGEBOX();
        const int caret = box->SelStart();
        const QList<int> hits = NoteReplaceHits(box->Text(), what, with, FindStart, options());
        count = hits.size();
        {
            // One edit and one caret placement: the note's status follows once, below.
            const QSignalBlocker quiet(box->editor());
            NoteReplaceAt(box->document(), hits, int(what.size()), with);
            box->select(caret, 0);
        }
        // Called by hand because the blocker kept the editor's own selection signals from reaching
        // the note during the edit.
        note->rtbPAGEBOX_SelChange();
    }
    FindStart = 0;
    enable("btnREPLACE", false);
    if (count == 0)
        MessageShow(kMessageSearchDone, what, m_frame);
    // The text is the find text, the joining words and the replacement, for example "cat have been
    // replaced with dog".
    MessageShow(kMessageSearchDone, what + QStringLiteral(" have been replaced with ") + with, m_frame);
    historyTop("cboFINDWHAT");
    historyTop("cboREPLACEWITH");
}

// Only adds the text; moving it to the front of the list is historyTop's job. A missing combo is
// skipped.
void FindPanel::historyAppend(const char* combo)
{
    auto* box = m_frame->findControl<ComboBox>(QString::fromLatin1(combo));
    if (box && ComboItemFindExact(box, box->Text()) < 0)
        box->AddItem(box->Text());
}

// Puts the combo's current edit text at the top of its list through ComboItemAddTop; a missing
// combo is skipped.
void FindPanel::historyTop(const char* combo)
{
    auto* box = m_frame->findControl<ComboBox>(QString::fromLatin1(combo));
    if (box)
        ComboItemAddTop(box, box->Text());
}

// Enter sets the current note's length limit from the box's leading number; no number,
// 0 or less removes the limit.
void FindPanel::txtMAXLEN_KeyPress(int& key)
{
    if (key != 13)
        return;
    auto* length = m_frame->findControl<TextBox>(QStringLiteral("txtMAXLEN"));
    fnte_DOC* note = m_frame->currentNote();
    if (!length || !note)
        return;
    // For example, "250 chars" reads as 250 and becomes the limit. When LongFromDouble yields no
    // value, 0 is used, which is the same as no limit.
    const double n = NumberLeadingRead(length->Text());
    note->rtbPAGEBOX()->setMaxLength(n > 0 ? LongFromDouble(n).value_or(0) : 0);
}

}  // namespace tess
