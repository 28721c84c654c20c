/*
 * Tests the CommonDialog control in two ways. Most tests install a scripted runner through
 * CommonDialogInstall, which records each CommonDialogRequest and answers it without showing a
 * window. The remaining tests leave the Qt file and colour dialogs in place and drive them through
 * whenShown. The tests check how filter strings become name filters, how one-based filter indices
 * map to the zero-based ones in requests, how chosen files and colours are written back, and that
 * cancelling changes nothing. They also check that settings left unset carry over between calls,
 * where file dialogs start, and that dialogs are placed over the active window.
 */
#include "controls/CommonDialog.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>

using namespace tess;

namespace {

// Scripts the dialogs for one test: records each request and gives the next answer.
class ScriptedDialogs {
public:
    explicit ScriptedDialogs(QList<CommonDialogAnswer> answers) : m_answers(std::move(answers))
    {
        // The constructor keeps whatever runner was installed before so the destructor can put it
        // back; tests that scope a ScriptedDialogs therefore reach the real Qt dialogs again once
        // it ends. When the script runs out, each further request gets a default-constructed
        // answer.
        m_previous = CommonDialogInstall([this](const CommonDialogRequest& r) {
            requests.append(r);
            return m_answers.isEmpty() ? CommonDialogAnswer{} : m_answers.takeFirst();
        });
    }
    ~ScriptedDialogs() { CommonDialogInstall(m_previous); }
    QList<CommonDialogRequest> requests;

private:
    QList<CommonDialogAnswer> m_answers;
    CommonDialogRunner m_previous;
};

class CommonDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    CommonDialog* dialog = new CommonDialog(parent.get());
};

// Runs `act` on the first top-level widget of type T once the event loop shows one.
template <class T, class F> void whenShown(F act)
{
    // ShowSave and ShowColor block inside the dialog's own event loop, so the action has to come
    // from a timer that fires inside that loop. The timer has no parent and deletes itself once it
    // finds a dialog. It stops before calling act, so act runs only once.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(d);
                return;
            }
    });
    poll->start(10);
}

}  // namespace

