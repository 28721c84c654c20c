/*
 * Renders gallery pictures of the notes editor. It opens the editor and loads a sample RTF note
 * with a selection, then grabs the note, the print window's three settings panels, each tool panel
 * in turn, and the spell panel holding a sample unknown word with suggestions. Finally it clears
 * the edited flag and unloads the editor. PendingEventsRun before each grab lets layout and
 * painting finish. Each picture that cannot be saved is returned by name.
 */
#include "widgets/notes/NoteViews.h"

#include "controls/uctl_PAG.h"
#include "core/ProgramValues.h"
#include "forms/CallByName.h"
#include "forms/EventLoop.h"
#include "forms/Form.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QDir>
#include <QPixmap>
#include <QTimer>

namespace tess {

namespace {

const QByteArray kSampleNote =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Georgia;}}\\f0\\fs36\\b Shopping\\b0\\par\\fs24 Bread, milk and "
    "\\i fresh\\i0  coffee.\\par Call the garage about the car on Tuesday.\\par}";

// The print window previewing the editor's note, at the size it opens at: one picture per
// settings panel. The window is modal, so the pictures are taken from a timer once it shows.
QStringList PrintPreviewViewsRender(const QString& folder, fnte_IDX* editor)
{
    const QStringList pictures{QStringLiteral("fnte_PRN-margins.png"), QStringLiteral("fnte_PRN-headfoot.png"),
                               QStringLiteral("fnte_PRN-paper.png")};
    QVariant printers;
    // Without a print engine, printers stays an invalid QVariant whose text is empty, so all three
    // print pictures count as not written.
    if (PrintEngine)
        callByName(PrintEngine, "PrinterAvailableCheck", {}, &printers);
    if (printers.toString().isEmpty())
        return pictures;  // without a printer the window does not open
    if (fnte_DOC* note = editor->currentNote())
        note->rtbPAGEBOX()->select(0, 0);
    QStringList failed = pictures;
    auto* poll = new QTimer;
    // DocumentPrint shows the window modally and returns only once it closes, so this timer fires
    // inside that loop every 10 ms until the window is loaded and visible, then stops itself,
    // takes the pictures and unloads the window to end the loop.
    QObject::connect(poll, &QTimer::timeout, [&] {
        Form* window = Form::byName(QStringLiteral("fnte_PRN"));
        if (!window || !window->isLoaded() || !window->isVisible())
            return;
        poll->stop();
        const QString tabs[] = {QStringLiteral("Mgns"), QStringLiteral("H&F"), QStringLiteral("Page")};
        for (int i = 0; i < 3; ++i) {
            auto* strip = window->findControl<uctl_PAG>(QStringLiteral("pagSETTINGS"));
            // The strip's tabs count from 1; Click is emitted by hand so the window switches
            // panels as for a user's click.
            strip->setActiveTab(i + 1);
            emit strip->Click(tabs[i]);
            PendingEventsRun();
            if (window->grab().save(QDir(folder).filePath(pictures[i]), "PNG"))
                failed.removeOne(pictures[i]);
        }
        window->Unload();
    });
    poll->start(10);
    editor->DocumentPrint();
    delete poll;
    return failed;
}

}  // namespace

QStringList NotesEditorViewsRender(const QString& folder)
{
    QStringList failed;
    fnte_IDX* editor = form<fnte_IDX>();
    editor->Show();
    if (fnte_DOC* note = editor->currentNote()) {
        note->rtbPAGEBOX()->setTextRTF(kSampleNote);
        // The sample's first paragraph "Shopping" is 8 characters plus its paragraph mark, so
        // position 9, length 5 selects "Bread".
        note->rtbPAGEBOX()->select(9, 5);
    }
    const auto shoot = [&](const QString& name) {
        PendingEventsRun();
        if (!editor->grab().save(QDir(folder).filePath(name), "PNG"))
            failed << name;
    };
    shoot(QStringLiteral("fnte_IDX-note.png"));
    failed << PrintPreviewViewsRender(folder, editor);
    // The formatting, find and insert panels, each opened on its own.
    const std::pair<int, const char*> panels[] = {
        {4, "fonts"}, {5, "paragraph"}, {0, "find"}, {2, "insert-text"}, {3, "insert-picture"}};
    for (const auto& [n, name] : panels) {
        editor->NoteTool(n);
        shoot(QStringLiteral("fnte_IDX-%1.png").arg(QLatin1String(name)));
    }
    // Tool 1 is the spell panel; the first btnSETT_Click toggles its settings area for the picture
    // and the second toggles it back.
    editor->NoteTool(1);
    editor->btnSETT_Click();
    // The panel as a check shows an unknown word.
    editor->unknownShow(QStringLiteral("The quick brwn fox jumps over the lazy dog. "), 10, 4);
    editor->setUnknownTag(QStringLiteral("brwn"));
    for (const char* item : {"brain", "brawn", "brown", "bruin", "burn"})
        editor->suggestionsAdd(QString::fromLatin1(item));
    // Index 2 is "brown", the third suggestion.
    editor->suggestionsSelect(2);
    shoot(QStringLiteral("fnte_IDX-spell.png"));
    editor->suggestionsClear();
    editor->unknownClear();
    editor->btnSETT_Click();
    if (fnte_DOC* note = editor->currentNote())
        note->setDocumentEdited(false);
    editor->Unload();
    PendingEventsRun();
    return failed;
}

}  // namespace tess
