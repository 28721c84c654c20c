#pragma once

#include <functional>

namespace tess {

// The start-up steps that belong to libraries above this one. The application fills them
// in; a step left empty is skipped.
struct ProgramStartSteps {
    // The print engine and the spell checker, created once for the whole run.
    std::function<void()> enginesCreate;
    // The theme values (ThemeSettingsLoad): everything that paints a window relies on them.
    std::function<void()> themeLoad;
};

// The start procedure. In this order:
//  1. the program-wide values (ProgramGlobalsSet);
//  2. pending window events run;
//  3. the print engine and the spell checker (steps.enginesCreate);
//  4. the theme (steps.themeLoad);
//  5. the hidden store form "mdb_STR" loads, which starts the alarm check before any
//     window shows (the UI font, which measures the store form's combo box, is taken here);
//  6. the twelve data folders are prepared (DataFolderPairs, DataFolderPrepare);
//  7. the start choice is read (ProgramChoiceRead);
//  8. the dashboard's IndxSel is set to it, which creates the dashboard "mdb_IDX" without
//     loading it;
//  9. the store form is loaded (it is already);
// 10. the dashboard loads hidden; with the choice 8 its load reopens the widgets that were
//     open at the last exit;
// 11. the tray form "mdb_TRY" loads and watches the dashboard (its QObject* property
//     fICONFORM is set to it);
// 12. the silent update check is set to start a few seconds later, once the windows of
//     the start have shown;
// 13. with no choice stored (-1) the first-run wizard "msg_WIZ" is shown modally, and the
//     choice is then taken from the dashboard's IndxSel, which the wizard sets;
// 14. pending window events run;
// 15. a choice of 8 or more selects that row (picAPP_Click) and shows the dashboard; any
//     other choice, -1 included, goes to ProgramChoiceOpen.
// The windows above the core are reached by name: a window that does not exist is skipped.
// No step stops the others; a termination signal that comes during the start ends it after
// the step where it was seen (ProgramEndAsked).
void Main(const ProgramStartSteps& steps = {});

// The stored start choice, "Program-Choice" in "msg_WIZ\Details": -1 (the default) when
// none has been made, 0 to 7 a widget that opens alone, 8 the dashboard. A text that is no
// whole number within 32 bits reads as 0.
int ProgramChoiceRead();

// Opens a start choice through the dashboard: sets its IndxSel to the choice, then shows
// the dashboard for 8 and otherwise runs its btnOPENW_Click, which opens the widget of that
// row (nothing for a row without a widget) while the dashboard stays hidden.
void ProgramChoiceOpen(int choice);

// A second start on this profile handed over: the program shows what it starts with, in
// front and active, as the tray's Show does: the dashboard (in normal state), or the widget
// chosen to start alone. While a modal window is open (a question, a dialog, the first-run
// wizard) that window comes forward instead: it is what the user has to answer, and the
// windows beneath it take no input until then. Before the start is over
// (ProgramRunning) nothing else is shown: the start shows its windows itself.
void ProgramShowAsked();

}  // namespace tess
