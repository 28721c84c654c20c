#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tess {

// The two hives the program uses.
enum class Hive { CurrentUser, LocalMachine };

// Value types: a string, an expandable string (kept as stored, never expanded) and a
// 32-bit number.
enum class ValueType { String, ExpandString, DWord };

// A typed value. Strings are held as UTF-8 text without a terminating zero, so
// data.size() is the byte length a reader's buffer rule looks at; a DWord is four bytes,
// little-endian.
struct RegistryValue {
    ValueType type = ValueType::String;
    QByteArray data;

    static RegistryValue fromString(const QString& text, ValueType type = ValueType::String);
    static RegistryValue fromDWord(quint32 number);

    bool isString() const { return type == ValueType::String || type == ValueType::ExpandString; }
    QString toString() const { return QString::fromUtf8(data); }
    quint32 toDWord() const;

    bool operator==(const RegistryValue&) const = default;
};

// The registry stand-in: a tree of keys with typed values per hive, held in memory and
// saved to one text file per hive ("HKEY_CURRENT_USER.txt", "HKEY_LOCAL_MACHINE.txt")
// in the settings folder. Key paths are "\"-separated and, like value names, matched
// without regard to letter case; a key keeps the spelling it was first created with.
//
// Saving is coalesced: a change starts a single-shot timer (0.5 s) and the store is also
// saved when the application is about to quit and when the store is destroyed. A save
// takes a lock file, reads the file on disk and applies to it only the keys and values
// this store changed since its last save, so two running copies lose neither's values
// (per value, the last writer wins); the merged result becomes this store's contents.
// Files are written atomically with mode 0600 (temporary files a cut-short save left are
// removed when a store opens). A missing file is an empty hive; a corrupt file is renamed
// aside ("<name>.corrupt-<UTC time>") and the store keeps what could be read from it; a
// file the user may not read is left alone and never saved over. Nothing here ever stops
// the program.
//
// Two mappings to the desktop live here as well:
//  - the LocalMachine value "Tessarine" of "Software\Microsoft\Windows\CurrentVersion\Run":
//    a non-empty string writes the freedesktop autostart entry
//    $XDG_CONFIG_HOME/autostart/tessarine.desktop running that path; an empty string, or
//    deleting the value, removes the entry;
//  - the LocalMachine value "RegisteredOwner" of "SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION"
//    and "SOFTWARE\MICROSOFT\WINDOWS NT\CURRENTVERSION" reads as the user's full name from
//    the password database (empty when it has none); those two keys always exist.
//
// Used from the user-interface thread only.
class RegistryStore {
public:
    // A store on the given folder, read at once. Tests may create several on one folder
    // to stand for several running copies of the program.
    explicit RegistryStore(const QString& folder);
    ~RegistryStore();  // saves pending changes
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // The process-wide store on defaultFolder(), created on first use.
    static RegistryStore& instance();
    // Saves and drops the process-wide store; the next instance() reads the files again
    // from defaultFolder() as it is then.
    static void reload();
    // TESSARINE_CONFIG when set; else $XDG_CONFIG_HOME/tessarine; else ~/.config/tessarine.
    static QString defaultFolder();

    QString folder() const;
    QString filePath(Hive hive) const;

    // True when the key exists (the hive root, path "", always does).
    bool keyExists(Hive hive, const QString& keyPath) const;
    // Creates the key and every missing parent; true when it exists afterwards.
    bool createKey(Hive hive, const QString& keyPath);
    // Names of the direct sub-keys and of the values of a key, in stored spelling, sorted.
    QStringList subKeyNames(Hive hive, const QString& keyPath) const;
    QStringList valueNames(Hive hive, const QString& keyPath) const;

    // The value, or nothing when the key or the value is missing.
    std::optional<RegistryValue> value(Hive hive, const QString& keyPath, const QString& valueName) const;
    // Sets a value of an existing key; false when the key is missing or a DWord is not
    // four bytes.
    bool setValue(Hive hive, const QString& keyPath, const QString& valueName, const RegistryValue& value);
    // Removes a value; false when it did not exist.
    bool deleteValue(Hive hive, const QString& keyPath, const QString& valueName);

    // Saves pending changes now; true when nothing is pending afterwards. A failed save
    // keeps the changes pending for the next one.
    bool flush();
    bool hasPendingChanges() const;

    // Where the store says what went wrong with its files, once each: a file that cannot
    // be read for lack of permission (left in place, never saved over; the store runs on
    // defaults), a damaged file set aside (naming where it went), the first save that
    // failed. By default StartProblemReport: the error output, and a message in the program.
    static void setProblemReporter(std::function<void(const QString&)> report);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Helpers of the two desktop mappings, public for tests.
namespace registry_detail {
// The full name in a password-database comment field: its first comma-separated field,
// trimmed.
QString ownerNameFromGecos(const char* gecos);
// The Exec line value of a desktop entry that runs one program path, quoted and escaped
// as the Desktop Entry standard says.
QString desktopExecQuoted(const QString& programPath);
// Where the autostart entry lives.
QString autostartEntryPath();
}  // namespace registry_detail

}  // namespace tess
