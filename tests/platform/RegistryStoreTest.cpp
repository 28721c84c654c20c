/*
 * Tests RegistryStore, which keeps two hives of keys and typed values in memory, matched without
 * regard to case, and saves each hive as a text file in its folder. A change marks a hive pending:
 * a background save coalesces changes, and flush saves at once. Each save merges with what another
 * copy or process wrote, under a lock file, and replaces the file through a temporary. Damaged
 * files are set aside, unreadable ones are left alone, and each problem goes once to a replaceable
 * reporter. The program's entry under the Run key is mirrored to an autostart desktop file. The
 * fixture reloads the shared instance around every test.
 */
#include "platform/RegistryStore.h"
#include "support/FailingFolder.h"
#include "support/PermissionOverride.h"
#include "support/QtPrinters.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Readable QString values in failure messages.

using tess::Hive;
using tess::RegistryStore;
using tess::RegistryValue;
using tess::ValueType;

namespace {

using tess::test::readFile;
using tess::test::writeFile;
using tess::test::readFile;

// Mixed case on purpose, so lookups in other spellings check case-blind matching.
const QString kKey = QStringLiteral("SOFTWARE\\Tessarine\\mdb_SET\\Details");
// Only this key's "Tessarine" value, in the local machine hive, drives the autostart entry.
const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");



// Files set aside get ".corrupt-" and a suffix after their name. Only files are listed, so a
// folder set aside is not counted.
QStringList asideFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files);
}

// Turns a missing value into <missing>, so an absent value and an empty string never compare
// equal.
QString text(const std::optional<RegistryValue>& value)
{
    return value ? value->toString() : QStringLiteral("<missing>");
}

class RegistryStoreTest : public ::testing::Test {
protected:
    // Reloading around each test saves the shared instance's pending changes and rereads its
    // folder, so no test sees another's state in memory.
    void SetUp() override { RegistryStore::reload(); }
    void TearDown() override { RegistryStore::reload(); }
    QString folder() const { return tess::test::folders().config; }
};

}  // namespace

TEST_F(RegistryStoreTest, InstanceUsesTheConfiguredFolder)
{
    // defaultFolder is returned as configured, while the instance's folder is cleaned. The hive
    // file names come from the hive names.
    EXPECT_EQ(RegistryStore::defaultFolder(), folder());
    EXPECT_EQ(RegistryStore::instance().folder(), QDir::cleanPath(folder()));
    EXPECT_EQ(RegistryStore::instance().filePath(Hive::CurrentUser), folder() + "/HKEY_CURRENT_USER.txt");
    EXPECT_EQ(RegistryStore::instance().filePath(Hive::LocalMachine), folder() + "/HKEY_LOCAL_MACHINE.txt");
}

// The root key always exists. createKey makes every missing parent; lookups ignore leading,
// trailing and doubled backslashes, and a prefix of a name does not match.
TEST_F(RegistryStoreTest, KeysAreCreatedWithParentsAndMatchedWithoutCase)
{
    RegistryStore store(folder());
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, ""));
    EXPECT_FALSE(store.keyExists(Hive::CurrentUser, "SOFTWARE"));
    EXPECT_TRUE(store.createKey(Hive::CurrentUser, kKey));
    for (const char* path : {"SOFTWARE", "software\\tessarine", "Software\\TESSARINE\\MDB_set", "software\\tessarine\\mdb_set\\details",
                             "\\SOFTWARE\\\\Tessarine\\mdb_SET\\Details\\"})
        EXPECT_TRUE(store.keyExists(Hive::CurrentUser, path)) << path;
    EXPECT_FALSE(store.keyExists(Hive::LocalMachine, "SOFTWARE\\Tessarine")) << "hives are apart";
    EXPECT_FALSE(store.keyExists(Hive::CurrentUser, "SOFTWARE\\Tessarine\\mdb_SE"));

    // A key keeps the spelling it was created with.
    store.createKey(Hive::CurrentUser, "software\\TESSARINE\\falc_ALM\\Details");
    // Sub-key names come back in name order, not creation order, each in the spelling it was
    // created with.
    EXPECT_EQ(store.subKeyNames(Hive::CurrentUser, "software\\tessarine"), QStringList({"falc_ALM", "mdb_SET"}));
    EXPECT_EQ(store.subKeyNames(Hive::CurrentUser, ""), QStringList({"SOFTWARE"}));
}

