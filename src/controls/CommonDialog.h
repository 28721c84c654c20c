#pragma once

#include "forms/Control.h"

#include <QColor>
#include <QPageSize>
#include <QStringList>

#include <functional>

class QPrinter;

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
// chosen last through the control, by any caller (of a folder gone since, the nearest
// one above it still there).
class CommonDialog : public Control {
    Q_OBJECT
public:
    // Flag bits of the file dialogs.
    static constexpr qint32 kOverwritePrompt = 0x2;     // ask before an existing file is replaced
    static constexpr qint32 kAllowMultiSelect = 0x200;  // the open dialog takes several files
    // Flag bits of the colour dialog.
    static constexpr qint32 kColorStartGiven = 0x1;     // start from Color (else from black)
    // Flag bits of the print dialog.
    static constexpr qint32 kPrintSelection = 0x1;      // the range starts on the selection
    static constexpr qint32 kPrintNoSelection = 0x4;    // no selection to offer
    static constexpr qint32 kPrintCollate = 0x10;       // copies collated

    // Never shown itself: a design row places it hidden.
    explicit CommonDialog(QWidget* parent);
    static Control* create(QWidget* parent) { return new CommonDialog(parent); }

    // The chosen file. Set it empty before a file dialog (a name set here is offered as
    // the starting name; a full path starts the dialog in its folder, or in the nearest
    // folder above it that is still there, offering the file's name). After an open dialog with several files chosen it holds the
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

    // The print dialog's values: the page range, its limits, the copies, the paper (none:
    // the printer's) and the orientation (1 portrait, 2 landscape); from the caller
    // before, the user's choice after.
    int FromPage() const { return m_fromPage; }
    void setFromPage(int page) { m_fromPage = page; }
    int ToPage() const { return m_toPage; }
    void setToPage(int page) { m_toPage = page; }
    int Min() const { return m_minPage; }
    void setMin(int page) { m_minPage = page; }
    int Max() const { return m_maxPage; }
    void setMax(int page) { m_maxPage = page; }
    int Copies() const { return m_copies; }
    void setCopies(int copies) { m_copies = copies; }
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation; }
    QPageSize PaperSize() const { return m_paper; }
    void setPaperSize(const QPageSize& paper) { m_paper = paper; }
    // The printer the print dialog sets up (a QPrinter); none: a printer of its own.
    void setPrinter(QPrinter* printer) { m_printer = printer; }

    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
    // The colour dialog for a colour swatch: titled "Select Color", starting from the
    // swatch's back colour, which takes the colour chosen; false when cancelled.
    bool SwatchColorChoose(Control* swatch);
    // The print dialog: printer, paper, orientation, page range (all, the selection or
    // From to To), copies and collation; never printing to a file. After it, From and To
    // hold the pages to print (all pages: Min to Max), and the paper and orientation
    // those the dialog ended with.
    bool ShowPrinter();

private:
    bool showFile(bool save);

    QString m_fileName;
    QString m_title;
    QString m_filter;
    int m_filterIndex = 1;
    qint32 m_flags = 0;
    qint32 m_color = 0;
    QString m_folder;  // of the file chosen last
    int m_fromPage = 1;
    int m_toPage = 1;
    int m_minPage = 1;
    int m_maxPage = 1;
    int m_copies = 1;
    int m_orientation = 1;
    QPageSize m_paper;
    QPrinter* m_printer = nullptr;
};

// What a dialog is asked to show, in Qt's terms.
enum class CommonDialogKind { Open, Save, Color, Printer };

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
    // Printer: the range offered, its limits, the copies, whether a selection can be
    // printed and whether the range starts on it; the printer to set up (may be null).
    int fromPage = 1, toPage = 1, minPage = 1, maxPage = 1, copies = 1;
    bool selectionAvailable = false;
    bool selectionChosen = false;
    bool collate = true;
    QPageSize paper{};     // none: the printer's
    int orientation = 1;
    QPrinter* printer = nullptr;
};

// What the user chose; accepted false for a cancel.
struct CommonDialogAnswer {
    bool accepted = false;
    QStringList files{};         // full paths
    int filterIndex = 0;         // the name filter chosen, from 0
    QColor colour{};
    // Printer: the range chosen (all pages, the selection, or fromPage to toPage), copies.
    enum Range { AllPages, Selection, PageRange };
    Range range = AllPages;
    int fromPage = 1, toPage = 1, copies = 1;
    bool collate = true;
    // The paper and orientation the dialog ended with; none and 0: as asked.
    QPageSize paper{};
    int orientation = 0;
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
