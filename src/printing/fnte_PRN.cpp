/*
 * Builds and runs the print window. A table of controls, positioned in twips, is made once, and
 * each control event is passed to the program-wide print engine through withEngine, which does
 * nothing when there is no engine. On load the window sets its colours and fonts, picks the
 * orientation option from the printer, lists the printers and loads the settings panels. Each
 * resize lays the controls out from the bottom up and then asks the engine to place the page
 * again. Scroll bars and keys move the page picture inside the preview, and pageKeepInView masks
 * it so it shows only in the visible view.
 */
#include "printing/fnte_PRN.h"

#include "controls/uctl_PAG.h"
#include "core/ProgramValues.h"
#include "core/WindowPlacement.h"
#include "core/mlib_FNT.h"
#include "core/mlib_MSG.h"
#include "forms/Frame.h"
#include "platform/Twips.h"
#include "printing/PrintSettings.h"
#include "printing/PrintWindowPanels.h"
#include "printing/cls_PRN.h"
#include "theme/WidgetForm.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyleOptionComboBox>


using namespace tess;

namespace {

// The page list's designed width.
constexpr double kPageListWidth = 855;

// The least width (twips) at which a drop-down list shows `text` whole beside its arrow.
double listWidthFor(const ComboBox* list, const QString& text)
{
    // The ComboBox wraps a QComboBox child, which is what gets measured; without one the control's
    // current width is returned, and the caller's max still keeps the designed width.
    const QComboBox* box = list->findChild<QComboBox*>();
    if (!box)
        return list->Width();
    // The style is asked for the size of a combo box whose contents are the text at the box's
    // font, so the arrow and the style's frame are included.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.currentText = text;
    const QSize contents(box->fontMetrics().horizontalAdvance(text), box->fontMetrics().height());
    // The gap between the wrapper's width and the inner box's width is added, and pixels become
    // twips: a style width of 60 px in a 64 px wrapper around a 60 px box gives 64 ×
    // Twips::perPixelX().
    const QSize size = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box);
    // With the frame the control draws around the list, where it draws one.
    return (size.width() + list->width() - box->width()) * Twips::perPixelX();
}

// These colour values are passed unchanged to the controls' colour setters, once in the design and
// again in Form_Load.
constexpr qint32 kButtonFace = qint32(0x8000000F);
constexpr qint32 kWindowColour = qint32(0x80000005);
constexpr qint32 kButtonShadow = qint32(0x80000010);