// setValue needs an existing key and a DWord of exactly four bytes; the three-byte "123" is
// refused. A string is stored as its UTF-8 bytes.
TEST_F(RegistryStoreTest, ValuesKeepTypeAndByteLength)
{
    RegistryStore store(folder());
    EXPECT_FALSE(store.setValue(Hive::CurrentUser, kKey, "Program Launch", RegistryValue::fromString("1")))
        << "the key must exist";
    ASSERT_TRUE(store.createKey(Hive::CurrentUser, kKey));
    EXPECT_TRUE(store.setValue(Hive::CurrentUser, kKey, "Program Launch", RegistryValue::fromString("1")));
    EXPECT_TRUE(store.setValue(Hive::CurrentUser, kKey, "Path", RegistryValue::fromString("%HOME%\\x", ValueType::ExpandString)));
    EXPECT_TRUE(store.setValue(Hive::CurrentUser, kKey, "Count", RegistryValue::fromDWord(0xDEADBEEF)));
    EXPECT_TRUE(store.setValue(Hive::CurrentUser, kKey, "Größe", RegistryValue::fromString("Grüße")));
    EXPECT_FALSE(store.setValue(Hive::CurrentUser, kKey, "Bad", RegistryValue{ValueType::DWord, "123"}));

    const auto launch = store.value(Hive::CurrentUser, "software\\tessarine\\MDB_SET\\details", "PROGRAM LAUNCH");
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->type, ValueType::String);
    EXPECT_EQ(launch->toString(), "1");
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "path")->type, ValueType::ExpandString);
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "path")->toString(), "%HOME%\\x") << "never expanded";
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "count")->type, ValueType::DWord);
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "count")->toDWord(), 0xDEADBEEFu);
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "count")->data.size(), 4);
    // "Größe" has five characters, two of them two bytes each in UTF-8, giving 7 bytes.
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "größe")->data.size(), 7) << "UTF-8 bytes";
    EXPECT_FALSE(store.value(Hive::CurrentUser, kKey, "Missing"));
    EXPECT_FALSE(store.value(Hive::CurrentUser, "SOFTWARE\\Nothing", "Program Launch"));

    // The name keeps its first spelling; a new write replaces type and data.
    store.setValue(Hive::CurrentUser, kKey, "program launch", RegistryValue::fromDWord(0));
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "Program Launch")->type, ValueType::DWord);
    EXPECT_TRUE(store.valueNames(Hive::CurrentUser, kKey).contains("Program Launch"));

    // A second delete of the same name reports false, because nothing is left to remove.
    EXPECT_TRUE(store.deleteValue(Hive::CurrentUser, kKey, "PROGRAM LAUNCH"));
    EXPECT_FALSE(store.deleteValue(Hive::CurrentUser, kKey, "Program Launch"));
    EXPECT_FALSE(store.value(Hive::CurrentUser, kKey, "Program Launch"));
}

// Everything here must come back from the saved file alone: blanks at the ends of names, '=', '%',
// ']', quotes, tabs and line breaks in data, the empty default-value name, both string types, a
// DWord and a second hive.
TEST_F(RegistryStoreTest, EverythingSurvivesAReload)
{
    const QString odd = QStringLiteral("  50% = half\tand\na line \\ \"quoted\" [x] ; # %41 ");
    {
        RegistryStore store(folder());
        store.createKey(Hive::CurrentUser, kKey);
        store.createKey(Hive::CurrentUser, "SOFTWARE\\Tessarine\\Empty Key");
        store.createKey(Hive::CurrentUser, " Odd]key%=\\sub ");
        store.setValue(Hive::CurrentUser, kKey, "Program Launch", RegistryValue::fromString("0"));
        store.setValue(Hive::CurrentUser, kKey, "Empty", RegistryValue::fromString(""));
        store.setValue(Hive::CurrentUser, kKey, " odd = name% ", RegistryValue::fromString(odd));
        store.setValue(Hive::CurrentUser, kKey, "", RegistryValue::fromString("default value"));
        store.setValue(Hive::CurrentUser, kKey, "Path", RegistryValue::fromString("%PATH%", ValueType::ExpandString));
        store.setValue(Hive::CurrentUser, kKey, "Number", RegistryValue::fromDWord(42));
        store.setValue(Hive::CurrentUser, " Odd]key%=\\sub ", "x", RegistryValue::fromString("Ünïcödé ✓"));
        store.createKey(Hive::LocalMachine, "Software\\Other");
        store.setValue(Hive::LocalMachine, "Software\\Other", "A", RegistryValue::fromString("machine"));
    }  // destroyed: saved
    // A new store reads only the files the first store wrote when it was destroyed.
    RegistryStore store(folder());
    EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, "Program Launch")), "0");
    EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, "Empty")), "");
    EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, " odd = name% ")), odd);
    EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, "")), "default value");
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "Path")->type, ValueType::ExpandString);
    EXPECT_EQ(store.value(Hive::CurrentUser, kKey, "Number")->toDWord(), 42u);
    EXPECT_EQ(text(store.value(Hive::CurrentUser, " odd]KEY%=\\SUB ", "X")), "Ünïcödé ✓");
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, "SOFTWARE\\Tessarine\\Empty Key"));
    EXPECT_EQ(store.subKeyNames(Hive::CurrentUser, "SOFTWARE\\Tessarine"), QStringList({"Empty Key", "mdb_SET"}));
    EXPECT_EQ(text(store.value(Hive::LocalMachine, "software\\other", "a")), "machine");
    EXPECT_FALSE(store.value(Hive::CurrentUser, "Software\\Other", "A"));

    // The file is text, one line per value, readable by a person.
    const QByteArray file = readFile(store.filePath(Hive::CurrentUser));
    // The file starts with a header line and has one "[path]" line per key and one "type
    // name=data" line per value. A DWord is eight hex digits: 42 becomes 0000002a.
    EXPECT_TRUE(file.startsWith("TESSARINE-SETTINGS 1\n"));
    EXPECT_TRUE(file.contains("\n[SOFTWARE\\Tessarine\\mdb_SET\\Details]\n"));
    EXPECT_TRUE(file.contains("\nsz Program Launch=0\n"));
    EXPECT_TRUE(file.contains("\ndword Number=0000002a\n"));
}

