#pragma once

#include <span>

class QKeyEvent;

namespace tess {

// The notes editor's keyboard commands: one table from a key and its modifier state to
// an action, whether the key is swallowed (the text box never sees it) and whether the
// note's text box takes the focus afterwards. Every state has an "any other" row.

// Modifier state: 1 Shift, 2 Ctrl, 4 Alt, added up.
struct EditorKey {
    int code = 0;   // the program's key code (letters and digits their capitals' codes, F1 112, ...)
    int state = 0;
};

// The code and state of a key event. Letters and digits give their capitals' codes
// whatever the Shift state; the key that types = and + is 187 (the keypad's + is 107);
// Ctrl+Enter (Ctrl alone) is 43, the bullet chord; keypad digits 96 to 105.
EditorKey EditorKeyOf(const QKeyEvent* event);

enum class EditorAction {
    None,
    Tool,          // NoteTool(argument)
    FindAgain,     // F3
    Redraw,        // the text box redraws
    SaveAsNew,
    PanelCycle,    // PanelToolCycle
    Spacing,       // the rule list shows spacing `argument` (0 single ... 4 one-and-a-half), then applies it
    SelectAll,
    Bold,
    Italic,
    Underline,
    Align,         // optALIGN_Click(argument)
    FindPanel,     // the find panel shown, the find text takes the note's selection and the keys
    PanelFocus,    // the tool panel shown takes the keys (its first control)
    IndentIncr,
    IndentDecr,
    New,           // DocumentNew: argument 0 "Main", 1 "Alt"
    Open,
    Print,
    Save,
    Close,
    FormatRemove,
    Script,        // optSCRIPT_Click(argument): 0 superscript, 2 subscript
    Bullets,       // chkBULLETS flips, then chkBULLETS_Click
    WindowsList,
    NoteStep,      // the next open note in the window list's order (argument 1: the one before), going round
    Style,         // btnSTYLE_Click(argument)
    PastePlain,
};

inline constexpr int kAnyOtherKey = -1;

struct EditorKeyRow {
    int state;
    int code;  // kAnyOtherKey: every key of the state without a row of its own
    EditorAction action;
    int argument;
    bool swallowed;
    bool focus;
};

// The whole table, state by state, each state's "any other" row last.
std::span<const EditorKeyRow> EditorKeyTable();
// The row that decides a key: its own row, or its state's "any other".
const EditorKeyRow& EditorKeyRowOf(int code, int state);

// Carries the actions out: the note window, or a test's recorder.
class EditorKeyTarget {
public:
    virtual ~EditorKeyTarget() = default;
    virtual void act(EditorAction action, int argument) = 0;
    virtual void focusText() = 0;
};

// Looks the key up, runs its action, gives the focus back to the text and sets the code
// to 0 when the key is swallowed.
void EditorKeysHandle(int& keyCode, int shift, EditorKeyTarget& target);

}  // namespace tess
