#pragma once

#include "forms/AlignedStrips.h"
#include "printing/SpellHost.h"
#include "theme/WidgetForm.h"
#include "widgets/notes/NoteWindowPlace.h"

#include <QHash>
#include <QList>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class fnte_DOC;

namespace tess {
class FindPanel;
class FontPanel;
class InsertPanels;
class ParagraphPanel;
}  // namespace tess

// One entry of the editor's list of open notes (the never-shown tab strip tabDOCS): key
// "DOC" and the note's page number, the note's name, and its file path (empty until the
// note is opened from or saved to a file).
struct NoteTab {
    QString key;
    QString caption;
    QString path;
};

// The notes editor (widget index 3): a frame of aligned strips around an area of note
// windows. The title bar pfrBAR carries the title (the current note's name; a press opens
// the window list) and the toolbar (new, open, save, print, close, settings); the bottom
// strip pfrPANEL the tool launchers, the status texts and the size grip; the tool tray
// pfrPANELTRAY on the left shows one of six tool panels at a time.
//
// The document layer (NoteDocuments.cpp) makes, opens, saves, prints and closes notes;
// each note is an fnte_DOC in the area. One note is current (currentNote): the one shown
// in front, whose text box has the keys, whose tab is selected, and on which every command
// acts. It stays current while another window is active. A new or opened note becomes
// current, and a closed one gives way to the note current before it; the user makes
// another current by pressing on it or choosing it from the window list. A note's own
// close box closes it as the toolbar's close command does, asking about unsaved changes.
//
// Every way of closing the editor (the dashboard, the exits, the window manager, the end
// of the session) closes the notes one by one and asks about each changed one; Cancel
// keeps the editor and the notes not yet closed. A termination of the program asks
// nothing and writes nothing.
//
// The frame is the spell checker's host: its spell panel's controls are found by name.
class fnte_IDX : public tess::WidgetForm, public tess::SpellHost {
    Q_OBJECT
public:
    fnte_IDX();
    ~fnte_IDX() override;

    // Opacity, no border, the dialog decoration, the theme's fonts and colours of the
    // bars, launchers, status texts, tray and panels.
    Q_INVOKABLE void ThemeElementsUpdate();
    // Pops the list of open note windows up under the title; opened by a key, the current
    // note's item is highlighted, so that the arrows and Enter work from it at once.
    Q_INVOKABLE void WindowsListPopup(bool byKey = false);
    // Shows the note after the current one in the window list (or the one before it),
    // going round: a key held down steps through every open note.
    void NoteStep(bool forward);

    // The document layer. Answers: 0 done, 7 closed without saving, 2 cancelled (the note
    // stays open and unchanged).
    Q_INVOKABLE void DocumentNew(const QString& kind);
    Q_INVOKABLE void DocumentOpen();
    Q_INVOKABLE int DocumentSaveMain(const QString& type, const QString& path);
    // The save dialog offers no name, or the full path `offered` (its name, in its folder).
    Q_INVOKABLE int DocumentSaveAsNew(const QString& offered = QString());
    Q_INVOKABLE int DocumentClose();
    // Asks about the current note when it has unsaved changes and saves it on Save,
    // closing nothing: 0 nothing to ask or saved, 7 to be closed without saving, 2 cancelled.
    int DocumentAsk();
    Q_INVOKABLE void DocumentPrint();
    // Opens one file into a note (or fronts the note that has it open already).
    void DocumentOpenFile(const QString& path);

    // Opens tool panel n (0 find, 1 spell, 2 insert text, 3 insert picture, 4 fonts,
    // 5 paragraph), or closes it with the tray when it is open; another number changes no
    // panel. No focus moves.
    Q_INVOKABLE void NoteTool(int n);
    // The tool panel shown takes the keys: its first control in design order that takes the
    // focus. Nothing moves while no panel is shown.
    void ToolPanelFocus();
    // The tray's scroll bar takes the document area's height; then the scroll rule.
    Q_INVOKABLE void pfrPANELTRAY_Resize();
    // The scroll rule: the first visible panel (order 2, 3, 0, 1, 4, 5) taller than the
    // bar scrolls by the bar's value; otherwise the bar hides and every panel sits at top 0.
    Q_INVOKABLE void vsbPANELS_Scroll();

    // The find, fonts and paragraph panels (FindPanel, FontPanel, ParagraphPanel). The
    // handlers the editor keys call: script 0 superscript, 1 none, 2 subscript; heading
    // style 0 to 5 (H1 to H6) or 6 (plain); bullets as chkBULLETS shows; alignment 0 left,
    // 1 right, 2 centre, 3 justify; the spacing the paragraph panel's lists show.
    Q_INVOKABLE void optSCRIPT_Click(int index);
    Q_INVOKABLE void btnSTYLE_Click(int index);
    Q_INVOKABLE void chkBULLETS_Click();
    Q_INVOKABLE void optALIGN_Click(int index);
    Q_INVOKABLE void cboPARBEFORE_Click();
    // The find panel's enabling after code has put a text into cboFINDWHAT.
    Q_INVOKABLE void cboFINDWHAT_Change();
    // The frame's load and unload: the find options and histories, the rule list.
    Q_INVOKABLE void FindSettingsLoad();
    Q_INVOKABLE void FindHistoriesSave();
    Q_INVOKABLE void ParagraphListsFill();
    // The spell panel (SpellPanel.cpp). Settings come from the store at the frame's load
    // and go back to it only by "&Update Settings".
    Q_INVOKABLE void SpellSettingsLoad();
    Q_INVOKABLE void btnSPELLRCHK_Click();
    Q_INVOKABLE void btnCHANGE_Click();
    Q_INVOKABLE void btnIGNORE_Click();
    Q_INVOKABLE void btnINCLUDE_Click();
    Q_INVOKABLE void btnSETT_Click();
    Q_INVOKABLE void btnSETTINGSAPPLY_Click();
    // The insert panels (InsertPanels): their folders from the store at the frame's load.
    Q_INVOKABLE void InsertFoldersLoad();
    tess::InsertPanels* insertPanels() const { return m_insert; }

