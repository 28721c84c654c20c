// The notes editor's keyboard commands: the table, the mapping of Qt's key events to its
// codes, and the note window's side (its text box asks the table before it acts on a
// key, and before any shortcut of the windows around it).

#include "widgets/notes/EditorKeys.h"

#include "core/mlib_MSG.h"
#include "forms/Control.h"
#include "forms/Inputs.h"
#include "forms/RichTextBox.h"
#include "widgets/notes/FindPanel.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <array>

namespace tess {

namespace {

using A = EditorAction;
constexpr bool Y = true, N = false;

constexpr EditorKeyRow kRows[] = {
    // No modifier.
    {0, 113, A::Tool, 4, N, N},        // F2: fonts
    {0, 114, A::FindAgain, 0, N, N},   // F3
    {0, 115, A::Tool, 5, N, N},        // F4: paragraph
    {0, 116, A::Redraw, 0, N, N},      // F5
    {0, 117, A::Tool, 3, N, N},        // F6: insert picture
    {0, 118, A::Tool, 1, N, N},        // F7: spelling
    {0, 119, A::PanelFocus, 0, Y, N},  // F8: to the tool panel shown
    {0, 120, A::Tool, 4, N, N},        // F9: fonts
    {0, 122, A::Tool, 6, Y, N},        // F11: no such panel; the tray's scroll rule runs again
    {0, 123, A::SaveAsNew, 0, N, N},   // F12
    {0, kAnyOtherKey, A::None, 0, N, N},
    // Shift.
    {1, 119, A::PanelFocus, 0, Y, N},  // F8
    {1, 121, A::None, 0, Y, Y},        // F10
    {1, kAnyOtherKey, A::None, 0, N, Y},
    // Ctrl.
    {2, 113, A::PanelCycle, 0, N, Y},  // F2
    {2, 49, A::Spacing, 0, N, Y},      // 1: single
    {2, 50, A::Spacing, 1, N, Y},      // 2: double
    {2, 51, A::Spacing, 2, N, Y},      // 3: 1.15
    {2, 52, A::Spacing, 3, N, Y},      // 4: 1.25
    {2, 53, A::Spacing, 4, N, Y},      // 5: one and a half
    {2, 'A', A::SelectAll, 0, N, Y},
    {2, 'B', A::Bold, 0, N, Y},
    {2, 'E', A::Align, 2, N, Y},       // centre
    {2, 'F', A::FindPanel, 0, Y, N},
    {2, 'G', A::FindPanel, 0, Y, N},
    {2, 'H', A::FindPanel, 0, Y, N},
    {2, 'I', A::Italic, 0, N, Y},
    {2, 'J', A::Align, 3, N, Y},       // justify
    {2, 'L', A::Align, 0, N, Y},       // left
    {2, 'M', A::IndentIncr, 0, N, Y},
    {2, 'N', A::New, 0, N, N},
    {2, 'O', A::Open, 0, Y, N},
    {2, 'P', A::Print, 0, N, Y},
    {2, 'R', A::Align, 1, N, Y},       // right
    {2, 'S', A::Save, 0, N, Y},
    {2, 'T', A::IndentIncr, 0, N, Y},
    {2, 'U', A::Underline, 0, N, Y},
    {2, 'W', A::Close, 0, Y, N},
    {2, 'Z', A::None, 0, N, N},        // the text box undoes
    {2, 32, A::FormatRemove, 0, Y, Y}, // Space
    {2, 9, A::NoteStep, 0, Y, N},      // Tab: the next note
    {2, 117, A::NoteStep, 0, Y, N},    // F6: the next note
    {2, 187, A::Script, 0, N, Y},      // =: superscript
    {2, 43, A::Bullets, 0, N, Y},      // Enter
    {2, kAnyOtherKey, A::None, 0, N, Y},
    // Ctrl+Shift.
    {3, 9, A::NoteStep, 1, Y, N},      // Tab: the note before
    {3, 'K', A::Tool, 3, Y, Y},
    {3, 'M', A::IndentDecr, 0, Y, Y},
    {3, 'N', A::New, 1, N, N},
    {3, 'T', A::IndentDecr, 0, Y, Y},
    {3, 187, A::Script, 2, Y, Y},      // =: subscript
    {3, kAnyOtherKey, A::None, 0, Y, Y},
    // Alt.
    {4, 32, A::WindowsList, 0, Y, Y},
    {4, 189, A::WindowsList, 0, Y, Y}, // -: the window list where the window manager takes Alt+Space
    {4, kAnyOtherKey, A::None, 0, Y, Y},
    // Shift+Alt.
    {5, kAnyOtherKey, A::None, 0, Y, Y},
    // Ctrl+Alt.
    {6, 49, A::Style, 0, Y, Y},
    {6, 50, A::Style, 1, Y, Y},
    {6, 51, A::Style, 2, Y, Y},
    {6, 52, A::Style, 3, Y, Y},
    {6, 53, A::Style, 4, Y, Y},
    {6, 54, A::Style, 5, Y, Y},
    {6, 55, A::Style, 6, Y, Y},
    {6, 'V', A::PastePlain, 0, Y, Y},
    {6, kAnyOtherKey, A::None, 0, Y, Y},
    // Ctrl+Shift+Alt.
    {7, kAnyOtherKey, A::None, 0, N, N},
};

// Keys of the main block by what Qt calls them, with the codes their physical keys have.
struct KeyCode {
    int key;
    int code;
};
constexpr KeyCode kPunctuation[] = {
    {Qt::Key_Equal, 187},     {Qt::Key_Plus, 187},        {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},
    {Qt::Key_Comma, 188},     {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},      {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},    {Qt::Key_Greater, 190},     {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192},  {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
    // The digit keys with Shift.
    {Qt::Key_Exclam, '1'},    {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},   {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};
// The keypad's keys other than its digits.
constexpr KeyCode kKeypad[] = {{Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
                               {Qt::Key_Period, 110},   {Qt::Key_Slash, 111}};

int codeIn(std::span<const KeyCode> table, int key)
{
    const auto it = std::find_if(table.begin(), table.end(), [key](const KeyCode& k) { return k.key == key; });
    return it == table.end() ? 0 : it->code;
}

}  // namespace

std::span<const EditorKeyRow> EditorKeyTable() { return kRows; }

const EditorKeyRow& EditorKeyRowOf(int code, int state)
{
    const EditorKeyRow* anyOther = &kRows[std::size(kRows) - 1];
    for (const EditorKeyRow& row : kRows) {
        if (row.state != state)
            continue;
        if (row.code == code)
            return row;
        if (row.code == kAnyOtherKey)
            anyOther = &row;
    }
    return *anyOther;
}

EditorKey EditorKeyOf(const QKeyEvent* event)
{
    const int state = shiftCode(event->modifiers());
    const int key = event->key();
    int code = 0;
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            code = 96 + (key - Qt::Key_0);
        else if (key == Qt::Key_Enter)
            code = 13;
        else
            code = codeIn(kKeypad, key);
        if (!code)
            code = keyCode(event);
    } else {
        code = keyCode(event);
        if (!code)
            code = codeIn(kPunctuation, key);
    }
    if (code == 13 && state == 2)
        code = 43;
    return {code, state};
}

void EditorKeysHandle(int& keyCode, int shift, EditorKeyTarget& target)
{
    const EditorKeyRow& row = EditorKeyRowOf(keyCode, shift);
    if (row.action != EditorAction::None)
        target.act(row.action, row.argument);
    if (row.focus)
        target.focusText();
    if (row.swallowed)
        keyCode = 0;
}

}  // namespace tess

using namespace tess;

namespace {

constexpr const char* kSpacings[] = {"Single Spacing", "Double Spacing", "1.15 Spacing", "1.25 Spacing",
                                     "One-and-a-half Spacing"};
// The tool panels in NoteTool order.
constexpr const char* kToolPanels[] = {"pfrFIND", "pfrSPELL", "pfrTEXT", "pfrPICTURE", "pfrFONTS", "pfrPGRAPH"};

// The note window and its frame as the table's target. The panels' handlers and the
// note's members that may be missing are called by name: a call that cannot be made does
// nothing.
class NoteKeyTarget : public EditorKeyTarget {
public:
    NoteKeyTarget(fnte_DOC* note, fnte_IDX* frame) : m_note(note), m_frame(frame) {}

