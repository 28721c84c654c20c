/*
 * Reads the alarm presets' settings from one section of the current user's settings store, with
 * use, time and message stored per preset, and plays the alarm sound. AlarmRowLoad fills one
 * dialog row from these values, falling back to what its controls already hold. AlarmSoundPlay
 * hands the sound to an installed player when one is set, otherwise to the bell resource or a WAV
 * file.
 */
#include "dashboard/AlarmPresets.h"

#include "core/Numbers.h"
#include "core/SettingsStore.h"
#include "core/mlib_FIL.h"
#include "forms/Inputs.h"

namespace tess {
namespace {

// A function-local static, so the player exists before any install. It stays empty until
// AlarmSoundPlayerSet installs one.
std::function<void(const AlarmSound&)>& soundPlayer()
{
    static std::function<void(const AlarmSound&)> player;
    return player;
}

}  // namespace

QString AlarmSection() { return RegistryBaseKey() + QStringLiteral("falc_ALM\\Details"); }
QString AlarmUseName(int preset) { return QStringLiteral("Alarm Preset Use_") + QString::number(preset); }
QString AlarmTimeName(int preset) { return QStringLiteral("Alarm Preset Time_") + QString::number(preset); }
QString AlarmMessageName(int preset) { return QStringLiteral("Alarm Preset Message_") + QString::number(preset); }

const QStringList& AlarmTimeTexts()
{
    // Built once, on first use: 96 texts in quarter-hour steps, from "00:00:00" to "23:45:00".
    static const QStringList texts = [] {
        QStringList list;
        for (int h = 0; h < 24; ++h)
            for (const char* quarter : {":00:00", ":15:00", ":30:00", ":45:00"})
                list << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + QLatin1String(quarter);
        return list;
    }();
    return texts;
}

std::optional<int> AlarmTimeIndex(const QString& text)
{
    const qsizetype at = AlarmTimeTexts().indexOf(text);
    if (at < 0)
        return std::nullopt;
    return int(at);
}

// Only a value read as exactly 1 turns the preset on. Any other number or unreadable text gives 0.
int AlarmUseRead(const QString& text) { return LongRead(text) == 1 ? 1 : 0; }

void AlarmRowLoad(int preset, CheckBox* use, ComboBox* time, TextBox* message)
{
    const QString section = AlarmSection();
    use->setValue(AlarmUseRead(RegistryValueGet(Hive::CurrentUser, section, AlarmUseName(preset), QString::number(use->Value()))));
    const QString stored = RegistryValueGet(Hive::CurrentUser, section, AlarmTimeName(preset), time->Text());
    // A stored time that is not one of the list's texts selects index 0, "00:00:00".
    time->setListIndex(AlarmTimeIndex(stored).value_or(0));
    message->setText(RegistryValueGet(Hive::CurrentUser, section, AlarmMessageName(preset), message->Text()));
}

bool AlarmBellRead(const QString& text)
{
    // "False" in any case means off. Otherwise only a number equal to 0 is off, so unreadable text
    // counts as on.
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> number = NumberRead(text);
    return !number || *number != 0.0;
}

AlarmSound AlarmSoundRead()
{
    // A missing type value defaults to "True", which selects the bell.
    return {.bell = AlarmBellRead(RegistryValueGet(Hive::CurrentUser, AlarmSection(), AlarmTypeName(), "True")),
            .path = RegistryValueGet(Hive::CurrentUser, AlarmSection(), AlarmOtherSoundName(), QString())};
}

void AlarmSoundPlay(const AlarmSound& sound)
{
    // An installed player takes over completely, so neither the bell nor the file is played.
    if (soundPlayer()) {
        soundPlayer()(sound);
        return;
    }
    if (sound.bell)
        BellPlay(QStringLiteral("BELL"));
    else
        SoundFilePlay(sound.path);
}

void AlarmSoundPlayerSet(std::function<void(const AlarmSound&)> player) { soundPlayer() = std::move(player); }

}  // namespace tess
