/*
 * Lays out the print window's three settings panels and handles their controls: four margins with
 * up-down buttons and a lock, eight header and footer switches with three texts, and the printer
 * and paper lists. PrintPanelsDesign supplies the control rows, panelsConnect ties their events to
 * the handlers, and panelsLoad fills them from the stored settings and the print engine. Every
 * handler reaches the engine through printEngine and skips the engine's part when there is none.
 * Settings are written only by the three Apply buttons, each followed by a fresh preview layout;
 * m_paperCode carries the stored paper code between loading, selecting and saving.
 */
#include "printing/PrintWindowPanels.h"

#include "core/MessageTable.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "forms/Graphics.h"
#include "forms/UpDown.h"
#include "printing/MarginText.h"
#include "printing/PaperSizes.h"
#include "printing/PrintSettings.h"
#include "printing/cls_PRN.h"
#include "printing/fnte_PRN.h"

#include <QLocale>

#include <cmath>

namespace {

// FieldsEnable switches a header or footer text box between these two back colours: kWindowColour
// while it can be edited, kButtonFace while it is locked.
constexpr qint32 kWindowColour = qint32(0x80000005);
constexpr qint32 kButtonFace = qint32(0x8000000F);

}  // namespace

namespace tess {

// Appends the rows panel by panel; each row names its container. Rows that share a name and carry
// an index (textMARGINS, picMARGINS, txtUDNMARGINS, udnMARGINS) form control arrays, and that
// index, 0 to 3 for left, right, top and bottom, is what the array handlers receive.
void PrintPanelsDesign(std::vector<ControlDesign>& c)
{
    const FontDesign bold{"Tahoma", 8.25, true};

    // Margins.
    c.push_back({.kind = Kind::Label, .name = "lablMARGINS", .container = "pfrMARGINS", .left = 180, .top = 90,
                 .width = 1905, .height = 255, .caption = "Page Margins:", .font = bold, .backStyle = 0});
    // The five arrays are all read with the same i, so entry i of each belongs to the same side.
    const char* captions[] = {"Le&ft:", "Ri&ght:", "&Top:", "&Bottom:"};
    const char* labels[] = {"lblLEFTMARGIN", "lblRIGHTMARGIN", "lblTOPMARGIN", "lblBOTTOMMARGIN"};
    const double labelTops[] = {540, 990, 1530, 2160};
    const double holderTops[] = {465, 1005, 1545, 2145};
    const double frameTops[] = {420, 960, 1500, 2100};
    for (int i = 0; i < 4; ++i) {
        // An empty read-only box round the row's holder, drawn as its sunken frame.
        c.push_back({.kind = Kind::TextBox, .name = "textMARGINS", .index = i, .container = "pfrMARGINS",
                     .left = 1140, .top = frameTops[i], .width = 885, .height = 375, .locked = true});
        c.push_back({.kind = Kind::Label, .name = labels[i], .container = "pfrMARGINS", .left = 270,
                     .top = labelTops[i], .width = 855, .height = 255, .caption = captions[i], .backStyle = 0});
        // The holder lies inside the frame box; the margin text box and its up-down button sit 15
        // below the holder's top, the text box on the left and the button at the right edge.
        c.push_back({.kind = Kind::PictureBox, .name = "picMARGINS", .index = i, .container = "pfrMARGINS",
                     .left = 1185, .top = holderTops[i], .width = 795, .height = 285, .backColor = kWindowColour,
                     .borderStyle = 1});
        c.push_back({.kind = Kind::TextBox, .name = "txtUDNMARGINS", .index = i, .container = "pfrMARGINS",
                     .left = 1200, .top = holderTops[i] + 15, .width = 510, .height = 255, .borderStyle = 0});
        c.push_back({.kind = Kind::Custom, .name = "udnMARGINS", .index = i, .container = "pfrMARGINS",
                     .left = 1725, .top = holderTops[i] + 15, .width = 240, .height = 255, .create = UpDown::create});
    }
    // Empty unless the header or footer has no room at the margins in the boxes.
    c.push_back({.kind = Kind::Label, .name = "lblHEADFOOTROOM", .container = "pfrMARGINS", .left = 270, .top = 2490,
                 .width = 2475, .height = 255, .backStyle = 0});
    c.push_back({.kind = Kind::CheckBox, .name = "chkLOCK", .container = "pfrMARGINS", .left = 270, .top = 2790,
                 .width = 2055, .height = 255, .caption = "Loc&k all margins"});
    c.push_back({.kind = Kind::CommandButton, .name = "btnSAVE", .container = "pfrMARGINS", .left = 1080, .top = 3330,
                 .width = 1185, .height = 375, .caption = "&Apply"});

    // Header and footer.
    c.push_back({.kind = Kind::Label, .name = "lablHEADFOOT", .container = "pfrHEADFOOT", .left = 180, .top = 180,
                 .width = 2400, .height = 255, .caption = "Header and Footer:", .font = bold, .backStyle = 0});
    // Each header or footer switch: its check box name, caption and place; all share one height.
    struct Check { const char* name; const char* caption; double left, top, width; };
    const Check checks[] = {
        {"chkHEADDATE", "&Date", 180, 630, 900},        {"chkHEADTIME", "Ti&me", 1170, 630, 900},
        {"chkHEADTITLE", "&Title:", 180, 990, 990},     {"chkHEADLINE", "&Header Line", 180, 1350, 1800},
        {"chkFOOTNAME", "&Name:", 180, 1890, 990},      {"chkFOOTPGNO", "Page N&umber", 180, 2250, 1800},
        {"chkFOOTFILENAME", "&File:", 180, 2610, 990},  {"chkFOOTLINE", "Footer Lin&e", 180, 2970, 1800},
    };
    for (const Check& k : checks)
        c.push_back({.kind = Kind::CheckBox, .name = k.name, .container = "pfrHEADFOOT", .left = k.left, .top = k.top,
                     .width = k.width, .height = 255, .caption = k.caption});
    // The three texts start locked on kButtonFace; FieldsEnable unlocks each one while its switch
    // is ticked.
    for (auto [name, top] : {std::pair{"txtHEADTITLE", 990.0}, {"txtFOOTNAME", 1890.0}, {"txtFOOTFILENAME", 2610.0}})
        c.push_back({.kind = Kind::TextBox, .name = name, .container = "pfrHEADFOOT", .left = 1170, .top = top,
                     .width = 1455, .height = 285, .backColor = kButtonFace, .locked = true});
    c.push_back({.kind = Kind::CommandButton, .name = "btnSAVEhf", .container = "pfrHEADFOOT", .left = 1170,
                 .top = 3330, .width = 1185, .height = 375, .caption = "&Apply"});

    // Printer and paper.
    c.push_back({.kind = Kind::Label, .name = "lablPRINTSIZE", .container = "pfrPRINTSIZE", .left = 90, .top = 90,
                 .width = 2595, .height = 255, .caption = "Printer and Page Size:", .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblPrinter", .container = "pfrPRINTSIZE", .left = 90, .top = 450,
                 .width = 735, .height = 285, .caption = "Pri&nter:", .backStyle = 0});
    c.push_back({.kind = Kind::ComboBox, .name = "cboPRINTER", .container = "pfrPRINTSIZE", .left = 90, .top = 720,
                 .width = 2265, .height = 315, .style = 2});
    c.push_back({.kind = Kind::Label, .name = "lblPAPERSIZE", .container = "pfrPRINTSIZE", .left = 90, .top = 1260,
                 .width = 1095, .height = 285, .caption = "Paper &size:", .backStyle = 0});
    c.push_back({.kind = Kind::ListBox, .name = "lstPAGES", .container = "pfrPRINTSIZE", .left = 90, .top = 1530,
                 .width = 2265, .height = 1635});
    c.push_back({.kind = Kind::CommandButton, .name = "btnSELECT", .container = "pfrPRINTSIZE", .left = 1170,
                 .top = 3330, .width = 1185, .height = 285, .caption = "&Apply"});
}

}  // namespace tess

