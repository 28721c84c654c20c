/*
 * Builds the calendar widget's control table once, at static initialisation, and runs the window's
 * events. Drawing, tools and the pending text live in m_board. The month shown comes from m_month,
 * and the dialogs reach the widget through the public invokable members. Load reads the stored
 * pen, anchors the month on today, shows this month and places the captions. Unload saves the page
 * and the pen. Caption placement is recorded in m_captionsPlaced, so a layout places the captions
 * again only when the bar or a caption changed since.
 */
#include "widgets/drawing/fcln_IDX.h"

#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "platform/Twips.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"
#include "forms/BusyPointer.h"
#include "forms/LeastSizesKept.h"
#include "forms/TextPlaces.h"
#include "theme/WidgetTheme.h"
#include "widgets/drawing/CalendarGrid.h"
#include "widgets/drawing/CalendarLayout.h"

#include <algorithm>

using namespace tess;

namespace {

// The registry subkey under the program's base key and the value name that hold the last pen
// index.
const QString kDetails = QStringLiteral("fcln_IDX\\Details");
const QString kPenValue = QStringLiteral("pen-Color-index");
constexpr int kDefaultPen = 4;

constexpr double kBarHeight = CalendarMeasures::BarHeight;
constexpr double kPanelHeight = CalendarMeasures::PanelHeight;
constexpr double kStripHeight = CalendarMeasures::StripHeight;
constexpr double kGripSize = CalendarMeasures::GripSize;

// The date strip on the bar: glyph font, character and tool tip, left to right.
struct DateGlyph {
    const char* font;
    const char* glyph;
    const char* toolTip;
};
// The order must match MonthStep: the label's array index is passed as the step to lablDATE_Click,
// with 0 a year back through 4 a year on. The glyphs are 420 twips apart and 375 wide.
constexpr DateGlyph kDateStrip[5] = {
    {"Webdings", "7", "Previous Year"}, {"Webdings", "3", "Previous Month"}, {"Icon-Works", "F", "This Month"},
    {"Webdings", "4", "Next Month"},    {"Webdings", "8", "Next Year"},
};
constexpr double kDateLefts[5] = {60, 480, 900, 1320, 1740};

void barDesign(std::vector<ControlDesign>& c)
{
    const QString bar = QStringLiteral("pfrBAR");
    c.push_back({.kind = Kind::Shape, .name = "shpTBPANEL", .container = bar, .width = 435, .height = 435,
                 .backStyle = 1, .visible = false});
    // Starts disabled. connectEvents names the date strip's hover box by the suffix "PANEL", which
    // ties it to shpTBPANEL and this timer.
    c.push_back({.kind = Kind::Timer, .name = "tmrPANEL", .container = bar, .enabled = false, .interval = 100});
    for (int i = 0; i < 5; ++i)
        c.push_back({.kind = Kind::Label, .name = "lablDATE", .index = i, .container = bar, .left = kDateLefts[i],
                     .top = 60, .width = 375, .height = 375, .caption = kDateStrip[i].glyph,
                     .font = FontDesign{kDateStrip[i].font, 12}, .foreColor = qint32(0x80000009), .backStyle = 0,
                     .alignment = 2, .toolTip = kDateStrip[i].toolTip});
    c.push_back({.kind = Kind::Label, .name = "lttllMONTH", .container = bar, .left = 2400,
                 .top = CalendarMeasures::CaptionTop, .font = FontDesign{"Tahoma", 13.5, true}, .backStyle = 0,
                 .autoSize = true});
    c.push_back({.kind = Kind::Label, .name = "lttlYEAR", .container = bar, .left = 4000,
                 .top = CalendarMeasures::CaptionTop, .font = FontDesign{"Tahoma", 13.5}, .backStyle = 0,
                 .autoSize = true});
}

DesignTable calendarDesign()
{
    const WidgetSize size = kWidgetSizeLarge;
    const double w = size.width, h = size.height;
    DesignTable d{.window = WidgetFrameDesign(QStringLiteral("Calendar"), size, false).window};
    d.window.keyPreview = true;
    const qint32 themeColor = 13855252;
    auto& c = d.controls;
    c.push_back({.kind = Kind::PictureBox, .name = "pfrBAR", .width = w, .height = kBarHeight,
                 .backColor = themeColor, .borderStyle = 0});
    barDesign(c);
    // The month grid lies on the canvas behind the pointer overlay and the stamps' aids.
    std::vector<ControlDesign> board;
    // The canvas row (board.front()) goes in first, the grid rows next with the canvas as their
    // container, and the rest of the board's rows after them. The canvas is as tall as the window
    // less the bar and the panel.
    DrawingBoard::BoardDesign(board, BoardKind::Calendar,
                              {.top = kBarHeight, .width = w, .height = h - kBarHeight - kPanelHeight});
    c.push_back(board.front());
    CalendarGridDesign(c, board.front().name);
    c.insert(c.end(), board.begin() + 1, board.end());
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPANEL", .top = h - kPanelHeight - kStripHeight, .width = w,
                 .height = kPanelHeight, .backColor = themeColor, .borderStyle = 0});
    c.push_back({.kind = Kind::PictureBox, .name = "picBOTTOMSTRIP", .top = h - kStripHeight, .width = w,
                 .height = kStripHeight, .backColor = themeColor, .borderStyle = 0});
    // The panel's rows follow the board's design rows, so move them after pfrPANEL.
    std::stable_partition(c.begin(), c.end(), [](const ControlDesign& row) {
        return row.container != u"pfrPANEL";
    });
    // Starts at the panel's bottom-right corner. WidgetLayout moves it again through
    // CalendarGripPlace on every layout.
    c.push_back({.kind = Kind::Label, .name = "lblSTRETCH", .container = "pfrPANEL", .left = w - kGripSize,
                 .top = kPanelHeight - kGripSize, .width = kGripSize, .height = kGripSize, .caption = "p",
                 .font = FontDesign{"Marlett", 9.75}, .backStyle = 0, .alignment = 1, .overhangs = true});
    // Wakes each new minute while the window shows, to move today's box at midnight.
    c.push_back({.kind = Kind::Timer, .name = "tmrTODAY", .interval = 60000});
    return d;
}

