// The dictionary tool window: Browse, the run and what it shows.

#include "controls/CommonDialog.h"
#include "forms/FileLists.h"
#include "forms/Graphics.h"
#include "forms/Inputs.h"
#include "forms/ProgressBar.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemColors.h"
#include "printing/mdb_PWD.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// Answers every file dialog with `path`, or cancels when it is empty.
class ScriptedBrowse {
public:
    // Installs a dialog runner for this object's lifetime; CommonDialogInstall returns the runner
    // it replaced, which is kept for restoring.
    explicit ScriptedBrowse(const QString& path)
    {
        m_old = CommonDialogInstall([path](const CommonDialogRequest&) {
            CommonDialogAnswer answer;
            answer.accepted = !path.isEmpty();
            if (answer.accepted)
                answer.files = {path};
            return answer;
        });
    }
    // Putting the previous runner back keeps the script from answering dialogs outside the browse
    // call that made it.
    ~ScriptedBrowse() { CommonDialogInstall(m_old); }

private:
    CommonDialogRunner m_old;
};

// Where the tool writes its word files, under the program folder.
QString dictionaryFolder() { return ProgramFolder::path() + QStringLiteral("/Data/Dictionary"); }

QStringList listed(mdb_PWD* tool)
{
    // The file list box's items in display order.
    auto* list = tool->control<FileListBox>("flbWORDS");
    QStringList items;
    for (int i = 0; i < list->ListCount(); ++i)
        items << list->List(i);
    return items;
}

// Each named control holds a QPushButton child; clicking it runs the button's handler as a user's
// click would.
void click(mdb_PWD* tool, const char* button) { tool->control(button)->findChild<QPushButton*>()->click(); }

void browse(mdb_PWD* tool, const QString& path)
{
    // The scripted answer is in place only while Browse is clicked.
    const ScriptedBrowse script(path);
    click(tool, "btnBROWSE");
}

}  // namespace

TEST(DictionaryTool, RunMakesAndListsTheWordFiles)
{
    const QString words = test::folders().scratch + "/words.dct";
    test::writeFile(words, "alpha beta\r\ngamma\r\n../x\r\n");
    auto* tool = form<mdb_PWD>();
    tool->Show();
    // Scan stays disabled until Browse gives a file name.
    EXPECT_FALSE(tool->control("btnSCAN")->isEnabled());
    browse(tool, words);
    EXPECT_EQ(tool->control<TextBox>("txtFILENAME")->Text(), words);
    ASSERT_TRUE(tool->control("btnSCAN")->isEnabled());

    click(tool, "btnSCAN");
    // Of the four words only ../x is refused, shown as the skipped count after the percentage.
    EXPECT_EQ(tool->control<Label>("lblREADY")->Caption(), "Loading...100% (1 skipped)");
    EXPECT_EQ(listed(tool), (QStringList{"alpha", "beta", "gamma"}));
    // The run also leaves New File.dct in the Data folder.
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path() + "/Data/New File.dct"));
    EXPECT_EQ(tool->control<ProgressBar>("prgSTATUSSCAN")->Value(), 0);
    EXPECT_TRUE(tool->control("prgSTATUSSCAN")->Visible());
    // Left at 0 it is an empty bar in the window colour, not a black one.
    const QImage bar = tool->control("prgSTATUSSCAN")->grab().toImage();
    const QColor inside = bar.pixelColor(bar.width() / 2, bar.height() / 2);
    EXPECT_EQ(inside, SystemColors::toQColor(qint32(0x80000005))) << inside.name().toStdString();
    // After a run, both Scan and the file name box are disabled.
    EXPECT_FALSE(tool->control("btnSCAN")->isEnabled());
    EXPECT_FALSE(tool->control("txtFILENAME")->isEnabled());
    tool->Unload();
}

// The run reads the path the box shows, browsed or typed over; a missing one is named.
TEST(DictionaryTool, TheRunReadsThePathInTheBox)
{
    const QString browsed = test::folders().scratch + "/browsed.dct";
    const QString typed = test::folders().scratch + "/typed.dct";
    test::writeFile(browsed, "from browse\r\n");
    test::writeFile(typed, "typed\r\n");
    auto* tool = form<mdb_PWD>();
    tool->Show();
    browse(tool, browsed);
    // Typing over the browsed name makes the run read the typed file.
    tool->control<TextBox>("txtFILENAME")->setText(typed);
    click(tool, "btnSCAN");
    EXPECT_EQ(listed(tool), QStringList{"typed"});
    tool->Unload();

    // The same form is shown again after Unload for a second, separate run.
    tool->Show();
    const QString missing = test::folders().scratch + "/typed but missing.dct";
    tool->control<TextBox>("txtFILENAME")->setText(missing);
    click(tool, "btnSCAN");
    EXPECT_EQ(tool->control<Label>("lblREADY")->Caption(), "Cannot read " + missing);
    tool->Unload();
}

TEST(DictionaryTool, CancelledBrowseEmptiesTheBoxAndAMissingFileSaysSo)
{
    auto* tool = form<mdb_PWD>();
    tool->Show();
    browse(tool, test::folders().scratch + "/gone.dct");
    // Browse accepts a path that does not exist; only the run reports it.
    EXPECT_TRUE(tool->control("btnSCAN")->isEnabled());
    click(tool, "btnSCAN");
    EXPECT_EQ(tool->control<Label>("lblREADY")->Caption(), "Cannot read " + test::folders().scratch + "/gone.dct");
    tool->Unload();

    tool->Show();
    tool->control<TextBox>("txtFILENAME")->setText("x");
    // Cancelling clears the box and disables Scan again.
    browse(tool, QString());
    EXPECT_EQ(tool->control<TextBox>("txtFILENAME")->Text(), "");
    EXPECT_FALSE(tool->control("btnSCAN")->isEnabled());
    tool->Unload();
}

TEST(DictionaryTool, AFolderThatCannotBeMadeIsNamed)
{
    // A plain file named Data blocks making Data/Dictionary, and the caption names the whole
    // folder path.
    test::writeFile(ProgramFolder::path() + "/Data", "a file, not a folder");
    const QString words = test::folders().scratch + "/words.dct";
    test::writeFile(words, "alpha\r\n");
    auto* tool = form<mdb_PWD>();
    tool->Show();
    browse(tool, words);
    click(tool, "btnSCAN");
    EXPECT_EQ(tool->control<Label>("lblREADY")->Caption(), "Cannot create " + dictionaryFolder());
    tool->Unload();
}
