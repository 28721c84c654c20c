// The insert-text and insert-picture panels: browsing folders, previews, insertion at the
// caret, the size of an inserted picture and the remembered folders.

#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/mlib_FIL.h"
#include "forms/FileLists.h"
#include "forms/Graphics.h"
#include "forms/Inputs.h"
#include "forms/RichTextBox.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"
#include "widgets/notes/InsertPanels.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QtTest/QTest>
#include <QTextImageFormat>
#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

namespace {

class InsertPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash lets the tests build paths as folder + name and compare them with
        // PathSlashAdd results and the stored folder values.
        folder = QDir(folders().scratch).filePath("files/");
        QDir().mkpath(folder);
        editor = form<fnte_IDX>();
        editor->Load();
        // The current note is set to the RTF type before any test writes text or pictures to its
        // page.
        editor->currentNote()->setDocumentType("RTF");
    }
    // Shows the editor, sized to hold the panels, with the panel that holds the control open.
    void showPanelHolding(Control* control)
    {
        if (!editor->isVisible()) {
            editor->Show();
            editor->window()->resize(420, 700);
        }
        // Tool 2 opens the text panel and tool 3 the picture panel; a panel is opened only when it
        // holds the control and is still hidden, so an open panel is left alone.
        const std::pair<int, const char*> panels[] = {{2, "pfrTEXT"}, {3, "pfrPICTURE"}};
        for (const auto& [tool, name] : panels)
            if (c(name)->isAncestorOf(control) && !c(name)->isVisible())
                editor->NoteTool(tool);
        // Pending layout and show events are handled here, so the geometry used for clicks below
        // is current.
        QCoreApplication::processEvents();
    }
    // The user opens a folder in a folder list: a double click on its row under the folder
    // above.
    void open(const char* list, const QString& path)
    {
        auto* folders = c<DirListBox>(list);
        showPanelHolding(folders);
        const QString wanted = QDir::cleanPath(path);
        // The list is first set to the parent folder, so the wanted folder shows up as a row
        // beneath it; a failed ASSERT returns only from this helper.
        ASSERT_TRUE(folders->setPath(QFileInfo(wanted).path()));
        int row = -1;
        // The loop keeps the last matching row; -1 means the folder was not listed, which the next
        // assertion reports with the path.
        for (int i = 0; i < folders->ListCount(); ++i)
            if (folders->ItemData(i) == wanted)
                row = i;
        ASSERT_GE(row, 0) << wanted.toStdString();
        auto* rows = folders->findChild<QListWidget*>();
        // The row is scrolled into view so its rectangle lies inside the viewport before the
        // double click lands on its centre.
        rows->scrollToItem(rows->item(row));
        doubleClickOn(rows->viewport(), rows->visualItemRect(rows->item(row)).center());
        ASSERT_EQ(folders->Path(), wanted);
    }
    // Clicks the control on the screen, its panel open.
    void press(const char* name)
    {
        showPanelHolding(c(name));
        clickOn(c(name));
    }
    QString shown(const char* list) { return PathSlashAdd(c<DirListBox>(list)->Path()); }
    void insert(const QString& path) { editor->insertPanels()->ImageFileCheck(path); }
    void TearDown() override
    {
        if (editor->currentNote())
            editor->currentNote()->setDocumentEdited(false);
        // Unloading can leave forms loaded, so up to three rounds are tried; the bound keeps
        // teardown from looping forever.
        for (int round = 0; round < 3 && !Form::loadedForms().isEmpty(); ++round)
            for (Form* f : Form::loadedForms())
                f->Unload();
    }
    template <class T = Control> T* c(const char* name) { return editor->control<T>(name); }
    RichTextBox* page() { return editor->currentNote()->rtbPAGEBOX(); }
    void picture(const QString& name, int w, int h, const char* format = "PNG")
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The image is a solid blue fill, and the format argument decides the encoding whatever
        // the file name says.
        ASSERT_TRUE(image.save(folder + name, format));
    }
    void choose(const char* list, const QString& name)
    {
        auto* files = c<FileListBox>(list);
        // Only an exact name match is selected; an unlisted name leaves the selection unchanged.
        for (int i = 0; i < files->ListCount(); ++i)
            if (files->List(i) == name)
                files->setListIndex(i);
    }
    QStringList listed(const char* list)
    {
        QStringList names;
        auto* files = c<FileListBox>(list);
        for (int i = 0; i < files->ListCount(); ++i)
            names << files->List(i);
        return names;
    }
    // The pictures of the note: their sizes in pixels.
    QList<QSize> notePictures()
    {
        QList<QSize> sizes;
        // Every block and fragment is walked; an embedded picture is an image-format fragment
        // whose text is the single object replacement character U+FFFC, and its width and height
        // are truncated to whole pixels.
        for (QTextBlock b = page()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat() && it.fragment().text() == QChar(0xFFFC)) {
                    const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                    sizes << QSize(int(f.width()), int(f.height()));
                }
        return sizes;
    }
    QString details() const { return RegistryBaseKey() + "fnte_IDX\\Details"; }

    fnte_IDX* editor = nullptr;
    QString folder;
};

}  // namespace

