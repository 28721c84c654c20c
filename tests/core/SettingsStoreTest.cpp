/*
 * Checks the settings layer: RegistryValueGet and RegistryValueSet on top of the RegistryStore
 * singleton, how the store persists each hive to a text file in the test config folder, and how
 * StartupLaunchSet and WindowsOwnerGet build on it. The fixture reloads the singleton around every
 * test, and `put` writes typed values straight into the store so the read rules can be tried on
 * values RegistryValueSet would never write. Later tests drive reload() to force a save and
 * read-back. They also use a second RegistryStore on the same folder to stand for another running
 * copy.
 */
#include "core/SettingsStore.h"
#include "support/QtPrinters.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

// Readable QString values in failure messages.

using namespace tess;

namespace {

using tess::test::readFile;

// The program's own settings key; most cases read and write under it.
const QString kDetails = RegistryBaseKey() + "mdb_SET\\Details";
const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// The desktop entry that StartupLaunchSet creates when launch at startup is on and deletes when it
// is off.
QString autostartEntry() { return test::folders().config + "/autostart/tessarine.desktop"; }


class SettingsStoreTest : public ::testing::Test {
protected:
    // Reloading on both sides keeps one test's in-memory values from reaching the next test
    // through the singleton.
    void SetUp() override { RegistryStore::reload(); }
    void TearDown() override { RegistryStore::reload(); }
    RegistryStore& store() { return RegistryStore::instance(); }
    // ASSERT_* inside a void helper ends only this helper on failure, not the calling test, so a
    // failed key creation is reported here and the test goes on.
    void put(const QString& key, const QString& name, const RegistryValue& value)
    {
        ASSERT_TRUE(store().createKey(Hive::CurrentUser, key));
        ASSERT_TRUE(store().setValue(Hive::CurrentUser, key, name, value));
    }
};

}  // namespace

TEST_F(SettingsStoreTest, BaseKey)
{
    // The trailing backslash lets callers append a subkey path directly, as kDetails does.
    EXPECT_EQ(RegistryBaseKey(), "SOFTWARE\\Tessarine\\");
}

// The read rules: missing values, types, the 254-byte limit, trimming.
TEST_F(SettingsStoreTest, ReadRules)
{
    put(kDetails, "Plain", RegistryValue::fromString("abc"));
    put(kDetails, "Padded", RegistryValue::fromString("   spaced text  "));
    put(kDetails, "Tabbed", RegistryValue::fromString("\tx\t"));
    put(kDetails, "Empty", RegistryValue::fromString(""));
    put(kDetails, "Blanks", RegistryValue::fromString("     "));
    put(kDetails, "Expand", RegistryValue::fromString(" %TEMP%\\x ", ValueType::ExpandString));
    put(kDetails, "Number", RegistryValue::fromDWord(1));
    // Len254 and Len255 sit on either side of the reader's limit with one byte per character.
    put(kDetails, "Len254", RegistryValue::fromString(QString(254, u'a')));
    put(kDetails, "Len255", RegistryValue::fromString(QString(255, u'a')));
    put(kDetails, "Bytes254", RegistryValue::fromString(QString(126, u'é') + "xy"));  // 2 bytes each: 254
    // The limit counts UTF-8 bytes, not characters: this 128-character value gives the default,
    // while Len254 has 254 characters and is read whole.
    put(kDetails, "Bytes255", RegistryValue::fromString(QString(127, u'é') + "x"));   // 255 bytes, 128 characters
    put(kDetails, "Unicode", RegistryValue::fromString("Grüße ✓"));

    struct Case {
        const char* what;
        QString key;
        QString name;
        QString defaultText;
        QString expected;
    };
    // The default comes back only when nothing usable is stored: a missing key, a missing name, a
    // non-string type or a value over 254 bytes. An empty or all-blank string reads as "". The
    // default is trimmed the same way as a stored value.
    const Case cases[] = {
        {"missing key", RegistryBaseKey() + "nothing\\Details", "Plain", "dflt", "dflt"},
        {"missing value", kDetails, "Nothing", "dflt", "dflt"},
        {"DWord value", kDetails, "Number", "dflt", "dflt"},
        {"plain string", kDetails, "Plain", "dflt", "abc"},
        {"names ignore case", kDetails.toUpper(), "PLAIN", "dflt", "abc"},
        {"blanks around are trimmed", kDetails, "Padded", "dflt", "spaced text"},
        {"only blanks are trimmed, not tabs", kDetails, "Tabbed", "dflt", "\tx\t"},
        {"empty string is empty, not the default", kDetails, "Empty", "dflt", ""},
        {"blank string is empty", kDetails, "Blanks", "dflt", ""},
        {"expandable string as stored", kDetails, "Expand", "dflt", "%TEMP%\\x"},
        {"254 bytes read whole", kDetails, "Len254", "dflt", QString(254, u'a')},
        {"255 bytes give the default", kDetails, "Len255", "dflt", "dflt"},
        {"254 bytes of two-byte characters", kDetails, "Bytes254", "dflt", QString(126, u'é') + "xy"},
        {"255 bytes in 128 characters", kDetails, "Bytes255", "dflt", "dflt"},
        {"UTF-8 text", kDetails, "Unicode", "dflt", "Grüße ✓"},
        {"default trimmed", kDetails, "Nothing", " 1 ", "1"},
        {"default of a too long value trimmed", kDetails, "Len255", "  x", "x"},
        {"empty default", kDetails, "Nothing", "", ""},
    };
    // Streaming c.what names the failing row, since all rows share one EXPECT.
    for (const Case& c : cases)
        EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, c.key, c.name, c.defaultText), c.expected) << c.what;
}

