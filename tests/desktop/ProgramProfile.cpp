/*
 * Reads and writes the program's settings as registry values under one base key of the current
 * user, in a store kept in the test's config folder. Each function opens its own RegistryStore, so
 * no state is held between calls. ProfileStartWith and ProfileWindowPlace only compose ProfileSet
 * calls.
 */
#include "ProgramProfile.h"

#include "support/TestEnvironment.h"

#include "platform/RegistryStore.h"

namespace tess::test {
namespace {

// The trailing backslash lets a relative key such as "mdb_SET\\Details" be appended directly.
const QString kBase = QStringLiteral("SOFTWARE\\Tessarine\\");

}  // namespace

void ProfileSet(const QString& key, const QString& name, const QString& value)
{
    RegistryStore store(folders().config);
    // The key is created first so that the value can be set in a fresh profile that lacks it.
    store.createKey(Hive::CurrentUser, kBase + key);
    store.setValue(Hive::CurrentUser, kBase + key, name, RegistryValue::fromString(value));
}

std::optional<QString> ProfileValue(const QString& key, const QString& name)
{
    RegistryStore store(folders().config);
    const std::optional<RegistryValue> value = store.value(Hive::CurrentUser, kBase + key, name);
    // An absent value gives nullopt; a present one is compared as text by callers, as in == "1".
    return value ? std::optional(value->toString()) : std::nullopt;
}

void ProfileForget(const QString& key, const QString& name)
{
    RegistryStore store(folders().config);
    store.deleteValue(Hive::CurrentUser, kBase + key, name);
}

void ProfileStartWith(const QStringList& startLoadValues)
{
    // 8: the dashboard, chosen once in the wizard.
    ProfileSet(QStringLiteral("msg_WIZ\\Details"), QStringLiteral("Program-Choice"), QStringLiteral("8"));
    // Each named start setting is set to "True".
    for (const QString& value : startLoadValues)
        ProfileSet(QStringLiteral("mdb_SET\\Details"), value, QStringLiteral("True"));
}

void ProfileWindowPlace(const QString& form, QPoint topLeft)
{
    // Placements are stored in twips, 15 to the pixel on the test's screen.
    ProfileSet(form + QStringLiteral("\\Window"), QStringLiteral("Left"), QString::number(topLeft.x() * 15));
    // Example: QPoint(780, 500) is stored as Left "11700" and Top "7500".
    ProfileSet(form + QStringLiteral("\\Window"), QStringLiteral("Top"), QString::number(topLeft.y() * 15));
}

}  // namespace tess::test