// ------------------------------------------------------------------ handlers of fnte_PRN

using namespace tess;

namespace {

// qobject_cast gives null when PrintEngine holds no cls_PRN, so every caller checks the result.
cls_PRN* printEngine() { return qobject_cast<cls_PRN*>(PrintEngine.data()); }

// The switches: check box and stored name.
struct Switch { const char* box; const char* value; };
// In the order the window loads them.
constexpr Switch kSwitches[] = {
    {"chkFOOTNAME", "Print Page Check Foot Name"},
    {"chkFOOTFILENAME", "Print Page Check Foot File Name"},
    {"chkFOOTLINE", "Print Page Check Foot line"},
    {"chkFOOTPGNO", "Print Page Check Page lngNUMBERVAL"},
    {"chkHEADTITLE", "Print Page Check Title"},
    {"chkHEADLINE", "Print Page Check Head line"},
    {"chkHEADDATE", "Print Page Check Date"},
    {"chkHEADTIME", "Print Page Check Time"},
};
// The order Apply writes them in.
constexpr int kSwitchSaveOrder[] = {2, 3, 1, 0, 4, 5, 6, 7};

// The pairs of check box and text box.
constexpr std::pair<const char*, const char*> kFields[] = {
    {"chkHEADTITLE", "txtHEADTITLE"}, {"chkFOOTNAME", "txtFOOTNAME"}, {"chkFOOTFILENAME", "txtFOOTFILENAME"}};

// A stored switch or lock: ticked when it reads as the whole number 1.
int switchValue(const QString& text)
{
    // Examples: " 1 " ticks, and so does "01", which toInt reads as 1; "2", "true" and "" leave
    // the box clear.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value == 1 ? 1 : 0;
}

// The order the lock copies a box's text to the others.
constexpr int kLockOrder[4][3] = {{1, 3, 2}, {0, 3, 2}, {0, 1, 3}, {0, 1, 2}};

}  // namespace

