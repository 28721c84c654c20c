// The notes editor's document layer: new, open, save, print and close, members of the
// frame fnte_IDX.

#include "core/MessageTable.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "dashboard/mdb_STR.h"
#include "forms/BusyPointer.h"
#include "platform/SaveFile.h"
#include "widgets/notes/NoteFile.h"
#include "widgets/notes/NoteWindowPlace.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>

using namespace tess;

namespace {

const QString kRichDefault = QStringLiteral("Rich Text Paper (rtf)");
const QString kOpenFilter = QStringLiteral(
    "All Documents (*.rtf; *.txt)|*.rtf;*.txt|Rich Text Paper (*.rtf)|*.rtf|Plain Text Note (*.txt)|*.txt|"
    "All files (*.*)|*.*");
const QString kSaveFilter = QStringLiteral("Rich Text Paper (*.rtf)|*.rtf|Plain Text Note (*.txt)|*.txt");
constexpr qint32 kOpenFlags = 0x280204;
constexpr qint32 kSaveFlags = 0x280206;

QString tabKey(int n) { return QStringLiteral("DOC%1").arg(n); }

}  // namespace

int fnte_IDX::tabOf(int n) const
{
    const QString key = tabKey(n);
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].key == key)
            return i;
    return -1;
}

fnte_DOC* fnte_IDX::noteOf(int n) const
{
    for (QMdiSubWindow* window : m_area->subWindowList())
        if (auto* note = qobject_cast<fnte_DOC*>(window->widget()); note && note->TagNo() == n)
            return note;
    return nullptr;
}

fnte_DOC* fnte_IDX::currentNote() const { return m_current; }

int fnte_IDX::selectedTab() const { return m_current ? tabOf(m_current->TagNo()) : -1; }

void fnte_IDX::noteTabShow(int n)
{
    if (const int tab = tabOf(n); tab >= 0)
        titleShow(m_tabs[tab].caption);
}

void fnte_IDX::noteShow(fnte_DOC* note)
{
    m_current = note;
    if (!note)
        return;
    m_recent.removeAll(note);
    m_recent.prepend(note);
    auto* window = qobject_cast<QMdiSubWindow*>(note->parentWidget());
    // While the frame is not the active window the area may leave its own choice as it
    // was: the window is raised all the same, and the box has the keys once the frame is
    // active again.
    m_area->setActiveSubWindow(window);
    window->raise();
    note->rtbPAGEBOX()->setFocus();
    note->Form_Activate();
}

// A note's window minimised, maximised or restored by the user. A note restored comes
// back at the place it had before, which the frame's resizing since may have taken out of
// the area: it is put whole inside it. The current note minimised gives its place to the
// note current before it that is not minimised, if there is one, which is then shown in
// front and has the keys; a current note restored has the keys again.
void fnte_IDX::noteWindowStateChanged(fnte_DOC* note, Qt::WindowStates before, Qt::WindowStates now)
{
    if ((before ^ now) & (Qt::WindowMinimized | Qt::WindowMaximized))
        noteWindowFit(qobject_cast<QMdiSubWindow*>(note->parentWidget()));
    const bool minimised = now & Qt::WindowMinimized;
    if (note != m_current || minimised == bool(before & Qt::WindowMinimized))
        return;
    if (!minimised) {
        noteShow(note);
        return;
    }
    for (fnte_DOC* other : std::as_const(m_recent))
        if (other != note && !other->parentWidget()->isMinimized()) {
            noteShow(other);
            // The minimised bar stays in sight, for the user to restore it.
            note->parentWidget()->raise();
            return;
        }
}

void fnte_IDX::noteWindowFit(QMdiSubWindow* window)
{
    if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    NoteWindowPlaces& places = m_windowPlaces[window];
    places.own = NoteWindowOwn(places, window->geometry());
    places.fitted = NoteWindowFitted(places.own, m_area->viewport()->size(), window->minimumSizeHint());
    if (places.fitted != window->geometry())
        window->setGeometry(places.fitted);
}

void fnte_IDX::subWindowActivated(QMdiSubWindow* window)
{
    auto* note = window ? qobject_cast<fnte_DOC*>(window->widget()) : nullptr;
    if (!note || note == m_current)
        return;
    if (m_keepCurrent && m_current) {
        if (window != m_current->parentWidget())
            noteShow(m_current);
        return;
    }
    // The user pressed on another note's window.
    noteShow(note);
}

void fnte_IDX::titleShow(const QString& caption)
{
    if (auto* title = findControl<Label>(QStringLiteral("lttTITLE")); title && title->Caption() != caption)
        title->setCaption(caption);
}