// Built before any instance exists; the constructor passes it to WidgetForm with widget index 2.
const DesignTable kDesign = calendarDesign();

}  // namespace

TESS_REGISTER_FORM(fcln_IDX)

fcln_IDX::fcln_IDX() : WidgetForm(QStringLiteral("fcln_IDX"), kDesign, 2)
{
    // The day column width is the Monday header's width. Without that header it is the canvas
    // width over seven (a canvas of 7000 gives 1000), and 0 with no canvas either.
    m_board.setColumnWidth([this] {
        if (Label* monday = findControl<Label>(QStringLiteral("lablDAY"), 0))
            return double(monday->QWidget::width());
        PictureBox* canvas = m_board.board();
        return canvas ? canvas->QWidget::width() / 7.0 : 0.0;
    });
    // The board calls back with the tool index; insertToolOpen opens a dialog only for index 8 or
    // 11.
    m_board.setInsertTool([this](int index) { insertToolOpen(index); });
}

void fcln_IDX::connectEvents()
{
    WidgetForm::connectEvents();
    m_board.attach(this);
    // The tool strip's hover box on the panel is shpTBBAR, the date strip's on the bar
    // shpTBPANEL, each with its leave timer.
    BarButtonsConnect(QStringLiteral("pfrPANEL"), {QStringLiteral("lablTOOLS")}, QStringLiteral("BAR"));
    BarButtonsConnect(QStringLiteral("pfrBAR"), {QStringLiteral("lablDATE")}, QStringLiteral("PANEL"));
    // Every button of both strips shows the hand cursor while the pointer moves over it.
    for (const char* strip : {"lablTOOLS", "lablDATE"})
        for (Label* button : controls<Label>(QString::fromLatin1(strip)))
            connect(button, &Control::MouseMove, this, [](int, int, double, double) { HandCursorSet(); });
    onArray("lablDATE", &Control::Click, &fcln_IDX::lablDATE_Click);
    on("tmrTODAY", &Timer::Tick, &fcln_IDX::tmrTODAY_Timer);
    on("picBOTTOMSTRIP", &Control::MouseDown, [this](int button, int, double, double) { FrameMouseDown(button); });
    // The captions: a double click toggles normal and maximised, a move with a button held
    // drags the window or opens the context menu, and a press on the month passes on to the
    // canvas at the point pressed on the bar.
    for (const char* caption : {"lttllMONTH", "lttlYEAR"}) {
        on(caption, &Control::DblClick, [this] { WidgetStretchToggle(this); });
        on(caption, &Control::MouseMove, [this](int button, int, double, double) { WidgetMouseDown(button, this); });
    }
    // The press is passed on in bar coordinates: a month caption at left 2400 pressed at x 100
    // reaches the board at 2500.
    on("lttllMONTH", &Control::MouseDown, [this](int button, int, double x, double y) {
        if (const Control* month = findControl<Control>(QStringLiteral("lttllMONTH")))
            m_board.Press(button, month->Left() + x, month->Top() + y);
    });
}