// The array events pass the index of the box or button. All eight switches share
// headFootCheck_Click.
void fnte_PRN::panelsConnect()
{
    onArray("txtUDNMARGINS", &TextBox::Change, &fnte_PRN::txtUDNMARGINS_Change);
    onArray("udnMARGINS", &UpDown::UpClick, &fnte_PRN::udnMARGINS_UpClick);
    onArray("udnMARGINS", &UpDown::DownClick, &fnte_PRN::udnMARGINS_DownClick);
    on("btnSAVE", &CommandButton::Click, &fnte_PRN::btnSAVE_Click);
    for (const Switch& s : kSwitches)
        on(QString::fromLatin1(s.box), &CheckBox::Click, &fnte_PRN::headFootCheck_Click);
    on("btnSAVEhf", &CommandButton::Click, &fnte_PRN::btnSAVEhf_Click);
    on("lstPAGES", &ListBox::Click, &fnte_PRN::lstPAGES_Click);
    on("btnSELECT", &CommandButton::Click, &fnte_PRN::btnSELECT_Click);
    on("cboPRINTER", &ComboBox::Click, &fnte_PRN::cboPRINTER_Click);
}

// Runs in three steps, in order: the printers and paper list, then the stored paper, then the
// switches, texts and margins.
void fnte_PRN::panelsLoad()
{
    cls_PRN* e = printEngine();
    // Printers and papers.
    if (e && !e->PrinterAvailableCheck().isEmpty()) {
        // The combo box is hidden while it is cleared and refilled, and shown again once a printer
        // is chosen.
        auto* printers = control<ComboBox>(QStringLiteral("cboPRINTER"));
        printers->hide();
        printers->Clear();
        const QList<PrinterQueueInfo> installed = e->printer().printers();
        QString chosen;
        for (const PrinterQueueInfo& p : installed) {
            printers->AddItem(p.name);
            if (p.name == e->printer().deviceName())
                chosen = p.name;
        }
        // A printer removed since it was chosen gives way to the system's default one.
        if (chosen.isEmpty())
            chosen = PrinterFallback(installed);
        printers->setText(chosen);  // switches to it and fills the paper list
        printers->show();
        // Fills the paper list here when the combo's handler returned before filling it.
        if (control<ListBox>(QStringLiteral("lstPAGES"))->ListCount() == 0)
            PrinterPaperFill();
    }
    // The stored code is applied only when it parses as a number that has a paper name. The
    // printer's answer is ignored, and PaperListSelect then marks that paper if the list holds it.
    m_paperCode = PrintSettingRead(QStringLiteral("Print Page Paper"), QStringLiteral("9"));
    if (e) {
        bool ok = false;
        const int code = m_paperCode.toInt(&ok);
        if (ok && !PaperNameOf(code).isEmpty())
            e->printer().setPaperCode(code);
    }
    PaperListSelect();

    // Header and footer.
    for (const Switch& s : kSwitches)
        control<CheckBox>(QString::fromLatin1(s.box))
            ->setValue(switchValue(PrintSettingRead(QString::fromLatin1(s.value), QStringLiteral("0"))));
    control<TextBox>(QStringLiteral("txtHEADTITLE"))
        ->setText(PrintSettingRead(QStringLiteral("Print Page Text Title"), QStringLiteral("Journal Report")));
    control<TextBox>(QStringLiteral("txtFOOTNAME"))->setText(PrintSettingRead(QStringLiteral("Print Page Text Field 1"), WindowsOwnerGet()));
    control<TextBox>(QStringLiteral("txtFOOTFILENAME"))
        ->setText(PrintSettingRead(QStringLiteral("Print Page Text Field 2"), PrintDocumentName));
    // Runs after the switches are loaded, so each text box's lock matches its switch.
    FieldsEnable();

    // Margins: the lock first, so a ticked lock leaves all four at the bottom margin.
    control<CheckBox>(QStringLiteral("chkLOCK"))->setValue(switchValue(PrintSettingRead(QStringLiteral("Print Check Lock"), QStringLiteral("0"))));
    // Each setText runs txtUDNMARGINS_Change, which copies the text to the other three boxes while
    // the lock is ticked. That is why the lock is loaded first, and why the last box set decides
    // all four.
    const QList<TextBox*> boxes = controls<TextBox>(QStringLiteral("txtUDNMARGINS"));
    for (TextBox* box : boxes)
        box->setText(MarginShow(PrintSettingRead(QStringLiteral("Print Page Margin %1").arg(box->Index()), QStringLiteral("1"))));
}

