/*
 * The alarm settings dialog: a captionless window with a tab strip naming six alarms. Each page
 * holds an on/off check box, a time list and a message box, and an audio frame chooses the default
 * sound or a custom WAV file that can be tried out. The design is built once into a static table,
 * with every row created in the first page. Form_Load moves the rows onto their own pages, applies
 * fonts and the dialog theme, loads each row and the sound, then shows the active tab's page. Save
 * writes all values to the current user's alarm section, asks the dashboard to refresh its alarms
 * and unloads.
 */
#include "widgets/time/falc_ALM.h"

#include "controls/CommonDialog.h"
#include "controls/uctl_PAG.h"
#include "core/RegistryTextFit.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FNT.h"
#include "dashboard/AlarmPresets.h"
#include "dashboard/DialogSetup.h"
#include "dashboard/mdb_STR.h"
#include "forms/BusyPointer.h"
#include "forms/Frame.h"
#include "forms/InputHold.h"
#include "theme/DialogTheme.h"

using namespace tess;

namespace {

// The back colour the time list and message box of a switched-on alarm take.
constexpr qint32 kWindowBack = qint32(0x80000005);

QString pageName() { return QStringLiteral("picALARMS"); }

DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "", .clientWidth = 9270, .clientHeight = 4590, .captionless = true,
                             .showInTaskbar = false, .font = {"Tahoma", 8.25},
                             .defaultControl = "btnSAVE", .cancelControl = "btnCANCEL"}};
    auto& c = d.controls;
    DialogChromeDesign(c, {.title = QStringLiteral("Alarm Settings"),
                           .tabs = QStringLiteral("Alarm 1,Alarm 2,Alarm 3,Alarm 4,Alarm 5,Alarm 6"),
                           .strip = {10005, 3495},
                           .closeLeft = 8520,
                           .icon = {120, 120, 240, 240},
                           .iconPicture = QStringLiteral(":/icons/apps/0.png")});

    // One counter runs across all rows and the buttons, so Tab follows the push order: each row's
    // check box, time list and message, then the two audio options, Browse, Test, Save and Cancel.
    int tab = 0;
    const FontDesign bold{"Tahoma", 8.25, true};
    for (int i = 0; i < kAlarmPresetCount; ++i) {
        // Page and row controls share one name per kind and are told apart by index i; the
        // container names only the page array, so every row starts in the first page until
        // rowsOnTheirPages moves it.
        c.push_back({.kind = Kind::PictureBox, .name = pageName(), .index = i, .left = 0, .top = 480, .width = 6255,
                     .height = 3015, .borderStyle = 0, .visible = false});
        c.push_back({.kind = Kind::Label, .name = "lablPRESET", .index = i, .container = pageName(), .left = 240,
                     .top = 1080, .width = 1680, .height = 255, .caption = "Alarm Presets", .font = bold,
                     .backStyle = 0});
        c.push_back({.kind = Kind::CheckBox, .name = "chkSET", .index = i, .container = pageName(), .left = 2040,
                     .top = 480, .width = 3975, .height = 375,
                     .caption = QStringLiteral("&Turn on Alarm %1").arg(i + 1), .tabIndex = tab++});
        c.push_back({.kind = Kind::Label, .name = "lblTIME", .index = i, .container = pageName(), .left = 2040,
                     .top = 1080, .width = 1815, .height = 210, .caption = "Alarm t&ime:", .backStyle = 0});
        // The time list and message start disabled; chkSET_Click enables them when the row's box
        // is checked.
        c.push_back({.kind = Kind::ComboBox, .name = "cboTIME", .index = i, .container = pageName(), .left = 2040,
                     .top = 1320, .width = 1815, .height = 315, .enabled = false, .tabIndex = tab++,
                     .items = AlarmTimeTexts(), .style = 2});
        c.push_back({.kind = Kind::Label, .name = "lblMESG", .index = i, .container = pageName(), .left = 2040,
                     .top = 1800, .width = 1815, .height = 210, .caption = "&Message:", .backStyle = 0});
        c.push_back({.kind = Kind::TextBox, .name = "txtMESSAGE", .index = i, .container = pageName(), .left = 2040,
                     .top = 2040, .width = 2925, .height = 735, .enabled = false, .tabIndex = tab++,
                     .multiLine = i == 0});
    }

    c.push_back({.kind = Kind::Custom, .name = "fraAUDIO", .left = 6480, .top = 720, .width = 2535, .height = 2655,
                 .caption = "Audio Settings", .create = Frame::create});
    c.push_back({.kind = Kind::PictureBox, .name = "picALARM", .container = "fraAUDIO", .left = 240, .top = 240,
                 .width = 2235, .height = 2295, .borderStyle = 0});
    // The default-sound option is set in the design; Form_Load then selects whichever option the
    // stored sound calls for.
    c.push_back({.kind = Kind::OptionButton, .name = "optAUDIO", .index = 0, .container = "picALARM", .left = 0,
                 .top = 120, .width = 2955, .height = 375, .caption = "&Default audio file", .tabIndex = tab++,
                 .value = 1});
    c.push_back({.kind = Kind::OptionButton, .name = "optAUDIO", .index = 1, .container = "picALARM", .left = 0,
                 .top = 480, .width = 2355, .height = 375, .caption = "&Custom audio file", .tabIndex = tab++});
    c.push_back({.kind = Kind::CommandButton, .name = "btnBROWSE", .container = "picALARM", .left = 720, .top = 960,
                 .width = 1275, .height = 375, .caption = "&Browse...", .tabIndex = tab++});
    c.push_back({.kind = Kind::CommandButton, .name = "btnTEST", .container = "picALARM", .left = 120, .top = 1800,
                 .width = 1875, .height = 375, .caption = "T&est Alarm", .tabIndex = tab++});
    c.push_back({.kind = Kind::Label, .name = "lblAUDIO", .container = "picALARM", .left = 0, .top = 1440,
                 .width = 855, .height = 255, .caption = "&Filename:", .visible = false});
    c.push_back({.kind = Kind::TextBox, .name = "txtAUDIO", .container = "picALARM", .left = 840, .top = 1440,
                 .width = 1335, .height = 315, .visible = false});

    c.push_back({.kind = Kind::CommandButton, .name = "btnSAVE", .left = 5640, .top = 3960, .width = 1815,
                 .height = 375, .caption = "&Save", .tabIndex = tab++});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 7680, .top = 3960, .width = 1335,
                 .height = 375, .caption = "Cancel", .tabIndex = tab++});
    return d;
}