// The mode is 0600 whatever the process's file mask. The local machine hive holds only values made
// up at load, so it counts as unchanged and gets no file.
TEST_F(RegistryStoreTest, FilesAreWrittenWithMode0600AndNoTemporaryLeftBehind)
{
    RegistryStore store(folder());
    store.createKey(Hive::CurrentUser, kKey);
    store.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("1"));
    ASSERT_TRUE(store.flush());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(store.filePath(Hive::CurrentUser)).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(folder()).entryList({"*.tmp-*"}, QDir::Files), QStringList());
    EXPECT_FALSE(QFileInfo::exists(store.filePath(Hive::LocalMachine))) << "an unchanged hive is not written";
}

// Uses the shared instance, whose background save runs while qWaitFor keeps the event loop going,
// polling for up to ten seconds. A hundred changes must give no file at once and then one save
// holding the last.
TEST_F(RegistryStoreTest, SavesAreCoalescedAndComeSoonAfterAChange)
{
    RegistryStore& store = RegistryStore::instance();
    const QString path = store.filePath(Hive::CurrentUser);
    store.createKey(Hive::CurrentUser, kKey);
    for (int i = 0; i < 100; ++i)
        store.setValue(Hive::CurrentUser, kKey, QString("V%1").arg(i), RegistryValue::fromString(QString::number(i)));
    EXPECT_FALSE(QFileInfo::exists(path)) << "not written on every change";
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 10000));
    EXPECT_FALSE(store.hasPendingChanges());
    RegistryStore other(folder());
    EXPECT_EQ(text(other.value(Hive::CurrentUser, kKey, "V99")), "99");
}

// reload writes the pending change before rereading, so the value comes back from the file.
TEST_F(RegistryStoreTest, ReloadSavesAndRereadsTheInstance)
{
    RegistryStore::instance().createKey(Hive::CurrentUser, kKey);
    RegistryStore::instance().setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("kept"));
    RegistryStore::reload();
    EXPECT_TRUE(QFileInfo::exists(folder() + "/HKEY_CURRENT_USER.txt"));
    EXPECT_EQ(text(RegistryStore::instance().value(Hive::CurrentUser, kKey, "a")), "kept");
}

// The nested folder is created, parents included, by the save the destructor makes.
TEST_F(RegistryStoreTest, AMissingFolderIsCreatedOnSave)
{
    const QString nested = tess::test::folders().scratch + "/new/settings";
    {
        RegistryStore store(nested);
        EXPECT_FALSE(store.keyExists(Hive::CurrentUser, "SOFTWARE"));
        store.createKey(Hive::CurrentUser, kKey);
    }
    EXPECT_TRUE(RegistryStore(nested).keyExists(Hive::CurrentUser, kKey));
}

// Saving fails, yet values stay readable in memory and stay pending for a later try. The blocking
// file is never written over.
TEST_F(RegistryStoreTest, AnUnwritableFolderKeepsChangesPendingAndNeverStops)
{
    // A plain file where the folder should be: nothing can be saved.
    const QString blocked = tess::test::folders().scratch + "/blocked";
    writeFile(blocked, "not a folder");
    RegistryStore store(blocked);
    store.createKey(Hive::CurrentUser, kKey);
    EXPECT_TRUE(store.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("1")));
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, "A")), "1") << "the program goes on with its values";
    EXPECT_EQ(readFile(blocked), "not a folder");
}