// Every edit first refreshes the room note. The text is copied only while the lock is ticked and
// the index is 0 to 3.
void fnte_PRN::txtUDNMARGINS_Change(int index)
{
    headFootRoomShow();
    if (control<CheckBox>(QStringLiteral("chkLOCK"))->Value() != 1 || index < 0 || index > 3)
        return;
    const QString text = control<TextBox>(QStringLiteral("txtUDNMARGINS"), index)->Text();
    // The inequality check below ends the chain of change events. Example: box 0 edited to "0.5"
    // sets box 1, whose change sets box 3, whose change sets box 2. Box 2 finds all four equal and
    // stops, and the earlier handlers then find nothing left to copy.
    for (int other : kLockOrder[index]) {
        auto* box = control<TextBox>(QStringLiteral("txtUDNMARGINS"), other);
        if (box->Text() != text)
            box->setText(text);  // runs that box's change in turn
    }
}

// Parses the four boxes into margins and asks the engine which bands those margins leave out. It
// then shows a short caption, plus a tooltip naming the least top or bottom margin that gives the
// band room.
void fnte_PRN::headFootRoomShow()
{
    auto* note = control<Label>(QStringLiteral("lblHEADFOOTROOM"));
    cls_PRN* e = printEngine();
    PrintMargins margins;
    double* sides[] = {&margins.left, &margins.right, &margins.top, &margins.bottom};
    // read becomes false for good when there is no engine, or when any box is no margin or has an
    // index outside 0 to 3. leftOut then stays default-constructed instead of judging half-read
    // margins.
    bool read = e != nullptr;
    for (TextBox* box : controls<TextBox>(QStringLiteral("txtUDNMARGINS"))) {
        const std::optional<double> inches = MarginRead(box->Text());
        read = read && inches && box->Index() >= 0 && box->Index() < 4;
        if (read)
            *sides[box->Index()] = *inches;
    }
    const HeadFootLeftOut leftOut = read ? e->headFootLeftOut(margins) : HeadFootLeftOut{};
    // The least margin, in tenths of an inch up from the one in the box, that gives the band
    // room while the paper still holds a text area; none when there is no such margin.
    const auto least = [&](double PrintMargins::*side, bool HeadFootLeftOut::*band) -> QString {
        // Starts at the side rounded up to a tenth; the 1e-9 keeps an exact tenth in place, so 1.1
        // (whose product with 10 comes out a hair above 11) stays 1.1, while 0.83 starts at 0.9.
        // It steps by 0.1 while PageGeometry still finds the margins usable, and returns the first
        // value that clears the band. It is only called once leftOut flags a band, which needs the
        // engine, so e is non-null here.
        PrintMargins more = margins;
        for (more.*side = std::ceil(margins.*side * 10 - 1e-9) / 10; PageGeometry{e->printer().paperTwips(), {}, more}.marginsUsable();
             more.*side += 0.1)
            if (!(e->headFootLeftOut(more).*band))
                return QLocale().toString(more.*side, 'f', 1);
        return {};
    };
    // Both stay empty when no band is left out, which clears the note.
    QString text, tip;
    if (leftOut.header && leftOut.footer) {
        text = QStringLiteral("No room for header or footer");
        tip = QStringLiteral("At these margins the pages leave out the header and the footer, or part of them.");
        const QString top = least(&PrintMargins::top, &HeadFootLeftOut::header);
        const QString bottom = least(&PrintMargins::bottom, &HeadFootLeftOut::footer);
        // The hint is added only when both margins exist; otherwise the tooltip keeps just its
        // first sentence.
        if (!top.isEmpty() && !bottom.isEmpty())
            tip += QStringLiteral(" A top margin of %1 inches and a bottom margin of %2 inches or more give them room.").arg(top, bottom);
    } else if (leftOut.header || leftOut.footer) {
        const bool header = leftOut.header;
        text = header ? QStringLiteral("No room for the header") : QStringLiteral("No room for the footer");
        tip = QStringLiteral("At these margins the pages leave out the %1, or part of it.").arg(header ? u"header" : u"footer");
        const QString inches = header ? least(&PrintMargins::top, &HeadFootLeftOut::header)
                                      : least(&PrintMargins::bottom, &HeadFootLeftOut::footer);
        if (!inches.isEmpty())
            tip += QStringLiteral(" A %1 margin of %2 inches or more gives it room.").arg(header ? u"top" : u"bottom", inches);
    }
    note->setCaption(text);
    note->setToolTip(tip);
}

