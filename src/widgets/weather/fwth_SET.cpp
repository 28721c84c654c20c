/*
 * Implements the weather settings dialog and the feed holder it doubles as. Form_Load sets the
 * option buttons from the stored settings, builds the country and place lists in that order and
 * resolves the place code into the hidden txtADDR. "&Save" writes the choices, matches the code
 * again and calls GetWeatherData. The downloader's two signals lead to FeedTake or failureShow;
 * FeedTake keeps a reply only when it parses, and DataCurrent parses m_feed again in the stored
 * unit and writes the captions on the widget and, when it is loaded, on the dashboard.
 */
#include "widgets/weather/fwth_SET.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/ProgramIcon.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "dashboard/WeatherGlyphs.h"
#include "forms/BusyPointer.h"
#include "platform/Fonts.h"
#include "theme/DialogTheme.h"
#include "widgets/weather/fwth_IDX.h"

#include <QLocale>

using namespace tess;

namespace {

// Setting names under detailsKey(); the two option settings hold "0" or "1", the two location
// settings hold the list texts as chosen.
const QString kTempSelected = QStringLiteral("Temp-Selected");
const QString kLocationWorld = QStringLiteral("Weather location-world");
const QString kCountryName = QStringLiteral("Weather location-country-name");
const QString kCountryArea = QStringLiteral("Weather location-country-area");

// Every setting of this dialog sits under this one key below the program's base key, so
// settingRead and settingWrite differ only by the value name.
QString detailsKey() { return RegistryBaseKey() + QStringLiteral("fwth_SET\\Details"); }

QString settingRead(const QString& name, const QString& fallback)
{
    return RegistryValueGet(Hive::CurrentUser, detailsKey(), name, fallback);
}

void settingWrite(const QString& name, const QString& value)
{
    RegistryValueSet(Hive::CurrentUser, detailsKey(), name, value);
}

// An option index as stored: "1" chooses the second option; anything but "0" and "1" the
// default, the first.
int optionIndexRead(const QString& name) { return settingRead(name, QStringLiteral("0")) == u"1" ? 1 : 0; }

// The stored country and place, with their defaults.
QString storedCountry() { return settingRead(kCountryName, QStringLiteral("United Kingdom")); }
QString storedPlace() { return settingRead(kCountryArea, QStringLiteral("London")); }

// The code of London, United Kingdom: the location until one is chosen.
const QString kDefaultCode = QStringLiteral("GBXX2521");

DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "Weather Settings", .clientWidth = 7020, .clientHeight = 6135,
                             .captionless = true, .showInTaskbar = false, .font = {"Tahoma", 8.25},
                             .defaultControl = "btnCLOSE", .cancelControl = "btnCANCEL"}};
    auto& c = d.controls;
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 9615, .height = 135,
                 .backStyle = 1, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = -3480, .top = 120, .width = 1695, .height = 375,
                 .caption = "Weather Settings", .font = FontDesign{"Trebuchet MS", 9.75, true}, .backStyle = 0});
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = 7020, .height = 5280,
                 .caption = "Weather Settings", .create = uctl_PAG::create});
    c.push_back({.kind = Kind::Image, .name = "imgICON", .left = 120, .top = 120, .width = 195, .height = 195,
                 .stretch = true});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .left = 6360, .top = 0, .width = 645, .height = 255,
                 .create = uctl_BTN::create});

    c.push_back({.kind = Kind::PictureBox, .name = "picGEN", .left = 0, .top = 480, .width = 7020, .height = 4800,
                 .borderStyle = 0});
    const FontDesign bold{"Tahoma", 8.25, true};
    // Each section heading uses picGEN's left column, the same size and the bold font; only its
    // name, top and caption differ.
    const auto heading = [&](const char* name, double top, const char* caption) {
        c.push_back({.kind = Kind::Label, .name = name, .container = "picGEN", .left = 360, .top = top,
                     .width = 1575, .height = 255, .caption = caption, .font = bold, .backStyle = 0});
    };
    // tab++ numbers the tab order in push order: area options 0 and 1, country list 2, "&Load
    // Country" 3, place list 4, unit options 5 and 6, "&Save" 7, Cancel 8.
    int tab = 0;
    heading("lablAREA", 360, "Area");
    c.push_back({.kind = Kind::OptionButton, .name = "optLOCATIONS", .index = 0, .container = "picGEN", .left = 2040,
                 .top = 360, .width = 4215, .height = 255, .caption = "&World Location outside of the USA",
                 .tabIndex = tab++});
    c.push_back({.kind = Kind::OptionButton, .name = "optLOCATIONS", .index = 1, .container = "picGEN", .left = 2040,
                 .top = 720, .width = 4215, .height = 255, .caption = "USA only based locat&ions", .tabIndex = tab++});
    heading("lablLOC", 1560, "Location");
    c.push_back({.kind = Kind::Label, .name = "lblCOUNTRY", .container = "picGEN", .left = 2040, .top = 1560,
                 .width = 2715, .height = 255, .caption = "Select a &country or state:", .backStyle = 0});
    c.push_back({.kind = Kind::ComboBox, .name = "cboCOUNTRY", .container = "picGEN", .left = 2040, .top = 1800,
                 .width = 2715, .height = 315, .tabIndex = tab++, .sorted = true, .style = 2});
    c.push_back({.kind = Kind::CommandButton, .name = "btnSEARCH", .container = "picGEN", .left = 4920, .top = 1800,
                 .width = 1515, .height = 315, .caption = "&Load Country", .tabIndex = tab++});
    c.push_back({.kind = Kind::Label, .name = "lblCITY", .container = "picGEN", .left = 2040, .top = 2400,
                 .width = 4035, .height = 255, .caption = "Select a city or &town:", .backStyle = 0});
    c.push_back({.kind = Kind::ComboBox, .name = "cboCOUNTRYAREA", .container = "picGEN", .left = 2040, .top = 2640,
                 .width = 4035, .height = 315, .tabIndex = tab++, .sorted = true, .style = 2});
    heading("lablTEMPS", 3480, "Temperature");
    c.push_back({.kind = Kind::PictureBox, .name = "pfrTEMPS", .container = "picGEN", .left = 2040, .top = 3480,
                 .width = 4215, .height = 735, .borderStyle = 0});
    // Index 0 is Celsius and index 1 Fahrenheit, matching the "0" and "1" that btnLOCATE_Click
    // stores and DataCurrent reads.
    c.push_back({.kind = Kind::OptionButton, .name = "optTEMP", .index = 0, .container = "pfrTEMPS", .left = 0,
                 .top = 0, .width = 4215, .height = 255, .caption = "Use the Celsi&us scale", .tabIndex = tab++});
    c.push_back({.kind = Kind::OptionButton, .name = "optTEMP", .index = 1, .container = "pfrTEMPS", .left = 0,
                 .top = 360, .width = 4215, .height = 255, .caption = "Use the &Fahrenheit scale", .tabIndex = tab++});

    c.push_back({.kind = Kind::CommandButton, .name = "btnCLOSE", .left = 3360, .top = 5520, .width = 1815,
                 .height = 375, .caption = "&Save", .tabIndex = tab++});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 5400, .top = 5520, .width = 1335,
                 .height = 375, .caption = "Cancel", .tabIndex = tab++});
    // Never shown: "&Apply" runs only through "&Save"; the code the feed is asked for.
    c.push_back({.kind = Kind::CommandButton, .name = "btnLOCATE", .left = 120, .top = 6600, .width = 1215,
                 .height = 375, .caption = "&Apply", .visible = false});
    // Starts with the London code, so while MatchPlaceCode has found no chosen place in the
    // tables, PlaceCode and the feed use London.
    c.push_back({.kind = Kind::TextBox, .name = "txtADDR", .left = 1440, .top = 6600, .width = 1215, .height = 315,
                 .caption = kDefaultCode, .visible = false});
    return d;
}