// Runs once, to fill kDesign. Every position and size is in twips, and each control that names a
// container comes after that container in the list.
DesignTable makeDesign()
{
    // Sized by the user on its frame: never smaller than the settings column, each of its
    // three panels and the buttons whole, beside a preview with the room a widget keeps for
    // its page.
    DesignTable d{.window = {.caption = "Print", .clientWidth = 8715, .clientHeight = 7140, .keyPreview = true,
                             .defaultControl = "btnSELECT", .cancelControl = "btnCANCEL", .keepsTextsWhole = true,
                             .workArea = "pfrPREVIEW", .workLeastWidth = kWidgetWorkLeast.width,
                             .workLeastHeight = kWidgetWorkLeast.height,
                             .panelsInTurn = {{"pfrMARGINS"}, {"pfrHEADFOOT"}, {"pfrPRINTSIZE"}}}};
    auto& c = d.controls;
    // The preview starts 75 twips right of the settings frame, which ends at 3105.
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPREVIEW", .left = 3180, .top = 90, .width = 5415, .height = 5505,
                 .backColor = kWindowColour, .borderStyle = 1});
    // The shadow is drawn before the page in the same container. ShadowPageRedo later reshapes it
    // to a 15-twip border around the page.
    c.push_back({.kind = Kind::Shape, .name = "shpSHADOW", .container = "pfrPREVIEW", .left = 0, .top = 0,
                 .width = 600, .height = 800, .borderColor = kButtonShadow});
    // The page's size here is only its starting size; the engine sizes it for the paper and zoom.
    c.push_back({.kind = Kind::PictureBox, .name = "picPAGEMAIN", .container = "pfrPREVIEW", .left = 15, .top = 15,
                 .width = 600, .height = 800, .backColor = qint32(0xFFFFFF), .borderStyle = 0, .tabStop = true});
    // Both bars start hidden. Their small step of 1000 twips matches the step the arrow keys use
    // in scrollStep.
    c.push_back({.kind = Kind::ScrollBar, .name = "vsbPREVIEW", .container = "pfrPREVIEW", .left = 5100, .top = 0,
                 .width = 255, .height = 5445, .visible = false, .smallChange = 1000, .largeChange = 3000,
                 .horizontal = false});
    c.push_back({.kind = Kind::ScrollBar, .name = "hsbPREVIEW", .container = "pfrPREVIEW", .left = 0, .top = 5190,
                 .width = 5100, .height = 255, .visible = false, .smallChange = 1000, .largeChange = 3000});

    c.push_back({.kind = Kind::Custom, .name = "fraPREV", .left = 0, .top = 0, .width = 3105, .height = 5625,
                 .caption = "Settings", .create = Frame::create});
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPREV", .container = "fraPREV", .left = 15, .top = 210,
                 .width = 3075, .height = 5305, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblZOOM", .container = "pfrPREV", .left = 120, .top = 180,
                 .width = 600, .height = 255, .caption = "&Zoom:", .backStyle = 0});
    c.push_back({.kind = Kind::ComboBox, .name = "cboPAGEZOOM", .container = "pfrPREV", .left = 735, .top = 105,
                 .width = 1275, .height = 315, .toolTip = "Page Zoom", .style = 2});
    c.push_back({.kind = Kind::OptionButton, .name = "optPORTRAIT", .container = "pfrPREV", .left = 735, .top = 525,
                 .width = 1575, .height = 255, .caption = "Po&rtrait "});
    c.push_back({.kind = Kind::OptionButton, .name = "optLANDSCAPE", .container = "pfrPREV", .left = 735, .top = 840,
                 .width = 1575, .height = 255, .caption = "&Landscape "});
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .container = "pfrPREV", .left = 0, .top = 1260,
                 .width = 3075, .height = 4425, .caption = "Mgns, H&F,Page", .create = uctl_PAG::create});
    // The three panels share one place in the column and only pfrMARGINS starts visible;
    // pagSETTINGS_Click shows exactly one of them at a time.
    c.push_back({.kind = Kind::PictureBox, .name = "pfrMARGINS", .container = "pfrPREV", .left = 105, .top = 1680,
                 .width = 2835, .height = 3900, .borderStyle = 0});
    c.push_back({.kind = Kind::PictureBox, .name = "pfrHEADFOOT", .container = "pfrPREV", .left = 105, .top = 1680,
                 .width = 2835, .height = 3900, .borderStyle = 0, .visible = false});
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPRINTSIZE", .container = "pfrPREV", .left = 90, .top = 1710,
                 .width = 2835, .height = 3975, .borderStyle = 0, .visible = false});

    // The panels' own controls are added to the same list here; panelsConnect wires their events.
    PrintPanelsDesign(c);

    // navigationPlace centres this list, and PageListWidthFit may widen it but never makes it
    // narrower than kPageListWidth.
    c.push_back({.kind = Kind::ComboBox, .name = "cboPAGENO", .left = 3780, .top = 5850, .width = kPageListWidth,
                 .height = 315,
                 .toolTip = "Page Number", .style = 2});
    // The four navigation captions are drawn in this symbol font and are not meant to be read as
    // text.
    const FontDesign marks{"Marlett", 12};
    c.push_back({.kind = Kind::CommandButton, .name = "btnFIRST", .left = 2610, .top = 5850, .width = 375, .height = 315,
                 .caption = "33", .font = marks});
    c.push_back({.kind = Kind::CommandButton, .name = "btnBACK", .left = 3165, .top = 5850, .width = 375, .height = 315,
                 .caption = "3", .font = marks});
    c.push_back({.kind = Kind::CommandButton, .name = "btnNEXT", .left = 4815, .top = 5850, .width = 375, .height = 315,
                 .caption = "4", .font = marks});
    c.push_back({.kind = Kind::CommandButton, .name = "btnLAST", .left = 5370, .top = 5850, .width = 375, .height = 315,
                 .caption = "44", .font = marks});
    c.push_back({.kind = Kind::CommandButton, .name = "btnPRINT", .left = 5850, .top = 6525, .width = 1185,
                 .height = 375, .caption = "&Print..."});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 7140, .top = 6525, .width = 1185,
                 .height = 375, .caption = "Cancel"});
    // Both zoom buttons sit left of the client area, so they are off the window; they are still
    // wired in connectEvents.
    c.push_back({.kind = Kind::CommandButton, .name = "btnZOOMIN", .left = -2400, .top = 6525, .width = 1000,
                 .height = 315, .caption = "Zoom &In"});
    c.push_back({.kind = Kind::CommandButton, .name = "btnZOOMOUT", .left = -1300, .top = 6525, .width = 1000,
                 .height = 315, .caption = "Zoom &Out"});
    return d;
}

