/*
 * Builds the two-page dialog from a design table and keeps its controls and the per-user store in
 * step: each click or keystroke handler writes one value under the Details key through write and
 * then re-themes the clock, with the time options also laying it out again. kTimeChecks drives the
 * check boxes in the design, the load and the save alike, so one row there gives a box, its stored
 * value and its save. Form_Load must fill the custom text before it chooses a date option, because
 * that option's handler stores the box's text as well.
 */
#include "widgets/time/falc_SET.h"

#include "core/ClockText.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "theme/WidgetTheme.h"
#include "widgets/time/falc_IDX.h"

using namespace tess;

namespace {

// The second tab's caption; pagSETTINGS_Click compares the strip's caption with it, so the tab
// list and the page switch must use this one string.
const QString kDateTab = QStringLiteral("Date Settings");
// The store reads back no value longer than this (UTF-8 bytes); a longer pattern would
// come back as the default.
constexpr qsizetype kStoredBytes = 254;

// The program's base key plus this form's Details subkey; write and read use it only under the
// current user's hive.
QString detailsKey() { return RegistryBaseKey() + QStringLiteral("falc_SET\\Details"); }

void write(const char* name, const QString& text)
{
    RegistryValueSet(Hive::CurrentUser, detailsKey(), QString::fromLatin1(name), text);
}

QString read(const char* name, const QString& missing)
{
    return RegistryValueGet(Hive::CurrentUser, detailsKey(), QString::fromLatin1(name), missing);
}

// The option values are stored as these words, while check boxes are stored as numbers; at load
// both kinds go through ClockFlagRead.
QString trueFalse(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

// The longest start of the text that the store gives back whole.
QString storableText(const QString& text)
{
    QString fitted = text;
    // Chops from the end one UTF-16 unit at a time, or two when the last unit is the low half of a
    // surrogate pair, so a pair is never split. Example: 300 ASCII characters come back as the
    // first 254; 126 two-byte letters (252 bytes) plus a four-byte emoji (256 bytes) lose both of
    // the emoji's units, leaving 252 bytes.
    while (fitted.toUtf8().size() > kStoredBytes)
        fitted.chop(fitted.size() >= 2 && fitted.at(fitted.size() - 1).isLowSurrogate() ? 2 : 1);
    return fitted;
}

// The three check boxes: control, caption, top on the time page, value.
struct TimeCheck {
    const char* box;
    const char* caption;
    double top;
    const char* valueName;
};
// One row per box, used by the design, the load and the save. The first top equals the "Time
// Features" label's 1440, and each row is 360 lower.
constexpr TimeCheck kTimeChecks[] = {
    {"chkSECS", "Sho&w Seconds", 1440, "Style-secs-show"},
    {"chkAMPM", "Show &AM / PM symbols", 1800, "Style-ampm-show"},
    {"chk24HR", "Use the 24 &Hour Clock", 2160, "Style-24Hour"},
};

DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "Clock Settings", .clientWidth = 7380, .clientHeight = 5190,
                             .captionless = true, .showInTaskbar = false, .font = {"Tahoma", 8.25},
                             .defaultControl = "btnSAVE", .cancelControl = "btnCANCEL"}};
    auto& c = d.controls;
    DialogChromeDesign(c, {.title = QStringLiteral("Clock Settings"), .tabs = "Clock Settings," + kDateTab,
                           .strip = {7575, 4335}, .closeLeft = 6615});

    const FontDesign bold{"Tahoma", 8.25, true};
    // Counts up in push order, so the tab order follows this function: the style options 0 and 1,
    // the boxes 2 to 4, the date options 5 and 6, the text box 7, Save 8 and Cancel 9.
    int tab = 0;
    c.push_back({.kind = Kind::PictureBox, .name = "pfrTIMEDISP", .left = 120, .top = 720, .width = 6015,
                 .height = 3255, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lablPRESET", .container = "pfrTIMEDISP", .left = 240, .top = 360,
                 .width = 1695, .height = 255, .caption = "Time Presets", .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::OptionButton, .name = "optSTYLEMOD", .container = "pfrTIMEDISP", .left = 2040,
                 .top = 360, .width = 3855, .height = 255, .caption = "Use a &Modern display", .tabIndex = tab++,
                 .value = 1});
    c.push_back({.kind = Kind::OptionButton, .name = "optSTYLECLASS", .container = "pfrTIMEDISP", .left = 2040,
                 .top = 720, .width = 3855, .height = 255, .caption = "Use the system &default preset",
                 .tabIndex = tab++});
    c.push_back({.kind = Kind::Label, .name = "lablFEATURES", .container = "pfrTIMEDISP", .left = 240, .top = 1440,
                 .width = 1695, .height = 255, .caption = "Time Features", .font = bold, .backStyle = 0});
    for (const TimeCheck& check : kTimeChecks)
        c.push_back({.kind = Kind::CheckBox, .name = check.box, .container = "pfrTIMEDISP", .left = 2040,
                     .top = check.top, .width = 3855, .height = 255, .caption = check.caption, .tabIndex = tab++});

    // The same place and size as the time panel, hidden at first; pagSETTINGS_Click swaps which of
    // the two shows.
    c.push_back({.kind = Kind::PictureBox, .name = "pfrDATEDISP", .left = 120, .top = 720, .width = 6015,
                 .height = 3255, .borderStyle = 0, .visible = false});
    c.push_back({.kind = Kind::Label, .name = "lablDATEPRE", .container = "pfrDATEDISP", .left = 240, .top = 360,
                 .width = 1695, .height = 255, .caption = "Date Presets", .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::OptionButton, .name = "optDATESYS", .container = "pfrDATEDISP", .left = 2040,
                 .top = 360, .width = 3855, .height = 255, .caption = "Use the sys&tem default preset",
                 .tabIndex = tab++, .value = 1});
    c.push_back({.kind = Kind::OptionButton, .name = "optDATECUST", .container = "pfrDATEDISP", .left = 2040,
                 .top = 720, .width = 3855, .height = 255, .caption = "Create a c&ustom preset:", .tabIndex = tab++});
    c.push_back({.kind = Kind::TextBox, .name = "txtCUSTOM", .container = "pfrDATEDISP", .left = 2280, .top = 1200,
                 .width = 1935, .height = 375, .tabIndex = tab++});
    const char* notes[] = {"d/dd = date", "ddd/dddd = day", "m/mm/mmm/mmmm = month", "y/yy/yyyy = year"};
    // lblNOTES is a control array indexed 0 to 3, one line each 360 apart: tops 1800, 2160, 2520
    // and 2880.
    for (int i = 0; i < 4; ++i)
        c.push_back({.kind = Kind::Label, .name = "lblNOTES", .index = i, .container = "pfrDATEDISP", .left = 2280,
                     .top = 1800 + 360.0 * i, .width = 3255, .height = 255, .caption = notes[i], .backStyle = 0});

    c.push_back({.kind = Kind::CommandButton, .name = "btnSAVE", .left = 3960, .top = 4560, .width = 1815,
                 .height = 375, .caption = "&Save", .tabIndex = tab++});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 6000, .top = 4560, .width = 1215,
                 .height = 375, .caption = "Cancel", .tabIndex = tab++});
    return d;
}