TEST(InsertedPicture, TheLongerSideBecomes990Twips)
{
    struct Case { int w, h; double tw, th; };
    // The longer side becomes 990 and the shorter one keeps the ratio: for 3x1, 990 wide and 1 *
    // 990 / 3 = 330 high.
    const Case cases[] = {{400, 200, 990, 495}, {200, 400, 495, 990}, {300, 300, 990, 990}, {3, 1, 990, 330}};
    for (const Case& k : cases) {
        EXPECT_DOUBLE_EQ(InsertedPictureTwips(k.w, k.h).width(), k.tw) << k.w << "x" << k.h;
        EXPECT_DOUBLE_EQ(InsertedPictureTwips(k.w, k.h).height(), k.th) << k.w << "x" << k.h;
    }
}

TEST_F(InsertPanelsTest, APictureGoesInSizedAndSelectedWithoutTouchingTheClipboard)
{
    struct Case { const char* name; int w, h; QSize pixels; };
    // 990 twips show as 66 pixels and 495 as 33, so at 15 twips a pixel; the 4000x2000 photo ends
    // up the same size as the 400x200 one.
    const Case cases[] = {{"wide.png", 400, 200, {66, 33}}, {"tall.png", 200, 400, {33, 66}},
                          {"square.png", 300, 300, {66, 66}}, {"photo.png", 4000, 2000, {66, 33}}};
    // The clipboard holds known text, so the check at the end shows that insertion never went
    // through it.
    QApplication::clipboard()->setText("the user's text");
    for (const Case& k : cases) {
        picture(k.name, k.w, k.h);
        page()->setText("ab");
        // Selecting (1, 0) puts the caret between "a" and "b" with nothing selected.
        page()->select(1, 0);
        insert(folder + k.name);
        EXPECT_EQ(notePictures(), QList<QSize>{k.pixels}) << k.name;
        // After insertion the picture itself is the selection: it starts at 1 and is 1 character
        // long.
        EXPECT_EQ(page()->SelStart(), 1) << k.name;
        EXPECT_EQ(page()->SelLength(), 1) << k.name;
        EXPECT_EQ(page()->Text(), QString("a") + QChar(0xFFFC) + "b") << k.name;
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's text");

    // The picture is selected: typing replaces it with plain text.
    QTest::keyClicks(page()->editor(), "xy");
    // The typed "xy" replaces the selected picture, so no image fragment remains.
    EXPECT_EQ(page()->Text(), "axyb");
    EXPECT_TRUE(notePictures().isEmpty());
}

TEST_F(InsertPanelsTest, OnlyPictureExtensionsInAnyCaseAreInserted)
{
    struct Case { const char* name; bool inserted; };
    // Only bmp, jpg, gif and png pass, in any letter case; jpeg, tif and a name with no extension
    // are refused even though they hold valid PNG data, so the choice follows the name, not the
    // content.
    const Case cases[] = {{"x.bmp", true}, {"X.JPG", true}, {"x.Gif", true}, {"x.png", true},
                          {"x.wmf", false}, {"x.jpeg", false}, {"x.tif", false}, {"x", false}};
    for (const Case& k : cases) {
        // PNG bytes whatever the name but a metafile's, which no reader here draws.
        if (QString(k.name).endsWith(".wmf"))
            writeFile(folder + k.name, QByteArray::fromHex("d7cdc69a000000000000"));
        else
            picture(k.name, 40, 20);
        page()->setText("");
        insert(folder + k.name);
        EXPECT_EQ(notePictures().size(), k.inserted ? 1 : 0) << k.name;
    }
    // A damaged picture inserts nothing, silently.
    QFile damaged(folder + "broken.jpg");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    page()->setText("");
    insert(folder + "broken.jpg");
    EXPECT_TRUE(notePictures().isEmpty());
}

TEST_F(InsertPanelsTest, TheFileListsShowTheirKindsInAnyLetterCase)
{
    // The content is irrelevant: the lists filter by extension alone.
    for (const char* name : {"a.txt", "B.RTF", "c.log", "d.bmp", "e.GIF", "f.jpg", "g.png"})
        writeFile(folder + name, "x");
    open("dirFOLDERS", folder);
    open("dirPICTURES", folder);
    // The text list takes txt and rtf only, so c.log is left out; the picture list takes bmp, gif
    // and jpg but not png.
    EXPECT_EQ(listed("flbLIST"), (QStringList{"a.txt", "B.RTF"}));
    EXPECT_EQ(listed("flbLISTPICS"), (QStringList{"d.bmp", "e.GIF", "f.jpg"}));
    EXPECT_EQ(c<DriveListBox>("drvPICTURES")->Drive(), "/");

    // Another drive takes the folder list to its root.
    auto* drives = c<DriveListBox>("drvFOLDERS");
    ASSERT_EQ(drives->Drive(), "/");
    // The drive step runs only where a second drive exists.
    if (drives->ListCount() > 1) {
        // The editor is activated so the key presses reach the drive combo box.
        ASSERT_TRUE(activate(editor));
        drives->findChild<QComboBox*>()->setFocus();
        typeKey(Qt::Key_Down);
        ASSERT_EQ(drives->ListIndex(), 1);
        // Moving to drive index 1 sends the folder list to that drive's root, and moving back up
        // returns it to "/".
        EXPECT_EQ(shown("dirFOLDERS"), PathSlashAdd(drives->Drive()));
        typeKey(Qt::Key_Up);
        EXPECT_EQ(shown("dirFOLDERS"), "/");
    }
}

TEST_F(InsertPanelsTest, TheTextPreviewShowsRichOrPlainTextAndInsertGoesToTheCaret)
{
    // The bytes are UTF-8 for "café"; the preview below expects the decoded character.
    writeFile(folder + "plain.txt", "caf\xc3\xa9 list\n");
    // An RTF body inside a .txt file is previewed as rich text, so "bold" comes out bold.
    writeFile(folder + "rich.txt", "{\\rtf1\\ansi {\\b bold} words\\par}");
    open("dirFOLDERS", folder);
    auto* preview = c<RichTextBox>("rtbPREV");

    choose("flbLIST", "rich.txt");
    EXPECT_EQ(preview->Text(), "bold words");
    preview->select(0, 4);
    EXPECT_EQ(preview->SelBold(), true);

    choose("flbLIST", "plain.txt");
    EXPECT_EQ(preview->Text(), "caf\u00e9 list\n");
    // Plain text is shown in a 10 point font.
    EXPECT_EQ(preview->document()->defaultFont().pointSizeF(), 10);

    page()->setText("[]");
    page()->select(1, 0);
    press("btnTXTINS");
    // Only the start and end are checked, so the line break after the inserted text does not
    // matter.
    EXPECT_TRUE(page()->Text().startsWith("[caf\u00e9 list")) << page()->Text().toStdString();
    EXPECT_TRUE(page()->Text().endsWith("]"));

    // Deleted meanwhile: the preview empties; then Insert leaves the note's selection.
    QFile::remove(folder + "rich.txt");
    choose("flbLIST", "rich.txt");
    EXPECT_EQ(preview->Text(), "");
    page()->setText("keep");
    page()->select(0, 4);
    press("btnTXTINS");
    EXPECT_EQ(page()->Text(), "keep");
}

TEST_F(InsertPanelsTest, TheFoldersAreRememberedAndAGoneOneFallsBackToTheProgramFolder)
{
    open("dirFOLDERS", folder);
    // "-" as the default makes a missing value fail the comparison; the stored folder ends in a
    // slash.
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, details(), "Text-Folder-Loc", "-"), folder);
    QDir().mkpath(folder + "sub");
    open("dirPICTURES", folder + "sub");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, details(), "Picture-Folder-Loc", "-"), folder + "sub/");

    // Reloading after "sub" is deleted shows the text folder restored and the picture folder
    // falling back to the home folder.
    editor->Unload();
    QDir(folder + "sub").removeRecursively();
    editor->Load();
    EXPECT_EQ(shown("dirFOLDERS"), folder);
    EXPECT_EQ(shown("dirPICTURES"), QDir(folders().home).absolutePath() + "/");

    // A folder that cannot be read leaves the list as it was.
    EXPECT_FALSE(c<DirListBox>("dirFOLDERS")->setPath(folder + "none"));
    EXPECT_EQ(shown("dirFOLDERS"), folder);
}