// A new note of that type, named by its page number, the current note.
fnte_DOC* fnte_IDX::DocumentCreate(const QString& type)
{
    const int n = ++DocumentCounter;
    auto* note = new fnte_DOC(this);
    note->setTagNo(n);
    note->setDocumentType(type);
    QMdiSubWindow* window = m_area->addSubWindow(note);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->installEventFilter(this);
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this, note](Qt::WindowStates before, Qt::WindowStates now) { noteWindowStateChanged(note, before, now); });
    note->Load();
    note->setTag(type + QLatin1Char(' ') + QString::number(n));
    note->setCaption(note->Tag());
    m_tabs.append({tabKey(n), note->Tag(), QString()});
    // As in a desktop's multi-document window: each note has its own place, a step down
    // and right of the one made before it, the steps starting again at the top-left where
    // the next place would take the note past the area's edge; it shows maximised while
    // the current note is (and as the first note), else at its own size and place.
    const int step = std::max(1, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    const QSize room = m_area->viewport()->size() - window->size();
    const int places = 1 + std::max(0, std::min(room.width(), room.height())) / step;
    const int cascade = int(m_area->subWindowList().size() - 1) % places;
    window->move(cascade * step, cascade * step);
    if (!m_current || qobject_cast<QMdiSubWindow*>(m_current->parentWidget())->isMaximized()) {
        window->showMaximized();
    } else {
        noteWindowFit(window);
        window->show();
    }
    // Typing goes to the new note at once, wherever the focus was (a panel's control, or
    // the old note that the key came from).
    noteShow(note);
    return note;
}

void fnte_IDX::DocumentNew(const QString& kind)
{
    const QString setting = RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("fnte_SET\\Details"),
                                             QStringLiteral("Document Type"), kRichDefault);
    const bool richDefault = setting == kRichDefault;
    const bool rich = kind == QLatin1String("Main") ? richDefault : !richDefault;
    DocumentCreate(rich ? kNoteTypeRtf : kNoteTypeText);
}

void fnte_IDX::DocumentOpen()
{
    BusyPointer::setBusy();
    CommonDialog* dialog = form<mdb_STR>()->dlgFILE();
    dialog->setFileName(QString());
    dialog->setFilter(kOpenFilter);
    dialog->setFilterIndex(1);
    dialog->setFlags(kOpenFlags);
    dialog->setDialogTitle(QStringLiteral("Open a Document"));
    if (dialog->ShowOpen()) {
        const QStringList fields = dialog->FileName().split(QChar(0));
        if (fields.size() == 1) {
            DocumentOpenFile(fields.first());
        } else {
            const QDir folder(fields.first());
            for (int i = 1; i < fields.size(); ++i)
                DocumentOpenFile(folder.filePath(fields[i]));
        }
    }
    BusyPointer::setDefault();
}

void fnte_IDX::DocumentOpenFile(const QString& path)
{
    BusyPointer::setBusy();
    for (const NoteTab& tab : std::as_const(m_tabs))
        if (tab.path == path) {
            noteShow(noteOf(tab.key.mid(3).toInt()));
            return;
        }
    NoteFileRead read = NoteFileLoad(path);
    if (!read.ok) {
        BusyPointer::setDefault();
        MessageShow(kInformationFileReadFailed, FileProblemDetail(path, read.reason), this);
        BusyPointer::setBusy();
        return;
    }
    fnte_DOC* note = DocumentCreate(read.content.type);
    RichTextBox* box = note->rtbPAGEBOX();
    // The file is shown from its start, the caret there. Until the caret is there the
    // document has no page, so nothing is laid out: the caret's move from the end would
    // otherwise have the whole note laid out at once to find where it had been. With its
    // page back, the note is laid out from the top, the rest in the background.
    QTextDocument* document = box->document();
    const QSizeF page = document->pageSize();
    document->setPageSize(QSizeF(0, 0));
    EditorUpdating = true;
    const RtfReadResult filled = NoteDocumentFillReleasing(document, read.content);
    EditorUpdating = false;
    box->setSelStart(0);
    document->setPageSize(page);
    box->editor()->verticalScrollBar()->setValue(0);
    note->setLinesCrLf(read.content.crlf);
    // A note that a limit cut short stays unnamed, so that saving it cannot shorten the file.
    if (!filled.cut) {
        const QString name = QFileInfo(path).fileName();
        note->setTag(path);
        note->setHasFile(true);
        note->setCaption(name);
        const int tab = tabOf(note->TagNo());
        m_tabs[tab].path = path;
        m_tabs[tab].caption = name;
    }
    note->Form_Activate();
    note->setDocumentEdited(false);
}

int fnte_IDX::DocumentSaveFile(const QString& type, const QString& path)
{
    fnte_DOC* note = currentNote();
    if (!note)
        return 2;
    QString reason;
    if (!NoteFileWrite(path, note->rtbPAGEBOX()->document(), type, note->LinesCrLf(), &reason)) {
        titleShow(note->Caption());
        MessageShow(kInformationFileWriteFailed, FileProblemDetail(path, reason), this);
        return 2;
    }
    note->setDocumentEdited(false);
    titleShow(note->Caption());
    return 0;
}

