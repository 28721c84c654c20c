/*
 * The note settings dialog: a captionless window built from a fixed design table, showing the
 * stored note font name, font size, text colour and default note file type. Form_Load fills the
 * choosers, puts the stored values into them (with defaults) and only then sets m_loaded, so
 * PreviewRefresh acts only once every control holds its value. Font and colour changes restyle the
 * preview label; Save writes all four values back under the same key and unloads the dialog. A
 * mouse move with a button held drags the window.
 */
#include "widgets/notes/fnte_SET.h"

#include "core/ColorSetting.h"
#include "core/ListFunctions.h"
#include "core/Numbers.h"
#include "core/ProgramIcon.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "dashboard/mdb_STR.h"

using namespace tess;

namespace {

// The colour bar's design colour, and the fallback for a stored colour that is missing or
// unreadable.
constexpr qint32 kWindowText = qint32(0x80000008);

const QString kRichType = QStringLiteral("Rich Text Paper (rtf)");
const QString kPlainType = QStringLiteral("Plain Text Note (txt)");

// Load and Save both build their key here, so they always read and write the same place.
QString settingsKey() { return RegistryBaseKey() + QStringLiteral("fnte_SET\\Details"); }

DesignTable makeDesign()
{
    // No caption and no taskbar entry; btnOK is the default control and btnCANCEL the cancel
    // control.
    DesignTable d{.window = {.caption = "", .clientWidth = 6660, .clientHeight = 5895, .captionless = true,
                             .showInTaskbar = false, .font = {"Tahoma", 8.25},
                             .defaultControl = "btnOK", .cancelControl = "btnCANCEL"}};
    auto& c = d.controls;
    DialogChromeDesign(c, {.title = QStringLiteral("Note Settings"),
                           .tabs = QStringLiteral("Notes Settings"),
                           .strip = {6660, 4575},
                           .closeLeft = 5895,
                           .titleLabel = {-2160, 120, 1335, 375},
                           .icon = {120, 0, 195, 195}});

    c.push_back({.kind = Kind::PictureBox, .name = "picGEN", .left = 0, .top = 480, .width = 6015, .height = 3975,
                 .borderStyle = 0});
    const FontDesign bold{"Tahoma", 8.25, true};
    struct Text { const char* name; double left, top; const char* caption; bool heading; };
    const Text texts[] = {
        {"lablFONTS", 360, 360, "Fonts", true},
        {"lblFONTSText", 2040, 360, "Note f&ont:", false},
        {"lblFONTSSIZETEXT", 2040, 1080, "Note font si&ze:", false},
        {"lablCOLORS", 360, 2160, "Colors", true},
        {"lblFONTSCOLTEXT", 2040, 2160, "Note text colo&r:", false},
        {"lablDOCS", 360, 3360, "Documents", true},
        {"lblNOTETYPE", 2040, 3360, "&Default note file type:", false},
    };
    for (const Text& t : texts) {
        // Headings are 1575 wide and bold; the other labels are 2535 wide in the design font.
        ControlDesign label{.kind = Kind::Label, .name = t.name, .container = "picGEN", .left = t.left, .top = t.top,
                            .width = t.heading ? 1575.0 : 2535.0, .height = 255, .caption = t.caption, .backStyle = 0};
        if (t.heading)
            label.font = bold;
        c.push_back(label);
    }
    // Tab order follows push order: font name 0, font size 1, colour button 2, note type 3, Save
    // 4, Cancel 5.
    int tab = 0;
    c.push_back({.kind = Kind::ComboBox, .name = "cboFONTNAMETEXT", .container = "picGEN", .left = 2040, .top = 600,
                 .width = 2775, .height = 315, .tabIndex = tab++, .style = 2});
    c.push_back({.kind = Kind::ComboBox, .name = "cboFONTSIZETEXT", .container = "picGEN", .left = 2040, .top = 1320,
                 .width = 1335, .height = 315, .tabIndex = tab++, .style = 2});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCOLORBAR", .container = "picGEN", .left = 2040,
                 .top = 2400, .width = 1335, .height = 375, .caption = "&Color...", .tabIndex = tab++});
    c.push_back({.kind = Kind::PictureBox, .name = "picCOLORBAR", .container = "picGEN", .left = 3720, .top = 2160,
                 .width = 1455, .height = 615, .backColor = kWindowText});
    c.push_back({.kind = Kind::ComboBox, .name = "cboNOTETYPE", .container = "picGEN", .left = 2040, .top = 3600,
                 .width = 3075, .height = 315, .tabIndex = tab++, .style = 2});
    // The preview follows the choices out of sight.
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPREV", .container = "picGEN", .left = -5880, .top = -3675,
                 .width = 5475, .height = 1065, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblJTEXT", .container = "pfrPREV", .left = 210, .top = 210,
                 .width = 5055, .height = 645, .caption = "Note's text preview  ABC xyz 123",
                 .font = FontDesign{"Georgia", 12}, .backStyle = 0});

    c.push_back({.kind = Kind::CommandButton, .name = "btnOK", .left = 3000, .top = 5280, .width = 1815,
                 .height = 375, .caption = "Save", .tabIndex = tab++});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 5040, .top = 5280, .width = 1335,
                 .height = 375, .caption = "Cancel", .tabIndex = tab++});
    return d;
}

