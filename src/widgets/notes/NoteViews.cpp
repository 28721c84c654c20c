#include "widgets/notes/NoteViews.h"

#include "forms/EventLoop.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QDir>
#include <QPixmap>

namespace tess {

namespace {

const QByteArray kSampleNote =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Georgia;}}\\f0\\fs36\\b Shopping\\b0\\par\\fs24 Bread, milk and "
    "\\i fresh\\i0  coffee.\\par Call the garage about the car on Tuesday.\\par}";

}  // namespace

QStringList NotesEditorViewsRender(const QString& folder)
{
    QStringList failed;
    fnte_IDX* editor = form<fnte_IDX>();
    editor->Show();
    editor->Move(editor->Left(), editor->Top(), 9585, 6555);
    if (fnte_DOC* note = editor->currentNote()) {
        note->rtbPAGEBOX()->setTextRTF(kSampleNote);
        note->rtbPAGEBOX()->select(9, 5);
    }
    const auto shoot = [&](const QString& name) {
        PendingEventsRun();
        if (!editor->grab().save(QDir(folder).filePath(name), "PNG"))
            failed << name;
    };
    shoot(QStringLiteral("fnte_IDX-note.png"));
    editor->NoteTool(4);
    shoot(QStringLiteral("fnte_IDX-panel.png"));
    editor->NoteTool(1);
    editor->btnSETT_Click();
    shoot(QStringLiteral("fnte_IDX-spell.png"));
    editor->btnSETT_Click();
    if (fnte_DOC* note = editor->currentNote())
        note->setDocumentEdited(false);
    editor->Unload();
    PendingEventsRun();
    return failed;
}

}  // namespace tess
