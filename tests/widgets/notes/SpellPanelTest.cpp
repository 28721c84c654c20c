// The spell panel on a note: a check with Replace, Ignore and Add, the end of a check,
// the type-ahead of the replacement box, the settings area and its stored values.

#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "forms/RichTextBox.h"
#include "platform/SystemColors.h"
#include "printing/SpellEngine.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"
#include "widgets/notes/SpellPanel.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextCursor>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

namespace {

class SpellPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_boxes = MessageBoxInstall({.show = [this](int n, const QString&, QWidget*) { shown << n; },
                                     .ask = [](int, QWidget*, const QString&, const QString&) { return kAnswerNo; }});
        const QString notes = folders().home + "/notes/";
        QDir().mkpath(notes);
        ASSERT_TRUE(QFile::copy(fixture("spell/small.dct"), notes + "wordsus.dct"));
        checker.setProgramFolder(folders().home);
        checker.setInstalledFolders({});
        SpellEngine = &checker;
        SpellRequested = false;
        editor = form<fnte_IDX>();
        editor->Load();
        editor->NoteTool(1);
    }
    void TearDown() override
    {
        for (int round = 0; round < 3 && !Form::loadedForms().isEmpty(); ++round)
            for (Form* f : Form::loadedForms())
                f->Unload();
        SpellEngine = nullptr;
        MessageBoxInstall(m_boxes);
    }

    RichTextBox* page() { return editor->currentNote()->rtbPAGEBOX(); }
    void write(const QString& text, int caret = 0)
    {
        page()->setText(text);
        page()->select(caret, 0);
    }
    template <class T = Control> T* c(const char* name) { return editor->control<T>(name); }
    QString replacement() { return c<TextBox>("txtSUGG")->Text(); }
    QString shownWord() { return c("rtbUNKNOWN")->Tag(); }
    bool enabled(const char* name) { return c(name)->Enabled(); }
    // Shows the editor sized by the user to the given height, so the panel's buttons lie
    // in the tray without scrolling.
    void showEditor(int height = 700)
    {
        editor->Show();
        editor->window()->resize(420, height);
        QCoreApplication::processEvents();
    }
    // Clicks the panel's control on the screen, as the user does.
    void press(const char* name)
    {
        if (!editor->isVisible())
            showEditor();
        clickOn(c(name));
    }
    QLineEdit* suggestionLine() { return c<TextBox>("txtSUGG")->findChild<QLineEdit*>(); }
    void suggestions(const QStringList& items)
    {
        auto* list = c<ListBox>("lstSUGGESTIONS");
        list->Clear();
        for (const QString& item : items)
            list->AddItem(item);
        c<TextBox>("txtSUGG")->setText(QString());
    }

    cls_SPL checker;
    fnte_IDX* editor = nullptr;
    QList<int> shown;
    MessageBoxCalls m_boxes;
};

}  // namespace

TEST_F(SpellPanelTest, ReplaceIgnoreAndAddWalkTheNoteToTheEnd)
{
    write("the brwn fox jumps ovr the zqx dog");
    press("btnSPELLRCHK");
    EXPECT_TRUE(SpellRequested);
    EXPECT_EQ(shownWord(), "brwn");
    EXPECT_EQ(page()->SelText(), "brwn");
    EXPECT_EQ(replacement(), "brown");
    EXPECT_TRUE(enabled("btnCHANGE"));
    EXPECT_TRUE(enabled("btnINCLUDE"));

    press("btnCHANGE");
    EXPECT_EQ(page()->Text(), "the brown fox jumps ovr the zqx dog");
    EXPECT_EQ(shownWord(), "ovr");
    EXPECT_EQ(page()->SelText(), "ovr");
    press("btnIGNORE");
    EXPECT_EQ(shownWord(), "zqx");
    // No suggestion: the list's one entry is disabled and Replace stays off.
    EXPECT_EQ(c<ListBox>("lstSUGGESTIONS")->List(0), "None Found");
    press("btnINCLUDE");
    EXPECT_TRUE(checker.addedWords().contains("zqx"));

    // The end: the panel is reset once, message 1 is shown once, the caret stands at the end.
    EXPECT_EQ(shown, QList<int>{1});
    EXPECT_EQ(replacement(), "");
    EXPECT_EQ(c<ListBox>("lstSUGGESTIONS")->ListCount(), 0);
    EXPECT_FALSE(enabled("btnCHANGE"));
    EXPECT_FALSE(enabled("btnIGNORE"));
    EXPECT_FALSE(enabled("btnINCLUDE"));
    EXPECT_EQ(page()->SelLength(), 0);
    EXPECT_EQ(page()->SelStart(), int(page()->Text().size()));
    EXPECT_EQ(page()->Text(), "the brown fox jumps ovr the zqx dog");
}

