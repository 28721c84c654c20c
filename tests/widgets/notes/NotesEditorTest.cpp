#include "controls/CommonDialog.h"
#include "core/FormsUnload.h"
#include "core/MessageTable.h"
#include "core/ProgramEnd.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/mlib_MSG.h"
#include "dashboard/mdb_IDX.h"
#include "dashboard/mdb_STR.h"
#include "forms/FormRegistry.h"
#include "support/FailingFolder.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"
#include "widgets/notes/NoteFile.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"
#include "widgets/WidgetStandInChecks.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

namespace {

// The question box answers from a queue and records what was shown; the file dialogs
// answer from another queue (a path and the filter pair chosen, or a cancel).
class NotesEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_boxes = MessageBoxInstall({.show = [this](int n, const QString& detail, QWidget*) { shown << n; details << detail; },
                                     .ask = [this](int n, QWidget*, const QString&, const QString&) {
                                         asked << n;
                                         return answers.isEmpty() ? kAnswerCancel : answers.takeFirst();
                                     }});
        m_dialogs = CommonDialogInstall([this](const CommonDialogRequest& r) {
            requests << r;
            return dialogAnswers.isEmpty() ? CommonDialogAnswer{} : dialogAnswers.takeFirst();
        });
        // An editor of its own, which has numbered no notes yet, whatever the tests before
        // did with theirs.
        FormRegistry::destroyAll();
        editor = form<fnte_IDX>();
    }
    void TearDown() override
    {
        answers = {7, 7, 7, 7, 7, 7, 7, 7};
        unloadEverything();
        MessageBoxInstall(m_boxes);
        CommonDialogInstall(m_dialogs);
        PrintEngine = nullptr;
    }

    fnte_DOC* note() const { return editor->currentNote(); }
    QString path(const QString& name) const { return QDir(folders().scratch).filePath(name); }
    void type(const QString& text) { QTest::keyClicks(note()->rtbPAGEBOX()->editor(), text); }
    void saveAs(const QString& file, int filterIndex) { dialogAnswers << CommonDialogAnswer{.accepted = true, .files = {file}, .filterIndex = filterIndex}; }
    void openFiles(const QStringList& files) { dialogAnswers << CommonDialogAnswer{.accepted = true, .files = files}; }
    int noteCount() const { return int(editor->documentArea()->subWindowList().size()); }
    QString title() const { return editor->control<Label>("lttTITLE")->Caption(); }

    fnte_IDX* editor = nullptr;
    QList<int> answers;
    QList<int> asked;
    QList<int> shown;
    QStringList details;
    QList<CommonDialogAnswer> dialogAnswers;
    QList<CommonDialogRequest> requests;

private:
    MessageBoxCalls m_boxes;
    CommonDialogRunner m_dialogs;
};

void notesSettingSet(const QString& name, const QString& value)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fnte_SET\\Details", name, value);
}

// A printing engine that keeps what it was given.
class TestPrintEngine : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void PrintPreview(QObject* box)
    {
        handed = box;
        text = qobject_cast<RichTextBox*>(box)->Text();
        selected = qobject_cast<RichTextBox*>(box)->SelText();
        calls++;
    }
    QObject* handed = nullptr;
    QString text;
    QString selected;
    int calls = 0;
};

}  // namespace

TEST_F(NotesEditorTest, NotesAreNamedByANumberNeverGivenTwice)
{
    editor->Show();
    EXPECT_EQ(note()->Caption(), "RTF 1");
    EXPECT_EQ(note()->DocumentType(), "RTF");
    ASSERT_EQ(editor->noteTabs().size(), 1);
    EXPECT_EQ(editor->noteTabs()[0].key, "DOC1");
    EXPECT_EQ(title(), "RTF 1");
    editor->DocumentNew("Alt");
    EXPECT_EQ(note()->Caption(), "TXT 2");

    // Closed and opened again, the editor goes on counting.
    ASSERT_TRUE(editor->Unload());
    editor->Show();
    EXPECT_EQ(note()->Caption(), "RTF 3");

    notesSettingSet("Document Type", "Plain Text Note (txt)");
    editor->DocumentNew("Main");
    EXPECT_EQ(note()->Caption(), "TXT 4");
    editor->DocumentNew("Alt");
    EXPECT_EQ(note()->Caption(), "RTF 5");
}

