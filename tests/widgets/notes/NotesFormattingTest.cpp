/*
 * Tests the note panel's formatting controls: line spacing rules and values, space before and
 * after, indents, script offsets, alignment, bullets, heading styles, colour, bold and similar
 * toggles, and format removal. The fixture reads the format of the paragraph at the caret with
 * NoteParagraphRead. Its helpers move the caret out of a paragraph and back so the panel's
 * controls read that format again. Line spacing is held in twentieths of a line, so 20 is single
 * and 40 is double. Space before and after is held in fiftieths of a point, and indents in twips,
 * fifteen to a Qt margin pixel.
 */
#include "NotesPanelFixture.h"

#include "platform/SystemColors.h"
#include "platform/rtf/RtfFormat.h"
#include "platform/rtf/RtfWriter.h"
#include "widgets/notes/NoteParagraphs.h"

#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using namespace tess;
using namespace tess::test;

namespace {

class NotesFormatting : public NotesPanelTest {
protected:
    NoteParagraph paragraph() const { return NoteParagraphRead(box()->cursor()); }
    // Two paragraphs; the caret moves into the first, which reads its format back.
    void twoParagraphs()
    {
        box()->setText("one\ntwo");
        box()->select(5, 0);
        box()->select(1, 0);
    }
    // The caret leaves the paragraph and comes back: the panels read the format back.
    void readBack()
    {
        // The caret goes to the end, then the start, then back, so it leaves and re-enters the
        // paragraph whatever its position.
        const int at = box()->SelStart();
        box()->select(box()->Text().size(), 0);
        box()->select(0, 0);
        box()->select(at, 0);
    }
    // Returns the index of the first marked option button in the group, or -1 when none is marked.
    int markedOption(const char* name) const
    {
        for (OptionButton* o : editor->controls<OptionButton>(name))
            if (o->Value())
                return o->Index();
        return -1;
    }
    int undoSteps() const { return box()->document()->availableUndoSteps(); }
};

}  // namespace

