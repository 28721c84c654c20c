#include "widgets/drawing/fcln_IDX.h"

#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "platform/Twips.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"

#include <algorithm>

using namespace tess;

namespace {

const QString kDetails = QStringLiteral("fcln_IDX\\Details");
const QString kPenValue = QStringLiteral("pen-Color-index");
constexpr int kDefaultPen = 4;

constexpr double kBarHeight = 495;
constexpr double kPanelHeight = 585;
constexpr double kStripHeight = 30;
constexpr double kGripSize = 375;
// The grip overhangs the panel's right and bottom edges by this much.
constexpr double kGripOverhang = 75;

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
    DrawingBoard::BoardDesign(c, BoardKind::Calendar,
                              {.top = kBarHeight, .width = w, .height = h - kBarHeight - kPanelHeight});
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPANEL", .top = h - kPanelHeight - kStripHeight, .width = w,
                 .height = kPanelHeight, .backColor = themeColor, .borderStyle = 0});
    c.push_back({.kind = Kind::PictureBox, .name = "picBOTTOMSTRIP", .top = h - kStripHeight, .width = w,
                 .height = kStripHeight, .backColor = themeColor, .borderStyle = 0});
    // The panel's rows follow the board's design rows, so move them after pfrPANEL.
    std::stable_partition(c.begin(), c.end(), [](const ControlDesign& row) {
        return row.container != u"pfrPANEL";
    });
    c.push_back({.kind = Kind::Label, .name = "lblSTRETCH", .container = "pfrPANEL", .left = w - kGripSize,
                 .top = kPanelHeight - kGripSize, .width = kGripSize, .height = kGripSize, .caption = "p",
                 .font = FontDesign{"Marlett", 9.75}, .backStyle = 0, .alignment = 1});
    return d;
}

const DesignTable kDesign = calendarDesign();

}  // namespace

TESS_REGISTER_FORM(fcln_IDX)

fcln_IDX::fcln_IDX() : WidgetForm(QStringLiteral("fcln_IDX"), kDesign, 2)
{
    m_board.setColumnWidth([this] {
        if (Label* monday = findControl<Label>(QStringLiteral("lablDAY"), 0))
            return double(monday->QWidget::width());
        PictureBox* canvas = m_board.board();
        return canvas ? canvas->QWidget::width() / 7.0 : 0.0;
    });
    m_board.setInsertTool([this](int index) { insertToolOpen(index); });
}

void fcln_IDX::connectEvents()
{
    WidgetForm::connectEvents();
    m_board.attach(this);
    BarButtonsConnect(QStringLiteral("pfrPANEL"), {QStringLiteral("lablTOOLS")});
    for (Label* tool : controls<Label>(QStringLiteral("lablTOOLS")))
        connect(tool, &Control::MouseMove, this, [](int, int, double, double) { HandCursorSet(); });
    on("picBOTTOMSTRIP", &Control::MouseDown, [this](int button, int, double, double) { FrameMouseDown(button); });
}

void fcln_IDX::Form_Load()
{
    if (PictureBox* canvas = m_board.board())
        if (Form* store = Form::byName(QStringLiteral("mdb_STR")))
            if (auto* pen = store->findControl<PictureBox>(QStringLiteral("picCALENDERCOLOR"))) {
                canvas->setMouseIcon(pen->MouseIcon());
                canvas->setMousePointer(99);
            }
    m_board.setTool(QStringLiteral("DRAW"));
    bool ok = false;
    int pen = RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + kDetails, kPenValue,
                               QString::number(kDefaultPen)).toInt(&ok);
    if (!ok || pen < 0 || pen > kEraserIndex)
        pen = kDefaultPen;
    m_board.setPenIndex(pen);
    WidgetForm::Form_Load();
    m_board.setChanged(false);
    m_board.ToolClick(pen);
}

void fcln_IDX::Form_Activate()
{
    m_board.setMouseDown(false);
    WidgetForm::Form_Activate();
}

void fcln_IDX::Form_Unload(bool& cancel)
{
    WidgetForm::Form_Unload(cancel);
    if (m_board.penIndex() < kEraserIndex)
        RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + kDetails, kPenValue,
                         QString::number(m_board.penIndex()));
}

void fcln_IDX::Form_KeyDown(int& keyCode, int shift)
{
    if (keyCode == 27)
        m_board.EscapeReset();
    if (shift != 2)
        return;
    static const QString pens = QStringLiteral("WROYGBPE");
    const int pen = keyCode >= 'A' && keyCode <= 'Z' ? int(pens.indexOf(QChar(keyCode))) : -1;
    if (pen >= 0)
        m_board.ToolClick(pen);
}

void fcln_IDX::WidgetLayout()
{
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
    // A window lower than bar and panel keeps the canvas's last height.
    if (canvas && h - kBarHeight - kPanelHeight > 0)
        canvas->Move(0, kBarHeight, w, h - kBarHeight - kPanelHeight);
    if (auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH")); grip && panel)
        grip->Move(panel->Width() - grip->Width() + kGripOverhang, panel->Height() - grip->Height() + kGripOverhang);
    if (auto* screen = findControl<Label>(QStringLiteral("lblSCREEN")); screen && canvas)
        screen->setGeometry(canvas->rect());
}

void fcln_IDX::ThemeElementsUpdate()
{
    FrameElementsUpdate();
    m_board.ThemeFontsApply(ThemeSettings.BarFont);
    ForeColorUpdate(findControl<Control>(QStringLiteral("lablTOOLS"), 8), ThemeSettings.BarColor);
    BackColorUpdate(findControl<Control>(QStringLiteral("picBOTTOMSTRIP")), ThemeSettings.MainColor);
}

void fcln_IDX::insertToolOpen(int index)
{
    const QString dialog = index == 8 ? QStringLiteral("fcln_INS") : index == 11 ? QStringLiteral("fcln_TXT") : QString();
    if (Form* window = dialog.isEmpty() ? nullptr : Form::byName(dialog))
        window->Show(Form::Modal, this);
}

void fcln_IDX::AddCalText() { m_board.TextCursorShow(); }
void fcln_IDX::CalendarCaption(const QString& text) { m_board.setPendingText(text); }
void fcln_IDX::TextCalRefresh() { m_board.setTool(QStringLiteral("TEXT")); }
void fcln_IDX::TextWrapped(bool wrap) { m_board.setTextWrap(wrap); }

void fcln_IDX::CalMergeFloat()
{
    Form* store = Form::byName(QStringLiteral("mdb_STR"));
    auto* waiting = store ? store->findControl<PictureBox>(QStringLiteral("picFOREGROUND")) : nullptr;
    m_board.FloatMerge(waiting ? waiting->Picture() : QImage());
}