const DesignTable kDesign = makeDesign();

// Returns null when PrintEngine is empty or is not a cls_PRN, and every withEngine call then does
// nothing.
cls_PRN* engine() { return qobject_cast<cls_PRN*>(PrintEngine.data()); }

// Runs an engine operation when there is an engine.
template <class F> void withEngine(F f)
{
    if (cls_PRN* e = engine())
        f(*e);
}

}  // namespace

TESS_REGISTER_FORM(fnte_PRN)

fnte_PRN::fnte_PRN() : Form(QStringLiteral("fnte_PRN"), kDesign) {}

// Each scroll bar's Change and Scroll go to the same handler, so the page follows a drag as well
// as a release.
void fnte_PRN::connectEvents()
{
    on("btnFIRST", &CommandButton::Click, [] { withEngine([](cls_PRN& e) { e.PagesGotoStart(); }); });
    on("btnBACK", &CommandButton::Click, [] { withEngine([](cls_PRN& e) { e.PagesGotoPrevious(); }); });
    on("btnNEXT", &CommandButton::Click, [] { withEngine([](cls_PRN& e) { e.PagesGotoNext(); }); });
    on("btnLAST", &CommandButton::Click, [] { withEngine([](cls_PRN& e) { e.PagesGotoEnd(); }); });
    on("cboPAGENO", &ComboBox::Click, &fnte_PRN::cboPAGENO_Click);
    on("cboPAGEZOOM", &ComboBox::Click, &fnte_PRN::cboPAGEZOOM_Click);
    on("btnZOOMIN", &CommandButton::Click, &fnte_PRN::btnZOOMIN_Click);
    on("btnZOOMOUT", &CommandButton::Click, &fnte_PRN::btnZOOMOUT_Click);
    on("picPAGEMAIN", &PictureBox::MouseUp, &fnte_PRN::picPAGEMAIN_MouseUp);
    on("hsbPREVIEW", &ScrollBar::Change, &fnte_PRN::hsbPREVIEW_Change);
    on("hsbPREVIEW", &ScrollBar::Scroll, &fnte_PRN::hsbPREVIEW_Change);
    on("vsbPREVIEW", &ScrollBar::Change, &fnte_PRN::vsbPREVIEW_Change);
    on("vsbPREVIEW", &ScrollBar::Scroll, &fnte_PRN::vsbPREVIEW_Change);
    on("pagSETTINGS", &uctl_PAG::Click, &fnte_PRN::pagSETTINGS_Click);
    on("btnPRINT", &CommandButton::Click, &fnte_PRN::btnPRINT_Click);
    // Cancel unloads directly; Form_Unload saves the zoom and the window position.
    on("btnCANCEL", &CommandButton::Click, [this] { Unload(); });
    on("optPORTRAIT", &OptionButton::Click, &fnte_PRN::optPORTRAIT_Click);
    on("optLANDSCAPE", &OptionButton::Click, &fnte_PRN::optLANDSCAPE_Click);
    panelsConnect();
}