// A text MarginStep cannot step leaves the box as it is. The new text runs the change handler, so
// with the lock ticked all four boxes follow.
void fnte_PRN::udnMARGINS_UpClick(int index)
{
    auto* box = control<TextBox>(QStringLiteral("txtUDNMARGINS"), index);
    if (const std::optional<QString> stepped = MarginStep(box->Text(), +1))
        box->setText(*stepped);
}

// Works like the up button, one step down.
void fnte_PRN::udnMARGINS_DownClick(int index)
{
    auto* box = control<TextBox>(QStringLiteral("txtUDNMARGINS"), index);
    if (const std::optional<QString> stepped = MarginStep(box->Text(), -1))
        box->setText(*stepped);
}

// Checks all four margins before storing anything; only then does it write the lock and the
// margins and lay the preview out again.
void fnte_PRN::btnSAVE_Click()
{
    const QList<TextBox*> boxes = controls<TextBox>(QStringLiteral("txtUDNMARGINS"));
    // Margins that are no usable numbers, or leave no room for the note's tallest line on
    // the paper as it is turned now, are refused: nothing of the panel is stored.
    double inches[4] = {};
    // firstBad keeps the first unreadable box in list order, so the focus goes there. Unreadable
    // sides are set to 0 only to fill the array.
    TextBox* firstBad = nullptr;
    for (TextBox* box : boxes) {
        const std::optional<double> value = MarginRead(box->Text());
        if (!value && !firstBad)
            firstBad = box;
        inches[box->Index()] = value.value_or(0);
    }
    // The paper checks run only with an engine and four readable margins.
    if (cls_PRN* e = printEngine(); e && !firstBad) {
        // The paper as the window turns it, whatever the printer was left at.
        QSizeF paper = e->printer().paperTwips() / 1440.0;
        // Paper twips divided by 1440 give inches. Orientation 2 is landscape, so the size is
        // swapped when the printer disagrees with m_orientation.
        if ((e->printer().orientation() == 2) != (m_orientation == u"LANDSCAPE"))
            paper.transpose();
        // The text area holds one line: as high and as wide as the tallest.
        const double line = e->pages().tallestLineInches();
        // Example: on paper 8.5 inches wide, left 4.5 plus right 4 makes 8.5, not less than the
        // width, so the margins are refused. With left 1 and right 1, the 6.5 inches left must
        // still hold the tallest line. A width fault focuses the first box in the list, a height
        // fault the third.
        if (inches[0] + inches[1] >= paper.width() || paper.width() - inches[0] - inches[1] < line)
            firstBad = boxes.value(0);
        else if (inches[2] + inches[3] >= paper.height() || paper.height() - inches[2] - inches[3] < line)
            firstBad = boxes.value(2);
    }
    // On refusal the message is shown and the bad box gets the focus; nothing is written.
    if (firstBad) {
        MessageShow(kInformationMarginsRefused, QString(), this);
        firstBad->setFocus();
        return;
    }
    // The lock is stored as its check value and each margin as its text, under the box's index.
    PrintSettingWrite(QStringLiteral("Print Check Lock"), QString::number(control<CheckBox>(QStringLiteral("chkLOCK"))->Value()));
    for (TextBox* box : boxes)
        PrintSettingWrite(QStringLiteral("Print Page Margin %1").arg(box->Index()), box->Text());
    previewLayOutAgain();
}