// Sound lines are kept. A value line with a bad '%' escape, a DWord that is not hex, an unknown
// line, binary junk and an unclosed final header are dropped.
TEST_F(RegistryStoreTest, ACorruptFileIsKeptAsideAndWhatCouldBeReadIsKept)
{
    const QString path = folder() + "/HKEY_CURRENT_USER.txt";
    const QByteArray damaged = "TESSARINE-SETTINGS 1\n"
                               "[SOFTWARE\\Tessarine\\mdb_SET\\Details]\n"
                               "sz Program Launch=0\n"
                               "this line means nothing\n"
                               "sz Broken=%G1\n"
                               "dword Number=xyz\n"
                               "sz Theme=dark\n"
                               "\x00\x00\x00garbage\xff\xfe\n"
                               "[SOFTWARE\\Tessarine\\msg_WIZ\\Details";
    writeFile(path, damaged);
    {
        RegistryStore store(folder());
        EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, "Program Launch")), "0");
        EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, "Theme")), "dark");
        EXPECT_FALSE(store.value(Hive::CurrentUser, kKey, "Broken"));
        EXPECT_FALSE(store.value(Hive::CurrentUser, kKey, "Number"));
        // Loading a damaged file marks the hive pending, so the first save replaces it with what
        // could be read.
        EXPECT_TRUE(store.hasPendingChanges()) << "what was read gets written";
        EXPECT_TRUE(store.flush());
    }
    // Exactly one copy is set aside, byte for byte as it was, and the rewritten file then loads
    // with nothing pending.
    const QStringList aside = asideFiles(folder());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside[0].startsWith("HKEY_CURRENT_USER.txt.corrupt-"));
    EXPECT_EQ(readFile(folder() + "/" + aside[0]), damaged) << "the damaged file is kept as it was";

    RegistryStore again(folder());
    EXPECT_EQ(text(again.value(Hive::CurrentUser, kKey, "Program Launch")), "0");
    EXPECT_EQ(text(again.value(Hive::CurrentUser, kKey, "Theme")), "dark");
    EXPECT_FALSE(again.hasPendingChanges()) << "the new file is sound";
}

// A file without the header, 4096 bytes of one value, is set aside whole. A folder in the place of
// the other hive's file is renamed aside as a folder.
TEST_F(RegistryStoreTest, GarbageWithoutHeaderAndFoldersInPlaceOfFilesAreSetAside)
{
    writeFile(folder() + "/HKEY_CURRENT_USER.txt", QByteArray(4096, '\xAB'));
    QDir().mkpath(folder() + "/HKEY_LOCAL_MACHINE.txt");
    {
        RegistryStore store(folder());
        EXPECT_FALSE(store.keyExists(Hive::CurrentUser, "SOFTWARE"));
        store.createKey(Hive::CurrentUser, kKey);
        store.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("new"));
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(asideFiles(folder()).size(), 1);  // the folder is not a file
    EXPECT_EQ(QDir(folder()).entryList({"HKEY_LOCAL_MACHINE.txt.corrupt-*"}, QDir::Dirs).size(), 1);
    RegistryStore again(folder());
    EXPECT_EQ(text(again.value(Hive::CurrentUser, kKey, "A")), "new");
}

// Each round damages a sound save, then checks that a new store still saves and reads back its own
// change. The fixed seed makes the damage the same on every run.
TEST_F(RegistryStoreTest, RandomDamageNeverStopsTheStore)
{
    QByteArray sound;
    {
        RegistryStore store(folder());
        store.createKey(Hive::CurrentUser, kKey);
        for (int i = 0; i < 40; ++i)
            store.setValue(Hive::CurrentUser, kKey, QString("Value %1").arg(i), RegistryValue::fromString(QString("text %1 %%").arg(i)));
        store.setValue(Hive::CurrentUser, kKey, "N", RegistryValue::fromDWord(7));
        ASSERT_TRUE(store.flush());
        sound = readFile(store.filePath(Hive::CurrentUser));
    }
    std::mt19937 random(2024);
    const QString path = folder() + "/HKEY_CURRENT_USER.txt";
    for (int round = 0; round < 40; ++round) {
        QByteArray damaged = sound;
        if (round % 4 == 0)
            damaged.truncate(1 + int(random() % (sound.size() - 1)));
        // Rounds 0 to 4 overwrite 1 to 5 random bytes, and the cycle repeats.
        for (int n = 0; n < 1 + round % 5; ++n)
            damaged[int(random() % damaged.size())] = char(random() % 256);
        writeFile(path, damaged);
        RegistryStore store(folder());
        store.createKey(Hive::CurrentUser, kKey);
        store.setValue(Hive::CurrentUser, kKey, "Round", RegistryValue::fromString(QString::number(round)));
        EXPECT_TRUE(store.flush()) << round;
        EXPECT_EQ(text(RegistryStore(folder()).value(Hive::CurrentUser, kKey, "Round")), QString::number(round));
    }
}