void fnte_PRN::Form_Load()
{
    FormFontsApply(this);
    auto* strip = control<uctl_PAG>(QStringLiteral("pagSETTINGS"));
    // Falls back to Tahoma when no UI font name is set; the zoom buttons below use the same
    // fallback.
    strip->setTabFontName(UiFontName.isEmpty() ? QStringLiteral("Tahoma") : UiFontName);
    strip->Refresh();
    WindowPositionLoad(this, true);

    auto* preview = control<PictureBox>(QStringLiteral("pfrPREVIEW"));
    strip->setColorTabPage(kButtonFace);
    strip->setColorForm(kButtonFace);
    for (const char* name : {"pfrPREV", "pfrMARGINS", "pfrHEADFOOT", "pfrPRINTSIZE"})
        control<PictureBox>(QString::fromLatin1(name))->setBackColor(kButtonFace);
    control<Control>(QStringLiteral("fraPREV"))->setBackColor(kButtonFace);
    for (const char* name : {"optPORTRAIT", "optLANDSCAPE", "btnZOOMIN", "btnZOOMOUT"})
        control<Control>(QString::fromLatin1(name))->setBackColor(kButtonFace);
    preview->setBackColor(kWindowColour);

    // All six buttons get the zoom list's height so they line up with the lists. The zoom buttons
    // are set to Marlett here and get the UI font back just below, while the navigation buttons
    // keep Marlett at size 12.
    const double listHeight = control<ComboBox>(QStringLiteral("cboPAGEZOOM"))->Height();
    for (const char* name : {"btnZOOMIN", "btnZOOMOUT", "btnFIRST", "btnBACK", "btnNEXT", "btnLAST"}) {
        auto* button = control<CommandButton>(QString::fromLatin1(name));
        button->setFontName(QStringLiteral("Marlett"));
        button->setHeight(listHeight);
    }
    for (const char* name : {"btnZOOMIN", "btnZOOMOUT"})
        control<CommandButton>(QString::fromLatin1(name))->setFontName(UiFontName.isEmpty() ? QStringLiteral("Tahoma") : UiFontName);
    for (const char* name : {"btnFIRST", "btnBACK", "btnNEXT", "btnLAST"})
        control<CommandButton>(QString::fromLatin1(name))->setFontSize(12);

    // The orientation the printer has.
    int orientation = 1;
    // With no engine the orientation stays 1. Only a printer orientation of 2 selects Landscape;
    // any other value selects Portrait.
    withEngine([&](cls_PRN& e) { orientation = e.printer().orientation(); });
    if (orientation == 2)
        control<OptionButton>(QStringLiteral("optLANDSCAPE"))->setValue(true);
    else
        control<OptionButton>(QStringLiteral("optPORTRAIT"))->setValue(true);

    // The preview and the tab strip go beneath the other controls. The strip is lowered again once
    // panelsLoad has run.
    preview->lower();
    strip->lower();
    strip->setActiveTab(1);

    // An empty text, meaning no engine or no installed printer, shows message 5 over this window;
    // loading still goes on.
    QString printers;
    withEngine([&](cls_PRN& e) { printers = e.PrinterAvailableCheck(); });
    if (printers.isEmpty())
        MessageShow(5, QString(), this);
    panelsLoad();
    strip->lower();
    // Takes the icon of fnte_IDX when that form exists, and otherwise keeps the window's own.
    setWindowIcon(Form::byName(QStringLiteral("fnte_IDX")) ? Form::byName(QStringLiteral("fnte_IDX"))->windowIcon()
                                                            : windowIcon());
}

void fnte_PRN::Form_Activate()
{
    // The page takes focus. Form_KeyDown then finds no control using the keys, so they turn and
    // scroll the page.
    if (auto* page = findControl<PictureBox>(QStringLiteral("picPAGEMAIN")))
        page->setFocus();
}

void fnte_PRN::Form_Resize()
{
    auto* cancel = control<CommandButton>(QStringLiteral("btnCANCEL"));
    auto* print = control<CommandButton>(QStringLiteral("btnPRINT"));
    auto* pageList = control<ComboBox>(QStringLiteral("cboPAGENO"));
    auto* first = control<CommandButton>(QStringLiteral("btnFIRST"));
    auto* back = control<CommandButton>(QStringLiteral("btnBACK"));
    auto* next = control<CommandButton>(QStringLiteral("btnNEXT"));
    auto* last = control<CommandButton>(QStringLiteral("btnLAST"));
    auto* preview = control<PictureBox>(QStringLiteral("pfrPREVIEW"));
    auto* frame = control<Control>(QStringLiteral("fraPREV"));
    auto* column = control<PictureBox>(QStringLiteral("pfrPREV"));
    auto* vbar = control<ScrollBar>(QStringLiteral("vsbPREVIEW"));
    auto* hbar = control<ScrollBar>(QStringLiteral("hsbPREVIEW"));
    const double width = ScaleWidth();
    const double height = ScaleHeight();

    // Bottom-up layout: Cancel sits 90 twips above the bottom and the page list 240 above Cancel.
    // At height 7140 with 375-twip buttons and a 315-twip list, Cancel's top is 6675 and the
    // list's top is 6120.
    cancel->setTop(height - 90 - cancel->Height());
    print->setTop(cancel->Top());
    pageList->setTop(cancel->Top() - 240 - pageList->Height());
    for (Control* b : {static_cast<Control*>(back), static_cast<Control*>(first), static_cast<Control*>(next),
                       static_cast<Control*>(last)})
        b->setTop(pageList->Top());
    // A size that comes out negative is not applied.
    const auto size = [](Control* c, double w, double h) {
        if (w >= 0)
            c->setWidth(w);
        if (h >= 0)
            c->setHeight(h);
    };
    // Continuing the example, the preview's height is 6120 − 315 − 90 = 5715, and at width 8715
    // its width is 8715 − 3180 − 180 = 5355.
    size(preview, width - preview->Left() - 180, last->Top() - last->Height() - 90);
    // The settings frame and its column follow the preview's height, not the window's.
    size(frame, -1, preview->Height() + 120);
    size(column, -1, frame->Height() - 320);
    // The engine places the page for the new preview size before the bars are moved to the
    // preview's inner edges.
    withEngine([](cls_PRN& e) { e.PageReposition(); });
    vbar->setTop(0);
    hbar->setLeft(0);
    size(vbar, -1, preview->Height() - 60);
    vbar->setLeft(preview->Width() - vbar->Width() - 60);
    // The horizontal bar ends where the vertical bar begins, leaving the corner empty.
    size(hbar, vbar->Left(), -1);
    hbar->setTop(preview->Height() - hbar->Height() - 60);
    cancel->setLeft(width - 90 - cancel->Width());
    print->setLeft(cancel->Left() - print->Width() - 90);
    navigationPlace();
    // Called last, once the bars are in place, because the page's mask depends on where the bars
    // are.
    pageKeepInView();
}