    // Set while the frame closes, from its question round on: its notes agree to close
    // with it and closing the last note opens no new one.
    bool EditorClosing = false;

    // The current note (none when no note is open).
    fnte_DOC* currentNote() const;
    QMdiArea* documentArea() const { return m_area; }
    const QList<NoteTab>& noteTabs() const { return m_tabs; }
    // The current note's tab; -1 without a current note.
    int selectedTab() const;
    // Notes this editor created; numbers are never given out twice, also not after the
    // editor was closed and opened again.
    int DocumentCounter = 0;

    // For the note windows: shows the caption of page n's tab as the title; shows the
    // status texts.
    void noteTabShow(int n);
    void statusShow(const QString& chars, const QString& lines);

    // SpellHost: the current note and the spell panel's controls, by name.
    tess::SpellNote* activeNote() override;
    bool spellRequested() const override;
    void messageShow(int number, const QString& detail) override;
    void unknownShow(const QString& excerpt, int redStart, int redLength) override;
    void unknownClear() override;
    QString unknownTag() const override;
    void setUnknownTag(const QString& word) override;
    void suggestionsClear() override;
    void suggestionsAdd(const QString& item) override;
    int suggestionsCount() const override;
    QString suggestionsItem(int index) const override;
    void suggestionsSelect(int index) override;
    QString suggestionsText() const override;
    void suggestionsSetEnabled(bool enabled) override;
    void suggestionsSetVisible(bool visible) override;
    QString replacementText() const override;
    void setReplacementText(const QString& text) override;
    void setIncludeEnabled(bool enabled) override;
    void setChangeEnabled(bool enabled) override;
    void setIgnoreEnabled(bool enabled) override;

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int mode) override;
    // Another window refused the exit the editor had agreed to: it is no longer closing,
    // so its last note closed opens a new one again.
    void Form_QueryForget() override { EditorClosing = false; }
    void Form_Unload(bool& cancel) override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    // F6, Shift+F6 and Escape in a tool panel give the keys back to the current note, at
    // its caret (the frame sees its controls' keys first).
    void Form_KeyDown(int& keyCode, int shift) override;
    void WidgetLayout() override;
    void FrameMouseDown(int button) override;
    void FrameMouseMove(int button) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pfrBAR_Resize();
    void pfrPANEL_Resize();
    void statusPlace();
    void lablTBARTOP_Click(int index);
    void lblSETTINGS_Click();
    void lablTOOLSINS_Click(int index) { NoteTool(index); }
    void lttTITLE_MouseDown();
    void UiColorsApply();
    void stripResized(tess::Control* strip);
    void subWindowActivated(QMdiSubWindow* window);
    void noteWindowStateChanged(fnte_DOC* note, Qt::WindowStates before, Qt::WindowStates now);
    // A note window neither maximised nor minimised is put whole inside the area, at its
    // own place as far as the area has room for it.
    void noteWindowFit(QMdiSubWindow* window);
    // Makes the note current: its window active and in front, its text box with the keys,
    // the frame's title and tool panels in step with it (the note's Form_Activate).
    void noteShow(fnte_DOC* note);

    // The spell panel's own handlers (SpellPanel.cpp).
    void SpellPanelConnect();
    bool spellPanelKeyUp(QObject* watched, QEvent* event);
    void SpellFirstSuggestion();
    void lstSUGGESTIONS_Click();
    void lstSUGGESTIONS_DblClick();
    void lstSUGGESTIONS_Scroll();
    void rtbUNKNOWN_Click();
    void txtSUGG_KeyUp(int keyCode);

    // The document layer's own steps (NoteDocuments.cpp).
    fnte_DOC* DocumentCreate(const QString& type);
    int DocumentSaveFile(const QString& type, const QString& path);
    void DocumentCloseTab();
    void titleShow(const QString& caption);
    int tabOf(int n) const;
    fnte_DOC* noteOf(int n) const;

    QMdiArea* m_area = nullptr;
    tess::AlignedStrips* m_strips = nullptr;
    tess::FindPanel* m_find = nullptr;
    tess::FontPanel* m_fonts = nullptr;
    tess::ParagraphPanel* m_paragraph = nullptr;
    tess::InsertPanels* m_insert = nullptr;
    QList<NoteTab> m_tabs;
    // Each note window's own place and the place it was fitted to.
    QHash<const QMdiSubWindow*, tess::NoteWindowPlaces> m_windowPlaces;
    QPointer<fnte_DOC> m_current;
    // The open notes, the current one first, then in the order they were current before.
    QList<fnte_DOC*> m_recent;
    // Set while the area handles the frame's activation and while a note is taken out of
    // it: the area then activates a note of its own choice, and the current one is shown
    // again in its place.
    bool m_keepCurrent = false;
    bool m_closing = false;
    bool m_refused = false;
};