TEST_F(SettingsStoreTest, WriteCreatesTheWholeKeyPath)
{
    // The store starts this test without even the top key, so every level on the next line must be
    // created by the write.
    EXPECT_FALSE(store().keyExists(Hive::CurrentUser, "SOFTWARE"));
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, "Program Launch", "0"));
    for (const QString& key : {QString("SOFTWARE"), QString("SOFTWARE\\Tessarine"), QString("SOFTWARE\\Tessarine\\mdb_SET"), kDetails})
        EXPECT_TRUE(store().keyExists(Hive::CurrentUser, key)) << key.toStdString();
    const auto value = store().value(Hive::CurrentUser, kDetails, "Program Launch");
    ASSERT_TRUE(value);
    // RegistryValueSet stores plain String values, never ExpandString or DWord.
    EXPECT_EQ(value->type, ValueType::String);
    EXPECT_EQ(value->data, "0");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Program Launch", "1"), "0");
}

TEST_F(SettingsStoreTest, WriteStoresTheTextAsGivenAndReadTrimsIt)
{
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, "Text", "  a b  "));
    // Reading through the store directly shows the blanks kept; only RegistryValueGet trims them.
    EXPECT_EQ(store().value(Hive::CurrentUser, kDetails, "Text")->toString(), "  a b  ");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Text", ""), "a b");
    // A long write is stored whole; the reader's buffer rule gives the default.
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, "Long", QString(300, u'z')));
    EXPECT_EQ(store().value(Hive::CurrentUser, kDetails, "Long")->data.size(), 300);
    // The 300-character value is stored but is over 254 bytes, so the reader falls back to "d".
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Long", "d"), "d");
    // A write replaces a value of another type.
    put(kDetails, "Number", RegistryValue::fromDWord(7));
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, "Number", "7"));
    // Without the replacement the DWord would read as the default "d", as the "DWord value" case
    // above shows.
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Number", "d"), "7");
}

TEST_F(SettingsStoreTest, SettingsPersistAcrossAReload)
{
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "mdb_THM\\Details", "Main-Color", "13855252"));
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "falc_IDX\\Window", "Left", "1200"));
    // reload() saves before it reads again, which is why the hive file exists afterwards.
    RegistryStore::reload();
    EXPECT_TRUE(QFileInfo::exists(test::folders().config + "/HKEY_CURRENT_USER.txt"));
    // The key part and the value name are given in other letter cases than when written, and the
    // lookup still matches after the round trip through the file.
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + "MDB_THM\\Details", "main-color", ""), "13855252");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + "falc_IDX\\Window", "Left", ""), "1200");
}

