#include "dashboard/mdb_IDX.h"
#include "dashboard/mdb_THM.h"

#include "controls/uctl_PAG.h"
#include "core/ListFunctions.h"
#include "core/MessageTable.h"
#include "core/ThemePresetsSupply.h"
#include "core/SettingsStore.h"
#include "core/mlib_FIL.h"
#include "forms/ListView.h"
#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
#include "support/TabStripClick.h"
#include "support/TestEnvironment.h"
#include "theme/ColorBlend.h"
#include "theme/ThemePresetFile.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace tess;

namespace {

using tess::test::clickOn;
using tess::test::clickTab;
using tess::test::writeFile;

const DesignTable kBareWindow{.window = {.caption = "", .clientWidth = 3000, .clientHeight = 2000}};

// Stands in for the dashboard: records the theme each ThemeRefresh saw.
class DashboardStandIn : public Form {
    Q_OBJECT
public:
    DashboardStandIn() : Form(QStringLiteral("mdb_IDX"), kBareWindow) {}
    // Copies the whole global theme at each call, so tests can check both how many re-themes
    // happened and what each one saw.
    Q_INVOKABLE void ThemeRefresh() { refreshes.push_back(ThemeSettings); }
    std::vector<ThemeValues> refreshes;
};

mdb_THM* editor() { return form<mdb_THM>(); }
DashboardStandIn* dashboard() { return static_cast<DashboardStandIn*>(Form::byName("mdb_IDX")); }
// Casts to Control by default; pass a type to get its typed accessors.
template <class T = Control> T* ctl(const char* name) { return editor()->control<T>(QString::fromLatin1(name)); }

QString stored(const char* name)
{
    // Returns "(missing)" when the value is absent, which differs from any stored theme value.
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + ThemeSettingsSection(), QString::fromLatin1(name),
                            QStringLiteral("(missing)"));
}

void store(const char* name, const QString& value)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + ThemeSettingsSection(), QString::fromLatin1(name), value);
}

QString themesFolder(const QString& folder)
{
    return ProgramFolder::path() + QStringLiteral("/themes/") + folder;
}


// Runs `answer` on the modal dialog of type D as soon as one is open.
template <class D> void whenModalOpen(std::function<void(D*)> answer)
{
    // The press that opens a modal dialog does not return until the dialog closes, so the answer
    // must come from a timer that fires inside the dialog's event loop. The timer stops and
    // schedules its own deletion on the first match, before it calls answer, so answer runs once.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

QStringList itemTexts()
{
    auto* list = ctl<ListView>("lvwTHEMES");
    QStringList texts;
    // ListView items count from 1, unlike the combo and list boxes in this file, which count from
    // 0.
    for (int i = 1; i <= list->ListItemsCount(); ++i)
        texts << list->ListItemText(i);
    return texts;
}

// Clicks the control on the screen, as the user does.
void press(const char* name) { clickOn(ctl(name)); }

// Clicks preview n (counted from 1) in the presets list.
void clickPreset(int n)
{
    auto* view = ctl<ListView>("lvwTHEMES")->findChild<QListWidget*>();
    ASSERT_NE(view, nullptr);
    ASSERT_LT(n - 1, view->count());
    // Forces a layout so that visualItemRect gives real geometry before the click.
    view->doItemsLayout();
    clickOn(view->viewport(), Qt::LeftButton, view->visualItemRect(view->item(n - 1)).center());
}

void folderChoose(const QString& name)
{
    auto* folders = ctl<ListBox>("lstFOLDERS");
    // Selects by exact text; the assertion records a fatal failure when no folder of that name is
    // listed.
    for (int i = 0; i < folders->ListCount(); ++i) {
        if (folders->List(i) == name)
            folders->setListIndex(i);
    }
    ASSERT_EQ(folders->Text(), name);
}

class ThemeEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stand-in must be the one dashboard object.
        ASSERT_EQ(FormRegistry::existing(QStringLiteral("mdb_IDX")), nullptr);
        // The static_cast makes the lambda return Form*.
        FormRegistry::add(QStringLiteral("mdb_IDX"), [] { return static_cast<Form*>(new DashboardStandIn); });
        dashboard()->Load();
        ThemeSettings = ThemeSettingsDefaults();
    }
    void TearDown() override
    {
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Restores the real dashboard factory, so later suites get mdb_IDX again.
        FormRegistry::add(QStringLiteral("mdb_IDX"), [] { return static_cast<Form*>(new mdb_IDX); });
        // Resets the delete-question hook to an empty function after the delete test installed
        // one.
        FileDeleteQuestionSet({});
        ThemeSettings = {};
    }
};

}  // namespace

