/*
 * Builds and runs the dialog for typing a text onto a drawing board, in two layouts. textDesign
 * builds one control table per Board, and each table is built once and kept in a static. The
 * fcln_TXT and fwbd_TXT constructors pass the matching table and board. On load the text box takes
 * the pen colour, the theme's bar font and, on the whiteboard, the board's colour. Save hands the
 * text to the owning widget by calling its members by name and then unloads. Cancel sends an empty
 * caption before unloading. The owner is looked up by name each time it is needed, so the dialog
 * holds no pointer to it.
 */
#include "widgets/drawing/TextEntryDialog.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "platform/SystemColors.h"
#include "theme/DialogTheme.h"
#include "theme/ThemeSettings.h"

namespace tess {
namespace {

const QString kTab = QStringLiteral("Insert Text");

// Rows stack down from the panel's top at 480: the buttons sit 240 below the panel and the client
// area ends 240 below the 375-high buttons. Calendar: buttons at 480 + 1935 + 240 = 2655, client
// height 3270. Whiteboard: buttons at 480 + 1215 + 240 = 1935, client height 2550. The calendar's
// taller panel holds the Formatting heading and the wrap box.
DesignTable textDesign(TextEntryDialog::Board board)
{
    const bool calendar = board == TextEntryDialog::Board::Calendar;
    const QString panel = calendar ? QStringLiteral("pfrGEN") : QStringLiteral("picGEN");
    const double panelHeight = calendar ? 1935 : 1215;
    const double buttonsTop = 480 + panelHeight + 240;
    DesignTable d{.window = {.caption = "", .clientWidth = 5655, .clientHeight = buttonsTop + 375 + 240,
                             .captionless = true, .showInTaskbar = false,
                             .backColor = SystemColors::constant(SystemColors::Window), .font = {"Tahoma", 8.25},
                             .defaultControl = "btnSAVE", .cancelControl = "btnCANCEL"}};
    auto& c = d.controls;
    const FontDesign bold{"Tahoma", 8.25, true};
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 9615, .height = 135,
                 .backStyle = 1, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = -2400, .top = 120, .width = 1695, .height = 375,
                 .caption = "Insert Text", .font = FontDesign{"Trebuchet MS", 9.75, true}, .backStyle = 0});
    // The page ends a little below the panel, above the buttons: its edge runs clear of them.
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = 6015,
                 .height = panelHeight + 480, .caption = kTab, .create = uctl_PAG::create});
    c.push_back({.kind = Kind::Image, .name = "imgICON", .left = 120, .top = 120, .width = 195, .height = 195,
                 .stretch = true});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .left = 4920, .top = 0, .width = 645, .height = 255,
                 .create = uctl_BTN::create});

    c.push_back({.kind = Kind::PictureBox, .name = panel, .left = 0, .top = 480, .width = 5655, .height = panelHeight,
                 .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lablDATEPRE", .container = panel, .left = 360, .top = 240,
                 .width = 1575, .height = 255, .caption = "Text", .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblCAPT", .container = panel, .left = 600, .top = 630, .width = 1560,
                 .height = 255, .caption = calendar ? "Calendar &text:" : "&Whiteboard text:", .backStyle = 0});
    // The box's name differs by board and must stay in step with the names textBox() looks up.
    c.push_back({.kind = Kind::TextBox, .name = calendar ? "txtINSERTBOX" : "txtINSE", .container = panel,
                 .left = 2175, .top = 585, .width = 3120, .height = 315, .tabIndex = 0});
    if (calendar) {
        c.push_back({.kind = Kind::Label, .name = "lablFORMAT", .container = panel, .left = 360, .top = 1080,
                     .width = 1575, .height = 255, .caption = "Formatting", .font = bold, .backStyle = 0});
        c.push_back({.kind = Kind::CheckBox, .name = "chkWRAP", .container = panel, .left = 600, .top = 1440,
                     .width = 4695, .height = 255, .caption = "&Wrap text to fit in a day (cell width).",
                     .tabIndex = 1, .value = 0});
    }
    // Tab order runs text box 0, wrap box 1, Save 2, Cancel 3; on the whiteboard there is no
    // control at index 1.
    c.push_back({.kind = Kind::CommandButton, .name = "btnSAVE", .left = 2280, .top = buttonsTop, .width = 1455,
                 .height = 375, .caption = "&Save", .tabIndex = 2});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 3960, .top = buttonsTop, .width = 1335,
                 .height = 375, .caption = "Cancel", .tabIndex = 3});
    return d;
}

const DesignTable& calendarDesign()
{
    // A function-local static: the table is built on first use and shared by every instance of the
    // form.
    static const DesignTable table = textDesign(TextEntryDialog::Board::Calendar);
    return table;
}

const DesignTable& whiteboardDesign()
{
    static const DesignTable table = textDesign(TextEntryDialog::Board::Whiteboard);
    return table;
}

// The program's pen colour, carried by the store form's picSTORE.
qint32 penColor()
{
    // Falls back to 0x272727 when the store form or its picSTORE control cannot be found.
    Form* store = Form::byName(QStringLiteral("mdb_STR"));
    Control* carrier = store ? store->findControl<Control>(QStringLiteral("picSTORE")) : nullptr;
    return carrier ? carrier->BackColor() : 0x272727;
}

}  // namespace

