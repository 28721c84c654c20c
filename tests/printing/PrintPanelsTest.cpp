// The print window's settings panels with a fake printer: margins with the lock and the
// up-down steps, margins Apply refusing unusable margins, header and footer switches and
// texts, and the printer and paper lists.

#include "PdfQueue.h"
#include "PrintWindowFixture.h"
#include "core/MessageTable.h"
#include "core/SettingsStore.h"
#include "forms/Graphics.h"
#include "forms/UpDown.h"
#include "printing/PaperSizes.h"
#include "printing/PrintSettings.h"
#include "printing/QtPrinterDevice.h"
#include "support/QtPrinters.h"
#include "support/TabStripClick.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace tess;

namespace {

constexpr qint32 kWindowColour = qint32(0x80000005);
constexpr qint32 kButtonFace = qint32(0x8000000F);

const char* const kSwitchNames[] = {
    "Print Page Check Title",     "Print Page Check Head line",      "Print Page Check Date",
    "Print Page Check Time",      "Print Page Check Foot Name",      "Print Page Check Foot File Name",
    "Print Page Check Foot line", "Print Page Check Page lngNUMBERVAL",
};

class PrintPanelsTest : public PrintWindowFixture {
protected:
    void SetUp() override
    {
        PrintWindowFixture::SetUp();
        noteFill(10);
    }
    static TextBox* margin(fnte_PRN* w, int i) { return w->control<TextBox>("txtUDNMARGINS", i); }
    static QStringList margins(fnte_PRN* w)
    {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << margin(w, i)->Text();
        return texts;
    }
    static void arrow(fnte_PRN* w, int i, Qt::ArrowType which)
    {
        for (auto* b : w->control<UpDown>("udnMARGINS", i)->findChildren<QToolButton*>())
            if (b->arrowType() == which)
                b->click();
    }
    // Clicks the settings tab n: 1 margins, 2 header and footer, 3 paper.
    static void showPanel(fnte_PRN* w, int n) { test::clickTab(w->control<uctl_PAG>("pagSETTINGS"), n); }
    static QString stored(const char* name) { return PrintSettingRead(name, "(none)"); }
    static ListBox* papers(fnte_PRN* w) { return w->control<ListBox>("lstPAGES"); }
    static QStringList paperNames(fnte_PRN* w)
    {
        QStringList names;
        for (int i = 0; i < papers(w)->ListCount(); ++i)
            names << papers(w)->List(i);
        return names;
    }
    static void choosePaper(fnte_PRN* w, const QString& name) { papers(w)->setListIndex(paperNames(w).indexOf(name)); }
    // Clicks the paper's row in the list, as the user chooses it.
    static void clickPaper(fnte_PRN* w, const QString& name)
    {
        auto* rows = papers(w)->findChild<QListWidget*>();
        ASSERT_NE(rows, nullptr);
        QListWidgetItem* row = rows->item(int(paperNames(w).indexOf(name)));
        ASSERT_NE(row, nullptr);
        rows->scrollToItem(row);
        test::clickOn(rows->viewport(), Qt::LeftButton, rows->visualItemRect(row).center());
    }
};

}  // namespace

TEST_F(PrintPanelsTest, LockCopiesInItsOrderAndLoadsTheBottomMargin)
{
    PrintSettingWrite("Print Check Lock", "1");
    const char* stored[] = {"1.0", "0.5", "2.0", "1.5"};
    for (int i = 0; i < 4; ++i)
        PrintSettingWrite(QString("Print Page Margin %1").arg(i), stored[i]);
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(margins(w), QStringList({"1.5", "1.5", "1.5", "1.5"}));
        // The copy from each box. A box reports its change after the copies it caused, so
        // box 0 copying to 1, 3, 2 in turn (each copy running its own) reports 2, 3, 1, 0.
        QList<int> changed;
        for (int i = 0; i < 4; ++i)
            QObject::connect(margin(w, i), &TextBox::Change, w, [&changed, i] { changed << i; });
        struct Case { int box; QList<int> order; };
        const Case cases[] = {{0, {2, 3, 1, 0}}, {1, {2, 3, 0, 1}}, {2, {3, 1, 0, 2}}, {3, {2, 1, 0, 3}}};
        double value = 0.5;
        for (const Case& c : cases) {
            changed.clear();
            margin(w, c.box)->setText(QString::number(value += 0.1));
            EXPECT_EQ(changed, c.order) << c.box;
            EXPECT_EQ(margins(w).filter(margin(w, c.box)->Text()).size(), 4) << c.box;
        }
        // A step goes through the lock too.
        margin(w, 0)->setText("0.5");
        arrow(w, 3, Qt::UpArrow);
        EXPECT_EQ(margins(w), QStringList({"0.6", "0.6", "0.6", "0.6"}));
    });
}