const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(falc_SET)

falc_SET::falc_SET() : Form(QStringLiteral("falc_SET"), design()) {}

void falc_SET::connectEvents()
{
    on("optSTYLEMOD", &Control::Click, &falc_SET::optSTYLEMOD_Click);
    on("optSTYLECLASS", &Control::Click, &falc_SET::optSTYLECLASS_Click);
    on("chkSECS", &Control::Click, &falc_SET::chkSECS_Click);
    on("chkAMPM", &Control::Click, &falc_SET::chkAMPM_Click);
    on("chk24HR", &Control::Click, &falc_SET::chk24HR_Click);
    on("optDATESYS", &Control::Click, &falc_SET::optDATESYS_Click);
    on("optDATECUST", &Control::Click, &falc_SET::optDATECUST_Click);
    on("txtCUSTOM", &TextBox::Change, &falc_SET::txtCUSTOM_Change);
    on("txtCUSTOM", &Control::MouseDown, [this](int, int, double, double) { txtCUSTOM_Click(); });
    DialogButtonsConnect(
        this, QStringLiteral("btnSAVE"), [this] { btnSAVE_Click(); },
        [this](const QString& caption) { pagSETTINGS_Click(caption); });
}

void falc_SET::Form_Load()
{
    FormFontsApply(this);
    control<Image>("imgICON")->setPicture(form<falc_IDX>()->windowIcon().pixmap(16));

    DialogPanelApply(this, {"pfrTIMEDISP", "pfrDATEDISP", "optSTYLEMOD", "optSTYLECLASS", "optDATESYS", "optDATECUST",
                            "chkSECS", "chkAMPM", "chk24HR"});

    // Each control set from the store runs its handler when its state changes.
    const auto choose = [this](const char* on, const char* off, bool first) {
        auto* chosen = control<OptionButton>(QString::fromLatin1(first ? on : off));
        // Only an unset option is set, so its handler runs only when the store differs from what
        // the dialog already shows. A stored modern style leaves optSTYLEMOD, already 1 from the
        // design, untouched, and nothing is written.
        if (!chosen->Value())
            chosen->setValue(true);
    };
    choose("optSTYLEMOD", "optSTYLECLASS", ClockFlagRead(read("Style-modern", QStringLiteral("1"))));
    // The text comes before the date option because choosing either option runs dateWrite, which
    // stores the box's text; if the box were filled later, its empty text could be written over
    // the stored pattern. Fitting it to the byte limit here means the box never holds more than
    // the store gives back.
    control<TextBox>("txtCUSTOM")->setText(storableText(read("date-default-custom", ClockStyle().customDate)));
    choose("optDATESYS", "optDATECUST", ClockFlagRead(read("date-default", QStringLiteral("1"))));
    for (const TimeCheck& check : kTimeChecks)
        control<CheckBox>(check.box)->setValue(ClockFlagRead(read(check.valueName, QStringLiteral("1"))) ? 1 : 0);

    DialogTabStripReady(this, control("btnSAVE")->FontName(), control("btnSAVE")->FontSize());
    // "0" matches no date tab caption, so the dialog always opens on the time page.
    pagSETTINGS_Click(QStringLiteral("0"));
}