    void act(EditorAction action, int argument) override
    {
        switch (action) {
        case EditorAction::None: break;
        case EditorAction::Tool: m_frame->NoteTool(argument); break;
        case EditorAction::FindAgain: m_note->FindAgain(); break;
        case EditorAction::Redraw: m_note->rtbPAGEBOX()->Refresh(); break;
        case EditorAction::SaveAsNew: m_frame->DocumentSaveAsNew(); break;
        case EditorAction::PanelCycle: m_note->PanelToolCycle(); break;
        case EditorAction::Spacing:
            if (auto* rules = m_frame->findControl<ComboBox>(QStringLiteral("cboRULES")))
                rules->setText(QString::fromLatin1(kSpacings[argument]));
            frame("cboPARBEFORE_Click");
            break;
        case EditorAction::SelectAll: note("TextSelectAll"); break;
        case EditorAction::Bold: m_note->TextBoldToggle(); break;
        case EditorAction::Italic: m_note->TextItalicToggle(); break;
        case EditorAction::Underline: m_note->TextUnderlineToggle(); break;
        case EditorAction::Align: frame("optALIGN_Click", argument); break;
        case EditorAction::FindPanel:
            // Shows the find panel, or puts away the open one and leaves the keys in the note.
            m_frame->NoteTool(0);
            if (auto* what = m_frame->findControl<ComboBox>(QStringLiteral("cboFINDWHAT")))
                what->setText(m_note->rtbPAGEBOX()->SelText());
            if (Control* panel = m_frame->findControl(QStringLiteral("pfrFIND")); panel && panel->Visible())
                m_frame->ToolPanelFocus();
            else
                m_note->rtbPAGEBOX()->setFocus();
            break;
        case EditorAction::PanelFocus: m_frame->ToolPanelFocus(); break;
        case EditorAction::IndentIncr: m_note->PageIndentIncr(); break;
        case EditorAction::IndentDecr: m_note->PageIndentDecr(); break;
        case EditorAction::New: m_frame->DocumentNew(QString::fromLatin1(argument ? "Alt" : "Main")); break;
        case EditorAction::Open: m_frame->DocumentOpen(); break;
        case EditorAction::Print: m_frame->DocumentPrint(); break;
        case EditorAction::Save:
            if (fnte_DOC* current = m_frame->currentNote())
                m_frame->DocumentSaveMain(current->DocumentType(), current->Tag());
            break;
        case EditorAction::Close: m_frame->DocumentClose(); break;
        case EditorAction::FormatRemove: m_note->FormatRemove(); break;
        case EditorAction::Script: frame("optSCRIPT_Click", argument); break;
        case EditorAction::Bullets:
            if (auto* bullets = m_frame->findControl<CheckBox>(QStringLiteral("chkBULLETS")))
                bullets->setValue(bullets->Value() == 0 ? 1 : 0);
            frame("chkBULLETS_Click");
            break;
        case EditorAction::WindowsList: m_frame->WindowsListPopup(true); break;
        case EditorAction::NoteStep: m_frame->NoteStep(argument == 0); break;
        case EditorAction::Style: frame("btnSTYLE_Click", argument); break;
        case EditorAction::PastePlain: note("TextPastePlain"); break;
        }
    }
    // The keys go to the note current after the action, which may be another than the one
    // the key came to (a note chosen in the window list).
    void focusText() override
    {
        fnte_DOC* current = m_frame->currentNote();
        if (current && current->isLoaded())
            current->rtbPAGEBOX()->setFocus();
    }

private:
    void note(const char* member) { callByName(m_note, member); }
    void frame(const char* handler) { callByName(m_frame, handler); }
    void frame(const char* handler, int index) { callByName(m_frame, handler, {index}); }