const DesignTable& design()
{
    // Built once on first use; every instance of the dialog shares this one table.
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(fnte_SET)

fnte_SET::fnte_SET() : Form(QStringLiteral("fnte_SET"), design()) {}

// Text that ColorSettingRead cannot turn into a colour, such as an empty value, gives kWindowText.
qint32 fnte_SET::StoredColorRead(const QString& text) { return ColorSettingRead(text).value_or(kWindowText); }

void fnte_SET::connectEvents()
{
    DialogButtonsConnect(this, QStringLiteral("btnOK"), [this] { btnOK_Click(); });
    on("btnCOLORBAR", &CommandButton::Click, &fnte_SET::btnCOLORBAR_Click);
    // Pressing the colour swatch opens the same chooser as the button.
    on("picCOLORBAR", &Control::Click, &fnte_SET::btnCOLORBAR_Click);
    // Only the font choosers refresh the preview; the note type does not change the preview.
    on("cboFONTNAMETEXT", &Control::Click, &fnte_SET::PreviewRefresh);
    on("cboFONTSIZETEXT", &Control::Click, &fnte_SET::PreviewRefresh);
}

void fnte_SET::Form_Load()
{
    FormFontsApply(this);
    // Cleared while the choosers are filled and set, so any refresh reached meanwhile returns at
    // once instead of styling the preview from half-filled values.
    m_loaded = false;
    const auto stored = [](const char* name, const QString& defaultText) {
        return RegistryValueGet(Hive::CurrentUser, settingsKey(), QString::fromLatin1(name), defaultText);
    };

    auto* names = control<ComboBox>("cboFONTNAMETEXT");
    auto* sizes = control<ComboBox>("cboFONTSIZETEXT");
    FontNamesComboFill(names);
    FontSizesComboFill(sizes);
    names->setText(FontNameShown(names, stored("Font Name", QStringLiteral("Tahoma"))));
    sizes->setText(stored("Font Size", QStringLiteral("12")));
    // The default is kWindowText written as a number, so a missing value and the fallback give the
    // same colour.
    control("picCOLORBAR")->setBackColor(StoredColorRead(stored("Font Color", QString::number(kWindowText))));

    auto* types = control<ComboBox>("cboNOTETYPE");
    types->Clear();
    types->AddItem(kRichType);
    types->AddItem(kPlainType);
    // The stored type text is put into the chooser as it stands; a new store shows the rich text
    // type.
    types->setText(stored("Document Type", kRichType));

    control<Image>("imgICON")->setPicture(ProgramIcon().pixmap(16));
    DialogPanelApply(this, {"picGEN", "btnCOLORBAR"});
    DialogTabStripReady(this, control("lblFONTSCOLTEXT")->FontName(), control("btnCANCEL")->FontSize());

    m_loaded = true;
    // The one refresh that styles the preview from all the loaded values.
    PreviewRefresh();
}

void fnte_SET::PreviewRefresh()
{
    if (!m_loaded)
        return;
    auto* preview = control<Label>("lblJTEXT");
    preview->setFontName(control<ComboBox>("cboFONTNAMETEXT")->Text());
    // A size that reads as no number or as 0 or less, such as "abc" or "0", leaves the preview's
    // size as it was.
    if (const std::optional<double> size = NumberRead(control<ComboBox>("cboFONTSIZETEXT")->Text()); size && *size > 0)
        preview->setFontSize(*size);
    preview->setForeColor(control("picCOLORBAR")->BackColor());
    // Bold and italic are reset on each refresh, whatever the chosen font brings.
    preview->setFontBold(false);
    preview->setFontItalic(false);
}

void fnte_SET::btnCOLORBAR_Click()
{
    // The chooser answers false when no colour was taken; the preview then stays as it is.
    if (!form<mdb_STR>()->dlgFILE()->SwatchColorChoose(control("picCOLORBAR")))
        return;
    PreviewRefresh();
}

void fnte_SET::btnOK_Click()
{
    const QString key = settingsKey();
    RegistryValueSet(Hive::CurrentUser, key, QStringLiteral("Font Name"), control<ComboBox>("cboFONTNAMETEXT")->Text());
    RegistryValueSet(Hive::CurrentUser, key, QStringLiteral("Font Size"), control<ComboBox>("cboFONTSIZETEXT")->Text());
    // The colour is stored as its decimal number, the form StoredColorRead reads back at the next
    // load.
    RegistryValueSet(Hive::CurrentUser, key, QStringLiteral("Font Color"),
                     QString::number(control("picCOLORBAR")->BackColor()));
    RegistryValueSet(Hive::CurrentUser, key, QStringLiteral("Document Type"), control<ComboBox>("cboNOTETYPE")->Text());
    // The dialog unloads only after all four values are written.
    Unload();
}

void fnte_SET::Form_MouseMove(int button, int shift, double x, double y)
{
    // Only the button matters here: FormDragStart is given the form and the pressed button.
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}