// The dialog has no caption bar, so a drag on its own surface moves it.
void falc_SET::Form_MouseMove(int button, int, double, double) { FormDragStart(this, button); }

void falc_SET::clockTimeApply()
{
    falc_IDX* clock = form<falc_IDX>();
    WidgetThemeApply(clock);
    // After re-theming, Form_Resize lays the clock out again so that the changed time style takes
    // its place in the layout.
    clock->Form_Resize();
}

void falc_SET::clockDateApply() { WidgetThemeApply(form<falc_IDX>()); }

void falc_SET::optSTYLEMOD_Click()
{
    write("Style-modern", trueFalse(true));
    clockTimeApply();
}

void falc_SET::optSTYLECLASS_Click()
{
    write("Style-modern", trueFalse(false));
    clockTimeApply();
}

void falc_SET::checkWrite(const char* box, const char* valueName)
{
    // Stores the box's Value as a number, the same form Save writes and the load reads back.
    write(valueName, QString::number(control<CheckBox>(QString::fromLatin1(box))->Value()));
    clockTimeApply();
}

void falc_SET::chkSECS_Click() { checkWrite("chkSECS", "Style-secs-show"); }
void falc_SET::chkAMPM_Click() { checkWrite("chkAMPM", "Style-ampm-show"); }
void falc_SET::chk24HR_Click() { checkWrite("chk24HR", "Style-24Hour"); }

void falc_SET::dateWrite(bool systemDate)
{
    write("date-default", trueFalse(systemDate));
    // The box's text is stored with the choice, so picking the custom option also stores the
    // pattern in view.
    write("date-default-custom", control<TextBox>("txtCUSTOM")->Text());
    clockDateApply();
}

void falc_SET::optDATESYS_Click() { dateWrite(true); }
void falc_SET::optDATECUST_Click() { dateWrite(false); }

void falc_SET::txtCUSTOM_Change()
{
    auto* box = control<TextBox>("txtCUSTOM");
    const QString text = box->Text();
    const QString fitted = storableText(text);
    // Example: pasting a 300-character ASCII pattern sets the box to its first 254 characters; the
    // second call finds them equal and writes once, so an overlong text is never stored.
    if (fitted != text) {
        // Setting the fitted text raises this handler again, which writes it.
        box->setText(fitted);
        return;
    }
    write("date-default-custom", text);
    clockDateApply();
}

void falc_SET::txtCUSTOM_Click()
{
    // A mouse press in the box picks the custom option. It is set only when unset, so dateWrite
    // runs on the first press and not on every one.
    if (auto* custom = control<OptionButton>("optDATECUST"); !custom->Value())
        custom->setValue(true);
}

void falc_SET::btnSAVE_Click()
{
    // Writes every control's current state again, including ones their handlers already wrote, so
    // Save leaves all six values in the store in the forms the load reads.
    write("Style-modern", trueFalse(control<OptionButton>("optSTYLEMOD")->Value()));
    write("date-default", trueFalse(control<OptionButton>("optDATESYS")->Value()));
    write("date-default-custom", control<TextBox>("txtCUSTOM")->Text());
    for (const TimeCheck& check : kTimeChecks)
        write(check.valueName, QString::number(control<CheckBox>(check.box)->Value()));
    Unload();
}

void falc_SET::pagSETTINGS_Click(const QString& caption)
{
    // Any other caption, the first tab's or "0", shows the time panel.
    const bool date = caption == kDateTab;
    control("pfrTIMEDISP")->setVisible(!date);
    control("pfrDATEDISP")->setVisible(date);
}