void fnte_PRN::navigationPlace()
{
    auto* pageList = control<ComboBox>(QStringLiteral("cboPAGENO"));
    auto* first = control<CommandButton>(QStringLiteral("btnFIRST"));
    auto* back = control<CommandButton>(QStringLiteral("btnBACK"));
    auto* next = control<CommandButton>(QStringLiteral("btnNEXT"));
    auto* last = control<CommandButton>(QStringLiteral("btnLAST"));
    // The list is centred on the whole window width, and the buttons step outward 180 twips apart.
    // At width 8715 the list's left is 3930, Back is at 3375, First at 2820, Next at 4965 and Last
    // at 5520.
    pageList->setLeft((ScaleWidth() - pageList->Width()) / 2);
    back->setLeft(pageList->Left() - back->Width() - 180);
    first->setLeft(back->Left() - first->Width() - 180);
    next->setLeft(pageList->Left() + pageList->Width() + 180);
    last->setLeft(next->Left() + next->Width() + 180);
}

void fnte_PRN::PageListWidthFit()
{
    auto* pageList = control<ComboBox>(QStringLiteral("cboPAGENO"));
    // The widest number of as many digits as the last page's: each digit the font's widest.
    const QFontMetrics fm(pageList->font());
    // The digit the list font draws widest is found, so no page number of that many digits can be
    // wider than the measured text.
    QChar widestDigit = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widestDigit))
            widestDigit = QChar(d);
    // With 120 pages in the list this measures three copies of the widest digit. An empty list
    // still measures one digit.
    const qsizetype digits = QString::number(std::max(1, pageList->ListCount())).size();
    const double width = std::max(kPageListWidth, listWidthFor(pageList, QString(digits, widestDigit)));
    // When the width is unchanged the method stops here, and the navigation buttons are not moved
    // again.
    if (width == pageList->Width())
        return;
    pageList->setWidth(width);
    navigationPlace();
}

void fnte_PRN::Form_Unload(bool& cancel)
{
    // The zoom is saved only while the window is shown. btnPRINT_Click hides the window before
    // unloading, so printing does not save the zoom, but the window position is saved either way.
    Q_UNUSED(cancel)
    if (isVisible())
        PrintSettingWrite(QStringLiteral("Print Zoom"), control<ComboBox>(QStringLiteral("cboPAGEZOOM"))->Text());
    WindowPositionSave(this, true);
}

void fnte_PRN::Form_KeyDown(int& keyCode, int shift)
{
    // pfrPREVIEW_KeyUp sets keyCode to 0 for the keys it handles, which keeps them from reaching
    // the focused control.
    if (!focusTakesNavigationKeys(keyCode, shift)) {
        // The page's keys work from every control that does not use them itself.
        pfrPREVIEW_KeyUp(keyCode, shift);
    }
}