// An empty file is an empty hive: not damaged, not pending and not rewritten.
TEST_F(RegistryStoreTest, EmptyFileAndCrLfLinesAreFine)
{
    writeFile(folder() + "/HKEY_LOCAL_MACHINE.txt", "");
    EXPECT_FALSE(RegistryStore(folder()).hasPendingChanges()) << "an empty file is an empty hive";
    EXPECT_EQ(readFile(folder() + "/HKEY_LOCAL_MACHINE.txt"), "");
    // Comment and blank lines may come before the header. CR LF ends and blanks around lines are
    // accepted, and "%20" decodes to a blank, so "%20x%20" gives " x ".
    writeFile(folder() + "/HKEY_LOCAL_MACHINE.txt", "; a comment before the header\n\nTESSARINE-SETTINGS 1\n[Software\\X]\nsz Y=z\n");
    writeFile(folder() + "/HKEY_CURRENT_USER.txt",
              "TESSARINE-SETTINGS 1\r\n; edited by hand\r\n\r\n  [SOFTWARE\\Tessarine\\mdb_SET\\Details]  \r\n  sz A=%20x%20  \r\n");
    RegistryStore store(folder());
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, "A")), " x ");
    EXPECT_EQ(text(store.value(Hive::LocalMachine, "Software\\X", "Y")), "z");
    EXPECT_EQ(asideFiles(folder()), QStringList());
}

// Each save merges this copy's own changes since its last load or save onto the file on disk. A
// copy therefore picks up the other's values without undoing them, and deletions carry over too.
TEST_F(RegistryStoreTest, TwoCopiesMergeWithoutLoss)
{
    RegistryStore first(folder());
    RegistryStore second(folder());
    first.createKey(Hive::CurrentUser, kKey);
    second.createKey(Hive::CurrentUser, kKey);
    second.createKey(Hive::CurrentUser, "SOFTWARE\\Tessarine\\falc_IDX\\Window");
    first.setValue(Hive::CurrentUser, kKey, "Shared", RegistryValue::fromString("first"));
    first.setValue(Hive::CurrentUser, kKey, "OnlyFirst", RegistryValue::fromString("1"));
    first.setValue(Hive::CurrentUser, kKey, "DeletedBySecond", RegistryValue::fromString("x"));
    ASSERT_TRUE(first.flush());

    second.setValue(Hive::CurrentUser, kKey, "OnlySecond", RegistryValue::fromString("2"));
    second.setValue(Hive::CurrentUser, kKey, "Shared", RegistryValue::fromString("second"));
    ASSERT_TRUE(second.flush());
    // The second copy now also holds what the first one saved.
    EXPECT_EQ(text(second.value(Hive::CurrentUser, kKey, "OnlyFirst")), "1");
    EXPECT_TRUE(second.deleteValue(Hive::CurrentUser, kKey, "DeletedBySecond"));
    ASSERT_TRUE(second.flush());

    first.setValue(Hive::CurrentUser, kKey, "OnlyFirst", RegistryValue::fromString("1b"));
    // The first copy still holds "DeletedBySecond" and its old "Shared" in memory, but only
    // "OnlyFirst" changed since its last save, so the merge keeps the second's edits.
    ASSERT_TRUE(first.flush());  // the first copy did not touch "Shared" again: the second's stays
    EXPECT_EQ(text(first.value(Hive::CurrentUser, kKey, "Shared")), "second");
    EXPECT_FALSE(first.value(Hive::CurrentUser, kKey, "DeletedBySecond"));

    RegistryStore fresh(folder());
    EXPECT_EQ(text(fresh.value(Hive::CurrentUser, kKey, "Shared")), "second");
    EXPECT_EQ(text(fresh.value(Hive::CurrentUser, kKey, "OnlyFirst")), "1b");
    EXPECT_EQ(text(fresh.value(Hive::CurrentUser, kKey, "OnlySecond")), "2");
    EXPECT_FALSE(fresh.value(Hive::CurrentUser, kKey, "DeletedBySecond"));
    EXPECT_TRUE(fresh.keyExists(Hive::CurrentUser, "SOFTWARE\\Tessarine\\falc_IDX\\Window"));
}

// Two copies of this test program, started by the test below, each save 60 times.
static void writeShareAsChild(const QString& shared, const QString& who)
{
    // ASSERT_TRUE records a failure and returns, which makes the child test program exit with a
    // nonzero code that the parent checks.
    RegistryStore store(shared);
    store.createKey(Hive::CurrentUser, kKey);
    for (int i = 0; i < 60; ++i) {
        store.setValue(Hive::CurrentUser, kKey, QString("%1 %2").arg(who).arg(i), RegistryValue::fromString(who));
        store.setValue(Hive::CurrentUser, kKey, "Last", RegistryValue::fromString(who));
        ASSERT_TRUE(store.flush());
    }
}