// Each description|pattern pair becomes one name filter built from the description and the
// patterns. Semicolons between patterns become spaces, "*.*" becomes "*", and an empty pattern
// gives "*".
TEST(CommonDialogFilters, PatternHalfDecides)
{
    struct Case { const char* filter; QStringList expected; };
    const Case cases[] = {
        {"All Documents (*.rtf; *.txt)|*.rtf;*.txt|Rich Text Paper (*.rtf)|*.rtf|Plain Text Note (*.txt)|*.txt|"
         "All files (*.*)|*.*",
         {"All Documents (*.rtf *.txt)", "Rich Text Paper (*.rtf)", "Plain Text Note (*.txt)", "All files (*)"}},
        // The description's parentheses say one thing, the patterns another: the patterns win.
        {"Pictures (*.bmp)|*.bmp;*.jpg;*.gif", {"Pictures (*.bmp *.jpg *.gif)"}},
        {"Wav Files|*.wav", {"Wav Files (*.wav)"}},
        {"Anything|", {"Anything (*)"}},
        // An incomplete last pair is left out; an empty filter gives none.
        {"Notes (*.txt)|*.txt|Orphan", {"Notes (*.txt)"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonDialogNameFilters(c.filter), c.expected) << c.filter;
}

TEST_F(CommonDialogTest, OpenReturnsOnePathOrTheFolderAndNamesSeparatedByNul)
{
    ScriptedDialogs script({{.accepted = true, .files = {"/n/notes/a.rtf", "/n/notes/b.txt"}, .filterIndex = 0},
                            {.accepted = true, .files = {"/n/other/c.txt"}, .filterIndex = 2}});
    dialog->setFileName("");
    dialog->setFilter("All Documents (*.rtf; *.txt)|*.rtf;*.txt|Rich Text Paper (*.rtf)|*.rtf|Plain Text Note (*.txt)|*.txt");
    dialog->setFilterIndex(1);
    dialog->setFlags(0x280204);
    dialog->setDialogTitle("Open a Document");

    ASSERT_TRUE(dialog->ShowOpen());
    // With several files the result is the shared folder, then each name, each preceded by a NUL
    // character.
    EXPECT_EQ(dialog->FileName(), QString("/n/notes") + QChar(0) + "a.rtf" + QChar(0) + "b.txt");
    ASSERT_EQ(script.requests.size(), 1);
    const CommonDialogRequest& r = script.requests[0];
    EXPECT_EQ(r.kind, CommonDialogKind::Open);
    EXPECT_EQ(r.title, "Open a Document");
    EXPECT_EQ(r.nameFilters.size(), 3);
    // The request's index is zero-based while the control's property is one-based: FilterIndex 1
    // is sent as 0.
    EXPECT_EQ(r.filterIndex, 0);
    EXPECT_TRUE(r.multiSelect);

    // A single choice is the whole path; the next dialog starts where the last one chose.
    dialog->setFlags(0x280004);
    ASSERT_TRUE(dialog->ShowOpen());
    EXPECT_EQ(dialog->FileName(), "/n/other/c.txt");
    // The answer's zero-based filterIndex 2 comes back as FilterIndex 3.
    EXPECT_EQ(dialog->FilterIndex(), 3);
    EXPECT_EQ(script.requests[1].folder, "/n/notes");
    EXPECT_FALSE(script.requests[1].multiSelect);
}

TEST_F(CommonDialogTest, CancelIsAFailureThatChangesNothing)
{
    ScriptedDialogs script({{.accepted = false}, {.accepted = false}});
    dialog->setFileName("");
    dialog->setFilterIndex(2);
    dialog->setColor(255);
    EXPECT_FALSE(dialog->ShowSave());
    EXPECT_EQ(dialog->FileName(), "");
    EXPECT_EQ(dialog->FilterIndex(), 2);
    dialog->setFlags(3);
    EXPECT_FALSE(dialog->ShowColor());
    EXPECT_EQ(dialog->Color(), 255);
}

TEST_F(CommonDialogTest, PropertiesACallerLeavesUnsetKeepTheLastCallersValues)
{
    ScriptedDialogs script({{.accepted = true, .files = {"/n/memo"}, .filterIndex = 1},
                            {.accepted = true, .files = {"/n/x.rtf"}, .filterIndex = 0}});
    dialog->setFilter("Rich Text Paper (*.rtf)|*.rtf|Plain Text Note (*.txt)|*.txt");
    dialog->setFlags(0x280206);
    dialog->setDialogTitle("Save as a new file");
    ASSERT_TRUE(dialog->ShowSave());
    // The answer's filterIndex 1 comes back as FilterIndex 2.
    EXPECT_EQ(dialog->FilterIndex(), 2);
    EXPECT_TRUE(script.requests[0].overwritePrompt);
    EXPECT_EQ(script.requests[0].kind, CommonDialogKind::Save);

    // The next caller sets only the file name: title, filter, flags and the chosen filter stay.
    dialog->setFileName("");
    ASSERT_TRUE(dialog->ShowSave());
    EXPECT_EQ(script.requests[1].title, "Save as a new file");
    // The kept FilterIndex 2 is sent zero-based as 1.
    EXPECT_EQ(script.requests[1].filterIndex, 1);
    EXPECT_EQ(script.requests[1].nameFilters, script.requests[0].nameFilters);
    EXPECT_EQ(dialog->FilterIndex(), 1);
}

TEST_F(CommonDialogTest, ColourStartsFromTheGivenColourAndReturnsPlainRgb)
{
    ScriptedDialogs script({{.accepted = true, .colour = QColor(255, 0, 0)},
                            {.accepted = true, .colour = QColor(0, 0, 255)}});
    dialog->setColor(qint32(0x80000008));  // window text
    dialog->setFlags(3);
    dialog->setDialogTitle("Select Color");
    ASSERT_TRUE(dialog->ShowColor());
    // The answer is red, QColor(255, 0, 0), and it comes back as 255: red sits in the low byte.
    EXPECT_EQ(dialog->Color(), 255);
    EXPECT_EQ(script.requests[0].kind, CommonDialogKind::Color);
    EXPECT_EQ(script.requests[0].title, "Select Color");
    EXPECT_EQ(script.requests[0].colour, QColor(Qt::black));  // the fixed window-text colour

    dialog->setColor(0x00FF00);
    dialog->setFlags(0);  // without the start flag the dialog starts from black
    ASSERT_TRUE(dialog->ShowColor());
    EXPECT_EQ(script.requests[1].colour, QColor(Qt::black));
    // Blue, QColor(0, 0, 255), comes back as 16711680, which is 0xFF0000: blue sits in the high
    // byte.
    EXPECT_EQ(dialog->Color(), 16711680);
}

TEST_F(CommonDialogTest, QtFileDialogShowsThePatternsAndReportsTheChosenPair)
{
    const QString folder = test::folders().scratch;
    const QString path = QDir(folder).filePath("memo.txt");
    dialog->setFileName(QDir(folder).filePath("start.rtf"));
    dialog->setFilter("Rich Text Paper (*.rtf)|*.rtf|Plain Text Note (*.txt)|*.txt");
    dialog->setFilterIndex(1);
    dialog->setFlags(0x280206);
    dialog->setDialogTitle("Save as a new file");
    QStringList shownFilters;
    QString shownTitle;
    // No script is installed here, so ShowSave opens a real QFileDialog. The action picks the
    // second name filter, which the control should report as FilterIndex 2.
    whenShown<QFileDialog>([&](QFileDialog* d) {
        shownFilters = d->nameFilters();
        shownTitle = d->windowTitle();
        d->selectNameFilter(d->nameFilters().at(1));
        d->selectFile(path);
        static_cast<QDialog*>(d)->accept();
    });
    ASSERT_TRUE(dialog->ShowSave());
    EXPECT_EQ(shownFilters, (QStringList{"Rich Text Paper (*.rtf)", "Plain Text Note (*.txt)"}));
    EXPECT_EQ(shownTitle, "Save as a new file");
    EXPECT_EQ(dialog->FileName(), path);
    EXPECT_EQ(dialog->FilterIndex(), 2);

    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    dialog->setFileName("");
    EXPECT_FALSE(dialog->ShowSave());
    EXPECT_EQ(dialog->FileName(), "");
}

// A file dialog starts in the folder it was given, or in the nearest folder above it that is
// still there (never offering a gone folder's name as the file name), and a full path set as
// the file name starts it in that path's folder with the file's own name in the name box.
TEST_F(CommonDialogTest, QtFileDialogStartsInTheNearestFolderStillThere)
{
    const QString scratch = QDir::cleanPath(test::folders().scratch);
    const QString kept = scratch + "/kept";
    ASSERT_TRUE(QDir().mkpath(kept));
    const struct {
        const char* what;
        QString lastChosen;  // a file chosen through the control before
        QString fileName;    // the name set before the dialog
        QString folder;      // where it starts
        QString nameBox;     // what its name box offers
    } cases[] = {
        {"last folder there", kept + "/a.txt", "", kept, ""},
        {"last folder gone", scratch + "/gone/a.txt", "", scratch, ""},
        {"last folder gone two deep", scratch + "/gone/deeper/a.txt", "", scratch, ""},
        {"a path whose folder is there", scratch + "/gone/a.txt", kept + "/memo.rtf", kept, "memo.rtf"},
        {"a path whose folder has gone", kept + "/a.txt", scratch + "/gone/deeper/memo.rtf", scratch, "memo.rtf"},
    };
    // Each case first makes a scripted Open choice so the control remembers lastChosen as its last
    // folder. That script ends with its scope, so the ShowSave that follows opens the real
    // QFileDialog.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ScriptedDialogs chosen({{.accepted = true, .files = {c.lastChosen}, .filterIndex = 0}});
            ASSERT_TRUE(dialog->ShowOpen());
        }
        dialog->setFileName(c.fileName);
        dialog->setFilter("Rich Text Paper (*.rtf)|*.rtf|Plain Text Note (*.txt)|*.txt");
        dialog->setFlags(0x280206);
        // This starting value means that a dialog that never appeared fails the folder check
        // rather than passing by accident.
        QString shownFolder = "(not shown)";
        QString shownName;
        whenShown<QFileDialog>([&](QFileDialog* d) {
            shownFolder = QDir::cleanPath(d->directory().absolutePath());
            // If the dialog has no child with this name, shownName stays empty.
            if (auto* box = d->findChild<QLineEdit*>("fileNameEdit"))
                shownName = box->text();
            d->reject();
        });
        EXPECT_FALSE(dialog->ShowSave());
        EXPECT_EQ(shownFolder, c.folder);
        EXPECT_EQ(shownName, c.nameBox);
    }
}