TEST_F(ThemeEditor, OpeningFillsTheControlsAndReThemesNoOtherWindow)
{
    // Non-default values, including both angle ends 0 and 360, show that the controls are filled
    // from ThemeSettings.
    ThemeSettings.MainOpacity = 200;
    ThemeSettings.MainContrast = 40;
    ThemeSettings.BarAngle = 0;
    ThemeSettings.PanelAngle = 360;
    ThemeSettings.BarColor = ColorRgb(1, 2, 3);
    const ThemeValues before = ThemeSettings;
    editor()->Show();

    // Showing the editor must leave ThemeSettings unchanged and call no ThemeRefresh.
    EXPECT_TRUE(dashboard()->refreshes.empty());
    EXPECT_EQ(ThemeSettings, before);
    EXPECT_EQ(ctl<ScrollBar>("hsbOPACITY")->Value(), 200);
    EXPECT_EQ(ctl<ScrollBar>("hsbCONTRAST")->Value(), 40);
    EXPECT_EQ(ctl<ScrollBar>("hsbBARANGLE")->Value(), 0);
    EXPECT_EQ(ctl<ScrollBar>("hsbPANELANGLE")->Value(), 360);
    EXPECT_EQ(ctl("picCOLORBAR")->BackColor(), ColorRgb(1, 2, 3));
    EXPECT_EQ(ctl("picCOLORPANEL")->BackColor(), ThemeSettings.PanelColor);
    EXPECT_TRUE(ctl("pfrTHEME")->isVisible());
    EXPECT_FALSE(ctl("pfrCUSTOM")->isVisible());
}

TEST_F(ThemeEditor, EveryChangeWritesTheThemeAtOnceAndMovesTheOtherWindowsOnlyWhileVisible)
{
    struct Case {
        const char* control;
        int value;  // scroll bars; -1: a font list, which takes its second font
        std::function<QString(const ThemeValues&)> field;
    };
    const Case cases[] = {
        {"hsbOPACITY", 120, [](const ThemeValues& t) { return QString::number(t.MainOpacity); }},
        {"hsbCONTRAST", 17, [](const ThemeValues& t) { return QString::number(t.MainContrast); }},
        {"hsbBARANGLE", 300, [](const ThemeValues& t) { return QString::number(t.BarAngle); }},
        {"hsbPANELANGLE", 5, [](const ThemeValues& t) { return QString::number(t.PanelAngle); }},
        {"cboBAR", -1, [](const ThemeValues& t) { return t.BarFont; }},
        {"cboPANEL", -1, [](const ThemeValues& t) { return t.PanelFont; }},
    };
    // Each case runs once with the editor shown and once loaded hidden. The global theme changes
    // at once in both runs, while the dashboard's ThemeRefresh runs only in the shown run.
    for (bool visible : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.control) + (visible ? " shown" : " loaded hidden"));
            // Storing 235 before each case lets the later check show that no edit reaches the
            // store while the editor is loaded.
            store("Theme Main-Opacity", "235");
            if (visible)
                editor()->Show();
            else
                editor()->Load();
            // Cleared after opening, so only the change itself is counted.
            dashboard()->refreshes.clear();
            QString wanted;
            if (c.value >= 0) {
                ctl<ScrollBar>(c.control)->setValue(c.value);
                wanted = QString::number(c.value);
            } else {
                auto* list = ctl<ComboBox>(c.control);
                ASSERT_GE(list->ListCount(), 2);
                list->setListIndex(1);
                wanted = list->List(1);
            }
            EXPECT_EQ(c.field(ThemeSettings), wanted);
            if (visible) {
                ASSERT_EQ(dashboard()->refreshes.size(), 1u);
                EXPECT_EQ(c.field(dashboard()->refreshes[0]), wanted);
            } else {
                EXPECT_TRUE(dashboard()->refreshes.empty());
            }
            // Nothing reaches the store while the editor is open.
            EXPECT_EQ(stored("Theme Main-Opacity"), "235");
            editor()->Unload();
            // Resets the global theme so the next case starts from defaults.
            ThemeSettings = ThemeSettingsDefaults();
        }
    }
}