// Text boxes move their caret with Home, End and the arrows; the printer and paper lists
// choose with them; a scroll bar moves with them and with the page keys; the tab strip
// chooses a tab with the arrows left and right. Everywhere else, the page, the zoom list,
// the page list and the tab strip for its other keys included, they turn and scroll the
// page: the zoom changes only through a choice in its list and a click on the page.
bool fnte_PRN::focusTakesNavigationKeys(int keyCode, int shift)
{
    const QWidget* zoom = control<ComboBox>(QStringLiteral("cboPAGEZOOM"));
    const QWidget* pages = control<ComboBox>(QStringLiteral("cboPAGENO"));
    // Walks from the focused widget up to the form, and the first match decides. The zoom and page
    // lists are checked before the general ComboBox test because they are ComboBoxes too. With no
    // focus the result is false.
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
        if (w == zoom || w == pages)
            return false;
        // Inside the tab strip, the strip itself decides which keys it keeps.
        if (qobject_cast<uctl_PAG*>(w))
            return uctl_PAG::usesKey(keyCode, shift);
        if (qobject_cast<TextBox*>(w) || qobject_cast<ComboBox*>(w) || qobject_cast<ListBox*>(w)
            || qobject_cast<ScrollBar*>(w))
            return true;
    }
    return false;
}

void fnte_PRN::ShadowPageRedo()
{
    auto* page = findControl<PictureBox>(QStringLiteral("picPAGEMAIN"));
    auto* shadow = findControl<Shape>(QStringLiteral("shpSHADOW"));
    if (page && shadow)
        shadow->Move(page->Left() - 15, page->Top() - 15, page->Width() + 30, page->Height() + 30);
    pageKeepInView();
}

// The page shows only in the preview's view: left of the vertical scroll bar and above the
// horizontal one when they show, never in the strip between a bar and the frame.
void fnte_PRN::pageKeepInView()
{
    auto* page = findControl<PictureBox>(QStringLiteral("picPAGEMAIN"));
    auto* preview = findControl<PictureBox>(QStringLiteral("pfrPREVIEW"));
    auto* vbar = findControl<ScrollBar>(QStringLiteral("vsbPREVIEW"));
    auto* hbar = findControl<ScrollBar>(QStringLiteral("hsbPREVIEW"));
    if (!page || !preview || !vbar || !hbar)
        return;
    QRect view = preview->contentsRect();
    // A hidden bar leaves its edge of the view to the page.
    if (!vbar->isHidden())
        view.setRight(std::min(view.right(), vbar->geometry().left() - 1));
    if (!hbar->isHidden())
        view.setBottom(std::min(view.bottom(), hbar->geometry().top() - 1));
    // The part of the page inside the view, in the page's own coordinates. A page 6000 twips wide
    // at left −500 in a 5000-wide view keeps only its columns from 500 to 5500.
    const QRect shown = view.intersected(page->geometry()).translated(-page->pos());
    if (shown == page->rect())
        page->clearMask();
    else
        page->setMask(shown.isEmpty() ? QRegion(0, 0, 1, 1) : QRegion(shown));
}

void fnte_PRN::btnPRINT_Click()
{
    // The window hides before PagesPrint(0) opens the print dialog and prints, and it is unloaded
    // afterwards whatever the outcome.
    hide();
    withEngine([](cls_PRN& e) { e.PagesPrint(0); });
    Unload();
}

void fnte_PRN::cboPAGENO_Click()
{
    auto* pageList = control<ComboBox>(QStringLiteral("cboPAGENO"));
    // A negative index means nothing is chosen yet, so the page is not changed.
    if (pageList->ListIndex() < 0)
        return;
    // The list items are page numbers, so the chosen text is read as the page to show.
    const int page = pageList->Text().toInt();
    withEngine([page](cls_PRN& e) {
        e.PageSelect(page);
        e.PageEnabled();
    });
}

void fnte_PRN::cboPAGEZOOM_Click()
{
    withEngine([](cls_PRN& e) { e.PageZoomSelected(); });
    // The new zoom changes the page's size, so the whole layout runs again; that places the page
    // and sets its mask.
    Form_Resize();
}

void fnte_PRN::btnZOOMIN_Click()
{
    // The button zooms and then asks the engine to place the page again; a click on the page only
    // zooms.
    withEngine([](cls_PRN& e) {
        e.PageZoomIn();
        e.PageReposition();
    });
}

void fnte_PRN::btnZOOMOUT_Click()
{
    withEngine([](cls_PRN& e) {
        e.PageZoomOut();
        e.PageReposition();
    });
}