TEST_F(NotesEditorTest, OpenedFilesAreTypedByExtensionAndFrontedWhenOpenAlready)
{
    const QByteArray rtf = "{\\rtf1\\ansi Hello\\par}";
    struct Case { const char* name; QByteArray bytes; const char* type; };
    const Case cases[] = {{"a.Rtf", rtf, "RTF"}, {"b.txt", rtf, "TXT"}, {"c.log", rtf, "RTF"}, {"d", rtf, "RTF"},
                          {"e.log", "plain", "TXT"}};
    QStringList files;
    for (const Case& c : cases) {
        writeFile(path(c.name), c.bytes);
        files << path(c.name);
    }
    editor->Show();
    openFiles(files);
    editor->DocumentOpen();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].title, "Open a Document");
    EXPECT_TRUE(requests[0].multiSelect);
    ASSERT_EQ(noteCount(), 6);
    for (const Case& c : cases) {
        editor->DocumentOpenFile(path(c.name));  // open already: fronted, not read again
        EXPECT_EQ(noteCount(), 6);
        EXPECT_EQ(note()->Caption(), c.name);
        EXPECT_EQ(note()->DocumentType(), c.type) << c.name;
        EXPECT_FALSE(note()->DocumentEdited());
    }
    EXPECT_EQ(title(), "e.log");
    EXPECT_EQ(note()->rtbPAGEBOX()->Text(), "plain");
}

TEST_F(NotesEditorTest, AnUnreadableFileOpensNoNoteAndSaysWhy)
{
    editor->Show();
    editor->DocumentOpenFile(path("missing.rtf"));
    EXPECT_EQ(noteCount(), 1);
    EXPECT_EQ(shown, QList<int>{kInformationFileReadFailed});
    EXPECT_TRUE(details.value(0).startsWith(path("missing.rtf") + "\r\n"));
}

TEST_F(NotesEditorTest, SaveAsTypesByTheChosenFilterAndAddsTheExtension)
{
    struct Case { const char* chosen; int filter; const char* written; const char* type; };
    const Case cases[] = {
        {"memo", 1, "memo.txt", "TXT"},
        {"memo2.txt", 0, "memo2.txt", "RTF"},
        {"a.b/memo", 1, "a.b/memo", "TXT"},  // a full stop in the folder: no extension added
    };
    QDir(folders().scratch).mkpath("a.b");
    editor->Show();
    for (const Case& c : cases) {
        editor->DocumentNew("Main");
        type("Some text");
        saveAs(path(c.chosen), c.filter);
        EXPECT_EQ(editor->DocumentSaveAsNew(), 0);
        EXPECT_EQ(note()->DocumentType(), c.type);
        EXPECT_EQ(note()->Tag(), path(c.written));
        EXPECT_FALSE(note()->DocumentEdited());
        const QByteArray bytes = readFile(path(c.written));
        EXPECT_EQ(bytes.startsWith("{\\rtf1"), QString(c.type) == "RTF") << c.chosen;
    }
    // Saved in place afterwards, without a dialog.
    type(" more");
    const qsizetype dialogs = requests.size();
    EXPECT_EQ(editor->DocumentSaveMain(note()->DocumentType(), note()->Tag()), 0);
    EXPECT_EQ(requests.size(), dialogs);
    EXPECT_EQ(readFile(path("a.b/memo")), "Some text more");
}

TEST_F(NotesEditorTest, ANoteWithoutAFileAlwaysAsksForOne)
{
    editor->Show();
    // A file named like the placeholder lies in the working folder: it is not written.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(folders().scratch);
    writeFile(path("RTF 1"), "keep");
    type("x");
    EXPECT_EQ(editor->DocumentSaveMain(note()->DocumentType(), note()->Tag()), 2);  // the dialog was cancelled
    QDir::setCurrent(saved);
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].title, "Save as a new file");
    EXPECT_EQ(requests[0].fileName, "");
    EXPECT_EQ(readFile(path("RTF 1")), "keep");
    EXPECT_TRUE(note()->DocumentEdited());
}