const DesignTable& design()
{
    // Built on first use and shared by every instance of the dialog.
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(falc_ALM)

falc_ALM::falc_ALM() : Form(QStringLiteral("falc_ALM"), design()) {}

void falc_ALM::connectEvents()
{
    // The array handlers receive the index of the row that fired.
    onArray("chkSET", &Control::Click, &falc_ALM::chkSET_Click);
    onArray("txtMESSAGE", &TextBox::Change, &falc_ALM::txtMESSAGE_Change);
    on("btnBROWSE", &CommandButton::Click, &falc_ALM::btnBROWSE_Click);
    on("btnTEST", &CommandButton::Click, &falc_ALM::btnTEST_Click);
    DialogButtonsConnect(
        this, QStringLiteral("btnSAVE"), [this] { btnSAVE_Click(); },
        [this](const QString& caption) { pagSETTINGS_Click(caption); });
}

// The design places every row on the first page; row i goes to page i, keeping its place.
void falc_ALM::rowsOnTheirPages()
{
    // Row 0 already sits on page 0, so moving starts at 1. The position is read before reparenting
    // and restored after it, and show() is needed because a reparented Qt widget is hidden.
    for (int i = 1; i < kAlarmPresetCount; ++i) {
        QWidget* page = control(pageName(), i);
        for (const char* name : {"lablPRESET", "chkSET", "lblTIME", "cboTIME", "lblMESG", "txtMESSAGE"}) {
            Control* c = control(name, i);
            const QPoint at = c->pos();
            c->setParent(page);
            c->move(at);
            c->show();
        }
    }
}

void falc_ALM::Form_Load()
{
    // The busy pointer covers the whole load and is reset at its end.
    BusyPointer::setBusy();
    rowsOnTheirPages();
    // Fonts are applied before the message label's font name is read for the tab strip.
    FormFontsApply(this);

    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setTabFontName(control("lblMESG", 0)->FontName());
    DialogPanelApply(this, {"fraAUDIO", "picALARM", "btnTEST", "btnBROWSE", "picALARMS", "optAUDIO", "chkSET",
                            "cboTIME", "txtMESSAGE"});

    for (int i = 0; i < kAlarmPresetCount; ++i)
        AlarmRowLoad(i, control<CheckBox>("chkSET", i), control<ComboBox>("cboTIME", i),
                     control<TextBox>("txtMESSAGE", i));

    DialogTabStripReady(this, QString(), control("btnCANCEL")->FontSize());

    const AlarmSound sound = AlarmSoundRead();
    // The default sound selects option 0 and anything else option 1; the stored path fills the
    // filename box either way.
    control<OptionButton>("optAUDIO", sound.bell ? 0 : 1)->setValue(true);
    control<TextBox>("txtAUDIO")->setText(sound.path);

    // Shows the page for the tab that is active after loading.
    pagSETTINGS_Click(QString());
    BusyPointer::setDefault();
}

void falc_ALM::chkSET_Click(int index)
{
    // Only a value of 1 counts as on; an unchecked row takes the first page's back colour.
    const bool on = control<CheckBox>("chkSET", index)->Value() == 1;
    const qint32 back = on ? kWindowBack : control("picALARMS", 0)->BackColor();
    for (const char* name : {"cboTIME", "txtMESSAGE"}) {
        Control* c = control(name, index);
        c->setEnabled(on);
        c->setBackColor(back);
    }
}

// A message longer than the store gives back would come back empty: the box takes no more.
void falc_ALM::txtMESSAGE_Change(int index)
{
    auto* box = control<TextBox>("txtMESSAGE", index);
    const QString text = box->Text();
    const QString fitting = RegistryTextFit(text);
    // Only a text that the fit shortened is written back into the box.
    if (fitting.size() != text.size())
        box->setText(fitting);
}

void falc_ALM::pagSETTINGS_Click(const QString& caption)
{
    Q_UNUSED(caption)
    const int shown = control<uctl_PAG>("pagSETTINGS")->ActiveTab() - 1;
    for (Control* page : controls(QStringLiteral("picALARMS")))
        page->setVisible(page->Index() == shown);
}

void falc_ALM::btnSAVE_Click()
{
    BusyPointer::setBusy();
    const QString section = AlarmSection();
    // The sound choice is stored as "True" or "False"; each row stores its check value as a number
    // in text, the time list's text and the message.
    RegistryValueSet(Hive::CurrentUser, section, AlarmTypeName(),
                     control<OptionButton>("optAUDIO", 0)->Value() ? QStringLiteral("True") : QStringLiteral("False"));
    RegistryValueSet(Hive::CurrentUser, section, AlarmOtherSoundName(), control<TextBox>("txtAUDIO")->Text());
    for (int i = 0; i < kAlarmPresetCount; ++i) {
        RegistryValueSet(Hive::CurrentUser, section, AlarmUseName(i),
                         QString::number(control<CheckBox>("chkSET", i)->Value()));
        RegistryValueSet(Hive::CurrentUser, section, AlarmTimeName(i), control<ComboBox>("cboTIME", i)->Text());
        RegistryValueSet(Hive::CurrentUser, section, AlarmMessageName(i), control<TextBox>("txtMESSAGE", i)->Text());
    }
    // The dashboard refreshes only after every value has been written.
    form<mdb_STR>()->AlarmRefresh();
    BusyPointer::setDefault();
    // Unloading comes last, after the busy pointer is reset.
    Unload();
}

void falc_ALM::btnBROWSE_Click()
{
    BusyPointer::setBusy();
    // The file dialog belongs to the dashboard form and is shared; its file name is cleared so a
    // previous choice does not show.
    CommonDialog* dialog = form<mdb_STR>()->dlgFILE();
    dialog->setFileName(QString());
    dialog->setFilter(QStringLiteral("Wav Files (*.wav)|*.wav"));
    dialog->setFlags(0x280004);
    dialog->setDialogTitle(QStringLiteral("Select a file"));
    const bool chosen = dialog->ShowOpen();
    BusyPointer::setDefault();
    // A path the store could not give back whole is refused like a cancelled choice.
    const QString path = dialog->FileName();
    // The dialog may have been closed while the file dialog was open; then nothing is touched.
    if (!chosen || !isLoaded() || RegistryTextFit(path) != path)
        return;
    // Choosing a file also switches to the custom-file option.
    control<TextBox>("txtAUDIO")->setText(path);
    control<OptionButton>("optAUDIO", 1)->setValue(true);
}

void falc_ALM::btnTEST_Click()
{
    // The test plays the choices as they stand on screen, saved or not.
    const AlarmSound sound{.bell = control<OptionButton>("optAUDIO", 0)->Value(),
                           .path = control<TextBox>("txtAUDIO")->Text()};
    BusyPointer::setBusy();
    // The bell waits while window events run: this dialog takes no input meanwhile.
    InputHold(this, true);
    AlarmSoundPlay(sound);
    // The dialog may have unloaded while the sound played; input is released only if it is still
    // loaded.
    if (isLoaded())
        InputHold(this, false);
    BusyPointer::setDefault();
}

void falc_ALM::Form_MouseDown(int button, int shift, double x, double y)
{
    // A press anywhere on the form's own surface starts dragging the captionless window.
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}