void fcln_IDX::Form_Load()
{
    // m_format and m_month are set first, because the tool tip and the ThisMonth click below use
    // them. m_captionsPlaced is cleared so the first layout places the captions. After the base
    // load, the ThisMonth click fills the month and the captions are placed. The page is then
    // marked unchanged, so loading leaves it clean, and the pen is selected last.
    m_pageColor = QStringLiteral("WHITE");
    m_format = DateTimeFormat(QLocale());
    const QDate today = m_today();
    m_month = MonthModel(today);
    if (Control* thisMonth = findControl<Control>(QStringLiteral("lablDATE"), 2))
        thisMonth->setToolTip(QStringLiteral("Go to this month (")
                              + m_format.format(QDateTime(today, QTime(12, 0)), u"ddddd") + QLatin1Char(')'));
    if (PictureBox* canvas = m_board.board())
        if (Form* store = Form::byName(QStringLiteral("mdb_STR")))
            if (auto* pen = store->findControl<PictureBox>(QStringLiteral("picCALENDERCOLOR"))) {
                canvas->setMouseIcon(pen->MouseIcon());
                canvas->setMousePointer(99);
            }
    m_board.setTool(QStringLiteral("DRAW"));
    // Only a pen or the eraser is selected at load; anything else stored reads as the default.
    bool ok = false;
    // The stored text is read with "4" as its default. A value that does not parse, or lies
    // outside 0 to kEraserIndex, becomes the default.
    int pen = RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + kDetails, kPenValue,
                               QString::number(kDefaultPen)).toInt(&ok);
    if (!ok || pen < 0 || pen > kEraserIndex)
        pen = kDefaultPen;
    m_board.setPenIndex(pen);
    m_captionsPlaced = {};
    WidgetForm::Form_Load();
    control<Timer>("tmrTODAY")->followClock(60000);
    lablDATE_Click(int(MonthStep::ThisMonth));
    pfrBAR_Resize();
    m_board.setChanged(false);
    m_board.ToolClick(pen);
}

void fcln_IDX::Form_Activate()
{
    m_board.setMouseDown(false);
    WidgetForm::Form_Activate();
}

// The page is written while the program's exit still asks, before any window closes: a
// page that could not be written and that the user keeps stops the whole exit.
void fcln_IDX::Form_QueryUnload(bool& cancel, int mode)
{
    // A close by the task manager skips this save. Form_Unload still calls MonthPageSave, which
    // writes only a page that changed.
    if (mode != ByTaskManager && !MonthPageSave())
        cancel = true;
}

void fcln_IDX::Form_Unload(bool& cancel)
{
    // A page that could not be written and that the user keeps keeps the calendar open.
    if (!MonthPageSave()) {
        cancel = true;
        return;
    }
    WidgetForm::Form_Unload(cancel);
    // Runs only after a successful save. The eraser (kEraserIndex) is never stored, so the last
    // pen stored before it stays.
    if (m_board.penIndex() < kEraserIndex)
        RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + kDetails, kPenValue,
                         QString::number(m_board.penIndex()));
}

void fcln_IDX::Form_KeyDown(int& keyCode, int shift)
{
    // Escape (27) resets the board whatever the shift state. Only shift state 2 goes on to the
    // shortcuts.
    if (keyCode == 27)
        m_board.EscapeReset();
    if (shift != 2)
        return;
    static const QString pens = QStringLiteral("WROYGBPE");
    // A letter's place in "WROYGBPE" is its pen: G gives 4 and E gives 7. Other letters and any
    // non-letter give -1, which lets S, N and Delete (46) reach the month steps.
    const int pen = keyCode >= 'A' && keyCode <= 'Z' ? int(pens.indexOf(QChar(keyCode))) : -1;
    if (pen >= 0)
        m_board.ToolClick(pen);
    else if (keyCode == 'S')
        lablDATE_Click(int(MonthStep::PreviousYear));
    else if (keyCode == 'N')
        lablDATE_Click(int(MonthStep::PreviousMonth));
    else if (keyCode == 46)   // Delete
        lablDATE_Click(int(MonthStep::NextMonth));
}