TEST_F(NotesEditorTest, CloseAnswers)
{
    editor->Show();
    // Unchanged: no question.
    editor->DocumentNew("Main");
    EXPECT_EQ(editor->DocumentClose(), 0);
    EXPECT_TRUE(asked.isEmpty());

    struct Case { int answer; bool dialogAccepts; int expected; bool closed; };
    const Case cases[] = {{7, false, 7, true}, {2, false, 2, false}, {6, false, 2, false}, {6, true, 0, true}};
    for (const Case& c : cases) {
        editor->DocumentNew("Main");
        fnte_DOC* changed = note();
        type("words");
        answers << c.answer;
        if (c.dialogAccepts)
            saveAs(path("closed.rtf"), 0);
        const int before = noteCount();
        EXPECT_EQ(editor->DocumentClose(), c.expected) << c.answer;
        EXPECT_EQ(noteCount(), c.closed ? before - 1 : before) << c.answer;
        if (!c.closed) {
            EXPECT_EQ(note(), changed);
            EXPECT_TRUE(changed->DocumentEdited());
            changed->setDocumentEdited(false);
            editor->DocumentClose();
        }
    }
    EXPECT_EQ(asked, (QList<int>{2, 2, 2, 2}));
    EXPECT_TRUE(readFile(path("closed.rtf")).startsWith("{\\rtf1"));
}