const DesignTable& design()
{
    // Built once on first use and shared by every construction of the dialog.
    static const DesignTable table = makeDesign();
    return table;
}

// Writes a caption only when it changes, so a re-parse of the same feed repaints nothing.
void captionSet(Form* window, const char* name, const QString& text)
{
    // A null window (one that is not loaded) or a missing label is skipped, so the same call
    // serves the dashboard whether it is open or not.
    if (auto* label = window ? window->findControl<Label>(QString::fromLatin1(name)) : nullptr;
        label && label->Caption() != text)
        label->setCaption(text);
}

void toolTipSet(Form* window, const char* name, const QString& text)
{
    if (auto* label = window ? window->findControl<Label>(QString::fromLatin1(name)) : nullptr;
        label && label->toolTip() != text)
        label->setToolTip(text);
}

void fontNameSet(Form* window, const char* name, const QString& family)
{
    if (auto* label = window ? window->findControl<Label>(QString::fromLatin1(name)) : nullptr;
        label && label->FontName() != family)
        label->setFontName(family);
}

// The window of that name when it is loaded; the dashboard is a higher layer's window,
// reached by name.
Form* loadedForm(const QString& name)
{
    // A window that exists but is not loaded counts as absent, so every caller skips it.
    Form* window = FormRegistry::existing(name);
    return window && window->isLoaded() ? window : nullptr;
}