    fnte_DOC* m_note;
    fnte_IDX* m_frame;
};

}  // namespace

void fnte_DOC::EditorKeysHandle(int& keyCode, int shift)
{
    // The note may close during the action (Ctrl+W): the target keeps it alive until the
    // handler returns, since deletion waits for the event loop.
    NoteKeyTarget target(this, m_frame);
    tess::EditorKeysHandle(keyCode, shift, target);
}

bool fnte_DOC::EditorKeyFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !isLoaded()
        || watched != rtbPAGEBOX()->editor())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // A key the table acts on or swallows reaches the note before any shortcut.
        const EditorKey k = EditorKeyOf(key);
        const EditorKeyRow& row = EditorKeyRowOf(k.code, k.state);
        if (k.code && (row.action != EditorAction::None || row.swallowed || (k.state == 2 && k.code == 'Z')))
            event->accept();
        return false;
    }
    const EditorKey k = EditorKeyOf(key);
    if (!k.code)
        return false;
    int code = k.code;
    EditorKeysHandle(code, k.state);
    if (code == 0)
        return true;
    // The bullet chord types no line break; Ctrl+Z undoes without marking the note changed
    // beyond what the undo itself leaves.
    if (code == 43)
        return true;
    if (k.state == 2 && code == 'Z') {
        EditorUpdating = true;
        rtbPAGEBOX()->editor()->undo();
        EditorUpdating = false;
        return true;
    }
    return false;
}

void fnte_DOC::FindAgain()
{
    if (FindTextLast.isEmpty())
        return;
    RichTextBox* box = rtbPAGEBOX();
    QTextDocument* document = box->document();
    int found = -1;
    if (FindAgainStart >= 0 && FindAgainStart <= document->characterCount() - 1) {
        const QTextCursor hit = document->find(FindTextLast, FindAgainStart);
        if (!hit.isNull()) {
            found = hit.selectionStart();
            box->select(found, hit.selectionEnd() - found);
        }
    }
    FindAgainStart = found;
    if (found == -1)
        MessageShow(2, FindTextLast, this);
    FindAgainStart = box->SelStart() + 1;
}

void fnte_DOC::PanelToolCycle()
{
    Control* tray = m_frame->findControl(QStringLiteral("pfrPANELTRAY"));
    if (!tray || !tray->Visible())
        return;
    int next = 0;
    for (int n = 0; n < int(std::size(kToolPanels)); ++n)
        if (Control* panel = m_frame->findControl(QString::fromLatin1(kToolPanels[n])); panel && panel->Visible()) {
            next = (n + 1) % int(std::size(kToolPanels));
            break;
        }
    m_frame->NoteTool(next);
}