int fnte_IDX::DocumentSaveMain(const QString& type, const QString& path)
{
    fnte_DOC* note = currentNote();
    if (!note)
        return 2;
    // A note without a file has only a placeholder name: it always asks for one. A note
    // whose file has gone (it or its folder moved, renamed or deleted) says so first, and
    // the dialog then offers the file's name where it was (or the nearest folder still there).
    const QFileInfo file(path);
    const bool gone = note->HasFile() && !file.isFile();
    if (gone)
        MessageShow(kInformationFileGone, FileProblemDetail(path, SaveErrorText(file.isDir() ? EISDIR : ENOENT)), this);
    const int answer = note->HasFile() && file.isFile() ? DocumentSaveFile(type, path)
                                                        : DocumentSaveAsNew(gone ? path : QString());
    titleShow(note->Caption());
    return answer;
}

int fnte_IDX::DocumentSaveAsNew(const QString& offered)
{
    fnte_DOC* note = currentNote();
    if (!note)
        return 2;
    CommonDialog* dialog = form<mdb_STR>()->dlgFILE();
    dialog->setFileName(offered);
    dialog->setFilter(kSaveFilter);
    // The type offered is the note's own, so that Enter on its offered name keeps its kind.
    dialog->setFilterIndex(note->DocumentType() == kNoteTypeText ? 2 : 1);
    dialog->setFlags(kSaveFlags);
    dialog->setDialogTitle(QStringLiteral("Save as a new file"));
    if (!dialog->ShowSave()) {
        titleShow(note->Caption());
        return 2;
    }
    QString path = dialog->FileName();
    const QString type = dialog->FilterIndex() == 1 ? kNoteTypeRtf : kNoteTypeText;
    if (FileExtensionGet(path).isEmpty())
        path += QLatin1Char('.') + type.toLower();
    if (DocumentSaveFile(type, path) != 0)
        return 2;
    note->setDocumentType(type);
    note->setTag(path);
    note->setHasFile(true);
    note->setCaption(FileNameGet(path, false));
    if (const int tab = tabOf(note->TagNo()); tab >= 0) {
        m_tabs[tab].path = path;
        m_tabs[tab].caption = note->Caption();
    }
    titleShow(note->Caption());
    note->setDocumentEdited(false);
    // A note that became a plain-text one loses the formatting tools, and the other way.
    note->Form_Activate();
    return 0;
}

int fnte_IDX::DocumentAsk()
{
    fnte_DOC* note = currentNote();
    if (!note)
        return 0;
    noteTabShow(note->TagNo());
    if (!note->DocumentEdited())
        return 0;
    const int answer = MessageAsk(2, this, note->Caption());
    return answer == 6 ? DocumentSaveMain(note->DocumentType(), note->Tag()) : answer;
}

int fnte_IDX::DocumentClose()
{
    const int answer = DocumentAsk();
    if (answer != 2)
        DocumentCloseTab();
    return answer;
}

void fnte_IDX::DocumentCloseTab()
{
    fnte_DOC* note = currentNote();
    if (!note)
        return;
    if (const int tab = tabOf(note->TagNo()); tab >= 0)
        m_tabs.removeAt(tab);
    // The note current before it takes its place.
    m_recent.removeAll(note);
    fnte_DOC* next = m_recent.value(0);
    m_current = next;
    QMdiSubWindow* window = qobject_cast<QMdiSubWindow*>(note->parentWidget());
    // The area maximises the note it activates only while the active one is maximised; the
    // closed note was, so the note that takes its place is maximised as it was shown.
    const bool maximised = window && window->isMaximized();
    note->UnloadByFrame();
    if (window) {
        m_windowPlaces.remove(window);
        window->removeEventFilter(this);
        m_keepCurrent = true;
        m_area->removeSubWindow(window);
        m_keepCurrent = false;
        window->deleteLater();
    }
    if (next) {
        auto* nextWindow = qobject_cast<QMdiSubWindow*>(next->parentWidget());
        if (maximised && !nextWindow->isMaximized())
            nextWindow->showMaximized();
        noteShow(next);
    }
    if (!EditorClosing && m_tabs.isEmpty())
        DocumentNew(QStringLiteral("Main"));
}

void fnte_IDX::DocumentPrint()
{
    fnte_DOC* note = currentNote();
    if (!note || !PrintEngine)
        return;
    PrintDocumentName = FileNameGet(note->Tag(), false);
    RichTextBox* box = note->rtbPAGEBOX();
    box->Refresh();
    // The engine copies the note's selection, or the whole note, straight from its box
    // (the print dialog then offers to print the selection): the note cannot change while
    // the print window is open over the editor, and a long note is copied once.
    callByName(PrintEngine, "PrintPreview", {QVariant::fromValue<QObject*>(box)});
}