// A note saved to a full disk: the old file stays whole and the message says why. The note
// is small, so its text waits in the file's buffer until the save ends: a save that did
// not check that last write-out would put an empty file in the old one's place. (On a file
// system of the test's own when one can be mounted, else under a limit on file sizes.)
TEST_F(NotesEditorTest, ANoteSavedToAFullDiskKeepsTheOldFileAndSaysWhy)
{
    const QString folder = folders().scratch + "/notes";
    const QString path = folder + "/kept.txt";
    const FailingFolder full(FailingFolder::NoSpace, folder, "kept.txt",
                             [&](const QString&) { writeFile(path, "original"); });
    ASSERT_TRUE(full.ready()) << full.name().toStdString();
    const QString reason = full.expectedReason();
    editor->Show();
    editor->DocumentOpenFile(path);
    type("changed ");
    EXPECT_EQ(editor->DocumentSaveMain(kNoteTypeText, path), 2);
    EXPECT_EQ(readFile(path), "original");
    ASSERT_EQ(shown, QList<int>{kInformationFileWriteFailed});
    EXPECT_EQ(details.value(0), FileProblemDetail(path, reason));
    EXPECT_TRUE(note()->DocumentEdited());
    EXPECT_EQ(QDir(folder).entryList({"kept.txt*"}, QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
}

// A note whose file has gone, or whose folder has: saving it says so, naming the file and
// why, before it asks where to save it as a new file. The dialog starts at the note's own
// path: its folder (the dialog opens the nearest one still there) and its file name.
TEST_F(NotesEditorTest, SavingANoteWhoseFileHasGoneSaysSoBeforeSaveAs)
{
    const struct {
        const char* what;
        std::function<void(const QString& folder)> away;
        const char* reason;
    } cases[] = {
        {"file deleted", [](const QString& folder) { QFile::remove(folder + "/kept.txt"); }, "No such file or directory"},
        {"folder renamed",
         [](const QString& folder) { QDir().rename(folder, folder + "-renamed"); }, "No such file or directory"},
        {"a folder in its place",
         [](const QString& folder) {
             QFile::remove(folder + "/kept.txt");
             QDir(folder).mkdir("kept.txt");
         },
         "Is a directory"},
    };
    // What had been shown when the file dialog was asked.
    QList<int> shownBeforeDialog;
    const CommonDialogRunner dialogs = CommonDialogInstall({});
    CommonDialogInstall([&](const CommonDialogRequest& r) {
        shownBeforeDialog = shown;
        return dialogs(r);
    });
    editor->Show();
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shownBeforeDialog.clear();
        const QString folder = path(QStringLiteral("notes-%1").arg(++number));
        const QString file = folder + "/kept.txt";
        writeFile(file, "original");
        editor->DocumentOpenFile(file);
        type("changed ");
        c.away(folder);
        shown.clear();
        details.clear();
        requests.clear();
        const QString saved = path(QStringLiteral("saved-%1.txt").arg(number));
        saveAs(saved, 2);
        QTest::keyClick(note()->rtbPAGEBOX()->editor(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(shownBeforeDialog, QList<int>{kInformationFileGone});
        EXPECT_EQ(shown, QList<int>{kInformationFileGone});
        EXPECT_EQ(details.value(0), FileProblemDetail(file, c.reason));
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(QDir::cleanPath(requests[0].folder), QDir::cleanPath(folder));
        EXPECT_EQ(requests[0].fileName, "kept.txt");
        EXPECT_EQ(readFile(saved), "changed original");
        EXPECT_FALSE(note()->DocumentEdited());
        editor->DocumentClose();
    }
    CommonDialogInstall(dialogs);
}

TEST_F(NotesEditorTest, AFailingWriteKeepsTheNoteItsNameAndItsMark)
{
    writeFile(path("kept.txt"), "original");
    editor->Show();
    editor->DocumentOpenFile(path("kept.txt"));
    type("changed ");
    // Save as a name that cannot be written (a folder holds it).
    QDir(folders().scratch).mkdir("taken.txt");
    answers << 6;
    saveAs(path("taken.txt"), 1);
    note()->setHasFile(false);
    EXPECT_EQ(editor->DocumentClose(), 2);
    EXPECT_EQ(shown, QList<int>{kInformationFileWriteFailed});
    EXPECT_TRUE(details.value(0).startsWith(path("taken.txt") + "\r\n"));
    EXPECT_EQ(note()->Caption(), "kept.txt");
    EXPECT_EQ(note()->Tag(), path("kept.txt"));
    EXPECT_TRUE(note()->DocumentEdited());
    EXPECT_EQ(readFile(path("kept.txt")), "original");
}

TEST_F(NotesEditorTest, UndoBackToTheSavedTextLeavesTheNoteUnchanged)
{
    editor->Show();
    QTextEdit* box = note()->rtbPAGEBOX()->editor();
    type("ab");
    EXPECT_TRUE(note()->DocumentEdited());
    box->undo();
    EXPECT_FALSE(note()->DocumentEdited());
    box->redo();
    EXPECT_TRUE(note()->DocumentEdited());
}

TEST_F(NotesEditorTest, ClosingTheEditorAsksAboutEachChangedNoteAndStopsAtCancel)
{
    editor->Show();
    type("one");
    editor->DocumentNew("Main");
    type("two");
    editor->DocumentNew("Main");
    type("three");
    fnte_DOC* third = note();
    // "Do not save" on the third, Cancel on the second: nothing closes before every note
    // has agreed, so the third keeps its text and its mark.
    answers << 7 << 2;
    EXPECT_FALSE(editor->Unload());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(asked, (QList<int>{2, 2}));
    EXPECT_EQ(noteCount(), 3);
    EXPECT_EQ(third->rtbPAGEBOX()->Text(), "three");
    EXPECT_TRUE(third->DocumentEdited());
    EXPECT_FALSE(editor->EditorClosing);

    // The editor agrees; another window then refuses the exit and the agreement is
    // forgotten: the editor is no longer closing.
    QCoreApplication::processEvents();
    answers << 7 << 7 << 7;
    EXPECT_TRUE(editor->QueryUnload(Form::ByCode));
    EXPECT_TRUE(editor->EditorClosing);
    editor->clearQuery();
    EXPECT_FALSE(editor->EditorClosing);

    // A later close asks again about all three.
    QCoreApplication::processEvents();
    asked.clear();
    answers << 7 << 7 << 7;
    EXPECT_TRUE(editor->Unload());
    EXPECT_EQ(asked, (QList<int>{2, 2, 2}));
}

// A termination signal's exit with two changed notes, "Do not save" on the first asked and
// Cancel on the other: the exit stops with nothing lost, both notes keep their text and
// their mark, typing goes on in the note shown, and the next signal asks about both again.
TEST_F(NotesEditorTest, AnExitCancelledAfterDoNotSaveKeepsEveryNote)
{
    editor->Show();
    type("one");
    fnte_DOC* first = note();
    editor->DocumentNew("Main");
    type("two");
    fnte_DOC* second = note();
    answers << 7 << kAnswerCancel;
    EXPECT_FALSE(ProgramEndForSignal());
    EXPECT_FALSE(ProgramEnded());
    EXPECT_EQ(asked, (QList<int>{2, 2}));
    EXPECT_TRUE(editor->isLoaded());
    EXPECT_EQ(noteCount(), 2);
    for (fnte_DOC* kept : {first, second})
        EXPECT_TRUE(kept->DocumentEdited());
    // The note shown is the one the question was about last.
    fnte_DOC* shown = note();
    type(" more");
    EXPECT_EQ(shown->rtbPAGEBOX()->Text(), QString(shown == first ? "one" : "two") + " more");
    EXPECT_EQ((shown == first ? second : first)->rtbPAGEBOX()->Text(), shown == first ? "two" : "one");

    QCoreApplication::processEvents();
    asked.clear();
    answers << kAnswerCancel;
    EXPECT_FALSE(ProgramEndForSignal());
    EXPECT_EQ(asked, QList<int>{2});
    QCoreApplication::processEvents();
    answers << 7 << kAnswerCancel;
    asked.clear();
    EXPECT_FALSE(ProgramEndForSignal());
    EXPECT_EQ(asked, (QList<int>{2, 2}));
    EXPECT_EQ(noteCount(), 2);
}

TEST_F(NotesEditorTest, EveryWayOfClosingRunsTheQuestionsAndCancelKeepsTheEditor)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Show();
    tess::test::clickOn(dashboard->control("picAPP", 3));
    tess::test::clickOn(dashboard->control("btnOPENW"));
    ASSERT_TRUE(editor->isVisible());
    type("unsaved");

    struct Path { const char* name; std::function<void()> close; };
    const Path paths[] = {
        // A termination signal asks every window before any closes: after a cancel the
        // dashboard is still there too.
        {"termination signal", [&] {
             EXPECT_FALSE(ProgramEndForSignal());
             EXPECT_TRUE(dashboard->isLoaded());
             EXPECT_FALSE(ProgramEnded());
         }},
        {"dashboard", [&] { tess::test::clickOn(dashboard->control("btnCLOSEW")); }},
        {"exit", [] { FormsUnloadAll(); }},
        {"window manager", [this] {
             QCloseEvent event;
             QApplication::sendEvent(editor, &event);
         }},
        {"session", [this] { editor->Unload(Form::BySession); }},
    };
    for (const Path& p : paths) {
        QCoreApplication::processEvents();
        asked.clear();
        answers << kAnswerCancel;
        p.close();
        EXPECT_EQ(asked, QList<int>{2}) << p.name;
        EXPECT_TRUE(editor->isLoaded()) << p.name;
        EXPECT_TRUE(note()->DocumentEdited()) << p.name;
        EXPECT_EQ(note()->rtbPAGEBOX()->Text(), "unsaved") << p.name;
    }
    // A termination asks nothing and writes nothing.
    asked.clear();
    EXPECT_TRUE(editor->Unload(Form::ByTaskManager));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(NotesEditorTest, ANotesOwnCloseBoxClosesItAsTheToolbarDoes)
{
    editor->Show();
    type("x");
    editor->DocumentNew("Main");
    QMdiSubWindow* changed = editor->documentArea()->subWindowList().first();
    answers << kAnswerCancel;
    changed->close();
    EXPECT_EQ(asked, QList<int>{2});
    EXPECT_EQ(noteCount(), 2);
    answers << 7;
    changed->close();
    EXPECT_EQ(noteCount(), 1);
}

TEST_F(NotesEditorTest, StatusLineFollowsTheNote)
{
    editor->Move(0, 0, 9000, 5000);
    editor->Show();
    struct Case { const char* text; int start, length; const char* chars; const char* lines; };
    const Case cases[] = {
        {"", 0, 0, "0 words (0 chars). ", "1 of 1 line. "},
        {"a", 1, 0, "1 word (1 char). ", "1 of 1 line. "},
        {" ", 1, 0, "0 word (1 char). ", "1 of 1 line. "},
        {"ab cd", 0, 1, "2 words (5 chars). 1 sel word (1 sel char). ", "1 of 1 line. "},
        {"ab cd", 2, 1, "2 words (5 chars). 0 sel words (1 sel chars). ", "1 of 1 line. "},
        {"exam-\nple", 0, 0, "2 words (9 chars). ", "1 of 2 lines. "},
        {"one\ntwo\nthree", 0, 0, "3 words (13 chars). ", "1 of 3 lines. "},
        {"one\ntwo\nthree", 9, 0, "3 words (13 chars). ", "3 of 3 lines. "},
    };
    RichTextBox* box = note()->rtbPAGEBOX();
    for (const Case& c : cases) {
        box->setText(c.text);
        box->select(c.start, c.length);
        EXPECT_EQ(editor->control<Label>("lblCHARS")->Caption(), c.chars) << c.text;
        EXPECT_EQ(editor->control<Label>("lblLINESTAT")->Caption(), c.lines) << c.text;
    }
}

// Each paragraph runs in the direction of its first letter, whether the note was loaded
// with it or it was typed (through the input method, as such scripts are); the cases run
// one after the other in the same note.
TEST_F(NotesEditorTest, ParagraphsRunInTheDirectionOfTheirScript)
{
    editor->Show();
    struct Case { const char* text; const char* typed; const char* directions; };
    const Case cases[] = {
        {"", "\u05E9\u05DC\u05D5\u05DD", "R"},
        {"hello\n", "\u05E9\u05DC\u05D5\u05DD", "LR"},
        {"hello\n", "\u0645\u0631\u062D\u0628\u0627", "LR"},
        {"\u05E9\u05DC\u05D5\u05DD\nhello\n123", "", "RLL"},
        {"hello\n123", "", "LL"},
        {"one\n", "\U00010900 two", "LR"},
        {"\u200F", "x", "R"},
    };
    RichTextBox* box = note()->rtbPAGEBOX();
    for (const Case& c : cases) {
        box->setText(QString::fromUtf8(c.text));
        box->setSelStart(int(box->Text().size()));
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(c.typed));
        QApplication::sendEvent(box->editor(), &commit);
        ASSERT_TRUE(box->Text().endsWith(QString::fromUtf8(c.typed)));
        QString directions;
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            directions += b.textDirection() == Qt::RightToLeft ? 'R' : 'L';
        EXPECT_EQ(directions.toStdString(), c.directions) << c.text << " + " << c.typed;
    }
}

TEST_F(NotesEditorTest, SaveAsOffersTheNotesOwnType)
{
    editor->Show();
    // "Main" makes the default kind (rich text), the other command a plain text note.
    for (const auto& [kind, filter] : {std::pair{"Main", 0}, std::pair{"Other", 1}, std::pair{"Main", 0}}) {
        editor->DocumentNew(kind);
        EXPECT_EQ(editor->DocumentSaveAsNew(), 2);  // cancelled
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.last().filterIndex, filter) << kind << " note, " << note()->DocumentType().toStdString();
    }
}

TEST_F(NotesEditorTest, APictureSurvivesSavingAndCopyingBetweenNotes)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    editor->Show();
    QApplication::clipboard()->setImage(image);
    note()->TextPaste();
    type("after");
    saveAs(path("picture.rtf"), 0);
    ASSERT_EQ(editor->DocumentSaveAsNew(), 0);

    editor->DocumentNew("Main");
    editor->DocumentOpenFile(path("picture.rtf"));
    note()->rtbPAGEBOX()->select(0, 6);
    note()->TextCopy();
    editor->DocumentNew("Main");
    note()->TextPaste();
    const QTextDocument* doc = note()->rtbPAGEBOX()->document();
    int images = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            images += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    EXPECT_EQ(images, 1);
    EXPECT_TRUE(note()->rtbPAGEBOX()->Text().endsWith("after"));
}