TEST_F(InsertPanelsTest, ThePicturePreviewFitsItsBoxAndEmptiesForAGoneFile)
{
    picture("wide.jpg", 800, 200, "JPG");
    picture("small.bmp", 20, 10, "BMP");
    writeFile(folder + "broken.gif", "not a picture");
    open("dirPICTURES", folder);
    auto* preview = c<Image>("imgPREVIEW");

    choose("flbLISTPICS", "wide.jpg");
    const QSize wide = preview->Picture().size();
    EXPECT_LE(wide.width(), preview->width());
    EXPECT_LE(wide.height(), preview->height());
    // The 800x200 picture is shrunk into the box keeping its 4:1 ratio, within 0.2.
    EXPECT_NEAR(double(wide.width()) / wide.height(), 4.0, 0.2);

    choose("flbLISTPICS", "small.bmp");
    // A picture smaller than the box keeps its own 20x10 size.
    EXPECT_EQ(preview->Picture().size(), QSize(20, 10));
    // A file that does not load leaves the preview as it was.
    choose("flbLISTPICS", "broken.gif");
    EXPECT_EQ(preview->Picture().size(), QSize(20, 10));

    QFile::remove(folder + "wide.jpg");
    choose("flbLISTPICS", "wide.jpg");
    // A removed file clears the preview, unlike a file that exists but fails to load.
    EXPECT_TRUE(preview->Picture().isNull());
}