TEST(NoteTenthsText, OneDecimalHalvesAwayFromZero)
{
    // Examples: 23/20 is 1.15 and shows "1.2"; -23/20 shows "-1.2"; whole values drop the decimal,
    // so 40/20 shows "2"; and -1/50 shows "0" with no minus sign.
    struct Case { long long n, d; const char* text; } cases[] = {
        {23, 20, "1.2"}, {30, 20, "1.5"}, {40, 20, "2"}, {20, 20, "1"}, {25, 20, "1.3"},
        {5, 50, "0.1"}, {250, 50, "5"}, {240, 50, "4.8"}, {0, 50, "0"}, {-23, 20, "-1.2"}, {-1, 50, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteTenthsText(c.n, c.d), c.text) << c.n << "/" << c.d;
}

TEST_F(NotesFormatting, ValueListsHoldTheirNumbersWithAFullStop)
{
    ComboBox* custom = control<ComboBox>("cboLINCUST");
    // Items 0 to 40 run from 1 to 5 in tenths; 1.15 and 1.25 are added at the end.
    ASSERT_EQ(custom->ListCount(), 43);
    EXPECT_EQ(custom->List(0), "1");
    EXPECT_EQ(custom->List(1), "1.1");
    EXPECT_EQ(custom->List(40), "5");
    EXPECT_EQ(custom->List(41), "1.15");
    EXPECT_EQ(custom->List(42), "1.25");
    for (const char* name : {"cboPARBEFORE", "cboPARAFTER"}) {
        ComboBox* list = control<ComboBox>(name);
        // 0 to 5 in tenths gives 51 items.
        ASSERT_EQ(list->ListCount(), 51) << name;
        EXPECT_EQ(list->List(0), "0");
        EXPECT_EQ(list->List(3), "0.3");
        EXPECT_EQ(list->List(50), "5");
    }
    ComboBox* rules = control<ComboBox>("cboRULES");
    ASSERT_EQ(rules->ListCount(), 6);
    EXPECT_EQ(rules->List(3), "One-and-a-half Spacing");
}

TEST_F(NotesFormatting, SpacingRulesAreStoredAndReadBack)
{
    twoParagraphs();
    // 1.15 and 1.5 are stored as rule 5 with their values, 23 and 30. They read back as Custom
    // Spacing, and 23/20 is rounded to "1.2".
    struct Case { const char* rule; int storedRule; int value; const char* shownRule; const char* shownValue; } cases[] = {
        {"1.15 Spacing", 5, 23, "Custom Spacing", "1.2"},
        {"One-and-a-half Spacing", 5, 30, "Custom Spacing", "1.5"},
        {"Double Spacing", 2, 40, "Double Spacing", "2"},
        {"1.25 Spacing", 5, 25, "Custom Spacing", "1.3"},
        {"Single Spacing", 0, 20, "Single Spacing", "1"},
    };
    for (const Case& c : cases) {
        choose("cboRULES", c.rule);
        EXPECT_EQ(paragraph().rule, c.storedRule) << c.rule;
        EXPECT_EQ(paragraph().spacing, c.value) << c.rule;
        readBack();
        EXPECT_EQ(listText("cboRULES"), c.shownRule) << c.rule;
        EXPECT_EQ(listText("cboLINCUST"), c.shownValue) << c.rule;
    }
    // The second paragraph kept its own spacing throughout.
    box()->select(5, 0);
    EXPECT_EQ(paragraph().rule, 0);
}

TEST_F(NotesFormatting, SpaceBeforeAndAfterInFiftiethsOfAPoint)
{
    twoParagraphs();
    choose("cboRULES", "Custom Spacing");
    choose("cboLINCUST", "1.5");
    choose("cboPARBEFORE", "0.1");
    EXPECT_EQ(paragraph().before, 5);
    choose("cboPARAFTER", "5");
    EXPECT_EQ(paragraph().after, 250);
    readBack();
    EXPECT_EQ(listText("cboPARBEFORE"), "0.1");
    EXPECT_EQ(listText("cboPARAFTER"), "5");

    // Sets 240 fiftieths before, which reads back as the list item "4.8".
    NoteSpacingSet(box()->cursor(), 0, 20, 240, 0);
    readBack();
    EXPECT_EQ(listText("cboPARBEFORE"), "4.8");

    // A file's exact 12 pt spacing and 6 points before are no items: those lists stay.
    box()->setTextRTF("{\\rtf1\\ansi\\pard\\sl-240\\slmult0\\sb300 tall\\par}");
    readBack();
    EXPECT_EQ(listText("cboPARBEFORE"), "4.8");
    EXPECT_EQ(listText("cboRULES"), "Custom Spacing");
    EXPECT_EQ(listText("cboLINCUST"), "1");
}

TEST_F(NotesFormatting, PanelFileAndReadBackAgree)
{
    twoParagraphs();
    choose("cboRULES", "Custom Spacing");
    choose("cboLINCUST", "2.5");
    choose("cboPARBEFORE", "0.3");
    const NoteParagraph set = paragraph();
    // The RTF round trip keeps 2.5 lines as 50 twentieths and 0.3 points before as 15 fiftieths.
    box()->setTextRTF(box()->TextRTF());
    box()->select(1, 0);
    const NoteParagraph read = paragraph();
    EXPECT_EQ(read.rule, set.rule);
    EXPECT_EQ(read.spacing, 50);
    EXPECT_EQ(read.before, 15);
    readBack();
    EXPECT_EQ(listText("cboLINCUST"), "2.5");
    EXPECT_EQ(listText("cboPARBEFORE"), "0.3");
}

TEST_F(NotesFormatting, PresetsApplyOnlyWhenTheCustomValueChanges)
{
    twoParagraphs();
    ASSERT_EQ(listText("cboLINCUST"), "1");
    // What one application of a spacing costs in undo steps.
    int steps = undoSteps();
    note()->PageLineSpacingSet(0, 1, 0, 0);
    const int once = undoSteps() - steps;
    steps = undoSteps();
    // Double Spacing also puts "2" into the custom list, yet the paragraph changes only once.
    choose("cboRULES", "Double Spacing");
    EXPECT_EQ(listText("cboLINCUST"), "2");
    EXPECT_EQ(paragraph().rule, 2);
    EXPECT_EQ(undoSteps(), steps + once);

    steps = undoSteps();
    // While a preset rule is chosen, a new space-before waits and adds no undo step. Choosing
    // Custom Spacing applies it: 3 points becomes 150 fiftieths, with the "2" custom value as 40.
    choose("cboPARBEFORE", "3");
    EXPECT_EQ(paragraph().before, 0);
    EXPECT_EQ(undoSteps(), steps);
    choose("cboRULES", "Custom Spacing");
    EXPECT_EQ(paragraph().before, 150);
    EXPECT_EQ(paragraph().spacing, 40);
}

TEST_F(NotesFormatting, IndentSteps)
{
    twoParagraphs();
    // The width less 2000 twips is the widest indent an increase may start from.
    const int room = int(box()->Width()) - 2000;
    // A decrease takes off 720 twips: 721 leaves 1, which becomes 0, while 722 leaves 2. An
    // increase adds 720, treats a negative indent as 0, adds nothing at room, and from room - 15
    // can end past room.
    struct Case { bool increase; int from; int to; } cases[] = {
        {false, 721, 0}, {false, 722, 2}, {false, 1440, 720}, {false, 0, 0},
        {true, -360, 720}, {true, 0, 720}, {true, room, room}, {true, room - 15, room + 705},
    };
    for (const Case& c : cases) {
        NoteIndentSet(box()->cursor(), c.from);
        c.increase ? note()->PageIndentIncr() : note()->PageIndentDecr();
        EXPECT_EQ(paragraph().indent, c.to) << c.from << (c.increase ? " increased" : " decreased");
        // The decrease button is on only while the indent is above 0.
        EXPECT_EQ(control("btnINDDEC")->Enabled(), c.to > 0) << c.from;
    }
}

// The indent buttons move a paragraph's text from the side its lines begin at: the right in
// a paragraph written right to left, whose RTF gives that indent as \\li.
TEST_F(NotesFormatting, IndentButtonsIndentWhereTheLinesBegin)
{
    struct Case { bool rightToLeft; bool increase; bool listItem; } cases[] = {
        {false, true, false}, {false, false, false}, {true, true, false}, {true, false, false},
        {false, true, true}, {false, false, true}, {true, true, true}, {true, false, true},
    };
    for (const Case& c : cases) {
        twoParagraphs();
        QTextCursor at = box()->cursor();
        QTextBlockFormat f = at.blockFormat();
        f.setLayoutDirection(c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        (c.rightToLeft ? f.setRightMargin(96) : f.setLeftMargin(96));  // 1440 twips
        at.setBlockFormat(f);
        if (c.listItem)
            NoteBulletSet(at, true);
        c.increase ? note()->PageIndentIncr() : note()->PageIndentDecr();
        const int expected = c.increase ? 2160 : 720;
        const QTextBlockFormat set = box()->document()->firstBlock().blockFormat();
        const std::string name = std::string(c.rightToLeft ? "right to left" : "left to right") + (c.increase ? " increased" : " decreased")
                                 + (c.listItem ? " list item" : "");
        EXPECT_EQ(std::lround((c.rightToLeft ? set.rightMargin() : set.leftMargin()) * 15), expected) << name;
        EXPECT_EQ(c.rightToLeft ? set.leftMargin() : set.rightMargin(), 0) << name;
        EXPECT_EQ(paragraph().indent, expected) << name;
        EXPECT_TRUE(control("btnINDDEC")->Enabled()) << name;
        // A list's own indent goes with the paragraph's where the lines begin.
        const QTextList* list = box()->document()->firstBlock().textList();
        // A list's indent is counted in steps of the document's indent width, converted here to
        // twips.
        const int listIndent = list ? int(std::lround(list->format().indent() * box()->document()->indentWidth() * 15)) : 0;
        const QByteArray rtf = RtfWriter::write(box()->document());
        EXPECT_TRUE(rtf.contains("\\li" + QByteArray::number(expected + listIndent) + "\\")) << name << rtf.toStdString();
        EXPECT_FALSE(rtf.contains("\\ri")) << name;
    }
}

TEST_F(NotesFormatting, ScriptOffsets)
{
    box()->setText("E=mc2");
    // Script 0 raises the selection by 27, 2 lowers it by 27 and 1 resets it. With 3 and -1 the
    // offset reads 27, as the case before left it.
    struct Case { int script; int offset; } cases[] = {{0, 27}, {2, -27}, {1, 0}, {0, 27}, {3, 27}, {-1, 27}};
    for (const Case& c : cases) {
        box()->select(4, 1);
        note()->TextFontScriptSet(c.script);
        EXPECT_EQ(box()->SelCharOffset(), c.offset) << c.script;
    }
}

// The read-backs show the selection's format; they neither apply it to the new selection
// nor mark the note changed.
TEST_F(NotesFormatting, ReadBacksApplyNothing)
{
    box()->setText("E=mc2\ncentred");
    box()->select(4, 1);
    note()->TextFontScriptSet(0);
    box()->select(6, 0);
    note()->PageAlignSet(3);
    note()->setDocumentEdited(false);

    // Each selection below only reads the format back; the checks after it show that nothing
    // changed.
    box()->select(5, 0);  // after the raised 2
    EXPECT_EQ(markedOption("optSCRIPT"), 0);
    box()->select(0, 5);
    EXPECT_EQ(markedOption("optSCRIPT"), 1);
    box()->select(0, 13);  // both paragraphs: the first one's alignment shows
    // PageAlignSet(3) on the second paragraph reads back as option 2, one less. A selection over
    // both paragraphs shows the first paragraph's option.
    EXPECT_EQ(markedOption("optALIGN"), 0);
    box()->select(6, 0);
    EXPECT_EQ(markedOption("optALIGN"), 2);
    box()->select(0, 0);

    box()->select(4, 1);
    EXPECT_EQ(box()->SelCharOffset(), 27);
    box()->select(0, 1);
    EXPECT_EQ(box()->SelCharOffset(), 0);
    box()->select(6, 0);
    EXPECT_EQ(paragraph().alignment, 3);
    EXPECT_FALSE(note()->DocumentEdited());
}

TEST_F(NotesFormatting, AlignmentAndBulletsFromThePanel)
{
    twoParagraphs();
    // The stored alignment is the option index plus one.
    struct Case { int option; int stored; } cases[] = {{3, 4}, {1, 2}, {2, 3}, {0, 1}};
    for (const Case& c : cases) {
        control<OptionButton>("optALIGN", c.option)->setValue(true);
        EXPECT_EQ(paragraph().alignment, c.stored) << c.option;
    }
    control<CheckBox>("chkBULLETS")->setValue(1);
    EXPECT_NE(box()->document()->firstBlock().textList(), nullptr);
    EXPECT_EQ(box()->document()->lastBlock().textList(), nullptr);
    // Mixed: the box keeps its value and neither paragraph changes.
    box()->select(0, 6);
    EXPECT_EQ(control<CheckBox>("chkBULLETS")->Value(), 1);
    EXPECT_EQ(box()->document()->lastBlock().textList(), nullptr);
    box()->select(1, 0);
    control<CheckBox>("chkBULLETS")->setValue(0);
    EXPECT_EQ(box()->document()->firstBlock().textList(), nullptr);
}

// The alignment buttons name sides: a paragraph written right to left, set to the left,
// keeps to the left (Qt's plain left would be its beginning, the right), and so on.
TEST(NoteAlignment, NamesTheSideInParagraphsWrittenRightToLeft)
{
    struct Case {
        int button;
        Qt::Alignment side;
    };
    const Case cases[] = {{1, Qt::AlignLeft}, {2, Qt::AlignRight}, {3, Qt::AlignHCenter}, {4, Qt::AlignJustify}};
    for (const Case& c : cases) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextBlockFormat format;
        format.setLayoutDirection(Qt::RightToLeft);
        cursor.setBlockFormat(format);
        cursor.insertText(QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"));
        NoteAlignmentSet(cursor, c.button);
        const Qt::Alignment set = doc.begin().blockFormat().alignment();
        const Qt::Alignment sides = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify;
        // visualAlignment maps the stored alignment to the side it shows on in a right-to-left
        // paragraph, so a button's side can be compared directly.
        EXPECT_EQ(QStyle::visualAlignment(Qt::RightToLeft, set) & sides, c.side) << c.button;
        EXPECT_EQ(NoteParagraphRead(cursor).alignment, c.button);
    }
}

// Removing styles resets alignment to 1, removes the list, and sets single spacing with 50
// fiftieths before and after and no indent.
TEST_F(NotesFormatting, RemoveStylesResetsTheParagraph)
{
    twoParagraphs();
    note()->PageAlignSet(2);
    control<CheckBox>("chkBULLETS")->setValue(1);
    choose("cboRULES", "Double Spacing");
    note()->PageIndentIncr();
    readBack();
    ASSERT_EQ(listText("cboRULES"), "Double Spacing");
    click("btnREMSTYLES");
    const NoteParagraph p = paragraph();
    EXPECT_EQ(p.alignment, 1);
    EXPECT_EQ(box()->document()->firstBlock().textList(), nullptr);
    EXPECT_EQ(p.rule, 0);
    EXPECT_EQ(p.before, 50);
    EXPECT_EQ(p.after, 50);
    EXPECT_EQ(p.indent, 0);
    EXPECT_FALSE(control("btnINDDEC")->Enabled());

    // A single-spaced paragraph keeps its space before.
    box()->select(5, 0);
    NoteSpacingSet(box()->cursor(), 0, 20, 150, 0);
    readBack();
    ASSERT_EQ(listText("cboRULES"), "Single Spacing");
    click("btnREMSTYLES");
    EXPECT_EQ(paragraph().before, 150);
}

// Style 1 sets 16 points, bold and italic; style 6 sets 12 points with neither. The chosen
// button's caption turns bold as its mark, and underline is left alone.
TEST_F(NotesFormatting, HeadingStylesAndTheirMark)
{
    box()->setText("Title");
    box()->select(0, 5);
    box()->setSelFontSize(10);
    box()->setSelUnderline(true);
    click("btnSTYLE", 1);
    EXPECT_EQ(box()->SelFontSize(), 16);
    EXPECT_EQ(box()->SelBold(), true);
    EXPECT_EQ(box()->SelItalic(), true);
    EXPECT_TRUE(control("btnSTYLE", 1)->FontBold());
    click("btnSTYLE", 6);
    EXPECT_EQ(box()->SelFontSize(), 12);
    EXPECT_EQ(box()->SelBold(), false);
    EXPECT_EQ(box()->SelItalic(), false);
    EXPECT_TRUE(control("btnSTYLE", 6)->FontBold());
    EXPECT_FALSE(control("btnSTYLE", 1)->FontBold());
    EXPECT_EQ(box()->SelUnderline(), true);
}

TEST_F(NotesFormatting, ColourThroughTheSharedDialog)
{
    box()->setText("red");
    box()->select(0, 3);
    const qint32 before = *box()->SelColor();
    // When the dialog returns no colour, the swatch stays 0 and the selection keeps its colour.
    click("picCOLOR");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, CommonDialogKind::Color);
    EXPECT_EQ(requests[0].title, "Select Color");
    EXPECT_EQ(control("picCOLOR")->BackColor(), 0);
    EXPECT_EQ(box()->SelColor(), before);

    colours << QColor(255, 0, 0);
    click("btnCOLOR");
    // Red, 255,0,0, lands in the low byte of the stored value.
    EXPECT_EQ(control("picCOLOR")->BackColor(), 0x0000FF);
    EXPECT_EQ(box()->SelColor(), 0x0000FF);
}

TEST_F(NotesFormatting, TogglesFollowTheCheckBoxes)
{
    box()->setText("word");
    box()->select(0, 4);
    // A check box value of 2 makes the toggle set bold on and tick the box.
    control<CheckBox>("chkBOLD")->setValue(2);
    note()->TextBoldToggle();
    EXPECT_EQ(box()->SelBold(), true);
    EXPECT_EQ(control<CheckBox>("chkBOLD")->Value(), 1);
    note()->TextBoldToggle();
    EXPECT_EQ(box()->SelBold(), false);
    note()->TextItalicToggle();
    EXPECT_EQ(box()->SelItalic(), true);
    note()->TextUnderlineToggle();
    EXPECT_EQ(box()->SelUnderline(), true);
    // A user's tick applies at once.
    control<CheckBox>("chkUNDERLINE")->setValue(0);
    EXPECT_EQ(box()->SelUnderline(), false);
}

TEST_F(NotesFormatting, FormatRemoveWithoutSettings)
{
    box()->setText("x2");
    box()->select(0, 2);
    box()->setSelFontName("DejaVu Sans");
    box()->setSelFontSize(20);
    box()->setSelBold(true);
    box()->setSelColor(0x0000FF);
    note()->TextFontScriptSet(0);
    control<CheckBox>("chkBULLETS")->setValue(1);
    // Format removal resets the font, size, bold, colour and script offset, and removes the list.
    note()->FormatRemove();
    EXPECT_EQ(box()->SelFontName(), "Times New Roman");
    EXPECT_EQ(box()->SelFontSize(), 12);
    EXPECT_EQ(box()->SelBold(), false);
    EXPECT_EQ(box()->SelColor(), SystemColors::translate(qint32(0x80000008)));
    EXPECT_EQ(box()->SelCharOffset(), 0);
    EXPECT_EQ(box()->document()->firstBlock().textList(), nullptr);
}