TEST_F(ThemeEditor, DraggingABarAppliesEachStep)
{
    editor()->Show();
    auto* bar = ctl<ScrollBar>("hsbBARANGLE");
    auto* inner = bar->findChild<QScrollBar*>();
    ASSERT_NE(inner, nullptr);
    // With the slider held down, each setValue is one drag step. Both steps re-theme, which gives
    // two refreshes, and the last value, 110, is applied.
    inner->setSliderDown(true);
    inner->setValue(100);
    inner->setValue(110);
    EXPECT_EQ(ThemeSettings.BarAngle, 110);
    EXPECT_EQ(dashboard()->refreshes.size(), 2u);
    inner->setSliderDown(false);
}

TEST_F(ThemeEditor, ColourDialogSetsSwatchAndThemeOnOkOnly)
{
    editor()->Show();
    // Seeds the swatch and the theme with the same colour so the dialog's starting colour can be
    // checked.
    ThemeSettings.BarColor = ColorRgb(9, 9, 9);
    ctl("picCOLORBAR")->setBackColor(ColorRgb(9, 9, 9));
    // Tab 2 is the customize page, which holds the colour buttons.
    clickTab(ctl<uctl_PAG>("pagSETTINGS"), 2);

    // Cancel path: rejecting must leave both the theme and the refresh record untouched.
    whenModalOpen<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
    press("btnCOLORBAR");
    EXPECT_EQ(ThemeSettings.BarColor, ColorRgb(9, 9, 9));
    EXPECT_TRUE(dashboard()->refreshes.empty());

    QColor offered;
    whenModalOpen<QColorDialog>([&](QColorDialog* dialog) {
        offered = dialog->currentColor();
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    press("picCOLORBAR");  // the swatch asks as its button does
    // The dialog opened on the swatch's current colour, 9, 9, 9.
    EXPECT_EQ(offered, QColor(9, 9, 9));
    EXPECT_EQ(ThemeSettings.BarColor, ColorRgb(10, 20, 30));
    EXPECT_EQ(ctl("picCOLORBAR")->BackColor(), ColorRgb(10, 20, 30));
    ASSERT_EQ(dashboard()->refreshes.size(), 1u);
    EXPECT_EQ(dashboard()->refreshes[0].BarColor, ColorRgb(10, 20, 30));
}

TEST_F(ThemeEditor, ClosingStoresTheThemeNotWhatTheControlsShow)
{
    // Values no control can show: they survive an open and close that changes nothing.
    store("Theme Main-Opacity", "5");
    store("Theme Bar-Angle", "400");
    store("Theme Panel-Angle", "-20");
    store("Theme Bar-Font", "No Such Font Installed");
    store("Theme Main-Color", "2147483647");  // no colour the swatch takes
    // Loads the unusual stored values into ThemeSettings, so loaded holds what closing must write
    // back unchanged.
    ThemeSettingsLoad();
    const ThemeValues loaded = ThemeSettings;
    ASSERT_EQ(loaded.MainOpacity, 5);

    editor()->Show();
    // Out-of-range values display differently: opacity 5 shows as 10, and both out-of-range angles
    // show as 90, yet ThemeSettings keeps the stored values.
    EXPECT_EQ(ctl<ScrollBar>("hsbOPACITY")->Value(), 10);
    EXPECT_EQ(ctl<ScrollBar>("hsbBARANGLE")->Value(), 90);
    EXPECT_EQ(ctl<ScrollBar>("hsbPANELANGLE")->Value(), 90);
    // A font that is not installed shows as the one drawn in its place.
    EXPECT_EQ(ctl<ComboBox>("cboBAR")->Text(), Fonts::familyUsed("No Such Font Installed"));
    EXPECT_FALSE(ctl<ComboBox>("cboBAR")->Text().isEmpty());
    EXPECT_EQ(ThemeSettings, loaded);
    press("btnCLOSEDLG");
    ASSERT_FALSE(editor()->isLoaded());

    const std::pair<const char*, QString> expected[] = {
        {"Theme Main-Opacity", "5"},
        {"Theme Main-Contrast", QString::number(loaded.MainContrast)},
        {"Theme Main-Color", "2147483647"},
        {"Theme Bar-Font", "No Such Font Installed"},
        {"Theme Bar-Angle", "400"},
        {"Theme Bar-Color", QString::number(loaded.BarColor)},
        {"Theme Panel-Font", loaded.PanelFont},
        {"Theme Panel-Angle", "-20"},
        {"Theme Panel-Color", "-2147483643"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(stored(name), value) << name;

    // A value the user did change is stored, the others stay as they were.
    editor()->Show();
    ctl<ScrollBar>("hsbOPACITY")->setValue(80);
    editor()->Unload();
    EXPECT_EQ(stored("Theme Main-Opacity"), "80");
    EXPECT_EQ(stored("Theme Bar-Angle"), "400");
}

TEST_F(ThemeEditor, ClosingKeepsThePositionOnly)
{
    editor()->Show();
    // Only Left and Top are stored; the missing Width reads back as the "-" default.
    editor()->Move(1500, 1200);
    editor()->Unload();
    const QString section = RegistryBaseKey() + QStringLiteral("mdb_THM\\Window");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, section, "Left", "-"), "1500");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, section, "Top", "-"), "1200");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, section, "Width", "-"), "-");
}