TEST_F(SettingsStoreTest, ACorruptSettingsFileDoesNotStopTheProgram)
{
    // The reload first saves the current state, so the damaged text written below replaces a real
    // settings file.
    RegistryStore::reload();
    const QString folder = test::folders().config;
    QFile file(folder + "/HKEY_CURRENT_USER.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid header, one section and one good entry, then a garbage line and two bytes that are
    // not valid UTF-8.
    file.write("TESSARINE-SETTINGS 1\n[SOFTWARE\\Tessarine\\mdb_SET\\Details]\nsz Program Launch=0\n%%%% damaged %%%%\n\xff\xff");
    file.close();

    // No reload comes between writing the file and this read, yet the good entry before the damage
    // is returned.
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Program Launch", "1"), "0") << "what could be read is kept";
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Other", "dflt"), "dflt");
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, "Other", "new"));
    RegistryStore::reload();
    // The next reload keeps exactly one renamed copy of the damaged file beside it. The rewritten
    // file holds both the salvaged value and the new one.
    EXPECT_EQ(QDir(folder).entryList({"HKEY_CURRENT_USER.txt.corrupt-*"}, QDir::Files).size(), 1);
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Program Launch", "1"), "0");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Other", "dflt"), "new");
}

TEST_F(SettingsStoreTest, TwoRunningCopiesKeepEachOthersSettings)
{
    const QString folder = test::folders().config;
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, "Mine", "1"));
    EXPECT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, "Both", "mine"));
    {
        // A second store on the same folder; the end of its scope saves its values to the shared
        // file.
        RegistryStore other(folder);  // another copy of the program
        other.createKey(Hive::CurrentUser, RegistryBaseKey() + "fnte_IDX\\Details");
        other.setValue(Hive::CurrentUser, RegistryBaseKey() + "fnte_IDX\\Details", "Theirs", RegistryValue::fromString("2"));
        other.createKey(Hive::CurrentUser, kDetails);
        other.setValue(Hive::CurrentUser, kDetails, "Both", RegistryValue::fromString("theirs"));
    }  // the other copy exits and saves first
    // This copy saves last: each keeps the other's values, and for the value both
    // changed the last save wins.
    RegistryStore::reload();
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Mine", ""), "1");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + "fnte_IDX\\Details", "Theirs", ""), "2");
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, "Both", ""), "mine");
}

TEST_F(SettingsStoreTest, StartupLaunchWritesOrRemovesTheAutostartEntry)
{
    const QString program = QCoreApplication::applicationFilePath();
    ASSERT_FALSE(program.isEmpty());

    // "Program Launch" missing: the default is on.
    StartupLaunchSet();
    // The program path goes into the Run key of the LocalMachine hive, not the user's.
    EXPECT_EQ(RegistryValueGet(Hive::LocalMachine, kRunKey, "Tessarine", "none"), program);
    const QByteArray entry = readFile(autostartEntry());
    // The Exec line quotes the whole path, so a path with spaces stays one argument.
    EXPECT_TRUE(entry.contains("\nExec=\"" + program.toUtf8() + "\"\n")) << entry.constData();

    struct Case {
        QString option;
        bool on;
    };
    // Only a value that reads as the number one turns launch on: " 1 " is trimmed and "1.0"
    // counts, while "2", text, an empty string and "True" all turn it off.
    const Case cases[] = {{"0", false}, {"1", true}, {" 1 ", true}, {"1.0", true}, {"2", false},
                          {"abc", false}, {"", false}, {"True", false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, "Program Launch", c.option));
        StartupLaunchSet();
        // When off, the Run value is emptied, not removed, while the desktop entry file is
        // deleted.
        EXPECT_EQ(RegistryValueGet(Hive::LocalMachine, kRunKey, "Tessarine", "none"), c.on ? program : QString())
            << c.option.toStdString();
        EXPECT_EQ(QFileInfo::exists(autostartEntry()), c.on) << c.option.toStdString();
    }
    // Off keeps the value, empty.
    EXPECT_TRUE(RegistryStore::instance().value(Hive::LocalMachine, kRunKey, "Tessarine").has_value());
}

TEST_F(SettingsStoreTest, WindowsOwnerIsTheUsersFullName)
{
    const struct passwd* entry = ::getpwuid(::getuid());
    // The expected name is the first comma-separated field of the passwd comment field, trimmed;
    // with no passwd entry it is empty.
    const QString expected = entry ? QString::fromLocal8Bit(entry->pw_gecos).section(u',', 0, 0).trimmed() : QString();
    EXPECT_EQ(WindowsOwnerGet(), expected);
}