TEST_F(PrintPanelsTest, TickingTheLockChangesNoBoxAndStepsStayFree)
{
    PrintSettingWrite("Print Page Margin 1", "2");
    PrintSettingWrite("Print Page Margin 2", "abc");
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(margins(w), QStringList({"1.0", "2.0", "abc", "1.0"}));
        w->control<CheckBox>("chkLOCK")->setValue(1);
        EXPECT_EQ(margins(w), QStringList({"1.0", "2.0", "abc", "1.0"}));
        w->control<CheckBox>("chkLOCK")->setValue(0);
        arrow(w, 0, Qt::DownArrow);
        arrow(w, 1, Qt::UpArrow);
        arrow(w, 2, Qt::UpArrow);  // no number: stays
        for (int i = 0; i < 11; ++i)
            arrow(w, 3, Qt::DownArrow);  // no lower limit
        EXPECT_EQ(margins(w), QStringList({"0.9", "2.1", "abc", "-0.1"}));
    });
    // Nothing stored without Apply.
    EXPECT_EQ(stored("Print Page Margin 0"), "(none)");
}

TEST_F(PrintPanelsTest, MarginsApplyRefusesWhatCannotPrint)
{
    // The fake's paper is A4: 8.27 x 11.69 in.
    struct Case {
        QStringList texts;
        bool landscape;
        int focused;  // the box refused first; -1: accepted
    };
    const Case cases[] = {
        {{"-0.1", "1.0", "1.0", "1.0"}, false, 0},
        {{"1.0", "abc", "1.0", "1.0"}, false, 1},
        {{"1.0", "1.0", "", "1.0"}, false, 2},
        {{"1.0", "1.0", "1.0", "inf"}, false, 3},
        {{"4.2", "4.2", "1.0", "1.0"}, false, 0},
        {{"4.1", "4.1", "1.0", "1.0"}, false, 0},   // 0.07 in: narrower than a line is high
        {{"3.9", "3.9", "1.0", "1.0"}, false, -1},
        // A text area lower than one line of the note: its lines would be cut.
        {{"1.0", "1.0", "5.8", "5.8"}, false, 2},
        {{"1.0", "1.0", "5.6", "5.6"}, false, -1},
        {{"1.0", "1.0", "4.2", "4.2"}, false, -1},
        {{"1.0", "1.0", "4.2", "4.2"}, true, 2},
        {{"4.2", "4.2", "1.0", "1.0"}, true, -1},
        {{"0", "0", "0", "0"}, false, -1},
    };
    for (const Case& c : cases) {
        QStringList before;
        for (int i = 0; i < 4; ++i)
            before << stored(QString("Print Page Margin %1").arg(i).toLatin1());
        const QString lockBefore = stored("Print Check Lock");
        messages.clear();
        preview([&](fnte_PRN* w) {
            if (c.landscape)
                w->control<OptionButton>("optLANDSCAPE")->setValue(true);
            w->control<CheckBox>("chkLOCK")->setValue(1);
            w->control<CheckBox>("chkLOCK")->setValue(0);
            for (int i = 0; i < 4; ++i)
                margin(w, i)->setText(c.texts[i]);
            const int runs = engine->layoutRuns();
            press(w, "btnSAVE");
            if (c.focused < 0) {
                EXPECT_TRUE(messages.isEmpty()) << c.texts.join(' ').toStdString();
                EXPECT_GT(engine->layoutRuns(), runs);
            } else {
                EXPECT_EQ(messages, QList<int>{kInformationMarginsRefused}) << c.texts.join(' ').toStdString();
                QWidget* focus = w->focusWidget();
                EXPECT_TRUE(focus && (focus == margin(w, c.focused) || margin(w, c.focused)->isAncestorOf(focus)))
                    << c.texts.join(' ').toStdString();
            }
        });
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(stored(QString("Print Page Margin %1").arg(i).toLatin1()), c.focused < 0 ? c.texts[i] : before[i])
                << c.texts.join(' ').toStdString();
        EXPECT_EQ(stored("Print Check Lock"), c.focused < 0 ? "0" : lockBefore);
        // The margins Apply stores nothing of the header and footer.
        for (const char* name : kSwitchNames)
            EXPECT_EQ(stored(name), "(none)");
    }
}

