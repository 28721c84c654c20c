#include "core/DataFolders.h"
#include "core/FormsUnload.h"
#include "core/ProgramGlobals.h"
#include "core/ProgramEnd.h"
#include "core/ProgramStart.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/mlib_FIL.h"
#include "forms/Form.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

using namespace tess;

// ---------------------------------------------------------------- stand-in windows

namespace {

using tess::test::writeFile;

QStringList g_log;
QMap<QString, int> g_asked;  // how often each window's Form_QueryUnload ran
const DesignTable kPlain{.window = {.caption = "", .clientWidth = 1500, .clientHeight = 1000}};

QString home() { return test::folders().home; }
bool foldersReady() { return FolderExists(home() + "/themes/white"); }

// A window of the given name that writes its loads and unloads to the log. It may refuse
// its unload, and its unload may load another window (as a widget's unload reaches the
// dashboard's menu).
class StandIn : public Form {
    Q_OBJECT
public:
    explicit StandIn(const QString& name) : Form(name, kPlain) {}
    bool refuse = false;
    bool refuseInUnload = false;  // as a window whose save fails when it unloads
    QString touchOnUnload;

protected:
    void Form_Load() override { g_log << "load " + Name(); }
    void Form_QueryUnload(bool& cancel, int) override
    {
        ++g_asked[Name()];
        cancel = refuse;
        if (refuse)
            g_log << "refuse " + Name();
    }
    void Form_Unload(bool& cancel) override
    {
        if (refuseInUnload) {
            g_log << "keep " + Name();
            cancel = true;
            return;
        }
        g_log << "unload " + Name();
        if (!touchOnUnload.isEmpty())
            Form::byName(touchOnUnload)->Load();
    }
};

// The dashboard as the start procedure sees it.
class DashboardStandIn : public StandIn {
    Q_OBJECT
    Q_PROPERTY(int IndxSel READ IndxSel WRITE setIndxSel)
public:
    DashboardStandIn() : StandIn("mdb_IDX") {}
    int IndxSel() const { return m_row; }
    void setIndxSel(int row)
    {
        m_row = row;
        g_log << QStringLiteral("IndxSel=%1%2").arg(row).arg(foldersReady() ? "" : " before the folders");
    }
    Q_INVOKABLE void btnOPENW_Click() { g_log << QStringLiteral("open %1").arg(m_row); }
    Q_INVOKABLE void picAPP_Click(int row) { g_log << QStringLiteral("select %1").arg(row); }

protected:
    void showEvent(QShowEvent*) override { g_log << "show mdb_IDX"; }

private:
    int m_row = 0;
};

class TrayStandIn : public StandIn {
    Q_OBJECT
    Q_PROPERTY(QObject* fICONFORM READ iconForm WRITE setIconForm)
public:
    TrayStandIn() : StandIn("mdb_TRY") {}
    QObject* iconForm() const { return m_watched; }
    void setIconForm(QObject* window) { g_log << "watch " + window->objectName(); m_watched = window; }

private:
    QObject* m_watched = nullptr;
};

// The first-run wizard: shown modally, it opens its choice (or none) and closes.
int g_wizardChoice = -1;

class WizardStandIn : public StandIn {
    Q_OBJECT
public:
    WizardStandIn() : StandIn("msg_WIZ") {}

protected:
    void Form_Load() override
    {
        StandIn::Form_Load();
        QTimer::singleShot(0, this, [this] {
            g_log << QStringLiteral("wizard modal=%1").arg(QApplication::activeModalWidget() == this);
            if (g_wizardChoice != -1)
                ProgramChoiceOpen(g_wizardChoice);
            Unload();
        });
    }
};

const QStringList kStandInNames{"mdb_IDX", "mdb_TRY", "msg_WIZ"};

class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        g_wizardChoice = -1;
        SiteAddress.clear();
        FormRegistry::add("mdb_IDX", [] { return new DashboardStandIn; });
        FormRegistry::add("mdb_TRY", [] { return new TrayStandIn; });
        FormRegistry::add("msg_WIZ", [] { return new WizardStandIn; });
        for (const QString& name : WindowsClosingOrder())
            if (name != "mdb_STR" && !kStandInNames.contains(name))
                FormRegistry::add(name, [name] { return new StandIn(name); });
        // This test program's store form stands in for the real one; its load is logged.
        Form* store = Form::byName("mdb_STR");
        QObject::connect(store, &Form::loaded, [] { g_log << "load mdb_STR" + QString(foldersReady() ? " after the folders" : ""); });
        QObject::connect(store, &Form::unloaded, [] { g_log << "unload mdb_STR"; });
    }
    void TearDown() override
    {
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The other tests of this program know none of these windows.
        for (const QString& name : WindowsClosingOrder() + QStringList{"mdb_IDX", "msg_WIZ"})
            if (name != "mdb_STR")
                FormRegistry::add(name, {});
    }

    static ProgramStartSteps loggedSteps()
    {
        return {.enginesCreate = [] { g_log << (SiteAddress.isEmpty() ? "engines" : "engines after the values"); },
                .themeLoad = [] { g_log << "theme"; }};
    }
};