void fcln_IDX::Form_Resize()
{
    WidgetForm::Form_Resize();
    // Today's box is placed again after the base resize has set the new size.
    TodayMarkRefresh();
}

void fcln_IDX::pfrBAR_Resize()
{
    auto* bar = findControl<Control>(QStringLiteral("pfrBAR"));
    auto* month = findControl<Control>(QStringLiteral("lttllMONTH"));
    auto* year = findControl<Control>(QStringLiteral("lttlYEAR"));
    if (!bar || !month || !year)
        return;
    // The year is moved before the month. The snapshot taken afterwards matches what WidgetLayout
    // compares against, so that layout does not place them again.
    const CalendarCaptionPlaces places = CalendarCaptionsPlace(bar->Width(), month->Width(), year->Width());
    year->setLeft(places.yearLeft);
    month->setLeft(places.monthLeft);
    m_captionsPlaced = captionsPlaceNow();
}

fcln_IDX::CaptionsPlace fcln_IDX::captionsPlaceNow()
{
    const auto* bar = findControl<Control>(QStringLiteral("pfrBAR"));
    const auto* month = findControl<Control>(QStringLiteral("lttllMONTH"));
    const auto* year = findControl<Control>(QStringLiteral("lttlYEAR"));
    if (!bar || !month || !year)
        return {};
    return {bar->Width(), month->geometry(), year->geometry()};
}

std::vector<Form::CaptionState> fcln_IDX::captionStates()
{
    std::vector<CaptionState> states;
    // There are thirteen states: one per month of the shown year, each pairing that month's name
    // with the widest year, then one with every day cell.
    const int shownYear = m_month.shown().year();
    // The year of the two centuries around the one shown that prints widest: the month's
    // name stands left of it. Measured once for the year's face, the locale and the century
    // and kept: beside the least size from one run to the next, and here for every later show.
    constexpr int kYearsAround = 100;
    // n runs from 0 to 200, covering the 201 years from 100 before the shown year to 100 after it.
    const auto yearCaption = [&](int n) {
        return MonthModel(QDate(shownYear - kYearsAround + n, 1, 1)).yearCaption(m_format);
    };
    const Control* yearLabel = findControl(QStringLiteral("lttlYEAR"));
    const QFont yearFace = yearLabel ? yearLabel->font() : font();
    // The key joins the shown year, both locale names and the year font with newlines; a change in
    // any of them measures again. The stored value is kept under the form's name, and an empty one
    // counts as never measured.
    const QString widestFor = QStringList{QString::number(shownYear), m_format.locale().name(),
                                          m_format.locale().bcp47Name(), yearFace.toString()}
                                  .join(QLatin1Char('\n'));
    if (widestFor != m_widestYearFor) {
        const QString name = QStringLiteral("Widest Year");
        m_widestYear = FormMeasureKept(objectName(), name, widestFor).value_or(QString());
        if (m_widestYear.isEmpty()) {
            // WidestText returns the index of the widest of the 201 captions, and yearCaption
            // turns that index back into its text.
            m_widestYear = yearCaption(WidestText(yearFace, 2 * kYearsAround + 1, yearCaption));
            FormMeasureKeep(objectName(), name, widestFor, m_widestYear);
        }
        m_widestYearFor = widestFor;
    }
    const QString& year = m_widestYear;
    for (int month = 1; month <= 12; ++month)
        states.push_back({{QStringLiteral("lttllMONTH"), MonthModel(QDate(shownYear, month, 1)).monthCaption(m_format)},
                          {QStringLiteral("lttlYEAR"), year}});
    // Every cell with the latest day it holds in any month (the sixth row too).
    CaptionState days;
    // The latest day a cell holds is min(cell, 31). Cell 5 holds day 5 at most (firstCell 0).
    // Cells 32 to 37 reach day 31 only with a late first cell, so their caption is "31".
    for (int cell = 1; cell <= kMonthCells; ++cell)
        days.push_back({QStringLiteral("lablDAYNO"), MonthCellCaption(std::min(cell, 31)), cell});
    states.push_back(days);
    return states;
}