TEST_F(PrintPanelsTest, HeaderAndFooterDefaultsSwitchesAndApply)
{
    PrintDocumentName = "Shopping.rtf";
    preview([&](fnte_PRN* w) {
        showPanel(w, 2);
        EXPECT_EQ(w->control<TextBox>("txtHEADTITLE")->Text(), "Journal Report");
        EXPECT_EQ(w->control<TextBox>("txtFOOTNAME")->Text(), WindowsOwnerGet());
        EXPECT_EQ(w->control<TextBox>("txtFOOTFILENAME")->Text(), "Shopping.rtf");
        for (const char* box : {"chkHEADDATE", "chkHEADTIME", "chkHEADTITLE", "chkHEADLINE", "chkFOOTNAME",
                                "chkFOOTPGNO", "chkFOOTFILENAME", "chkFOOTLINE", "chkLOCK"})
            EXPECT_EQ(w->control<CheckBox>(box)->Value(), 0) << box;
        for (const char* box : {"txtHEADTITLE", "txtFOOTNAME", "txtFOOTFILENAME"}) {
            EXPECT_TRUE(w->control<TextBox>(box)->Locked()) << box;
            EXPECT_EQ(w->control<TextBox>(box)->BackColor(), kButtonFace) << box;
        }
        w->control<CheckBox>("chkHEADTITLE")->setValue(1);
        EXPECT_FALSE(w->control<TextBox>("txtHEADTITLE")->Locked());
        EXPECT_EQ(w->control<TextBox>("txtHEADTITLE")->BackColor(), kWindowColour);
        w->control<CheckBox>("chkHEADTITLE")->setValue(0);
        EXPECT_TRUE(w->control<TextBox>("txtHEADTITLE")->Locked());

        // Ticked: the page number and the footer line; texts as typed, any characters.
        w->control<CheckBox>("chkFOOTPGNO")->setValue(1);
        w->control<CheckBox>("chkFOOTLINE")->setValue(1);
        w->control<TextBox>("txtHEADTITLE")->setText("Été \"report\" \\ 100%");
        w->control<TextBox>("txtFOOTNAME")->setText("");
        const int runs = engine->layoutRuns();
        press(w, "btnSAVEhf");
        EXPECT_GE(engine->layoutRuns(), runs);
    });
    EXPECT_EQ(stored("Print Page Check Page lngNUMBERVAL"), "1");
    EXPECT_EQ(stored("Print Page Check Foot line"), "1");
    for (const char* name : {"Print Page Check Title", "Print Page Check Head line", "Print Page Check Date",
                             "Print Page Check Time", "Print Page Check Foot Name", "Print Page Check Foot File Name"})
        EXPECT_EQ(stored(name), "0") << name;
    EXPECT_EQ(stored("Print Page Text Title"), "Été \"report\" \\ 100%");
    EXPECT_EQ(stored("Print Page Text Field 1"), "");
    EXPECT_EQ(stored("Print Page Text Field 2"), "Shopping.rtf");
    // The header and footer Apply stores nothing of the margins.
    EXPECT_EQ(stored("Print Page Margin 0"), "(none)");
    EXPECT_EQ(stored("Print Check Lock"), "(none)");

    // Stored values load back; a switch that is no whole 1 stays unticked.
    PrintSettingWrite("Print Page Check Date", "abc");
    PrintSettingWrite("Print Page Check Time", "2");
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(w->control<CheckBox>("chkFOOTPGNO")->Value(), 1);
        EXPECT_EQ(w->control<CheckBox>("chkHEADDATE")->Value(), 0);
        EXPECT_EQ(w->control<CheckBox>("chkHEADTIME")->Value(), 0);
        EXPECT_EQ(w->control<TextBox>("txtHEADTITLE")->Text(), "Été \"report\" \\ 100%");
    });
}