Form* dashboardLoaded() { return loadedForm(QStringLiteral("mdb_IDX")); }
Form* widgetLoaded() { return loadedForm(QStringLiteral("fwth_IDX")); }

}  // namespace

TESS_REGISTER_FORM(fwth_SET)

fwth_SET::fwth_SET() : Form(QStringLiteral("fwth_SET"), design())
{
    // Every download ends in one of these two slots, so each reply reaches FeedTake or
    // failureShow.
    connect(&m_download, &uctl_WEB::DownloadComplete, this, &fwth_SET::downloadComplete);
    connect(&m_download, &uctl_WEB::DownloadFailed, this, &fwth_SET::downloadFailed);
}

void fwth_SET::connectEvents()
{
    on("btnCLOSE", &CommandButton::Click, &fwth_SET::btnCLOSE_Click);
    on("btnLOCATE", &CommandButton::Click, &fwth_SET::btnLOCATE_Click);
    on("btnCANCEL", &CommandButton::Click, &fwth_SET::btnCANCEL_Click);
    // The title-bar close button does what Cancel does: it hides the dialog and saves nothing.
    on("picCLOSE", &Control::Click, &fwth_SET::btnCANCEL_Click);
    on("btnSEARCH", &CommandButton::Click, &fwth_SET::btnSEARCH_Click);
    onArray("optLOCATIONS", &OptionButton::Click, &fwth_SET::optLOCATIONS_Click);
    // Choosing in either list checks again whether "&Save" may be enabled.
    for (const char* list : {"cboCOUNTRY", "cboCOUNTRYAREA"})
        on(list, &ComboBox::Click, &fwth_SET::SaveEnabledUpdate);
    DialogDragConnect(this);
}

void fwth_SET::Form_Load()
{
    BusyPointer::setBusy();
    // Set while the option buttons are given their stored values, so optLOCATIONS_Click does not
    // rebuild the country list midway through the load.
    m_loading = true;
    FormFontsApply(this);
    DialogThemeDecorate(this);
    // optionIndexRead turns any stored text but "1" into index 0, so a missing or damaged setting
    // selects Celsius and the world tables.
    control<OptionButton>("optTEMP", optionIndexRead(kTempSelected))->setValue(true);
    control<OptionButton>("optLOCATIONS", optionIndexRead(kLocationWorld))->setValue(true);
    // The order matters: the country list must come from the tables optLOCATIONS chose before the
    // stored country is selected, the place list is built from that country, and only then can the
    // stored place be selected and its code matched.
    MakeCountryList();
    control<ComboBox>("cboCOUNTRY")->setText(storedCountry());
    MakePlaceList();
    control<ComboBox>("cboCOUNTRYAREA")->setText(storedPlace());
    // When the stored pair is not in the tables, txtADDR keeps the design code.
    MatchPlaceCode();
    SaveEnabledUpdate();
    DialogTabStripReady(this, control("btnCLOSE")->FontName(), control("btnCLOSE")->FontSize());
    control<Image>("imgICON")->setPicture(ProgramIcon().pixmap(16));
    m_loading = false;
    BusyPointer::setDefault();
}

