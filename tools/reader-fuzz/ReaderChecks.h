#pragma once

// The checks the reader fuzz targets run on every input, and the regression test runs on
// every kept finding (tests/fixtures/fuzz/<reader>/): each reads the bytes as the program
// would, writes, reads again and says whether everything read back as it should. Each
// works in `folder`, which it empties first.

#include "platform/ProfileFile.h"
#include "platform/RegistryStore.h"
#include "theme/ThemePresetFile.h"
#include "theme/ThemeSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace tess::readercheck {

inline bool fileWrite(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline void valuesCollect(const RegistryStore& store, const QString& key, int depth, QStringList& out, bool& sound)
{
    for (const QString& name : store.valueNames(Hive::CurrentUser, key)) {
        const std::optional<RegistryValue> value = store.value(Hive::CurrentUser, key, name);
        sound = sound && value.has_value();  // a listed value is there
        if (value)
            out << key + u'|' + name + u'|' + QString::number(int(value->type)) + u'|' + QString::fromLatin1(value->data.toHex());
    }
    if (depth < 64)
        for (const QString& sub : store.subKeyNames(Hive::CurrentUser, key))
            valuesCollect(store, key.isEmpty() ? sub : key + u'\\' + sub, depth + 1, out, sound);
}

// The settings file: every value read survives a save, and a value set is saved.
inline bool settingsRoundTrip(const QString& folder, const QByteArray& bytes)
{
    if (!fileWrite(folder, QStringLiteral("HKEY_CURRENT_USER.txt"), bytes))
        return false;
    const QString key = QStringLiteral("SOFTWARE\\Fuzz"), name = QStringLiteral("Value");
    const RegistryValue set = RegistryValue::fromString(QStringLiteral("x=\\y\n"));
    bool sound = true;
    QStringList before, after;
    {
        RegistryStore store(folder);
        valuesCollect(store, QString(), 0, before, sound);
        store.createKey(Hive::CurrentUser, key);
        store.setValue(Hive::CurrentUser, key, name, set);
        sound = store.flush() && sound;
    }
    RegistryStore again(folder);
    valuesCollect(again, QString(), 0, after, sound);
    sound = sound && again.value(Hive::CurrentUser, key, name) == set;
    const QString setLine = key.toLower() + u'|' + name.toLower();
    for (const QString& line : before)
        if (!line.toLower().startsWith(setLine) && !after.contains(line))
            sound = false;
    return sound;
}

// A profile file: reads of the sections and keys its first lines name, then one value
// written, which reads back as written.
inline bool profileRoundTrip(const QString& folder, const QByteArray& bytes)
{
    if (!fileWrite(folder, QStringLiteral("fuzz.ini"), bytes))
        return false;
    const QString path = folder + QStringLiteral("/fuzz.ini");
    QString section = QStringLiteral("main"), key = QStringLiteral("Main-Color");
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n').mid(0, 8)) {
        const QString t = line.trimmed();
        if (t.startsWith(u'[') && t.endsWith(u']'))
            section = t.mid(1, t.size() - 2);
        else if (t.contains(u'='))
            key = t.section(u'=', 0, 0);
        ProfileFile::read(path, section, key, QStringLiteral("default"));
    }
    const QString value = QStringLiteral("written value");
    if (!ProfileFile::write(path, section.trimmed(), key.trimmed(), value))
        return true;  // a name the files refuse: nothing written, nothing to check
    return ProfileFile::read(path, section.trimmed(), key.trimmed()) == value;
}

// A theme preset: loaded, saved and loaded again, it gives the same values.
inline bool themeRoundTrip(const QString& folder, const QByteArray& bytes)
{
    if (!fileWrite(folder, QStringLiteral("input.kwp"), bytes))
        return false;
    ThemeValues values = ThemeSettingsDefaults();
    ThemePresetLoad(folder + QStringLiteral("/input.kwp"), values);
    if (ThemePresetSave(folder, QStringLiteral("saved"), values) != ThemePresetSaveResult::Saved)
        return false;
    ThemeValues again = ThemeSettingsDefaults();
    ThemePresetLoad(ThemePresetPath(folder, QStringLiteral("saved")), again);
    return again == values;
}

}  // namespace tess::readercheck