TEST_F(PrintPanelsTest, FileFieldStoresTheNameOfAnExistingFile)
{
    const QString existing = test::folders().scratch + "/Diary 2026.rtf";
    test::writeFile(existing, "{\\rtf1 x}");
    struct Case { QString typed; QString expected; };
    const Case cases[] = {{existing, "Diary 2026.rtf"},
                          {test::folders().scratch + "/missing.rtf", test::folders().scratch + "/missing.rtf"},
                          {"just a name", "just a name"}};
    for (const Case& c : cases) {
        preview([&](fnte_PRN* w) {
            showPanel(w, 2);
            w->control<TextBox>("txtFOOTFILENAME")->setText(c.typed);
            press(w, "btnSAVEhf");
        });
        EXPECT_EQ(stored("Print Page Text Field 2"), c.expected);
    }
}

TEST_F(PrintPanelsTest, PaperListHoldsWhatThePrinterTakes)
{
    // Every paper taken: 38 names, the ten common first; A4 chosen with nothing stored.
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(paperNames(w), PaperListOrder());
        EXPECT_EQ(paperNames(w).mid(0, 3), QStringList({"A4, 210 X 297 mm", "B5, 170 X 257 mm", "A5, 148 X 210 mm"}));
        EXPECT_EQ(papers(w)->Text(), "A4, 210 X 297 mm");
        EXPECT_TRUE(w->control<CommandButton>("btnSELECT")->isEnabled());
    });
    EXPECT_EQ(printer->paperCode(), 9);

    // Refused papers are absent; probing leaves the printer's paper as it was.
    printer->refused = {31, 256, 8};
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(paperNames(w).size(), 35);
        for (const char* name : {"Envelope C6, 114 X 162 mm", "User-defined", "A3, 297 X 420 mm"})
            EXPECT_FALSE(paperNames(w).contains(name)) << name;
        EXPECT_EQ(printer->paperCode(), 9);
        // A paper refused since the list was filled disables Apply; an accepted one enables it.
        printer->refused << 1;
        choosePaper(w, "Letter, 8 1/2 X 11 in");
        EXPECT_FALSE(w->control<CommandButton>("btnSELECT")->isEnabled());
        EXPECT_EQ(printer->paperCode(), 9);
        choosePaper(w, "Legal, 8 1/2 X 14 in");
        EXPECT_TRUE(w->control<CommandButton>("btnSELECT")->isEnabled());
        EXPECT_EQ(printer->paperCode(), 5);
    });
    EXPECT_EQ(stored("Print Page Paper"), "(none)");
}

TEST_F(PrintPanelsTest, AppliedPaperIsStoredAndChosenNextTime)
{
    preview([&](fnte_PRN* w) {
        // The user clicks the paper in its list, then presses Enter, which acts on Apply,
        // the window's default button.
        showPanel(w, 3);
        ASSERT_TRUE(test::activate(w));
        clickPaper(w, "Letter, 8 1/2 X 11 in");
        ASSERT_EQ(papers(w)->Text(), "Letter, 8 1/2 X 11 in");
        const int runs = engine->layoutRuns();
        test::typeKey(Qt::Key_Return);
        EXPECT_GT(engine->layoutRuns(), runs);
        EXPECT_NEAR(printer->paperTwips().width(), 12240, 1);
    });
    EXPECT_EQ(stored("Print Page Paper"), "1");
    printer->setPaperCode(9);
    preview([&](fnte_PRN* w) { EXPECT_EQ(papers(w)->Text(), "Letter, 8 1/2 X 11 in"); });
    EXPECT_EQ(printer->paperCode(), 1);

    // A stored code outside the table, or one the printer refuses, chooses nothing and
    // leaves the printer's paper.
    for (const char* code : {"999", "abc", "31"}) {
        printer->refused = {31};
        printer->setPaperCode(5);
        PrintSettingWrite("Print Page Paper", code);
        preview([&](fnte_PRN* w) { EXPECT_EQ(papers(w)->ListIndex(), -1) << code; });
        EXPECT_EQ(printer->paperCode(), 5) << code;
    }
}