void fnte_PRN::picPAGEMAIN_MouseUp(int button, int shift, double x, double y)
{
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    if (button == 1)
        withEngine([](cls_PRN& e) { e.PageZoomIn(); });
    else if (button == 2)
        withEngine([](cls_PRN& e) { e.PageZoomOut(); });
}

void fnte_PRN::scrollStep(const char* name, int delta)
{
    auto* bar = control<ScrollBar>(QString::fromLatin1(name));
    // The sum is taken in 64 bits so a large value cannot overflow. A step that would leave
    // Min..Max is dropped rather than clamped: with Min 0, a value of 500 minus 1000 leaves the
    // bar where it is.
    const qint64 value = qint64(bar->Value()) + delta;
    if (value >= bar->Min() && value <= bar->Max())
        bar->setValue(static_cast<int>(value));
}

void fnte_PRN::pfrPREVIEW_KeyUp(int& keyCode, int shift)
{
    Q_UNUSED(shift)
    switch (keyCode) {
    // Four key codes turn pages and four scroll the page by 1000 twips.
    case 36: withEngine([](cls_PRN& e) { e.PagesGotoStart(); }); break;
    case 33: withEngine([](cls_PRN& e) { e.PagesGotoPrevious(); }); break;
    case 34: withEngine([](cls_PRN& e) { e.PagesGotoNext(); }); break;
    case 35: withEngine([](cls_PRN& e) { e.PagesGotoEnd(); }); break;
    case 37: scrollStep("hsbPREVIEW", -1000); break;
    case 38: scrollStep("vsbPREVIEW", -1000); break;
    case 39: scrollStep("hsbPREVIEW", 1000); break;
    case 40: scrollStep("vsbPREVIEW", 1000); break;
    // Any other key leaves keyCode as it is, so the focused control still gets it.
    default: return;
    }
    // A handled key is consumed.
    keyCode = 0;
}

void fnte_PRN::hsbPREVIEW_Change()
{
    auto* page = control<PictureBox>(QStringLiteral("picPAGEMAIN"));
    // The page moves opposite to the bar, 15 twips further left: a bar value of 1000 puts the
    // page's left at −1015.
    page->setLeft(-control<ScrollBar>(QStringLiteral("hsbPREVIEW"))->Value() - 15.0);
    ShadowPageRedo();
}

void fnte_PRN::vsbPREVIEW_Change()
{
    auto* page = control<PictureBox>(QStringLiteral("picPAGEMAIN"));
    page->setTop(-control<ScrollBar>(QStringLiteral("vsbPREVIEW"))->Value() - 15.0);
    ShadowPageRedo();
}

void fnte_PRN::pagSETTINGS_Click(const QString& caption)
{
    const QString panels[] = {QStringLiteral("pfrMARGINS"), QStringLiteral("pfrHEADFOOT"), QStringLiteral("pfrPRINTSIZE")};
    int shown = -1;
    // The strip's tab captions are the three parts of its designed caption "Mgns, H&F,Page".
    if (caption == u"Mgns")
        shown = 0;
    else if (caption == u"H&F")
        shown = 1;
    else if (caption == u"Page")
        shown = 2;
    // An unknown caption leaves the shown panel as it is.
    if (shown < 0)
        return;
    for (int i = 0; i < 3; ++i)
        control<PictureBox>(panels[i])->setVisible(i == shown);
}

void fnte_PRN::previewLayOutAgain()
{
    withEngine([](cls_PRN& e) {
        e.ReviewRefresh();
        e.ReviewRefresh();
        e.PageReposition();
    });
    // The header and footer, the paper or its orientation may have changed.
    headFootRoomShow();
}

void fnte_PRN::orientationChosen(const QString& text)
{
    // The orientation text is kept before the layout runs again.
    m_orientation = text;
    previewLayOutAgain();
}

void fnte_PRN::optPORTRAIT_Click()
{
    // Acts only when the button is now selected, so a click that leaves it unset does not lay the
    // page out again.
    if (control<OptionButton>(QStringLiteral("optPORTRAIT"))->Value())
        orientationChosen(QStringLiteral("PORTRAIT"));
}

void fnte_PRN::optLANDSCAPE_Click()
{
    if (control<OptionButton>(QStringLiteral("optLANDSCAPE"))->Value())
        orientationChosen(QStringLiteral("LANDSCAPE"));
}