void fcln_IDX::WidgetLayout()
{
    // The bar goes at the top, the strip at the bottom and the panel just above the strip. The
    // grid is laid out after them, and the overlay lblSCREEN takes the canvas's full rect.
    const double w = ScaleWidth(), h = ScaleHeight();
    auto* bar = findControl<PictureBox>(QStringLiteral("pfrBAR"));
    auto* panel = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    auto* strip = findControl<PictureBox>(QStringLiteral("picBOTTOMSTRIP"));
    PictureBox* canvas = m_board.board();
    if (bar)
        bar->Move(0, 0, w, kBarHeight);
    if (strip)
        strip->Move(0, h - kStripHeight, w, kStripHeight);
    if (panel)
        panel->Move(0, h - kStripHeight - kPanelHeight, w, kPanelHeight);
    CalendarGridLayout();
    if (auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH")); grip && panel) {
        const QPointF at = CalendarGripPlace(panel->Width(), panel->Height());
        grip->Move(at.x(), at.y());
    }
    if (auto* screen = findControl<Label>(QStringLiteral("lblSCREEN")); screen && canvas)
        screen->setGeometry(canvas->rect());
    if (bar && captionsPlaceNow() != m_captionsPlaced)
        pfrBAR_Resize();
}

void fcln_IDX::ThemeElementsUpdate()
{
    // The busy pointer covers the whole update; setDefault at the end restores the pointer.
    BusyPointer::setBusy();
    FrameElementsUpdate();
    const ThemeValues& theme = ThemeSettings;
    const Control* panel = findControl<Control>(QStringLiteral("pfrPANEL"));
    const PictureBox* canvas = m_board.board();
    // The grid takes the panel's background, or MainColor when there is no panel, the bar and
    // panel fonts, and the canvas's scale width (0 without a canvas).
    CalendarGridTheme(this, panel ? panel->BackColor() : theme.MainColor, theme.MainColor, theme.BarFont,
                      theme.PanelFont, canvas ? canvas->ScaleWidth() : 0);
    for (const char* caption : {"lttllMONTH", "lttlYEAR"}) {
        Control* label = findControl<Control>(QString::fromLatin1(caption));
        ForeColorUpdate(label, theme.PanelColor);
        FontNameUpdate(label, theme.PanelFont);
    }
    // The captions and day numbers took the size of the new font: the year is placed after
    // the month again, and the numbers in their cells.
    MonthCaptionsPlace();
    CalendarGridLayout();
    for (Control* glyph : controls<Control>(QStringLiteral("lablDATE")))
        ForeColorUpdate(glyph, theme.BarColor);
    m_board.ThemeFontsApply(theme.BarFont);
    // Tool glyph 8, the one whose insert tool opens fcln_INS, takes the bar colour.
    ForeColorUpdate(findControl<Control>(QStringLiteral("lablTOOLS"), 8), theme.BarColor);
    BackColorUpdate(findControl<Control>(QStringLiteral("picBOTTOMSTRIP")), theme.MainColor);
    BusyPointer::setDefault();
}

void fcln_IDX::insertToolOpen(int index)
{
    // 8 opens the icon dialog and 11 the text dialog, each modal over this window. Any other
    // index, or a dialog that is not found, opens nothing.
    const QString dialog = index == 8 ? QStringLiteral("fcln_INS") : index == 11 ? QStringLiteral("fcln_TXT") : QString();
    if (Form* window = dialog.isEmpty() ? nullptr : Form::byName(dialog))
        window->Show(Form::Modal, this);
}

// These four are reached from the text dialog by callByName with their names, so renaming one
// breaks that call without a compile error.
void fcln_IDX::AddCalText() { m_board.TextCursorShow(); }
void fcln_IDX::CalendarCaption(const QString& text) { m_board.setPendingText(text); }
void fcln_IDX::TextCalRefresh() { m_board.setTool(QStringLiteral("TEXT")); }
void fcln_IDX::TextWrapped(bool wrap) { m_board.setTextWrap(wrap); }

void fcln_IDX::CalMergeFloat()
{
    Form* store = Form::byName(QStringLiteral("mdb_STR"));
    auto* waiting = store ? store->findControl<PictureBox>(QStringLiteral("picFOREGROUND")) : nullptr;
    // With no store form or no picFOREGROUND, FloatMerge receives a null QImage.
    m_board.FloatMerge(waiting ? waiting->Picture() : QImage());
}