void fwth_SET::Form_Activate()
{
    // The theme's panel colour goes to the tab strip, the search button, both containers and every
    // option of both arrays.
    const qint32 panel = DialogThemeApply(this).toInt();
    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setColorTabPage(panel);
    for (const char* name : {"btnSEARCH", "picGEN", "pfrTEMPS"})
        control(name)->setBackColor(panel);
    for (const char* name : {"optLOCATIONS", "optTEMP"})
        for (Control* option : controls(name))
            option->setBackColor(panel);
}

// Closing only hides the dialog: the lists, the code and the feed stay for the run.
void fwth_SET::Form_QueryUnload(bool& cancel, int mode)
{
    // Only a close by the user becomes a hide; any other unload mode goes ahead.
    if (mode == ByUser) {
        cancel = true;
        Hide();
    }
}

void fwth_SET::Form_MouseMove(int button, int, double, double) { FormDragStart(this, button); }

LocationTables fwth_SET::tablesInUse()
{
    // Option index 1 selects the USA tables; any other state selects the world tables.
    return control<OptionButton>("optLOCATIONS", 1)->Value() ? LocationTables::Usa : LocationTables::World;
}

void fwth_SET::MakeCountryList()
{
    BusyPointer::setBusy();
    auto* list = control<ComboBox>("cboCOUNTRY");
    // Cleared first so no entry of the other table pair remains; nothing is chosen afterwards, so
    // the SaveEnabledUpdate call below disables "&Save".
    list->Clear();
    list->AddItems(LocationTablesGet(tablesInUse()).entries());
    SaveEnabledUpdate();
    BusyPointer::setDefault();
}

void fwth_SET::MakePlaceList()
{
    BusyPointer::setBusy();
    auto* places = control<ComboBox>("cboCOUNTRYAREA");
    // Not redrawn while it fills, item by item; hiding it instead would send the focus on
    // to the next control when the list has it (Alt+T right after Alt+L's delayed click).
    places->setUpdatesEnabled(false);
    places->Clear();
    const QString country = control<ComboBox>("cboCOUNTRY")->Text();
    // Without a chosen country the list stays empty; names and codes are added side by side, so
    // item i's data is the code of name i.
    if (!country.isEmpty()) {
        const LocationPlaces found = LocationTablesGet(tablesInUse()).places(country);
        places->AddItems(found.names, found.codes);
    }
    places->setUpdatesEnabled(true);
    SaveEnabledUpdate();
    BusyPointer::setDefault();
}

void fwth_SET::MatchPlaceCode()
{
    const QString country = control<ComboBox>("cboCOUNTRY")->Text();
    auto* places = control<ComboBox>("cboCOUNTRYAREA");
    const int chosen = places->ListIndex();
    // With no country or no place chosen it returns early, and txtADDR keeps its previous code.
    if (country.isEmpty() || chosen < 0)
        return;
    const QString code = places->ItemData(chosen);
    // The check keeps a place left over from another country, or from the other table pair, from
    // giving its code.
    if (LocationTablesGet(tablesInUse()).holds(country, code))
        control<TextBox>("txtADDR")->setText(code);
}