// The same test program is parent and child. The shared-folder variable marks a child, and the
// filter runs only this test in it. Both children run at once against the parent's config folder.
TEST_F(RegistryStoreTest, TwoProcessesMergeUnderTheLock)
{
    const QString shared = qEnvironmentVariable("TESSARINE_TEST_SHARED_CONFIG");
    if (!shared.isEmpty())
        return writeShareAsChild(shared, qEnvironmentVariable("TESSARINE_TEST_WHO"));
    QList<QProcess*> processes;
    for (const QString who : {"alpha", "beta"}) {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TESSARINE_TEST_SHARED_CONFIG", folder());
        env.insert("TESSARINE_TEST_WHO", who);
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {"--gtest_filter=RegistryStoreTest.TwoProcessesMergeUnderTheLock"});
        processes << process;
    }
    for (QProcess* process : processes) {
        EXPECT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
        delete process;
    }
    RegistryStore store(folder());
    // All 120 values written by the children must be present: a save that overwrote the other
    // process's file without merging would lose some.
    for (const QString who : {"alpha", "beta"})
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(text(store.value(Hive::CurrentUser, kKey, QString("%1 %2").arg(who).arg(i))), who) << i << qPrintable(who);
    const QString last = text(store.value(Hive::CurrentUser, kKey, "Last"));
    EXPECT_TRUE(last == "alpha" || last == "beta") << qPrintable(last);
    // Nothing set aside means no save read a half-written file.
    EXPECT_EQ(asideFiles(folder()), QStringList());
}

// The entry lives under the config folder. Setting the value, matched without case, writes a
// quoted Exec line; an empty string deletes the entry but keeps the value; deleting the value
// deletes the entry.
TEST_F(RegistryStoreTest, RunValueWritesAndRemovesTheAutostartEntry)
{
    const QString entry = folder() + "/autostart/tessarine.desktop";
    EXPECT_EQ(tess::registry_detail::autostartEntryPath(), entry);
    RegistryStore store(folder());
    ASSERT_TRUE(store.createKey(Hive::LocalMachine, kRunKey));
    ASSERT_TRUE(store.setValue(Hive::LocalMachine, kRunKey, "Tessarine", RegistryValue::fromString("/opt/My Apps/tessarine")));
    const QByteArray desktop = readFile(entry);
    EXPECT_TRUE(desktop.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(desktop.contains("\nType=Application\n"));
    EXPECT_TRUE(desktop.contains("\nExec=\"/opt/My Apps/tessarine\"\n")) << desktop.constData();
    EXPECT_EQ(text(store.value(Hive::LocalMachine, kRunKey, "tessarine")), "/opt/My Apps/tessarine");

    store.setValue(Hive::LocalMachine, kRunKey, "TESSARINE", RegistryValue::fromString(""));
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_EQ(text(store.value(Hive::LocalMachine, kRunKey, "Tessarine")), "") << "the value stays, empty";

    store.setValue(Hive::LocalMachine, kRunKey, "Tessarine", RegistryValue::fromString("/usr/bin/tessarine"));
    EXPECT_TRUE(QFileInfo::exists(entry));
    store.deleteValue(Hive::LocalMachine, kRunKey, "Tessarine");
    EXPECT_FALSE(QFileInfo::exists(entry));

    // Other values of the Run key, or of the other hive, do not touch the entry.
    store.setValue(Hive::LocalMachine, kRunKey, "Other", RegistryValue::fromString("/usr/bin/other"));
    store.createKey(Hive::CurrentUser, kRunKey);
    store.setValue(Hive::CurrentUser, kRunKey, "Tessarine", RegistryValue::fromString("/usr/bin/tessarine"));
    EXPECT_FALSE(QFileInfo::exists(entry));
}

TEST(RegistryStoreDesktop, ExecPathIsQuotedAndEscaped)
{
    using tess::registry_detail::desktopExecQuoted;
    // Quotes always go around the path, so a path with blanks stays one argument.
    EXPECT_EQ(desktopExecQuoted("/usr/bin/tessarine"), R"("/usr/bin/tessarine")");
    EXPECT_EQ(desktopExecQuoted("/opt/a b/tessarine"), R"("/opt/a b/tessarine")");
    // Inside the quotes ", `, $ and \ take a backslash; then the string escapes double
    // every backslash; a literal "%" is "%%".
    EXPECT_EQ(desktopExecQuoted(R"(/x/"q"/$v/`c`/b\s/50%)"), R"("/x/\\"q\\"/\\$v/\\`c\\`/b\\\\s/50%%")");
    // A real line break comes out as the two characters backslash and n.
    EXPECT_EQ(desktopExecQuoted("/a\nb"), R"("/a\nb")");
}

// RegisteredOwner is made up in the local machine hive, under both version keys, from the password
// database. It is not in the user hive or on the parent key.
TEST_F(RegistryStoreTest, RegisteredOwnerIsTheFullNameFromThePasswordDatabase)
{
    const struct passwd* entry = ::getpwuid(::getuid());
    const QString expected = entry ? tess::registry_detail::ownerNameFromGecos(entry->pw_gecos) : QString();
    RegistryStore store(folder());
    for (const char* key : {"SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION", "Software\\Microsoft\\Windows NT\\CurrentVersion"}) {
        EXPECT_TRUE(store.keyExists(Hive::LocalMachine, key));
        const auto owner = store.value(Hive::LocalMachine, key, "RegisteredOwner");
        ASSERT_TRUE(owner) << key;
        EXPECT_EQ(owner->type, ValueType::String);
        EXPECT_EQ(owner->toString(), expected);
    }
    EXPECT_FALSE(store.value(Hive::CurrentUser, "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION", "RegisteredOwner"));
    EXPECT_FALSE(store.value(Hive::LocalMachine, "SOFTWARE\\MICROSOFT\\WINDOWS", "RegisteredOwner"));
}

TEST(RegistryStoreDesktop, OwnerNameIsTheFirstFieldOfTheComment)
{
    using tess::registry_detail::ownerNameFromGecos;
    // A null or empty comment gives "". Otherwise the text before the first comma, trimmed, is the
    // name.
    EXPECT_EQ(ownerNameFromGecos(nullptr), "");
    EXPECT_EQ(ownerNameFromGecos(""), "");
    EXPECT_EQ(ownerNameFromGecos("Ada Lovelace,Room 1,555-1234,,"), "Ada Lovelace");
    EXPECT_EQ(ownerNameFromGecos(" Jürgen Müller "), "Jürgen Müller");
    EXPECT_EQ(ownerNameFromGecos(",,,"), "");
}

namespace {

// Collects what the store reports while it lives.
struct ReportedProblems {
    ReportedProblems()
    {
        RegistryStore::setProblemReporter([this](const QString& text) { lines << text; });
    }
    // Puts back a reporter that logs with qWarning, not whatever reporter was set before.
    ~ReportedProblems() { RegistryStore::setProblemReporter([](const QString& text) { qWarning("%s", qPrintable(text)); }); }
    QStringList lines;
};

}  // namespace

// The damaged file is announced once, naming the file it was moved to; the second flush adds no
// report.
TEST_F(RegistryStoreTest, ADamagedFileIsAnnouncedOnceNamingWhereItWent)
{
    ReportedProblems problems;
    writeFile(folder() + "/HKEY_CURRENT_USER.txt", "not settings at all\n");
    {
        RegistryStore store(folder());
        store.createKey(Hive::CurrentUser, kKey);
        store.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("1"));
        EXPECT_TRUE(store.flush());
        store.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("2"));
        EXPECT_TRUE(store.flush());
    }
    const QStringList aside = asideFiles(folder());
    ASSERT_EQ(aside.size(), 1);
    ASSERT_EQ(problems.lines.size(), 1) << problems.lines.join('\n').toStdString();
    EXPECT_TRUE(problems.lines[0].contains(aside[0])) << problems.lines[0].toStdString();
}

