#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tess {

class CheckBox;
class ComboBox;
class TextBox;

// The six alarm presets and their one sound choice, as the settings store keeps them in
// "falc_ALM\Details": per preset i (0 to 5) "Alarm Preset Use_i" ("1" on), "Alarm Preset
// Time_i" (one of the 96 quarter-hour texts) and "Alarm Preset Message_i"; for all six
// "Alarm Type" ("True" the bell, "False" the WAV file) and "Alarm Other Sound" (the
// file). The alarm editor writes them; the editor and the alarm check read them.

inline constexpr int kAlarmPresetCount = 6;

// The section below the settings store's base key, and the value names.
QString AlarmSection();
QString AlarmUseName(int preset);
QString AlarmTimeName(int preset);
QString AlarmMessageName(int preset);
inline QString AlarmTypeName() { return QStringLiteral("Alarm Type"); }
inline QString AlarmOtherSoundName() { return QStringLiteral("Alarm Other Sound"); }

// The 96 times of a time list, "00:00:00" to "23:45:00" in ascending order.
const QStringList& AlarmTimeTexts();
// The list position of a time text; nothing for a text that is not one of the 96.
std::optional<int> AlarmTimeIndex(const QString& text);
// The second of the day of a list position (position × 15 minutes), and back.
inline int AlarmTimeSecond(int index) { return index * 15 * 60; }
inline int AlarmTimeIndexOf(int second) { return second / (15 * 60); }

// A stored Use value as the check box value: 1 only for the number 1, else 0.
int AlarmUseRead(const QString& text);

// Loads preset `preset` from the store into a row of controls (the editor's and the alarm
// check's): the check box takes the Use value, the time list the time, the text box the
// message. A missing value keeps the control's current one; a time that is not one of the
// 96 selects "00:00:00".
void AlarmRowLoad(int preset, CheckBox* use, ComboBox* time, TextBox* message);

// The sound choice: the bell, or the WAV file at `path`.
struct AlarmSound {
    bool bell = true;
    QString path;
    bool operator==(const AlarmSound&) const = default;
};
// A stored "Alarm Type" as a choice of the bell: only a text that reads as false ("False"
// in any case, or the number 0) chooses the file.
bool AlarmBellRead(const QString& text);
// The sound choice as stored now (missing values: the bell, no file).
AlarmSound AlarmSoundRead();

// Plays a sound choice: the bell returns when it has ended (window events go on
// meanwhile), a file returns at once; a missing, empty or unplayable file sounds the
// system's alert.
void AlarmSoundPlay(const AlarmSound& sound);
// Tests: plays through `player` in place of the real sounds; an empty one restores them.
void AlarmSoundPlayerSet(std::function<void(const AlarmSound&)> player);

}  // namespace tess