TEST_F(ThemeEditor, EnterAndEscCloseAndStoreEvenInTheNameBox)
{
    QDir().mkpath(themesFolder("custom"));
    // Both keys close the editor from inside the name field. They store the contrast but save no
    // preset named Sea, even though the name box holds that name.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        editor()->Show();
        folderChoose("custom");
        ctl<ScrollBar>("hsbCONTRAST")->setValue(key == Qt::Key_Return ? 11 : 22);
        auto* name = ctl<TextBox>("txtPRESETNEW");
        name->setText("Sea");
        QWidget* field = name->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key(key));
        EXPECT_FALSE(editor()->isLoaded());
        EXPECT_EQ(stored("Theme Main-Contrast"), key == Qt::Key_Return ? "11" : "22");
        EXPECT_FALSE(QFile::exists(themesFolder("custom/Sea.kwp")));
    }
}

TEST_F(ThemeEditor, SavedPresetIsListedAndLoadsBack)
{
    QDir().mkpath(themesFolder("custom"));
    editor()->Show();
    folderChoose("custom");
    EXPECT_TRUE(itemTexts().isEmpty());
    EXPECT_FALSE(ctl("btnDELETE")->Enabled());
    EXPECT_FALSE(ctl("btnDELETEALL")->Enabled());

    ctl<ScrollBar>("hsbCONTRAST")->setValue(200);
    ctl<ScrollBar>("hsbBARANGLE")->setValue(30);
    ThemeSettings.MainOpacity = 5;  // as loaded from the store: saved as it is
    ctl<TextBox>("txtPRESETNEW")->setText("Sea");
    press("btnNEW");
    // Captured after saving, as the values the preset should give back.
    const ThemeValues saved = ThemeSettings;

    ASSERT_TRUE(QFile::exists(themesFolder("custom/Sea.kwp")));
    EXPECT_EQ(itemTexts(), QStringList{"Sea"});
    EXPECT_EQ(ctl<ListView>("lvwTHEMES")->ListItemKey(1), "1K");
    EXPECT_TRUE(ctl("btnDELETE")->Enabled());
    // Reads the saved file back: opacity 5 is written as held, though the editor cannot show it.
    ThemePresetFileSet(themesFolder("custom/Sea.kwp"));
    EXPECT_EQ(ThemePresetStoredValue("main", "Main-Opacity"), "5");
    EXPECT_EQ(ThemePresetStoredValue("preset", "caption"), "Sea");

    // Changes every value before the preset is loaded back, so each restored value can be told
    // apart.
    ctl<ScrollBar>("hsbCONTRAST")->setValue(50);
    ctl<ScrollBar>("hsbBARANGLE")->setValue(70);
    ThemeSettings.MainOpacity = 100;
    ctl<TextBox>("txtPRESETNEW")->setText("");
    dashboard()->refreshes.clear();

    clickPreset(1);
    // The preset's opacity 5 is out of the editor's range: the opacity stays. Its fonts,
    // the theme's "Tahoma", come back as the family drawn in its place where it is missing.
    ThemeValues wanted = saved;
    wanted.MainOpacity = 100;
    wanted.BarFont = Fonts::familyUsed(saved.BarFont);
    wanted.PanelFont = Fonts::familyUsed(saved.PanelFont);
    EXPECT_EQ(ThemeSettings, wanted);
    // The controls follow the preset, with contrast 200 and bar angle 30, and the name box takes
    // the preset's caption.
    EXPECT_EQ(ctl<ScrollBar>("hsbCONTRAST")->Value(), 200);
    EXPECT_EQ(ctl<ScrollBar>("hsbBARANGLE")->Value(), 30);
    EXPECT_EQ(ctl<TextBox>("txtPRESETNEW")->Text(), "Sea");
    // One re-theme of the other windows, with the whole preset in place.
    ASSERT_EQ(dashboard()->refreshes.size(), 1u);
    EXPECT_EQ(dashboard()->refreshes[0], wanted);
}