TextEntryDialog::TextEntryDialog(const QString& name, const DesignTable& design, Board board)
    : Form(name, design), m_board(board)
{
}

Form* TextEntryDialog::widget() const
{
    // May return null when the owning widget's form is not found. Form_Load and btnSAVE_Click
    // check for that.
    return Form::byName(m_board == Board::Calendar ? QStringLiteral("fcln_IDX") : QStringLiteral("fwbd_IDX"));
}

TextBox* TextEntryDialog::textBox()
{
    return control<TextBox>(m_board == Board::Calendar ? QStringLiteral("txtINSERTBOX") : QStringLiteral("txtINSE"));
}

void TextEntryDialog::connectEvents()
{
    on("btnSAVE", &CommandButton::Click, &TextEntryDialog::btnSAVE_Click);
    on("btnCANCEL", &CommandButton::Click, &TextEntryDialog::btnCANCEL_Click);
    on("picCLOSE", &Control::Click, &TextEntryDialog::btnCANCEL_Click);
    DialogDragConnect(this);
}

void TextEntryDialog::Form_Load()
{
    FormFontsApply(this);
    Form* owner = widget();
    TextBox* box = textBox();
    // Only the whiteboard's box copies picMAINBOARD's colour and uses 12 points, so the text reads
    // as it will on the board. The calendar's box keeps its own background.
    if (m_board == Board::Whiteboard) {
        Control* boardControl = owner ? owner->findControl<Control>(QStringLiteral("picMAINBOARD")) : nullptr;
        if (boardControl)
            box->setBackColor(boardControl->BackColor());
        box->setFontSize(12);
    }
    box->setForeColor(penColor());
    box->setFontName(ThemeSettings.BarFont);

    // The theme's panel colour goes to the tab page and to whichever of pfrGEN, picGEN and chkWRAP
    // this layout has. The names that are not there return null and are skipped.
    const qint32 panel = DialogThemeApply(this).toInt();
    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setColorTabPage(panel);
    for (const char* name : {"pfrGEN", "picGEN", "chkWRAP"})
        if (Control* c = findControl<Control>(QString::fromLatin1(name)))
            c->setBackColor(panel);
    if (owner)
        control<Image>("imgICON")->setPicture(owner->windowIcon().pixmap(16));
    DialogTabStripReady(this, control("lblCAPT")->FontName(), control("btnCANCEL")->FontSize());
    box->setFocus();
}

void TextEntryDialog::btnSAVE_Click()
{
    Form* owner = widget();
    if (!owner) {
        Unload();
        return;
    }
    TextBox* box = textBox();
    const QString text = box->Text();
    Control* preview = owner->findControl<Control>(QStringLiteral("lablSHADOWTXT"));
    // Wrap and caption are handed over before TextCalRefresh switches the calendar into text mode.
    // The pen colour the box showed since load is then copied to the canvas, the preview and glyph
    // 11 of lablTOOLS.
    if (m_board == Board::Calendar) {
        auto* wrap = control<CheckBox>("chkWRAP");
        callByName(owner, "TextWrapped", {wrap->Value() == 1});
        callByName(owner, "CalendarCaption", {text});
        // The canvas prints the text, and the preview and the Insert Text glyph show it, in
        // the colour the text box showed it in.
        const qint32 colour = box->ForeColor();
        if (Control* canvas = owner->findControl<Control>(QStringLiteral("picCBOARD")))
            canvas->setForeColor(colour);
        if (preview)
            preview->setForeColor(colour);
        if (Control* glyph = owner->findControl<Control>(QStringLiteral("lablTOOLS"), 11))
            glyph->setForeColor(colour);
        callByName(owner, "TextCalRefresh");
    } else {
        callByName(owner, "CalendarCaption", {text});
        callByName(owner, "TextRefresh");
    }
    // qobject_cast gives null for a missing preview or one that is not a Label, so the caption
    // step is skipped then. The caption gets one trailing blank.
    if (auto* label = qobject_cast<Label*>(preview)) {
        label->setCaption(text + QLatin1Char(' '));
        label->setVisible(true);
    }
    // The last call differs by board: AddCalText on the calendar shows the text stamp's pointer
    // over the canvas.
    callByName(owner, m_board == Board::Calendar ? "AddCalText" : "AddText");
    Unload();
}

void TextEntryDialog::btnCANCEL_Click()
{
    // The empty string sets the widget's pending text to nothing.
    callByName(widget(), "CalendarCaption", {QString()});
    Unload();
}

void TextEntryDialog::Form_MouseMove(int button, int shift, double x, double y)
{
    // Any move with a button starts a window drag. The position and shift state are not used.
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}

}  // namespace tess

// Registers both dialogs by name, which is how Form::byName("fcln_TXT") in the calendar finds its
// dialog.
TESS_REGISTER_FORM(fcln_TXT)
TESS_REGISTER_FORM(fwbd_TXT)

fcln_TXT::fcln_TXT() : TextEntryDialog(QStringLiteral("fcln_TXT"), tess::calendarDesign(), Board::Calendar) {}

fwbd_TXT::fwbd_TXT() : TextEntryDialog(QStringLiteral("fwbd_TXT"), tess::whiteboardDesign(), Board::Whiteboard) {}