void fwth_SET::SaveEnabledUpdate()
{
    auto* save = findControl<CommandButton>(QStringLiteral("btnCLOSE"));
    auto* countries = findControl<ComboBox>(QStringLiteral("cboCOUNTRY"));
    auto* places = findControl<ComboBox>(QStringLiteral("cboCOUNTRYAREA"));
    // findControl rather than control, so a call before the controls exist changes nothing.
    if (!save || !countries || !places)
        return;
    const int chosen = places->ListIndex();
    // Example: a country and a place chosen, but that place's code is not among the country's
    // codes in the current tables, gives false and "&Save" stays disabled.
    const bool ready = countries->ListIndex() >= 0 && chosen >= 0 &&
                       LocationTablesGet(tablesInUse()).holds(countries->Text(), places->ItemData(chosen));
    save->setEnabled(ready);
}

void fwth_SET::btnLOCATE_Click()
{
    // Stored as the index chosen: "0" for Celsius or the world tables, "1" for Fahrenheit or the
    // USA tables.
    settingWrite(kTempSelected, control<OptionButton>("optTEMP", 0)->Value() ? QStringLiteral("0") : QStringLiteral("1"));
    settingWrite(kLocationWorld,
                 control<OptionButton>("optLOCATIONS", 0)->Value() ? QStringLiteral("0") : QStringLiteral("1"));
    // The texts are stored so that PlaceCode can find the code at start without loading the
    // dialog.
    settingWrite(kCountryName, control<ComboBox>("cboCOUNTRY")->Text());
    settingWrite(kCountryArea, control<ComboBox>("cboCOUNTRYAREA")->Text());
    // Matched after the settings are written and before the download, so GetWeatherData asks for
    // the place just saved.
    MatchPlaceCode();
    GetWeatherData();
}

void fwth_SET::btnCLOSE_Click()
{
    // "&Save" is the default control; a call while it is disabled saves nothing and leaves the
    // dialog open.
    if (!control("btnCLOSE")->Enabled())
        return;
    btnLOCATE_Click();
    Hide();
}

void fwth_SET::btnSEARCH_Click() { MakePlaceList(); }

void fwth_SET::optLOCATIONS_Click(int)
{
    // Outside Form_Load, switching the area rebuilds the country list, which leaves nothing chosen
    // and "&Save" disabled until a country and place are picked again.
    if (!m_loading)
        MakeCountryList();
}

// ---------------------------------------------------------------- the feed

QString fwth_SET::PlaceCode()
{
    if (isLoaded())
        return control<TextBox>("txtADDR")->Text();
    // As Form_Load chooses: the stored country and place, with their defaults, matched
    // exactly in the stored tables; the design code when either is not there. Found without
    // reading the tables in whole: the start asks only for this one code.
    const LocationTables tables = optionIndexRead(kLocationWorld) == 1 ? LocationTables::Usa : LocationTables::World;
    // LocationCodeFind gives no value when the stored pair is absent, and then the London code is
    // used.
    return LocationCodeFind(tables, storedCountry(), storedPlace()).value_or(kDefaultCode);
}

void fwth_SET::GetWeatherData()
{
    const QString code = PlaceCode();
    // PlaceCode may return whatever txtADDR holds; only a valid code starts a download, and
    // otherwise nothing is asked for and the labels stay as they are.
    if (LocationCodeValid(code))
        m_download.DownloadStart(WeatherFeedAddress(code), 16);
}

void fwth_SET::downloadComplete() { FeedTake(m_download.DataBytes()); }

void fwth_SET::FeedTake(const QByteArray& bytes)
{
    // The reply is decoded and prepared once, and m_feed keeps the prepared text, so later
    // DataCurrent calls only parse; this parse in Celsius just tests that it is a feed.
    const QString prepared = WeatherFeedPrepare(WeatherFeedDecode(bytes));
    if (!WeatherFeedParse(prepared, false)) {
        // A reply that does not parse leaves m_feed and every label unchanged.
        failureShow(tr("the reply was no weather feed"));
        return;
    }
    m_feed = prepared;
    // A usable feed clears the failure tool tip failureShow may have left on either window.
    toolTipSet(widgetLoaded(), "lblNUMBERDESC", QString());
    toolTipSet(dashboardLoaded(), "lblNUMBERDESC", QString());
    DataCurrent();
}