void storeChoice(const QString& choice)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "msg_WIZ\\Details", "Program-Choice", choice);
}

}  // namespace

// ---------------------------------------------------------------- start procedure

TEST_F(ProgramStart, StepsRunInOrderForEachStartChoice)
{
    const QStringList common{"engines after the values", "theme", "load mdb_STR", "IndxSel=%1", "load mdb_IDX",
                             "load mdb_TRY", "watch mdb_IDX"};
    struct Case {
        const char* stored;   // nullptr: no choice stored yet
        int wizardChoice;     // what the user picks in the wizard; -1 closes it without a choice
        int readChoice;
        QStringList tail;
        bool dashboardShown;
    };
    const Case cases[] = {
        // First run: the wizard opens its choice, and the start procedure opens it again.
        {nullptr, 3, -1, {"load msg_WIZ", "wizard modal=1", "IndxSel=3", "open 3", "unload msg_WIZ", "IndxSel=3", "open 3"}, false},
        // The wizard closed without a choice: nothing opens.
        {nullptr, -1, -1, {"load msg_WIZ", "wizard modal=1", "unload msg_WIZ", "IndxSel=-1", "open -1"}, false},
        {"8", -1, 8, {"select 8", "show mdb_IDX"}, true},
        {"3", -1, 3, {"IndxSel=3", "open 3"}, false},
        {"12", -1, 12, {"select 12", "show mdb_IDX"}, true},
        // A choice that is no whole number opens the alarm clock.
        {"two", -1, 0, {"IndxSel=0", "open 0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no choice stored");
        TearDown();
        SetUp();
        QDir(home()).removeRecursively();
        QDir().mkpath(home());
        RegistryStore::instance().deleteValue(Hive::CurrentUser, RegistryBaseKey() + "msg_WIZ\\Details", "Program-Choice");
        if (c.stored)
            storeChoice(c.stored);
        g_wizardChoice = c.wizardChoice;

        Main(loggedSteps());

        QStringList expected = common;
        expected[3] = expected[3].arg(c.readChoice);
        expected << c.tail;
        EXPECT_EQ(g_log, expected);
        Form* dashboard = Form::byName("mdb_IDX");
        EXPECT_TRUE(dashboard->isLoaded());
        EXPECT_EQ(dashboard->isVisible(), c.dashboardShown);
        EXPECT_TRUE(Form::byName("mdb_STR")->isLoaded());
    }
}

TEST_F(ProgramStart, MissingWindowsAndStepsAreSkipped)
{
    // Before the dashboard, tray and wizard exist, the start-up still prepares everything
    // it can and opens nothing.
    TearDown();
    Main();
    EXPECT_TRUE(Form::byName("mdb_STR")->isLoaded());
    EXPECT_EQ(Form::byName("mdb_IDX"), nullptr);
    EXPECT_TRUE(foldersReady());
    EXPECT_DOUBLE_EQ(ProgramVersion, 1.22);
}

TEST_F(ProgramStart, ProgramGlobalsAreTheSameUnderEveryLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ProgramGlobalsSet(QDate(2031, 5, 17));
    EXPECT_DOUBLE_EQ(ProgramVersion, 1.22);
    EXPECT_TRUE(SiteAddress.startsWith("https://"));
    EXPECT_TRUE(SiteAddress.endsWith('/'));
    EXPECT_EQ(SupportAddress, SiteAddress + "support/");
    EXPECT_EQ(UpdatePageAddress, SiteAddress + "update/1412-122.html");
    EXPECT_EQ(VersionFileAddress, SiteAddress + "qf-soft/tsvers.txt");
    EXPECT_TRUE(RightsLine.contains("2031"));
}

// ---------------------------------------------------------------- data folders

namespace {


QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every folder under the program folder, relative, sorted.
QStringList foldersNow()
{
    QStringList found;
    const QDir root(home());
    for (const QFileInfo& info : QDir(home()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        found << root.relativeFilePath(info.filePath());
        for (const QFileInfo& sub : QDir(info.filePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            found << root.relativeFilePath(sub.filePath());
    }
    found.sort();
    return found;
}

void prepareAll()
{
    for (const auto& [oldName, newName] : DataFolderPairs())
        DataFolderPrepare(oldName, newName);
}

}  // namespace

TEST(DataFolders, AFreshInstallGetsEveryFolder)
{
    prepareAll();
    EXPECT_EQ(foldersNow(), (QStringList{"calendar", "themes", "themes/classic", "themes/contrast", "themes/custom",
                                         "themes/flat", "themes/glass", "themes/led", "themes/retro",
                                         "themes/white", "wboard", "webcam"}));
}

TEST(DataFolders, ASubFolderNeedsItsParentFirst)
{
    DataFolderPrepare("themes/custom", "themes/custom");
    EXPECT_FALSE(FolderExists(home() + "/themes/custom"));
}

TEST(DataFolders, OldNamesMoveToTheCurrentOnes)
{
    writeFile(home() + "/whiteboards/board.bmp", "board");
    writeFile(home() + "/wallpaper/tessarine.jpg", "picture");
    writeFile(home() + "/themes/custom/mine.kwp", "preset");
    prepareAll();
    EXPECT_FALSE(FolderExists(home() + "/whiteboards"));
    EXPECT_FALSE(FolderExists(home() + "/wallpaper"));
    EXPECT_EQ(readFile(home() + "/wboard/board.bmp"), "board");
    EXPECT_EQ(readFile(home() + "/webcam/tessarine.jpg"), "picture");
    EXPECT_EQ(readFile(home() + "/themes/custom/mine.kwp"), "preset");  // a current folder is left alone
    EXPECT_TRUE(FolderExists(home() + "/calendar"));
}

TEST(DataFolders, AnOldFolderIsCopiedOverAnExistingNewOne)
{
    writeFile(home() + "/calendars/2024-05.bmp", "old May");
    writeFile(home() + "/calendars/2024-06.bmp", "old June");
    writeFile(home() + "/calendar/2024-05.bmp", "new May");
    writeFile(home() + "/calendar/2024-07.bmp", "new July");
    DataFolderPrepare("calendars", "calendar");
    EXPECT_FALSE(FolderExists(home() + "/calendars"));
    EXPECT_EQ(readFile(home() + "/calendar/2024-05.bmp"), "old May");
    EXPECT_EQ(readFile(home() + "/calendar/2024-06.bmp"), "old June");
    EXPECT_EQ(readFile(home() + "/calendar/2024-07.bmp"), "new July");
}

// ---------------------------------------------------------------- exit

namespace {

// Every window of the closing order loaded, and the dashboard; the clock's unload reaches
// the dashboard again. The windows never made are returned.
std::set<QString> everyWindowLoaded()
{
    std::set<QString> neverCreated{"mdb_PWD", "fcln_INS"};
    for (const QString& name : WindowsClosingOrder() + QStringList{"mdb_IDX"})
        if (!neverCreated.count(name))
            Form::byName(name)->Load();
    static_cast<StandIn*>(Form::byName("falc_IDX"))->touchOnUnload = "mdb_IDX";
    g_log.clear();
    g_asked.clear();
    return neverCreated;
}

StandIn* standIn(const char* name) { return static_cast<StandIn*>(Form::byName(name)); }

}  // namespace

TEST_F(ProgramStart, FormsUnloadAllClosesInOrder)
{
    const std::set<QString> neverCreated = everyWindowLoaded();

    EXPECT_TRUE(FormsUnloadAll());

    // The dashboard first, then the closing order (the tray once, the windows never made
    // skipped), then the dashboard again, loaded anew by the clock's unload.
    const QStringList expected{
        "unload mdb_IDX",  "unload mdb_TRY",  "unload falc_ALM", "unload falc_IDX", "load mdb_IDX",
        "unload falc_POP", "unload falc_SET", "unload fclc_IDX", "unload fcln_IDX", "unload fcln_TXT",
        "unload fnte_DOC", "unload fnte_IDX", "unload fnte_PRN", "unload fnte_SET", "unload fstw_IDX",
        "unload ftim_IDX", "unload fwbd_IDX", "unload fwbd_SET", "unload fwbd_TXT", "unload fwth_IDX",
        "unload fwth_SET", "unload mdb_SET",  "unload mdb_STR",  "unload mdb_THM",  "unload mdb_WCM",
        "unload msys_ABT", "unload msys_SHR", "unload msg_INF",  "unload mdb_IDX",
    };
    EXPECT_EQ(g_log, expected);
    EXPECT_TRUE(Form::loadedForms().isEmpty());
    for (const QString& name : neverCreated)
        EXPECT_EQ(FormRegistry::existing(name), nullptr) << name.toStdString();
}

// The exit asks every window once before any closes. A refusal in the questions (Cancel)
// or in an unload (a save that failed) stops it: every window still open stays, the
// dashboard too, and the next exit asks every window again.
TEST_F(ProgramStart, AnExitStopsAtARefusalAndTheNextOneAsksAgain)
{
    struct Case {
        const char* name;
        bool inQuestions;
        QStringList log;
    };
    const Case cases[] = {
        {"Cancel", true, {"refuse fwbd_IDX"}},
        {"a failed save", false, {"keep fwbd_IDX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        everyWindowLoaded();
        (c.inQuestions ? standIn("fwbd_IDX")->refuse : standIn("fwbd_IDX")->refuseInUnload) = true;
        // The windows before the whiteboard in the closing order are closed by the test
        // here: a failed save met before any window closed is what the exit sees.
        if (!c.inQuestions) {
            standIn("falc_IDX")->touchOnUnload.clear();
            FormsUnload(WindowsClosingOrder().mid(0, int(WindowsClosingOrder().indexOf("fwbd_IDX"))) + QStringList{"mdb_IDX"});
        }
        const QList<Form*> before = Form::loadedForms();
        g_log.clear();
        g_asked.clear();

        EXPECT_FALSE(ProgramExit(Form::ByCode));
        EXPECT_FALSE(ProgramEnded());
        EXPECT_EQ(g_log, c.log);
        EXPECT_EQ(QSet<Form*>(Form::loadedForms().cbegin(), Form::loadedForms().cend()),
                  QSet<Form*>(before.cbegin(), before.cend()));
        // None twice; after a Cancel the windows not asked yet are not asked at all.
        for (Form* window : before)
            EXPECT_LE(g_asked.value(window->Name()), 1) << window->Name().toStdString();
        EXPECT_EQ(g_asked.value("fwbd_IDX"), 1);

        g_asked.clear();
        EXPECT_FALSE(ProgramExit(Form::ByCode));
        for (Form* window : before)
            EXPECT_LE(g_asked.value(window->Name()), 1) << window->Name().toStdString();
        EXPECT_EQ(g_asked.value("fwbd_IDX"), 1);

        standIn("fwbd_IDX")->refuse = standIn("fwbd_IDX")->refuseInUnload = false;
        g_asked.clear();
        EXPECT_TRUE(ProgramExit(Form::ByCode));
        EXPECT_TRUE(Form::loadedForms().isEmpty());
        // Asked once: the unload that follows the questions asks nothing more (the
        // dashboard, loaded anew by the clock's unload, is a window of its own again).
        for (Form* window : before) {
            if (window->Name() != "mdb_IDX") {
                EXPECT_LE(g_asked.value(window->Name()), 1) << window->Name().toStdString();
            }
        }
        EXPECT_EQ(g_asked.value("fwbd_IDX"), 1);
        ProgramEndReset();
    }
}

// The program's own work that no window holds (the dictionary's added words) is asked
// about after every window has agreed; refused, it stops the exit as a window's Cancel
// does, and the next exit asks again.
TEST_F(ProgramStart, AnExitStopsWhenTheProgramsOwnWorkIsRefused)
{
    everyWindowLoaded();
    const QList<Form*> before = Form::loadedForms();
    int checked = 0;
    bool refuse = true;
    QMap<QString, int> askedFirst;
    const auto previous = ProgramExitCheckSet([&] {
        ++checked;
        askedFirst = g_asked;
        return !refuse;
    });
    g_log.clear();
    g_asked.clear();
    EXPECT_FALSE(ProgramExit(Form::ByCode));
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(askedFirst, g_asked) << "a window was asked after the program's own work";
    EXPECT_EQ(askedFirst.value("fwbd_IDX"), 1);
    EXPECT_EQ(g_log, QStringList());
    EXPECT_EQ(QSet<Form*>(Form::loadedForms().cbegin(), Form::loadedForms().cend()),
              QSet<Form*>(before.cbegin(), before.cend()));

    refuse = false;
    EXPECT_TRUE(ProgramExit(Form::ByCode));
    EXPECT_EQ(checked, 2);
    EXPECT_TRUE(Form::loadedForms().isEmpty());
    ProgramExitCheckSet(previous);
    ProgramEndReset();
}

#include "ProgramStartTest.moc"