// Three failed flushes give one report, and the change stays pending.
TEST_F(RegistryStoreTest, AFailingSaveIsReportedOnceUntilASaveWorks)
{
    ReportedProblems problems;
    // A file in place of the settings folder: nothing can be saved there.
    const QString blocked = tess::test::folders().scratch + "/blocked";
    writeFile(blocked, "a file");
    RegistryStore store(blocked);
    store.createKey(Hive::CurrentUser, kKey);
    for (int i = 0; i < 3; ++i) {
        store.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString(QString::number(i)));
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(problems.lines.size(), 1) << problems.lines.join('\n').toStdString();
    EXPECT_TRUE(store.hasPendingChanges());  // kept for a later save
}

// Another copy of the program is saving the same file and holds its lock longer than a save
// in the background waits (a busy disk): that save is tried again once the lock is free, and
// a flush, the last chance at exit, waits for the lock. Nothing is lost either way.
TEST_F(RegistryStoreTest, ALockHeldByAnotherCopyDelaysTheSaveAndLosesNothing)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    // The lock file is the hive file's name plus ".lock". Held here through QLockFile, it looks to
    // the store like another copy saving.
    auto held = std::make_unique<QLockFile>(folder() + "/HKEY_CURRENT_USER.txt.lock");
    ASSERT_TRUE(held->tryLock(0));
    {
        ReportedProblems problems;
        RegistryStore store(folder());
        store.createKey(Hive::CurrentUser, kKey);
        store.setValue(Hive::CurrentUser, kKey, "Background", RegistryValue::fromString("1"));
        // The background save gives up on the held lock and reports it. After unlock its retry
        // must save without another change.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !problems.lines.isEmpty(); }, 60000)) << "a save tried under the lock";
        held->unlock();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !store.hasPendingChanges(); }, 60000));
        EXPECT_EQ(text(RegistryStore(folder()).value(Hive::CurrentUser, kKey, "Background")), "1");
    }

    // The lock is taken again. The thread uses the same unique_ptr by reference and releases it
    // after 4 seconds, while flush is blocked waiting.
    ASSERT_TRUE(held->tryLock(0));
    // Let go by another thread a while after the flush began waiting for it.
    std::thread other([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(4000));
        held->unlock();
    });
    RegistryStore store(folder());
    store.setValue(Hive::CurrentUser, kKey, "Flushed", RegistryValue::fromString("2"));
    EXPECT_TRUE(store.flush());
    other.join();
    EXPECT_EQ(text(RegistryStore(folder()).value(Hive::CurrentUser, kKey, "Flushed")), "2");
    // The value saved in the background survives the flush's merge.
    EXPECT_EQ(text(RegistryStore(folder()).value(Hive::CurrentUser, kKey, "Background")), "1");
}