TEST_F(SpellPanelTest, IgnoreToTheEndShowsMessageOneOnce)
{
    write("qick fx ovr", 5);
    press("btnSPELLRCHK");
    QStringList words;
    for (int guard = 0; guard < 10 && shown.isEmpty(); ++guard) {
        words << shownWord();
        press("btnIGNORE");
    }
    // From the caret to the end, then round from the start up to the caret.
    EXPECT_EQ(words, (QStringList{"fx", "ovr", "qick"}));
    EXPECT_EQ(shown, QList<int>{1});
}

TEST_F(SpellPanelTest, AButtonBeforeAnyCheckResetsThePanelWithoutAMessage)
{
    write("qick fx", 0);
    // From the first show the panel holds no word: none of its buttons can act on one.
    showEditor();
    EXPECT_EQ(shownWord(), "");
    EXPECT_FALSE(enabled("btnCHANGE"));
    EXPECT_FALSE(enabled("btnIGNORE"));
    EXPECT_FALSE(enabled("btnINCLUDE"));
    // Ignore asked for all the same (as a click on the button would).
    editor->btnIGNORE_Click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(enabled("btnCHANGE"));
    EXPECT_FALSE(enabled("btnIGNORE"));
    EXPECT_EQ(page()->SelStart(), 7);
    EXPECT_EQ(page()->Text(), "qick fx");
}

TEST_F(SpellPanelTest, AnEmptyNoteStartsNothing)
{
    write("");
    press("btnSPELLRCHK");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(shownWord(), "");
}

TEST_F(SpellPanelTest, TheWordBoxGivesTheWordItselfAndReplaceWritesItBack)
{
    write("qick fx");
    press("btnSPELLRCHK");
    EXPECT_NE(replacement(), "qick");  // the best suggestion
    QTest::mouseClick(c<RichTextBox>("rtbUNKNOWN")->editor()->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(replacement(), "qick");
    press("btnCHANGE");
    EXPECT_EQ(page()->Text(), "qick fx");
    EXPECT_EQ(shownWord(), "fx");
}

TEST_F(SpellPanelTest, TheWordBoxShowsTheContextWithOnlyTheWordInRed)
{
    write("the brwn fox jumps ovr the dog");
    press("btnSPELLRCHK");
    auto* box = c<RichTextBox>("rtbUNKNOWN");
    // One character per position: r red, - window text.
    auto colours = [box] {
        QString shown;
        for (int i = 1; i < box->document()->characterCount(); ++i) {
            QTextCursor at(box->document());
            at.setPosition(i);
            const QColor colour = at.charFormat().foreground().color();
            shown += colour == QColor(Qt::red) ? u'r' : colour == SystemColors::toQColor(qint32(0x80000008)) ? u'-' : u'?';
        }
        return shown;
    };
    struct Step { const char* word; int at; const char* colours; };
    const Step steps[] = {{"brwn", 4, "----rrrr----------------------"},
                          {"ovr", 19, "-------------------rrr--------"}};
    for (const Step& step : steps) {
        EXPECT_EQ(shownWord(), step.word);
        EXPECT_EQ(box->Text(), "the brwn fox jumps ovr the dog");
        EXPECT_EQ(colours(), step.colours) << step.word;
        EXPECT_EQ(box->SelStart(), step.at);
        EXPECT_EQ(box->SelLength(), 0);
        EXPECT_FALSE(box->document()->isUndoAvailable());
        press("btnIGNORE");
    }
    EXPECT_EQ(box->Text(), "");
}

TEST_F(SpellPanelTest, ScrollingTheSuggestionsPutsTheSelectedOneInTheReplacementBox)
{
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("word%1").arg(i);
    editor->Show();
    suggestions(many);
    QCoreApplication::processEvents();
    auto* list = c<ListBox>("lstSUGGESTIONS");
    list->setListIndex(2);
    editor->setChangeEnabled(false);
    editor->setIgnoreEnabled(true);
    c<TextBox>("txtSUGG")->setText("typed");
    QScrollBar* bar = list->findChild<QListWidget*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(replacement(), "word2");
    EXPECT_FALSE(enabled("btnCHANGE"));
    EXPECT_TRUE(enabled("btnIGNORE"));
    // With nothing selected the box empties.
    suggestions(many);
    c<TextBox>("txtSUGG")->setText("typed");
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(replacement(), "");
}

TEST_F(SpellPanelTest, APictureIsOnePositionOfTheNote)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    write("the ");
    QTextCursor cursor = page()->cursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertImage(picture);
    cursor.insertText(" qick dog");
    page()->select(0, 0);
    press("btnSPELLRCHK");
    EXPECT_EQ(shownWord(), "qick");
    EXPECT_EQ(page()->SelStart(), 6);
    EXPECT_EQ(page()->SelText(), "qick");
}