// The presets that come with the program name "Tahoma", which is not installed here: the
// editor shows and the theme takes the family drawn in its place, never an empty list.
TEST_F(ThemeEditor, APresetsMissingFontBecomesTheFamilyDrawnInItsPlace)
{
    // The test depends on Tahoma being absent from this machine's font database.
    ASSERT_FALSE(QFontDatabase::families().contains("Tahoma"));
    const QString used = Fonts::familyUsed("Tahoma");
    QDir().mkpath(themesFolder("custom"));
    ThemeValues preset = ThemeSettingsDefaults();
    preset.BarFont = "Tahoma";
    preset.PanelFont = "Tahoma";
    // Writes a preset with Tahoma as both fonts directly, without going through the editor.
    ASSERT_EQ(ThemePresetSave(themesFolder("custom"), "Plain", preset), ThemePresetSaveResult::Saved);
    // The bar font is installed and the panel font is missing, so on open only the panel list
    // shows the replacement family.
    ThemeSettings.BarFont = "DejaVu Serif";
    ThemeSettings.PanelFont = "Tahoma";
    editor()->Show();
    EXPECT_EQ(ctl<ComboBox>("cboPANEL")->Text(), used);
    EXPECT_EQ(ctl<ComboBox>("cboBAR")->Text(), "DejaVu Serif");

    folderChoose("custom");
    clickPreset(1);
    EXPECT_EQ(ThemeSettings.BarFont, used);
    EXPECT_EQ(ThemeSettings.PanelFont, used);
    EXPECT_EQ(ctl<ComboBox>("cboBAR")->Text(), used);
    EXPECT_EQ(ctl<ComboBox>("cboPANEL")->Text(), used);
}