// Any switch click rechecks all three text boxes.
void fnte_PRN::headFootCheck_Click() { FieldsEnable(); }

// Each text box can be edited while its switch is ticked, and is locked on kButtonFace otherwise.
void fnte_PRN::FieldsEnable()
{
    for (const auto& [check, text] : kFields) {
        const bool editable = control<CheckBox>(QString::fromLatin1(check))->Value() != 0;
        auto* box = control<TextBox>(QString::fromLatin1(text));
        box->setLocked(!editable);
        box->setBackColor(editable ? kWindowColour : kButtonFace);
    }
}

// Writes the switches in kSwitchSaveOrder (foot line, page number, file, name, then the four
// header switches), each as "1" or "0". It then writes the three texts; the file text is stored as
// FileNameGet returns it with false.
void fnte_PRN::btnSAVEhf_Click()
{
    for (int i : kSwitchSaveOrder)
        PrintSettingWrite(QString::fromLatin1(kSwitches[i].value),
                          QString::number(control<CheckBox>(QString::fromLatin1(kSwitches[i].box))->Value() ? 1 : 0));
    PrintSettingWrite(QStringLiteral("Print Page Text Title"), control<TextBox>(QStringLiteral("txtHEADTITLE"))->Text());
    PrintSettingWrite(QStringLiteral("Print Page Text Field 1"), control<TextBox>(QStringLiteral("txtFOOTNAME"))->Text());
    PrintSettingWrite(QStringLiteral("Print Page Text Field 2"),
                      FileNameGet(control<TextBox>(QStringLiteral("txtFOOTFILENAME"))->Text(), false));
    previewLayOutAgain();
}