TEST_F(PrintPanelsTest, PrinterChangeRefillsTheListAndKeepsThePaper)
{
    printer->queues = {{"Desk Laser", "usb://desk"}, {"Label Writer", "usb://label"}};
    printer->refusedBy["Label Writer"] = {8, 31, 5};
    printer->defaultPaper["Label Writer"] = 1;
    preview([&](fnte_PRN* w) {
        showPanel(w, 3);
        auto* printers = w->control<ComboBox>("cboPRINTER");
        EXPECT_EQ(printers->ListCount(), 2);
        EXPECT_EQ(printers->Text(), "Desk Laser");
        // A refused pick on the first printer disables Apply.
        printer->refused << 3;
        choosePaper(w, "Tabloid, 11 X 17 in");
        EXPECT_FALSE(w->control<CommandButton>("btnSELECT")->isEnabled());
        printer->refused.clear();

        const int runs = engine->layoutRuns();
        printers->setText("Label Writer");
        EXPECT_EQ(printer->deviceName(), "Label Writer");
        EXPECT_EQ(paperNames(w).size(), 35);
        EXPECT_FALSE(paperNames(w).contains("Legal, 8 1/2 X 14 in"));
        EXPECT_EQ(papers(w)->ListIndex(), -1);
        EXPECT_TRUE(w->control<CommandButton>("btnSELECT")->isEnabled());
        EXPECT_EQ(printer->paperCode(), 9);  // A4 taken by both
        EXPECT_GT(engine->layoutRuns(), runs);

        // Back to the first printer on Legal, then to one that refuses Legal: its own paper.
        printers->setText("Desk Laser");
        choosePaper(w, "Legal, 8 1/2 X 14 in");
        printers->setText("Label Writer");
        EXPECT_EQ(printer->paperCode(), 1);
        press(w, "btnSELECT");

        // A printer gone since the list was filled leaves the printer as it was.
        printer->queues.removeFirst();
        printers->setText("Desk Laser");
        EXPECT_EQ(printer->deviceName(), "Label Writer");
        EXPECT_EQ(printers->Text(), "Label Writer");
        EXPECT_EQ(printer->paperCode(), 1);
    });
    EXPECT_EQ(stored("Print Page Paper"), "1");
}

// A printer removed while it was chosen gives way, the next time the window opens, to the
// system's default printer, or to the first one when there is no default.
TEST_F(PrintPanelsTest, ARemovedPrinterGivesWayToTheDefaultOne)
{
    struct Case { bool labelWriterIsDefault; const char* expected; };
    for (const Case& c : {Case{true, "Label Writer"}, Case{false, "Desk Laser"}}) {
        printer->queues = {{"Desk Laser", "usb://desk"}, {"Label Writer", "usb://label", c.labelWriterIsDefault},
                           {"Photo Jet", "usb://photo"}};
        ASSERT_TRUE(printer->selectPrinter("Photo Jet"));
        preview([&](fnte_PRN* w) { EXPECT_EQ(w->control<ComboBox>("cboPRINTER")->Text(), "Photo Jet"); });
        printer->queues.removeLast();
        preview([&](fnte_PRN* w) {
            EXPECT_EQ(w->control<ComboBox>("cboPRINTER")->Text(), c.expected);
            EXPECT_EQ(printer->deviceName(), c.expected);
            EXPECT_GT(paperNames(w).size(), 0);
        });
    }
}

// On the real PDF queue: Letter applied is stored as "1", chosen the next time, and
// printed on 612 x 792 pt pages.
TEST_F(PrintPanelsTest, LetterAppliedPrintsLetterPagesOnTheQueue)
{
    QString whyNot;
    const QString out = pdfQueueFolder(whyNot);
    if (out.isEmpty())
        GTEST_FAIL() << whyNot.toStdString();
    auto device = std::make_unique<QtPrinterDevice>();
    ASSERT_TRUE(device->selectPrinter("Tessarine_PDF"));
    engine->setPrinter(std::move(device));

    preview([&](fnte_PRN* w) {
        showPanel(w, 3);
        EXPECT_EQ(w->control<ComboBox>("cboPRINTER")->Text(), "Tessarine_PDF");
        EXPECT_FALSE(paperNames(w).contains("Envelope C6, 114 X 162 mm"));
        choosePaper(w, "Letter, 8 1/2 X 11 in");
        press(w, "btnSELECT");
    });
    EXPECT_EQ(stored("Print Page Paper"), "1");

    // The job's title, a name no other job has, finds its PDF.
    PrintDocumentName =
        QString("letterpanel%1x%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    dialogAnswer = {.accepted = true, .range = CommonDialogAnswer::AllPages};
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(papers(w)->Text(), "Letter, 8 1/2 X 11 in");
        press(w, "btnPRINT");
    });
    EXPECT_TRUE(messages.isEmpty());
    const QString pdf = pdfQueueJobFile(out, PrintDocumentName);
    PrintDocumentName.clear();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << out.toStdString();
    EXPECT_TRUE(pdfInfo(pdf, "Page size").startsWith("612 x 792 pts")) << pdfInfo(pdf, "Page size").toStdString();
    QFile::remove(pdf);
}

