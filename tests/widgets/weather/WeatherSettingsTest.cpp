/*
 * Drives the fwth_SET settings dialog through its named controls, with the choices stored as
 * strings under the dialog's Details registry key. Loading reads the temperature unit, the table
 * choice, the country and the place into the options, combo boxes and code box. Save writes them
 * back and starts a feed download that fills the fwth_IDX widget. The helpers look up each control
 * by name on every call instead of keeping pointers, because TearDown unloads and destroys the
 * forms.
 */
#include "WeatherTestSupport.h"
#include "support/RealInput.h"

using namespace tess;
using namespace tess::test;

namespace {

QString setting(const char* name)
{
    // "(none)" is the value of an unwritten setting; the cancel test compares against it.
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + "fwth_SET\\Details", name, "(none)");
}

void settingPut(const char* name, const char* value)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fwth_SET\\Details", name, value);
}

class WeatherSettings : public WeatherTest {
protected:
    fwth_SET* dialog() { return form<fwth_SET>(); }
    ComboBox* countries() { return dialog()->control<ComboBox>("cboCOUNTRY"); }
    ComboBox* places() { return dialog()->control<ComboBox>("cboCOUNTRYAREA"); }
    QString code() { return dialog()->control<TextBox>("txtADDR")->Text(); }
    bool option(const char* name, int index) { return dialog()->control<OptionButton>(name, index)->Value(); }
    void optionChoose(const char* name, int index) { dialog()->control<OptionButton>(name, index)->setValue(true); }
    // btnCLOSE is the Save button, so its enabled state tells whether a click would save.
    bool saveEnabled() { return dialog()->control("btnCLOSE")->Enabled(); }
    // A click on one of the dialog's buttons, as the mouse gives it: a disabled button
    // takes none.
    void click(const char* button) { clickOn(dialog()->control<CommandButton>(button)); }
};

}  // namespace

TEST_F(WeatherSettings, FirstStartChoosesCelsiusAndLondon)
{
    dialog()->Load();
    EXPECT_TRUE(option("optTEMP", 0));
    EXPECT_TRUE(option("optLOCATIONS", 0));
    EXPECT_EQ(countries()->Text(), "United Kingdom");
    EXPECT_EQ(places()->Text(), "London");
    EXPECT_EQ(code(), "GBXX2521");
    EXPECT_TRUE(saveEnabled());
    // Load fills the controls without showing the dialog.
    EXPECT_FALSE(dialog()->isVisible());
    // Lists sorted without regard to case, places with their codes.
    ASSERT_EQ(countries()->ListCount(), 240);
    // ListSortsBefore is the case-blind order, so each item must not sort before the item above
    // it.
    for (int i = 1; i < countries()->ListCount(); ++i)
        EXPECT_FALSE(ListSortsBefore(countries()->List(i), countries()->List(i - 1))) << i;
    const int london = places()->ListIndex();
    // The selected place's item data holds its code, which the code box also shows.
    EXPECT_EQ(places()->ItemData(london), "GBXX2521");
}

TEST_F(WeatherSettings, StoredChoicesAreTakenAndBadOnesFallBack)
{
    // "2" and "x" are neither "0" nor "1" and fall back to Celsius and the world table. "United
    // Kingdom" is no entry of the USA table, so, as with "Atlantis", nothing is selected, GBXX2521
    // stays and Save is disabled.
    const struct {
        const char* temp;
        const char* world;
        const char* country;
        const char* place;
        bool fahrenheit;
        bool usa;
        const char* code;
        bool saveEnabled;
    } cases[] = {
        {"1", "1", "AK", "Anchorage", true, true, "USAK0003", true},
        {"0", "0", "Canada", "London", false, false, "CAXX1377", true},
        {"2", "x", "Canada", "London", false, false, "CAXX1377", true},
        // A name not in the list selects nothing; the design code stays.
        {"1", "0", "Atlantis", "London", true, false, "GBXX2521", false},
        {"0", "1", "United Kingdom", "London", false, true, "GBXX2521", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << " " << c.place);
        settingPut("Temp-Selected", c.temp);
        settingPut("Weather location-world", c.world);
        settingPut("Weather location-country-name", c.country);
        settingPut("Weather location-country-area", c.place);
        // Before the dialog is opened the feed's code comes from the same choices,
        // without filling its lists.
        EXPECT_EQ(dialog()->PlaceCode(), c.code);
        EXPECT_FALSE(dialog()->isLoaded());
        dialog()->Load();
        EXPECT_EQ(dialog()->PlaceCode(), c.code);
        EXPECT_EQ(option("optTEMP", 1), c.fahrenheit);
        EXPECT_EQ(option("optLOCATIONS", 1), c.usa);
        EXPECT_EQ(code(), c.code);
        EXPECT_EQ(saveEnabled(), c.saveEnabled);
        // Each case starts from a fresh dialog after TearDown, and it writes all four settings, so
        // no stored value carries over from the case before.
        TearDown();
    }
}