TEST_F(CommonDialogTest, QtColourDialogAcceptedAndCancelled)
{
    dialog->setColor(255);
    dialog->setFlags(3);
    QColor shown;
    whenShown<QColorDialog>([&](QColorDialog* d) {
        shown = d->currentColor();
        d->setCurrentColor(QColor(0, 0, 255));
        static_cast<QDialog*>(d)->accept();
    });
    ASSERT_TRUE(dialog->ShowColor());
    // The value 255 set above shows as pure red, matching the low-byte-red layout.
    EXPECT_EQ(shown, QColor(255, 0, 0));
    EXPECT_EQ(dialog->Color(), 16711680);

    whenShown<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_FALSE(dialog->ShowColor());
    EXPECT_EQ(dialog->Color(), 16711680);
}

// Qt's file and colour dialogs show centred over the window the user is at.
TEST_F(CommonDialogTest, QtDialogsShowCentredOverTheWindowTheUserIsAt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget opener;
    QRect place(0, 0, 300, 200);
    // The opener is offset from the screen centre, so a dialog centred on the screen would fail
    // the closeness check below.
    place.moveCenter(area.center() + QPoint(40, 60));
    opener.setGeometry(place);
    opener.show();
    // dialogType is a null pointer passed only to carry the dialog type. The opener is activated
    // and awaited first, so it is the window the user is at when the dialog opens.
    const auto shownAt = [&opener](auto show, auto dialogType) {
        using Dialog = std::remove_pointer_t<decltype(dialogType)>;
        opener.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&opener));
        QRect at;
        QWidget* parent = nullptr;
        whenShown<Dialog>([&](Dialog* d) {
            at = d->frameGeometry();
            parent = d->parentWidget();
            d->reject();
        });
        show();
        return std::pair(at, parent);
    };
    const auto [file, fileParent] = shownAt([&] { dialog->ShowSave(); }, static_cast<QFileDialog*>(nullptr));
    const auto [colour, colourParent] = shownAt([&] { dialog->ShowColor(); }, static_cast<QColorDialog*>(nullptr));
    EXPECT_EQ(fileParent, &opener);
    EXPECT_EQ(colourParent, &opener);
    for (const QRect& at : {file, colour}) {
        ASSERT_TRUE(area.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        // A tolerance of one pixel allows for rounding when the centre of an odd-sized rectangle
        // is computed.
        EXPECT_LE((at.center() - opener.frameGeometry().center()).manhattanLength(), 1)
            << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    }
}