void fwth_SET::downloadFailed(qint32 number, const QString& description)
{
    Q_UNUSED(number)
    failureShow(description);
}

void fwth_SET::failureShow(const QString& reason)
{
    Form* dashboard = dashboardLoaded();
    Form* widget = widgetLoaded();
    // Before the first usable feed there is no weather to keep showing, so the labels say it is
    // not available; after it the last weather stays and only the tool tips report the failure.
    if (m_feed.isEmpty()) {
        // Nothing to wait for any more: the widget's "Please wait..." goes with the
        // "Accessing Weather" it stood under.
        captionSet(widget, "lblNUMBERDESC", NotAvailableText());
        captionSet(widget, "lblDESC", QString());
        captionSet(dashboard, "lblNUMBERDESC", NotAvailableText());
        return;
    }
    // Example: "Not updated at " followed by the short local date and time, then ": the reply was
    // no weather feed".
    const QString when = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const QString tip = tr("Not updated at %1: %2").arg(when, reason);
    toolTipSet(widget, "lblNUMBERDESC", tip);
    toolTipSet(dashboard, "lblNUMBERDESC", tip);
}

bool fwth_SET::DataCurrent()
{
    if (m_feed.isEmpty())
        return false;
    // The unit comes from the stored setting, not from the dialog's buttons, so a change shows
    // only after "&Save" has written it.
    const bool fahrenheit = settingRead(kTempSelected, QStringLiteral("0")) == u"1";
    const std::optional<WeatherReport> report = WeatherFeedParse(m_feed, fahrenheit);
    if (!report)
        return false;
    // The widget takes the weather whether or not it is open; created here it stays hidden.
    fwth_IDX* widget = form<fwth_IDX>();
    // Loading gives the widget its labels, so captionSet finds them even while the widget is
    // closed.
    widget->Load();
    Form* dashboard = dashboardLoaded();
    // Without a condition, or for one WeatherGlyphCharacter has no glyph for, both glyph captions
    // keep their last text.
    const std::optional<int> glyph = report->condition ? WeatherGlyphCharacter(*report->condition) : std::nullopt;
    if (glyph) {
        captionSet(widget, "lblWEATHER", Fonts::symbolText(*glyph));
        captionSet(dashboard, "lblWEATHER", Fonts::symbolText(*glyph));
    }
    // Set even when there is no glyph; fontNameSet writes only when the font differs.
    fontNameSet(widget, "lblWEATHER", QStringLiteral("Icon-Works"));
    fontNameSet(dashboard, "lblWEATHER", QStringLiteral("Icon-Works"));
    // Only the dashboard's glyph is set to size 72, and only when it differs.
    if (auto* dashGlyph = dashboard ? dashboard->findControl<Label>(QStringLiteral("lblWEATHER")) : nullptr;
        dashGlyph && dashGlyph->FontSize() != 72)
        dashGlyph->setFontSize(72);

    // The widget and the dashboard get different location texts; only the widget shows the
    // country.
    captionSet(widget, "lblCOUNTRY", report->country);
    captionSet(widget, "lblLOCATION", report->widgetLocation);
    captionSet(widget, "lblDESC", report->description);
    captionSet(widget, "lblNUMBERDESC", report->line);
    captionSet(widget, "lblNUMBER", report->caption);
    captionSet(dashboard, "lblLOCATION", report->dashboardLocation);
    captionSet(dashboard, "lblDESC", report->description);
    captionSet(dashboard, "lblNUMBERDESC", report->line);
    captionSet(dashboard, "lblNUMBER", report->caption);
    // Last, so the widget's parse timer can start now that a feed is held and shown.
    widget->ParseTimerUpdate();
    return true;
}