// Returns whether btnSELECT may be used: true with no engine, for an empty name, or for a name
// PaperCodeOf maps to 0; otherwise the printer's answer to setting that paper.
bool fnte_PRN::PrinterPaperSet(const QString& name)
{
    cls_PRN* e = printEngine();
    const int code = PaperCodeOf(name);
    if (!e || name.isEmpty() || code == 0)
        return true;
    return e->printer().setPaperCode(code);
}

// The list is disabled and hidden while it is refilled. It then holds only the papers the printer
// accepts, in PaperListOrder.
void fnte_PRN::PrinterPaperFill()
{
    auto* list = control<ListBox>(QStringLiteral("lstPAGES"));
    list->setEnabled(false);
    list->hide();
    list->Clear();
    // Probing only asks: the printer keeps its paper.
    if (cls_PRN* e = printEngine())
        for (const QString& name : PaperListOrder())
            if (e->printer().acceptsPaper(PaperCodeOf(name)))
                list->AddItem(name);
    list->show();
    list->setEnabled(true);
}

// Selects the row named after m_paperCode. The selection stays as it is when the code does not
// parse, has no name or is not listed.
void fnte_PRN::PaperListSelect()
{
    bool ok = false;
    const QString name = PaperNameOf(m_paperCode.toInt(&ok));
    auto* list = control<ListBox>(QStringLiteral("lstPAGES"));
    if (!ok || name.isEmpty())
        return;
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == name) {
            list->setListIndex(i);
            return;
        }
}

// A click sets the paper on the printer at once. btnSELECT is enabled only when that worked, so
// Apply stores only a paper the printer took.
void fnte_PRN::lstPAGES_Click()
{
    const QString name = control<ListBox>(QStringLiteral("lstPAGES"))->Text();
    if (name.isEmpty())
        return;
    control<CommandButton>(QStringLiteral("btnSELECT"))->setEnabled(PrinterPaperSet(name));
}

// Stores the code the printer holds now, as set by the list click, not the list's text.
void fnte_PRN::btnSELECT_Click()
{
    cls_PRN* e = printEngine();
    if (!e)
        return;
    m_paperCode = QString::number(e->printer().paperCode());
    PrintSettingWrite(QStringLiteral("Print Page Paper"), m_paperCode);
    previewLayOutAgain();
}

// Returns early when no row is chosen, or when the printer is already in use and the paper list is
// filled, so choosing it again does not refill the list.
void fnte_PRN::cboPRINTER_Click()
{
    cls_PRN* e = printEngine();
    auto* printers = control<ComboBox>(QStringLiteral("cboPRINTER"));
    if (!e || printers->ListIndex() < 0)
        return;
    const QString name = printers->Text();
    if (name == e->printer().deviceName() && control<ListBox>(QStringLiteral("lstPAGES"))->ListCount() > 0)
        return;
    // The paper stays when the new printer takes it, else it is that printer's default.
    if (!e->printer().selectPrinter(name)) {
        printers->setText(e->printer().deviceName());  // the list shows the printer in use
        return;
    }
    // A new printer enables Apply again, and the paper list is rebuilt for that printer.
    control<CommandButton>(QStringLiteral("btnSELECT"))->setEnabled(true);
    PrinterPaperFill();
    // The page may have changed with the printer: the preview is laid out for it.
    if (isVisible())
        previewLayOutAgain();
}