TEST_F(ThemeEditor, DoubleClickOnAPreviewLoadsItAndClosesWithItStored)
{
    writeFile(themesFolder("glass/Ice.kwp"), "[main]\n> Main-Contrast=33\n[text]\n> Bar-Angle=45\n");
    editor()->Show();
    folderChoose("glass");
    auto* view = ctl<ListView>("lvwTHEMES")->findChild<QListWidget*>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->count(), 1);
    view->doItemsLayout();
    // Both clicks go to the centre of the only item.
    const QPoint at = view->visualItemRect(view->item(0)).center();
    // The first click of a double click selects and loads, the second closes.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);

    EXPECT_FALSE(editor()->isLoaded());
    EXPECT_EQ(ThemeSettings.MainContrast, 33);
    EXPECT_EQ(stored("Theme Main-Contrast"), "33");
    EXPECT_EQ(stored("Theme Bar-Angle"), "45");
}

TEST_F(ThemeEditor, RefusedNamesShowTheReasonAndWriteNothing)
{
    QDir().mkpath(themesFolder("custom"));
    editor()->Show();
    folderChoose("custom");
    // An empty name gets the editor's own message; names with path parts get the preset saver's
    // NameUnsafe message.
    const std::pair<QString, QString> cases[] = {
        {"", "You need to set a name before saving."},
        {"../escape", ThemePresetSaveMessage(ThemePresetSaveResult::NameUnsafe)},
        {"a/b", ThemePresetSaveMessage(ThemePresetSaveResult::NameUnsafe)},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name.toStdString());
        ctl<TextBox>("txtPRESETNEW")->setText(name);
        QString shown;
        whenModalOpen<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        press("btnNEW");
        EXPECT_EQ(shown, message);
        EXPECT_TRUE(editor()->isLoaded());
    }
    // No file appears in the chosen folder, the themes root or the program folder, which shows
    // that "../escape" wrote nothing outside the folder.
    EXPECT_TRUE(QDir(themesFolder("custom")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(themesFolder("")).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(ProgramFolder::path() + "/escape.kwp"));
}

TEST_F(ThemeEditor, AFileWithABadColourDoesNotEmptyTheList)
{
    // Three files, one with unreadable colours and one with an upper-case extension: all three are
    // listed, each with a picture.
    const QByteArray good = "[main]\n> Main-Color=255\n[text]\n> Panel-Color=0\n> Bar-Color=0\n";
    writeFile(themesFolder("retro/Amber.kwp"), good);
    writeFile(themesFolder("retro/Broken.kwp"), "[main]\n> Main-Color=not a colour\n[text]\n> Bar-Color=x\n");
    writeFile(themesFolder("retro/Sea.KWP"), good);
    editor()->Show();
    folderChoose("retro");
    EXPECT_EQ(itemTexts(), (QStringList{"Amber", "Broken", "Sea"}));
    auto* view = ctl<ListView>("lvwTHEMES");
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(view->ListItemPicture(i).isNull()) << i;
    EXPECT_TRUE(ctl("btnDELETEALL")->Enabled());
}

TEST_F(ThemeEditor, ChoosingThePresetsPageAgainShowsPresetsCopiedMeanwhile)
{
    writeFile(themesFolder("flat/One.kwp"), "[main]\n> Main-Color=255\n");
    editor()->Show();
    folderChoose("flat");
    auto* strip = ctl<uctl_PAG>("pagSETTINGS");
    // The tab caption is checked before tab 2 is used.
    ASSERT_EQ(strip->ActiveTabs().split(',').value(1), "Customize a Preset");
    clickTab(strip, 2);
    EXPECT_TRUE(ctl("pfrCUSTOM")->isVisible());
    EXPECT_FALSE(ctl("pfrTHEME")->isVisible());

    // Written while the customize page is shown; returning to tab 1 lists it, so choosing that
    // page rereads the folder.
    writeFile(themesFolder("flat/Two.kwp"), "[main]\n> Main-Color=255\n");
    clickTab(strip, 1);
    EXPECT_TRUE(ctl("pfrTHEME")->isVisible());
    EXPECT_EQ(itemTexts(), (QStringList{"One", "Two"}));
}

