/*
 * Reads and writes string values in the registry store; a read falls back to the trimmed default
 * whenever the stored value cannot be used. StartupLaunchSet reads the user's launch option and
 * writes the machine Run value from it. WindowsOwnerGet tries two keys in turn.
 */
#include "SettingsStore.h"

#include "core/Numbers.h"
#include "core/TextBlanks.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tess {
namespace {

// The read buffer holds 255 bytes with the terminating zero.
constexpr qsizetype kReadBufferBytes = 255;


// When there is no application object yet, the path comes from resolving /proc/self/exe.
QString executablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

}  // namespace

QString RegistryValueGet(Hive hive, const QString& keyPath, const QString& valueName, const QString& defaultText)
{
    const std::optional<RegistryValue> value = RegistryStore::instance().value(hive, keyPath, valueName);
    // A value of up to 254 units of data is read; one more would not fit the 255-byte buffer with
    // its terminating zero, so the default is returned instead.
    if (!value || !value->isString() || value->data.size() > kReadBufferBytes - 1)
        return TrimBlanks(defaultText);
    return TrimBlanks(value->toString());
}

bool RegistryValueSet(Hive hive, const QString& keyPath, const QString& valueName, const QString& data)
{
    RegistryStore& store = RegistryStore::instance();
    // When the key cannot be created, nothing is written and false is returned.
    if (!store.createKey(hive, keyPath))
        return false;
    return store.setValue(hive, keyPath, valueName, RegistryValue::fromString(data));
}

void StartupLaunchSet()
{
    // A value that is not a number counts as not 1.
    const std::optional<double> launch = NumberRead(RegistryValueGet(
        Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("mdb_SET\\Details"), QStringLiteral("Program Launch"),
        QStringLiteral("1")));
    // Only a value equal to 1 writes the path; 0, any other number, or text that is not a number
    // writes an empty value.
    const QString data = launch && *launch == 1 ? executablePath() : QString();
    RegistryValueSet(Hive::LocalMachine, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                     QStringLiteral("Tessarine"), data);
}

QString WindowsOwnerGet()
{
    QString owner = RegistryValueGet(Hive::LocalMachine, QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION"),
                                     QStringLiteral("RegisteredOwner"), QString());
    // A value that is missing or empty under the first key falls back to the NT key; when both are
    // empty, the result is empty.
    if (owner.isEmpty())
        owner = RegistryValueGet(Hive::LocalMachine, QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS NT\\CURRENTVERSION"),
                                 QStringLiteral("RegisteredOwner"), QString());
    return owner;
}

}  // namespace tess
