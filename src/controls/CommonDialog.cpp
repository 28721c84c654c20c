/*
 * Runs the open, save, colour and print dialogs behind the CommonDialog control. Each Show method
 * packs the control's properties into a CommonDialogRequest, run hands it to the installed runner
 * or else to runQtDialog, and the method copies the CommonDialogAnswer back into its fields,
 * leaving them as they were on a cancel. The runner is one function for the whole process, shared
 * by every control. PrinterDialog keeps the printer's paper through Qt's print dialog, and
 * folderStillThere picks where a file dialog starts.
 */
#include "controls/CommonDialog.h"

#include "forms/ModalReturn.h"
#include "forms/WindowPlace.h"
#include "platform/SystemColors.h"

#include <QChildEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace tess {
namespace {

// A function-local static, so the runner exists on first use and every control sees the same one;
// it stays empty until CommonDialogInstall sets it.
CommonDialogRunner& installed()
{
    static CommonDialogRunner runner;
    return runner;
}

// Qt's print dialog (on X11) builds its page set-up, the Properties, only when it is
// first needed, and builds it on the queue's default paper instead of the printer's: the
// Properties then show that paper, and pressing Print without opening them sets the
// printer to it. This dialog keeps the printer's paper: the Properties show it when they
// open, and Print without them leaves it as it was.
class PrinterDialog : public QPrintDialog {
public:
    PrinterDialog(QPrinter* printer, QWidget* parent)
        : QPrintDialog(printer, parent), m_paper(printer->pageLayout().pageSize())
    {
        // Filtering its own events lets eventFilter see ChildAdded, which is how the page set-up,
        // built later, gets the filter too.
        installEventFilter(this);
    }

    void accept() override
    {
        // A direct QDialog child exists only once the Properties were built, so false means the
        // user never opened them and the layout from before accept is put back.
        const bool setUp = !findChildren<QDialog*>(Qt::FindDirectChildrenOnly).isEmpty();
        const QPageLayout before = printer()->pageLayout();
        QPrintDialog::accept();
        if (!setUp)
            printer()->setPageLayout(before);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == this && event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        } else if (auto* setUp = qobject_cast<QDialog*>(watched); setUp && setUp != this) {
            // Shown the first time, and cancelled before they were ever confirmed (which
            // puts back the paper they were built with), the Properties show the printer's.
            const bool confirmed = setUp->property(kConfirmed).toBool();
            // The property sits on the set-up dialog itself, so only its first Show reselects the
            // paper and later shows keep what the user picked.
            if (event->type() == QEvent::Show && !setUp->property(kPaperShown).toBool()) {
                setUp->setProperty(kPaperShown, true);
                paperShow(setUp);
            } else if (event->type() == QEvent::Hide && !confirmed) {
                // An accepted set-up is marked confirmed, so later hides leave the user's paper; a
                // rejected one reselects the printer's paper over the one it was built with.
                if (setUp->result() == QDialog::Accepted)
                    setUp->setProperty(kConfirmed, true);
                else
                    paperShow(setUp);
            }
        }
        return QPrintDialog::eventFilter(watched, event);
    }

private:
    // Chooses the printer's paper in the page set-up's paper list: the entry of the same
    // kind, else the first of the same size.
    void paperShow(QWidget* setUp) const
    {
        auto* list = setUp->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        // No paper list found, or no valid paper kept, leaves the set-up as Qt built it.
        if (!list || !m_paper.isValid())
            return;
        int sameSize = -1;
        for (int i = 0; i < list->count(); ++i) {
            const QVariant data = list->itemData(i);
            if (!data.canConvert<QPageSize>())
                continue;
            const QPageSize entry = data.value<QPageSize>();
            // Custom is left out because custom sizes share one id; they fall through to the size
            // match, so a printer on A4 picks the A4 entry, and a custom 210 x 297 mm paper picks
            // the first entry of the same points.
            if (entry.id() == m_paper.id() && entry.id() != QPageSize::Custom) {
                list->setCurrentIndex(i);
                return;
            }
            // The sameSize < 0 test keeps the first same-size entry, not the last.
            if (sameSize < 0 && entry.sizePoints() == m_paper.sizePoints())
                sameSize = i;
        }
        if (sameSize >= 0)
            list->setCurrentIndex(sameSize);
    }

    static constexpr const char* kPaperShown = "tessPaperShown";
    static constexpr const char* kConfirmed = "tessConfirmed";
    const QPageSize m_paper;
};