TEST_F(ThemeEditor, DeleteAllAsksForEachPresetAndKeepsTheOnesAnsweredNo)
{
    for (const char* name : {"A.kwp", "B.kwp", "C.kwp"})
        writeFile(themesFolder("led/") + name, "[main]\n> Main-Color=255\n");
    int question = 0;
    // Answers No to the second question only, so B survives and three questions are asked.
    FileDeleteQuestionSet([&](QWidget*) { return ++question == 2 ? kAnswerNo : kAnswerYes; });
    editor()->Show();
    folderChoose("led");
    press("btnDELETEALL");
    EXPECT_EQ(question, 3);
    EXPECT_EQ(itemTexts(), QStringList{"B"});

    // Delete removes the preset selected last; with none selected it asks nothing.
    press("btnDELETE");
    // Nothing is selected after Delete All, so the count stays at 3.
    EXPECT_EQ(question, 3);
    clickPreset(1);
    press("btnDELETE");
    EXPECT_EQ(question, 4);
    EXPECT_TRUE(itemTexts().isEmpty());
    EXPECT_FALSE(ctl("btnDELETE")->Enabled());
}

#include "mdb_THMTest.moc"

// A fresh profile has only the theme folders that come with the program, none of them
// "default": the editor opens on the first, with its presets listed.
TEST_F(ThemeEditor, AFreshProfileShowsThePresetsThatComeWithTheProgram)
{
    // Fills the themes folder with the program's own presets.
    ThemePresetsSupply();
    ASSERT_FALSE(QDir(themesFolder("default")).exists());
    editor()->Show();
    auto* folders = ctl<ListBox>("lstFOLDERS");
    ASSERT_GT(folders->ListCount(), 0);
    EXPECT_EQ(folders->ListIndex(), 0);
    // Compares counts against the .kwp files found directly, so the check does not depend on which
    // sets ship.
    const QStringList presets = QDir(themesFolder(folders->Text())).entryList({"*.kwp"}, QDir::Files);
    ASSERT_FALSE(presets.isEmpty());
    EXPECT_EQ(itemTexts().size(), presets.size());
}

// The bar and panel font lists offer every installed face that draws the digits and the
// Latin letters, and none that prints pictures in their place (a face of dingbats or signs,
// the program's own symbol fonts).
TEST_F(ThemeEditor, TheFontListsOfferTheFacesThatDrawLettersOnly)
{
    editor()->Show();
    const QString letters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The program's own symbol fonts say they cover the letters, so they are named.
    const QStringList ours = {QLatin1String(Fonts::kIconFamily), QLatin1String(Fonts::kMarksFamily),
                              QLatin1String(Fonts::kDingsFamily)};
    // A family qualifies when it is none of the program's own fonts, does not declare the Symbol
    // writing system, and its raw font supports every character in letters.
    const auto drawsLetters = [&letters, &ours](const QString& family) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        return !ours.contains(family) && !QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)
               && std::ranges::all_of(letters, [&raw](QChar c) { return raw.supportsCharacter(c); });
    };
    // Candidate families come from FontNamesListed; the icon font must be among them so that its
    // exclusion is actually tested.
    const QStringList families = FontNamesListed(QFontDatabase::families());
    ASSERT_TRUE(families.contains(QLatin1String(Fonts::kIconFamily)));
    QStringList wrong;
    int left = 0;
    for (const char* name : {"cboBAR", "cboPANEL"}) {
        auto* list = ctl<ComboBox>(name);
        QStringList offered;
        for (int i = 0; i < list->ListCount(); ++i)
            offered << list->List(i);
        for (const QString& family : families) {
            const bool draws = drawsLetters(family);
            // left counts excluded families once per list, so across both lists it must reach at
            // least twice the three own fonts.
            left += draws ? 0 : 1;
            // Each mismatch is recorded with the list's name and the direction it is wrong, then
            // all are reported together.
            if (draws != offered.contains(family))
                wrong << QStringLiteral("%1: %2 %3").arg(QLatin1String(name), family,
                                                         draws ? QStringLiteral("not offered") : QStringLiteral("offered"));
        }
    }
    EXPECT_GE(left, 2 * ours.size()) << "the program's three symbol fonts are left out of each list";
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}