TEST_F(SpellPanelTest, ANoteClosedMidCheckEndsTheCheck)
{
    write("qick fx");
    press("btnSPELLRCHK");
    ASSERT_EQ(shownWord(), "qick");
    editor->DocumentNew("Main");
    fnte_DOC* other = editor->currentNote();
    other->rtbPAGEBOX()->setText("fx qick");
    // Back to the checked note, closed unsaved.
    editor->documentArea()->activatePreviousSubWindow();
    ASSERT_NE(editor->currentNote(), other);
    editor->DocumentClose();
    ASSERT_EQ(editor->currentNote(), other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The panel is left as at the end of a check, without its message: it holds no word,
    // so none of its buttons can act on one.
    EXPECT_EQ(c<ListBox>("lstSUGGESTIONS")->ListCount(), 0);
    EXPECT_EQ(c<RichTextBox>("rtbUNKNOWN")->Text(), "");
    EXPECT_EQ(replacement(), "");
    EXPECT_FALSE(enabled("btnCHANGE"));
    EXPECT_FALSE(enabled("btnIGNORE"));
    EXPECT_FALSE(enabled("btnINCLUDE"));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(other->rtbPAGEBOX()->Text(), "fx qick");
    EXPECT_EQ(other->rtbPAGEBOX()->SelStart(), 0);  // the other note is left alone

    // Add asked for all the same (as a click on the button would): the closed note's word
    // is not added, the user's dictionary is as it was, and no check of the other starts.
    const QByteArray dictionary = readFile(folders().home + "/notes/wordsus.dct");
    checker.WordAdd();
    checker.DatabaseSave();
    EXPECT_TRUE(checker.addedWords().isEmpty());
    EXPECT_EQ(readFile(folders().home + "/notes/wordsus.dct"), dictionary);
    EXPECT_EQ(other->rtbPAGEBOX()->SelLength(), 0);
}

TEST_F(SpellPanelTest, TypingCompletesToTheFirstSuggestionThatBeginsWithTheText)
{
    suggestions({"the", "then", "this"});
    QLineEdit* line = suggestionLine();
    line->setFocus();
    QTest::keyClicks(line, "th");
    EXPECT_EQ(replacement(), "the");
    EXPECT_EQ(line->selectedText(), "e");
    QTest::keyClick(line, Qt::Key_I);
    EXPECT_EQ(replacement(), "this");
    EXPECT_EQ(line->selectedText(), "s");
    EXPECT_EQ(c<ListBox>("lstSUGGESTIONS")->ListIndex(), 2);
    // Backspace never completes; neither does Delete.
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(replacement(), "thi");
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(replacement(), "th");
    QTest::keyClick(line, Qt::Key_Delete);
    EXPECT_EQ(replacement(), "th");
    // No entry begins with the text: nothing changes; the comparison minds the case.
    suggestions({"the", "then", "this"});
    QTest::keyClicks(line, "Th");
    EXPECT_EQ(replacement(), "Th");
    EXPECT_EQ(c<ListBox>("lstSUGGESTIONS")->ListIndex(), -1);
}

TEST_F(SpellPanelTest, UpAndDownMoveTheSuggestionWithinTheList)
{
    editor->Show();
    auto* list = c<ListBox>("lstSUGGESTIONS");
    ASSERT_TRUE(activate(editor));
    suggestionLine()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), suggestionLine());
    // The arrows move the selection, which the replacement box then shows.
    struct Step { int from; Qt::Key key; int to; const char* shown; };
    const Step steps[] = {{-1, Qt::Key_Up, 0, "the"},  {-1, Qt::Key_Down, 0, "the"}, {0, Qt::Key_Up, 0, "the"},
                          {1, Qt::Key_Up, 0, "the"},   {1, Qt::Key_Down, 2, "this"}, {2, Qt::Key_Down, 2, "this"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "from " << s.from << (s.key == Qt::Key_Up ? " up" : " down"));
        suggestions({"the", "then", "this"});
        list->setListIndex(s.from);
        typeKey(s.key);
        EXPECT_EQ(list->ListIndex(), s.to);
        EXPECT_EQ(replacement(), s.shown);
    }
    // A hidden list keeps its selection.
    list->hide();
    list->setListIndex(1);
    typeKey(Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(replacement(), "then");
}

