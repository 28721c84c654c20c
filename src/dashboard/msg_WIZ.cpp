/*
 * Shows the first-run choice between all widgets and one widget, built from a design table made
 * once and shared by every instance. The choice lives in m_choice. Form_Load fills it from the
 * user's registry value, and each option click overwrites it with that option's index. Both the
 * Start button and unloading write it back under the same key. Start then closes the dashboard's
 * widgets row by row through calls by name, unloads the wizard and opens the choice.
 */
#include "dashboard/msg_WIZ.h"

#include "core/Numbers.h"
#include "core/ProgramIcon.h"
#include "core/ProgramStart.h"
#include "core/SettingsStore.h"
#include "core/mlib_FNT.h"
#include "dashboard/WidgetTable.h"
#include "forms/EventLoop.h"

namespace tess {
namespace {

constexpr qint32 kWhite = 16777215;
// The index of the "Use all Widgets" option, one past the last single-widget index, and the value
// used when nothing valid is stored.
constexpr int kDashboardChoice = 8;

const QString kNote = QStringLiteral(
    "Before you start using Tessarine, you first have to choose what you want it to do as a default. Do not worry, "
    "you can change these settings from the dashboard at any time.");

// The options for single widgets, by widget index: two columns of four.
constexpr const char* kWidgetOptions[] = {"A&larm Clock", "&Calculator", "Calen&dar", "No&tes",
                                          "&Stopwatch",   "Ti&mer",      "&Whiteboard", "Weat&her"};

// Load and store both build the key here, so the value read at load is the one written later.
QString choiceKey() { return RegistryBaseKey() + QStringLiteral("msg_WIZ\\Details"); }

DesignTable makeDesign()
{
    const FontDesign bold{"Tahoma", 8.25, true};
    DesignTable d{.window = {.caption = "Setup - Tessarine", .clientWidth = 9540, .clientHeight = 6135,
                             .backColor = kWhite, .font = {"Tahoma", 8.25},
                             .defaultControl = "btnStart", .escapeCloses = true}};
    auto& c = d.controls;
    c.push_back({.kind = Kind::PictureBox, .name = "picLOGO", .left = 120, .top = 240, .width = 2460,
                 .height = 4710, .backColor = kWhite, .borderStyle = 0, .picture = ":/pictures/wizard.png"});
    c.push_back({.kind = Kind::Label, .name = "lablINST", .left = 2820, .top = 360, .width = 6315, .height = 315,
                 .caption = "Installation Almost Complete", .font = FontDesign{"Tahoma", 9.75, true},
                 .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblNOTE", .left = 2880, .top = 840, .width = 6255, .height = 795,
                 .backStyle = 0, .wordWrap = true});
    c.push_back({.kind = Kind::Label, .name = "lblCHOOSE", .left = 2880, .top = 1680, .width = 6255, .height = 255,
                 .caption = "Simply choose from the list below and clock Start", .backStyle = 0});
    c.push_back({.kind = Kind::PictureBox, .name = "picPAGES", .left = 2760, .top = 2040, .width = 6375,
                 .height = 3195, .backColor = kWhite, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lablALL", .container = "picPAGES", .left = 120, .top = 120,
                 .width = 6015, .height = 255, .caption = "All Widgets: Use many apps via the Dashboard",
                 .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::OptionButton, .name = "optUSE", .index = kDashboardChoice, .container = "picPAGES",
                 .left = 180, .top = 480, .width = 5835, .height = 255, .caption = "Use &all Widgets",
                 .backColor = kWhite, .tabIndex = 0});
    c.push_back({.kind = Kind::Label, .name = "lablINDIV", .container = "picPAGES", .left = 120, .top = 1020,
                 .width = 6015, .height = 255, .caption = "Individual Widgets: - Use just one widget", .font = bold,
                 .backStyle = 0});
    // Indexes 0 to 3 fill the left column and 4 to 7 the right, 420 twips apart: index 5 gets left
    // 3120 and top 1380 + 1 * 420 = 1800. kWidgetOptions holds eight captions, so kWidgetCount
    // must not exceed eight.
    for (int i = 0; i < kWidgetCount; ++i)
        c.push_back({.kind = Kind::OptionButton, .name = "optUSE", .index = i, .container = "picPAGES",
                     .left = i < 4 ? 180.0 : 3120.0, .top = 1380.0 + (i % 4) * 420, .width = 2835, .height = 255,
                     .caption = kWidgetOptions[i], .backColor = kWhite, .tabIndex = 1 + i});
    // Tab order runs from the dashboard option (0) through the widget options to this button.
    c.push_back({.kind = Kind::CommandButton, .name = "btnStart", .left = 7560, .top = 5520, .width = 1695,
                 .height = 375, .caption = "Let's Sta&rt", .tabIndex = 1 + kWidgetCount});
    return d;
}

const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(msg_WIZ)

msg_WIZ::msg_WIZ() : Form(QStringLiteral("msg_WIZ"), design()) {}

void msg_WIZ::connectEvents()
{
    onArray("optUSE", &OptionButton::Click, &msg_WIZ::optUSE_Click);
    on("btnStart", &CommandButton::Click, &msg_WIZ::btnStart_Click);
}

void msg_WIZ::Form_Load()
{
    // A fixed window with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Fixes the window at its current size, so the user cannot resize it.
    setFixedSize(size());
    setWindowIcon(ProgramIcon());
    FormFontsApply(this);
    control<Label>("lblNOTE")->setCaption(kNote);

    // Only the program writes the choice, always 0 to 8; anything else found there selects
    // the dashboard, the wizard's own default.
    const std::optional<qint32> stored =
        LongRead(RegistryValueGet(Hive::CurrentUser, choiceKey(), "Program-Choice", QString::number(kDashboardChoice)));
    // A missing value reads as the default text "8", and a stored 12 or -1 also ends up as 8.
    const int choice = stored && *stored >= 0 && *stored <= kDashboardChoice ? *stored : kDashboardChoice;
    m_choice = choice;
    // Selects the option with that index, so the shown selection and m_choice agree from the
    // start.
    control<OptionButton>("optUSE", choice)->setValue(true);
}

void msg_WIZ::ChoiceStore()
{
    RegistryValueSet(Hive::CurrentUser, choiceKey(), "Program-Choice", QString::number(m_choice));
}

void msg_WIZ::Form_Unload(bool& cancel)
{
    // cancel is left untouched, so closing is never refused and the choice is stored on every
    // unload.
    Q_UNUSED(cancel)
    ChoiceStore();
}

void msg_WIZ::btnStart_Click()
{
    // Read once, so the stored value, the dashboard's final selection and the opened choice are
    // the same number.
    const int choice = m_choice;
    ChoiceStore();
    PendingEventsRun();

    Form* dashboard = Form::byName(QStringLiteral("mdb_IDX"));
    // Without a dashboard form no widget is closed, and the wizard goes straight to unloading and
    // opening the choice.
    if (dashboard) {
        dashboard->Hide();
        // Every widget closes; one that keeps unsaved work (the user cancelled its
        // question) stays open.
        for (int row = 0; row <= kHomeRow; ++row) {
            // IndxSel is set before each call to btnCLOSEW_Click; a call by name that fails is
            // ignored.
            dashboard->setProperty("IndxSel", row);
            callByName(dashboard, "btnCLOSEW_Click");
        }
        // After the loop, the dashboard's selection is left on the chosen row.
        dashboard->setProperty("IndxSel", choice);
    }

    Unload();
    PendingEventsRun();
    // Opens the choice only after the wizard has unloaded, using the copy taken at the start.
    ProgramChoiceOpen(choice);
}

}  // namespace tess