// Switching tables refills the countries only; the places and the code stay until the
// next "&Load Country" and Apply; Save waits for a country and one of its places.
TEST_F(WeatherSettings, SwitchingTablesRefillsOnlyTheCountries)
{
    dialog()->Show();
    optionChoose("optLOCATIONS", 1);
    EXPECT_EQ(countries()->ListCount(), 56);
    // No state is selected in the USA list, since "United Kingdom" is not one of its entries.
    EXPECT_EQ(countries()->ListIndex(), -1);
    EXPECT_EQ(places()->Text(), "London");
    EXPECT_EQ(code(), "GBXX2521");
    EXPECT_FALSE(saveEnabled());

    countries()->setText("AK");
    EXPECT_FALSE(saveEnabled()) << "London is no place of AK";
    click("btnSEARCH");
    // The reloaded AK places leave no item selected, since London is not among them.
    EXPECT_EQ(places()->ListIndex(), -1);
    EXPECT_FALSE(saveEnabled());
    places()->setText("Anchorage");
    EXPECT_TRUE(saveEnabled());

    optionChoose("optLOCATIONS", 0);
    EXPECT_EQ(countries()->ListCount(), 240);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(code(), "GBXX2521");
}

TEST_F(WeatherSettings, SaveStoresResolvesAndDownloads)
{
    // serve points WeatherFeedHost at the test's server before Save starts the download.
    serve("USAK0003", {.body = WeatherFeedFixture("Anchorage, AK", "28.gif", "Cloudy, and 14 F.")});
    dialog()->Show();
    optionChoose("optLOCATIONS", 1);
    optionChoose("optTEMP", 1);
    countries()->setText("AK");
    click("btnSEARCH");
    places()->setText("Anchorage");
    click("btnCLOSE");
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(dialog()->isLoaded());
    EXPECT_EQ(setting("Temp-Selected"), "1");
    EXPECT_EQ(setting("Weather location-world"), "1");
    EXPECT_EQ(setting("Weather location-country-name"), "AK");
    EXPECT_EQ(setting("Weather location-country-area"), "Anchorage");
    EXPECT_EQ(code(), "USAK0003");
    // Waits up to 10 seconds for the download to end.
    downloadsEnd();
    EXPECT_GE(server.requests(feedPath("USAK0003")), 1);
    fwth_IDX* widget = form<fwth_IDX>();
    EXPECT_TRUE(widget->isLoaded());
    EXPECT_FALSE(widget->isVisible());
    // The widget shows the Fahrenheit caption form, with its trailing space, because the
    // Fahrenheit option was chosen.
    EXPECT_EQ(caption(widget, "lblNUMBER"), "14F ");
    EXPECT_EQ(caption(widget, "lblLOCATION"), "Anchorage, AK");
}

// With Save disabled, Enter saves nothing; Esc and Cancel only hide the dialog, keeping
// the changed controls for the next showing.
TEST_F(WeatherSettings, CancelAndADisabledSaveWriteNothing)
{
    dialog()->Show();
    optionChoose("optLOCATIONS", 1);
    optionChoose("optTEMP", 1);
    ASSERT_FALSE(saveEnabled());
    // Activating the dialog makes the typed keys go to it.
    ASSERT_TRUE(activate(dialog()));
    typeKey(Qt::Key_Return);
    // The click goes to a disabled button and does nothing, so the dialog stays visible.
    click("btnCLOSE");
    EXPECT_TRUE(dialog()->isVisible());
    typeKey(Qt::Key_Escape);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(setting("Temp-Selected"), "(none)");
    EXPECT_EQ(setting("Weather location-world"), "(none)");
    // Nothing was saved, so no download started.
    EXPECT_FALSE(dialog()->downloader().StatusBusy());

    dialog()->Show();
    EXPECT_TRUE(option("optLOCATIONS", 1));
    EXPECT_TRUE(option("optTEMP", 1));
    click("btnCANCEL");
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(setting("Temp-Selected"), "(none)");
}

TEST_F(WeatherSettings, ACodeOfAnotherFormStartsNoDownload)
{
    serve("GBXX2521", {.body = LondonFeed()});
    // Each of these fails the four-capitals-and-four-digits form, so GetWeatherData starts no
    // request even though a server is ready.
    for (const char* bad : {"", "gbxx2521", "../../x?", "GBXX252"}) {
        dialog()->control<TextBox>("txtADDR")->setText(bad);
        dialog()->GetWeatherData();
        EXPECT_FALSE(dialog()->downloader().StatusBusy()) << bad;
    }
    dialog()->control<TextBox>("txtADDR")->setText("GBXX2521");
    dialog()->GetWeatherData();
    // Right after the call the download is still running, so it runs asynchronously.
    EXPECT_TRUE(dialog()->downloader().StatusBusy());
}