// A save that fails says why in the system's words, and the file on the disk stays as it
// was. (A folder in the settings file's place is a file that cannot be read: it is left
// alone and never saved over.)
TEST_F(RegistryStoreTest, AFailingSaveNamesTheSystemsReason)
{
    using tess::test::FailingFolder;
    QByteArray before;
    // Runs the two steps for each failure kind: the first writes a sound file with "old", the
    // second tries to save "new" under the failure. It then expects one report ending in the
    // system's reason and the file unchanged.
    tess::test::FailingFoldersEach(
        {FailingFolder::NoSpace, FailingFolder::ReadOnly, FailingFolder::NoPermission, FailingFolder::TooLarge},
        "settings",
        "HKEY_CURRENT_USER.txt",
        [&](const QString& settings) {
            RegistryStore first(settings);
            first.createKey(Hive::CurrentUser, kKey);
            first.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("old"));
            ASSERT_TRUE(first.flush());
            before = readFile(settings + "/HKEY_CURRENT_USER.txt");
        },
        [&](const FailingFolder& failing, const QString& settings) {
            ReportedProblems problems;
            RegistryStore store(settings);
            store.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("new"));
            EXPECT_FALSE(store.flush());
            ASSERT_EQ(problems.lines.size(), 1);
            EXPECT_TRUE(problems.lines[0].endsWith(": " + failing.expectedReason())) << problems.lines[0].toStdString();
            EXPECT_EQ(readFile(settings + "/HKEY_CURRENT_USER.txt"), before);
        });
}

TEST_F(RegistryStoreTest, AFileThatMayNotBeReadIsLeftAloneAndNeverSavedOver)
{
    const QString path = folder() + "/HKEY_CURRENT_USER.txt";
    writeFile(path, "TESSARINE-SETTINGS 1\n[SOFTWARE]\nsz Kept=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    // The superuser reads any file by its power to pass over file permissions; the store
    // runs in a child process without that power, where a file of mode 0 is one it may
    // not read, for root as for any user. The child's exit code tells what it found.
    const auto storeRun = [&] {
        if (!tess::test::filePermissionOverrideGiveUp())
            std::_Exit(90);
        ReportedProblems problems;
        bool readDefaults = false;
        {
            RegistryStore store(folder());
            // The file cannot be read, so "Kept" must be missing and the store must work from its
            // defaults.
            readDefaults = !store.value(Hive::CurrentUser, "SOFTWARE", "Kept");
            store.createKey(Hive::CurrentUser, kKey);
            store.setValue(Hive::CurrentUser, kKey, "A", RegistryValue::fromString("1"));
            store.flush();
        }
        std::_Exit(!readDefaults ? 91 : problems.lines.size() != 1 ? 92 : 0);
    };
    EXPECT_EXIT(storeRun(), testing::ExitedWithCode(0), "")
        << "90: no child without the override, 91: the file was read, 92: not one problem reported";
    ::chmod(QFile::encodeName(path).constData(), 0600);
    // After the mode is restored, the file holds exactly what was written and nothing was set
    // aside: it was neither saved over nor treated as damaged.
    EXPECT_EQ(readFile(path), "TESSARINE-SETTINGS 1\n[SOFTWARE]\nsz Kept=1\n");
    EXPECT_TRUE(asideFiles(folder()).isEmpty());
}

// At construction the store removes temporaries named after its own hive files, and leaves other
// files that share the suffix.
TEST_F(RegistryStoreTest, TemporaryFilesOfACutShortSaveAreRemovedAtTheNextStart)
{
    writeFile(folder() + "/HKEY_CURRENT_USER.txt.tmp-Ab12Cd", "half a save");
    writeFile(folder() + "/other.txt.tmp-Ab12Cd", "not ours");
    RegistryStore store(folder());
    EXPECT_FALSE(QFileInfo::exists(folder() + "/HKEY_CURRENT_USER.txt.tmp-Ab12Cd"));
    EXPECT_TRUE(QFileInfo::exists(folder() + "/other.txt.tmp-Ab12Cd"));
}