TEST_F(NotesEditorTest, PrintHandsTheNoteWithItsSelectionToTheEngine)
{
    editor->Show();
    EXPECT_FALSE(editor->control<Label>("lablTBARTOP", 18)->isEnabled());
    editor->DocumentPrint();  // no engine: nothing happens

    TestPrintEngine engine;
    PrintEngine = &engine;
    type("first second");
    editor->DocumentPrint();
    EXPECT_EQ(engine.calls, 1);
    // The note's own box: the engine copies from it, no copy is made on the way.
    EXPECT_EQ(engine.handed, note()->rtbPAGEBOX());
    EXPECT_EQ(engine.text, "first second");
    EXPECT_EQ(engine.selected, "");
    EXPECT_EQ(PrintDocumentName, "RTF 1");
    // A selection is handed over selected, as a selection to print.
    note()->rtbPAGEBOX()->select(6, 6);
    editor->DocumentPrint();
    EXPECT_EQ(engine.selected, "second");
}

#include "NotesEditorTest.moc"

TEST_F(NotesEditorTest, NewAndOpenedNotesTakeTheTypingFromTheStartOfTheirText)
{
    QByteArray lines;
    for (int i = 0; i < 300; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    writeFile(path("long.txt"), lines);
    editor->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));

    // From a control of the frame, not the note.
    editor->control("txtMAXLEN")->setFocus();
    editor->DocumentNew("Main");
    EXPECT_EQ(QApplication::focusWidget(), note()->rtbPAGEBOX()->editor());

    editor->DocumentOpenFile(path("long.txt"));
    QTextEdit* opened = note()->rtbPAGEBOX()->editor();
    EXPECT_EQ(QApplication::focusWidget(), opened);
    EXPECT_EQ(note()->rtbPAGEBOX()->SelStart(), 0);
    EXPECT_EQ(opened->verticalScrollBar()->value(), 0);
    QTest::keyClicks(QApplication::focusWidget(), "new ");
    EXPECT_TRUE(note()->rtbPAGEBOX()->Text().startsWith("new line 0\n"));
}
