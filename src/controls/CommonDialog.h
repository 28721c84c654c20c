#pragma once

#include "forms/Control.h"

#include <QColor>
#include <QStringList>

#include <functional>

namespace tess {

// The program's one common-dialog control (dlgFILE on the store form): the open, save and
// colour dialogs every part borrows. Each caller sets the properties it needs; the others
// keep what the previous caller left. A Show operation returns false when the user
// cancelled or the dialog failed: the caller then stops and applies nothing.
//
//   CommonDialog* d = form<mdb_STR>()->dlgFILE();
//   d->setFileName(QString());
//   d->setFilter("Wav Files (*.wav)|*.wav");
//   d->setFlags(0x280004);
//   d->setDialogTitle("Select a file");
//   if (!d->ShowOpen())
//       return;
//   path = d->FileName();
//
// The filter is a list of description and pattern pairs separated by vertical bars; the
// pattern half (patterns separated by ";") decides which files show, whatever the
// description says in its parentheses. The file dialogs start in the folder of the file
// chosen last through the control, by any caller.
class CommonDialog : public Control {
    Q_OBJECT
public:
    // Flag bits of the file dialogs.
    static constexpr qint32 kOverwritePrompt = 0x2;     // ask before an existing file is replaced
    static constexpr qint32 kAllowMultiSelect = 0x200;  // the open dialog takes several files
    // Flag bits of the colour dialog.
    static constexpr qint32 kColorStartGiven = 0x1;     // start from Color (else from black)

    // Never shown itself: a design row places it hidden.
    explicit CommonDialog(QWidget* parent);
    static Control* create(QWidget* parent) { return new CommonDialog(parent); }

    // The chosen file. Set it empty before a file dialog (a name set here is offered as
    // the starting name). After an open dialog with several files chosen it holds the
    // folder and the file names, each separated from the next by a NUL character.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    QString DialogTitle() const { return m_title; }
    void setDialogTitle(const QString& title) { m_title = title; }
    QString Filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    // The filter pair shown first, counted from 1; after a file dialog the pair chosen.
    int FilterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index) { m_filterIndex = index; }
    qint32 Flags() const { return m_flags; }
    void setFlags(qint32 flags) { m_flags = flags; }
    // The colour dialog's start colour (a program colour, system colours too), and the
    // colour chosen afterwards (a plain RGB value).
    qint32 Color() const { return m_color; }
    void setColor(qint32 colour) { m_color = colour; }

    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();

private:
    bool showFile(bool save);

    QString m_fileName;
    QString m_title;
    QString m_filter;
    int m_filterIndex = 1;
    qint32 m_flags = 0;
    qint32 m_color = 0;
    QString m_folder;  // of the file chosen last
};

// What a dialog is asked to show, in Qt's terms.
enum class CommonDialogKind { Open, Save, Color };

struct CommonDialogRequest {
    CommonDialogKind kind = CommonDialogKind::Open;
    QString title{};
    QStringList nameFilters{};   // Qt name filters, one per pair of the filter
    int filterIndex = 0;         // the name filter shown first, from 0
    QString folder{};            // where a file dialog starts
    QString fileName{};          // the name a file dialog offers first
    bool multiSelect = false;
    bool overwritePrompt = false;
    QColor colour{};             // where the colour dialog starts
};

// What the user chose; accepted false for a cancel.
struct CommonDialogAnswer {
    bool accepted = false;
    QStringList files{};         // full paths
    int filterIndex = 0;         // the name filter chosen, from 0
    QColor colour{};
};

// Qt name filters of a filter text: "All Documents (*.rtf; *.txt)|*.rtf;*.txt" gives
// "All Documents (*.rtf *.txt)". The description's own parenthesised part is replaced by
// the pattern half; "*.*" means every file. An incomplete last pair is left out.
QStringList CommonDialogNameFilters(const QString& filter);

// Replaces the dialogs the control shows (tests script them this way) and returns the
// runner it replaces; an empty runner brings back Qt's own dialogs.
using CommonDialogRunner = std::function<CommonDialogAnswer(const CommonDialogRequest&)>;
CommonDialogRunner CommonDialogInstall(CommonDialogRunner runner);

}  // namespace tess