TEST_F(SpellPanelTest, TheSettingsAreaOpensAndClosesWithTheTrayBar)
{
    Control* panel = c("pfrSPELL");
    EXPECT_EQ(panel->Height(), kSpellPanelShort);
    // A tray that holds the short panel but not the tall one.
    showEditor(541);
    EXPECT_FALSE(c("vsbPANELS")->Visible());
    press("btnSETT");
    EXPECT_EQ(panel->Height(), kSpellPanelTall);
    EXPECT_TRUE(c("vsbPANELS")->Visible());
    press("btnSETT");
    EXPECT_EQ(panel->Height(), kSpellPanelShort);
    EXPECT_FALSE(c("vsbPANELS")->Visible());
}

TEST_F(SpellPanelTest, UpdateSettingsStoresTheChoicesAndTheLoadReadsThem)
{
    const QString details = RegistryBaseKey() + "fnte_IDX\\Details";
    auto stored = [&](const char* name) { return RegistryValueGet(Hive::CurrentUser, details, name, "-"); };
    // Nothing is stored before the button.
    EXPECT_EQ(stored("Spell Checker Language Version"), "-");
    press("btnSETT");
    press("optDICTUK");
    press("chkCUSTNOS");
    ASSERT_EQ(c<OptionButton>("optDICTUK")->Value(), true);
    ASSERT_EQ(c<CheckBox>("chkCUSTNOS")->Value(), 0);
    press("btnSETTINGSAPPLY");
    EXPECT_EQ(stored("Spell Checker Language Version"), "wordsuk.dct");
    EXPECT_EQ(stored("Spell Number Check"), "0");
    EXPECT_EQ(stored("Spell Capitals Check"), "1");
    EXPECT_EQ(stored("Spell Characters Check"), "1");

    struct Case { const char* dictionary; const char* numbers; bool uk; int numbersBox; };
    const Case cases[] = {{"wordsuk.dct", "0", true, 0},
                          {"WORDSUK.DCT", "2", false, 2},
                          {"other.dct", "7", false, 0},  // out of range: the box stays as built
                          {"wordsuk.dct", "x", true, 0}};
    for (const Case& k : cases) {
        editor->Unload();
        RegistryValueSet(Hive::CurrentUser, details, "Spell Checker Language Version", k.dictionary);
        RegistryValueSet(Hive::CurrentUser, details, "Spell Number Check", k.numbers);
        editor->Load();
        EXPECT_EQ(c<OptionButton>("optDICTUK")->Value(), k.uk) << k.dictionary;
        EXPECT_EQ(c<OptionButton>("optDICTUSA")->Value(), !k.uk) << k.dictionary;
        EXPECT_EQ(c<CheckBox>("chkCUSTNOS")->Value(), k.numbersBox) << k.numbers;
        EXPECT_EQ(c<CheckBox>("chkCUSTUPCASE")->Value(), 1);
    }
}