// Under the margins the panel tells, as the margins are typed, where the header or footer
// switched on finds no room on the paper and would be left out of the pages; its tip names
// the least margin that gives it room, and that margin typed clears the note.
TEST_F(PrintPanelsTest, MarginsPanelTellsWhereTheHeaderOrFooterHasNoRoom)
{
    struct Case {
        QStringList switches;  // stored as ticked
        QStringList texts;     // typed into the margin boxes
        QString note;
        const char* roomSide;  // the margin the tip names, typed to clear the note; none when empty
    };
    const QStringList both = {"Print Page Check Title", "Print Page Check Date", "Print Page Check Head line",
                              "Print Page Check Foot Name", "Print Page Check Page lngNUMBERVAL", "Print Page Check Foot line"};
    const Case cases[] = {
        {both, {"1.0", "1.0", "1.0", "1.0"}, "", ""},
        {both, {"1.0", "1.0", "0", "1.0"}, "No room for the header", "top"},
        {both, {"0.5", "0.5", "0.5", "0.05"}, "No room for the footer", "bottom"},
        {both, {"0", "0", "0", "0"}, "No room for header or footer", ""},
        {{"Print Page Check Head line"}, {"1.0", "1.0", "0", "1.0"}, "No room for the header", "top"},
        {{"Print Page Check Page lngNUMBERVAL"}, {"1.0", "1.0", "0", "1.0"}, "", ""},
        {{}, {"0", "0", "0", "0"}, "", ""},
        {both, {"1.0", "1.0", "abc", "0"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.switches.join(',') + " / " + c.texts.join(' ')).toStdString());
        for (const char* name : kSwitchNames)
            PrintSettingWrite(name, c.switches.contains(QLatin1String(name)) ? "1" : "0");
        preview([&](fnte_PRN* w) {
            for (int i = 0; i < 4; ++i)
                margin(w, i)->setText(c.texts[i]);
            auto* note = w->control<Label>("lblHEADFOOTROOM");
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->Caption(), c.note);
            EXPECT_EQ(note->toolTip().isEmpty(), c.note.isEmpty());
            if (!*c.roomSide)
                return;
            const QRegularExpression least(QString("A %1 margin of ([0-9.]+) inches or more").arg(c.roomSide));
            const QRegularExpressionMatch m = least.match(note->toolTip());
            ASSERT_TRUE(m.hasMatch()) << note->toolTip().toStdString();
            const double inches = m.captured(1).toDouble();
            EXPECT_GT(inches, 0);
            margin(w, QLatin1String(c.roomSide) == u"top" ? 2 : 3)->setText(m.captured(1));
            EXPECT_EQ(note->Caption(), "");
            // A tenth less leaves it out again.
            margin(w, QLatin1String(c.roomSide) == u"top" ? 2 : 3)->setText(QString::number(inches - 0.1, 'f', 1));
            EXPECT_EQ(note->Caption(), c.note);
        });
    }

    // Items switched on in the header and footer panel and applied: the margins panel tells
    // of them at once.
    for (const char* name : kSwitchNames)
        PrintSettingWrite(name, "0");
    PrintSettingWrite("Print Page Margin 2", "0");
    preview([&](fnte_PRN* w) {
        auto* note = w->control<Label>("lblHEADFOOTROOM");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->Caption(), "");
        showPanel(w, 2);
        w->control<CheckBox>("chkHEADDATE")->setValue(1);
        press(w, "btnSAVEhf");
        EXPECT_EQ(note->Caption(), "No room for the header");
    });
}