// The folder when it is there, else the nearest folder above it that is. Qt's file dialog
// takes a start folder that is not there for a file: it opens the folder above and offers
// the missing folder's name as the file name.
QString folderStillThere(const QString& folder)
{
    QString there = QDir::cleanPath(folder);
    // Climbs one folder at a time: "/home/u/gone/sub" becomes "/home/u/gone", then "/home/u" if
    // that is a folder; an empty folder stays empty.
    while (!there.isEmpty() && !QFileInfo(there).isDir()) {
        const QString above = QFileInfo(there).path();
        // A path that is its own parent is the top, with no folder found: the result is empty.
        if (above == there)
            return QString();
        there = above;
    }
    return there;
}

CommonDialogAnswer runQtDialog(const CommonDialogRequest& request)
{
    CommonDialogAnswer answer;
    // The dialog belongs to the window the user is at: above it, centred over it, and
    // handing it back the activation when it closes.
    QWidget* parent = ModalOpener();
    if (request.kind == CommonDialogKind::Printer) {
        QPrinter own;
        // Without a caller's printer, own lives only in this branch, so the answer carries its
        // values, not the printer.
        QPrinter* printer = request.printer ? request.printer : &own;
        if (request.paper.isValid())
            printer->setPageSize(request.paper);
        // Orientation 2 is landscape; any other value gives portrait.
        printer->setPageOrientation(request.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        PrinterDialog dialog(printer, parent);
        DialogPlaceOverParent(&dialog);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, request.selectionAvailable);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
        dialog.setMinMax(request.minPage, request.maxPage);
        dialog.setFromTo(request.fromPage, request.toPage);
        dialog.setPrintRange(request.selectionChosen ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
        // The copy count goes on the printer before exec so the dialog shows it.
        dialog.printer()->setCopyCount(request.copies);
        answer.accepted = dialog.exec() == QDialog::Accepted;
        // The range, pages and paper are filled even on a cancel; callers check accepted first.
        answer.range = dialog.printRange() == QAbstractPrintDialog::Selection   ? CommonDialogAnswer::Selection
                       : dialog.printRange() == QAbstractPrintDialog::PageRange ? CommonDialogAnswer::PageRange
                                                                                : CommonDialogAnswer::AllPages;
        answer.fromPage = dialog.fromPage();
        answer.toPage = dialog.toPage();
        answer.copies = dialog.printer()->copyCount();
        answer.collate = dialog.printer()->collateCopies();
        const QPageLayout layout = dialog.printer()->pageLayout();
        answer.paper = layout.pageSize();
        answer.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
        return answer;
    }
    if (request.kind == CommonDialogKind::Color) {
        QColorDialog dialog(request.colour, parent);
        if (!request.title.isEmpty())
            dialog.setWindowTitle(request.title);
        DialogPlaceOverParent(&dialog);
        // A dialog accepted with an invalid colour counts as a cancel.
        answer.accepted = dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid();
        answer.colour = answer.accepted ? dialog.selectedColor() : QColor();
        return answer;
    }
    QFileDialog dialog(parent, request.title, folderStillThere(request.folder));
    DialogPlaceOverParent(&dialog);
    dialog.setNameFilters(request.nameFilters);
    // An index outside the filters leaves Qt's first filter shown.
    if (request.filterIndex >= 0 && request.filterIndex < request.nameFilters.size())
        dialog.selectNameFilter(request.nameFilters[request.filterIndex]);
    if (request.kind == CommonDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt's option is the inverse: without overwritePrompt, an existing file is replaced
        // without asking.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    } else {
        dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Accepted with nothing selected counts as a cancel.
    answer.accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    answer.files = dialog.selectedFiles();
    // indexOf gives -1 for a filter not in the list, and showFile then keeps its previous index.
    answer.filterIndex = int(request.nameFilters.indexOf(dialog.selectedNameFilter()));
    return answer;
}

CommonDialogAnswer run(const CommonDialogRequest& request)
{
    // The runner is copied, so one that calls CommonDialogInstall while it runs does not replace
    // itself mid-call.
    const CommonDialogRunner runner = installed();
    return runner ? runner(request) : runQtDialog(request);
}

}  // namespace

QStringList CommonDialogNameFilters(const QString& filter)
{
    // Strips a parenthesised group at the end of the description only, with the spaces around it.
    static const QRegularExpression trailingParentheses(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps over description and pattern pairs; with an odd count the last part has no partner and
    // is dropped. "Text (*.txt)|*.txt;*.*" gives "Text (*.txt *)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingParentheses);
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'))) {
            const QString pattern = p.trimmed();
            if (!pattern.isEmpty())
                patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        // A pattern half with no patterns shows every file.
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        filters << description.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

CommonDialogRunner CommonDialogInstall(CommonDialogRunner runner) { return std::exchange(installed(), std::move(runner)); }

CommonDialog::CommonDialog(QWidget* parent) : Control(parent) {}

bool CommonDialog::ShowOpen() { return showFile(false); }

bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::showFile(bool save)
{
    CommonDialogRequest request;
    request.kind = save ? CommonDialogKind::Save : CommonDialogKind::Open;
    request.title = m_title;
    request.nameFilters = CommonDialogNameFilters(m_filter);
    // FilterIndex counts from 1 and the request from 0; FilterIndex 0 becomes -1, out of range, so
    // Qt's first filter shows.
    request.filterIndex = m_filterIndex - 1;
    // A full path as the file name (not the list several chosen files leave) starts the
    // dialog in its folder, offering its name.
    const QFileInfo offered(m_fileName);
    // A name holding a NUL is the list a multi-file open left, never taken as a path, so the
    // dialog starts in m_folder and offers that name as it stands.
    const bool path = !m_fileName.contains(QChar(0)) && offered.isAbsolute();
    request.folder = path ? offered.absolutePath() : m_folder;
    request.fileName = path ? offered.fileName() : m_fileName;
    request.multiSelect = !save && (m_flags & kAllowMultiSelect);
    request.overwritePrompt = save && (m_flags & kOverwritePrompt);

    const CommonDialogAnswer answer = run(request);
    if (!answer.accepted || answer.files.isEmpty())
        return false;
    if (answer.filterIndex >= 0)
        m_filterIndex = answer.filterIndex + 1;
    const QFileInfo first(answer.files.first());
    // The folder of the first file becomes the start folder of the next file dialog, for any
    // caller.
    m_folder = first.absolutePath();
    if (answer.files.size() == 1) {
        m_fileName = answer.files.first();
        return true;
    }
    // Several files: the folder, then each name, NUL between them.
    QStringList fields{QDir::cleanPath(m_folder)};
    const QDir folder(m_folder);
    for (const QString& file : answer.files)
        fields << folder.relativeFilePath(file);
    m_fileName = fields.join(QChar(0));
    return true;
}

bool CommonDialog::ShowPrinter()
{
    CommonDialogRequest request;
    request.kind = CommonDialogKind::Printer;
    request.title = m_title;
    request.fromPage = m_fromPage;
    request.toPage = m_toPage;
    request.minPage = m_minPage;
    // Max is raised to Min so the clamps below always have low under high: Min 1, Max 0 gives Max
    // 1.
    request.maxPage = std::max(m_minPage, m_maxPage);
    request.copies = std::max(1, m_copies);
    request.selectionAvailable = !(m_flags & kPrintNoSelection);
    request.selectionChosen = request.selectionAvailable && (m_flags & kPrintSelection);
    request.collate = m_flags & kPrintCollate;
    request.paper = m_paper;
    request.orientation = m_orientation == 2 ? 2 : 1;
    request.printer = m_printer;
    const CommonDialogAnswer answer = run(request);
    if (!answer.accepted)
        return false;
    if (answer.range == CommonDialogAnswer::PageRange) {
        // With Min 1 and Max 10, a range of 0 to 12 becomes 1 to 10, and To is kept at or after
        // From.
        m_fromPage = std::clamp(answer.fromPage, request.minPage, request.maxPage);
        m_toPage = std::clamp(answer.toPage, m_fromPage, request.maxPage);
    } else {
        // All pages or the selection both leave From and To as Min to Max.
        m_fromPage = request.minPage;
        m_toPage = request.maxPage;
    }
    m_copies = std::max(1, answer.copies);
    if (answer.paper.isValid())
        m_paper = answer.paper;
    // An orientation of 0 from a runner that did not say keeps the control's own.
    if (answer.orientation == 1 || answer.orientation == 2)
        m_orientation = answer.orientation;
    // Only the collate bit changes; the other flags stay as the caller set them.
    m_flags = answer.collate ? (m_flags | kPrintCollate) : (m_flags & ~kPrintCollate);
    return true;
}

bool CommonDialog::ShowColor()
{
    CommonDialogRequest request;
    request.kind = CommonDialogKind::Color;
    request.title = m_title;
    // Without kColorStartGiven the start is black, whatever Color holds.
    request.colour = (m_flags & kColorStartGiven) ? SystemColors::toQColor(m_color) : QColor(Qt::black);
    const CommonDialogAnswer answer = run(request);
    if (!answer.accepted || !answer.colour.isValid())
        return false;
    m_color = SystemColors::fromQColor(answer.colour);
    return true;
}

bool CommonDialog::SwatchColorChoose(Control* swatch)
{
    setColor(swatch->BackColor());
    setDialogTitle(QStringLiteral("Select Color"));
    // The flags include kColorStartGiven, so the dialog starts from the swatch's colour set just
    // above.
    setFlags(3);
    if (!ShowColor())
        return false;
    swatch->setBackColor(Color());
    return true;
}

}  // namespace tess
