#pragma once

#include "ThemeSettings.h"

#include <QString>

#include <functional>
#include <optional>

namespace tess {

// Theme preset files: a named copy of the nine theme values as profile text with the
// extension ".kwp", kept in the folders under the program folder's "themes" folder.
//
//   [main]
//   > Main-Color=13855252
//   > Main-Opacity=235
//   > Main-Contrast=130
//   [text]
//   > Bar-Font=Tahoma
//   > Bar-Color=-2147483639
//   > Bar-Angle=270
//   > Panel-Angle=123
//   > Panel-Font=Tahoma
//   > Panel-Color=-2147483643
//   [preset]
//   > caption=Sea
//
// Every key is stored with the prefix "> "; sections and keys match without regard to
// letter case. Numbers are decimal text; colours are the signed 32-bit decimal form of the
// colour value, so a system colour constant is stored negative.

// The preset file extension, as listed and as saved.
inline constexpr char kThemePresetExtension[] = ".kwp";

// The ranges the theme editor's controls accept: a preset value outside them is not loaded.
inline constexpr int kThemeOpacityMin = 10;
inline constexpr int kThemeOpacityMax = 255;
inline constexpr int kThemeContrastMin = 0;
inline constexpr int kThemeContrastMax = 255;
inline constexpr int kThemeAngleMin = 0;
inline constexpr int kThemeAngleMax = 360;

// --- The current preset file and its two primitives -------------------------------------

// Makes `path` the current preset file, which ThemePresetRead and ThemePresetWrite work
// on. Empty at start; changed only here (load, save and the preview list set it).
void ThemePresetFileSet(const QString& path);

// The value of "> " + key in section of the current preset file, cut to 399 characters
// and trimmed of spaces; empty when the file, section or key is missing.
QString ThemePresetStoredValue(const QString& section, const QString& key);

// ThemePresetStoredValue, and when that is empty (file, section or key missing, or a value
// of spaces only) the trimmed default is written into the file under the trimmed section
// and key (creating the file when its folder exists) and returned. So a read never
// returns empty text unless the default is empty, and reading completes the file.
QString ThemePresetRead(const QString& section, const QString& key, const QString& defaultText);

// Writes value under "> " + key in section of the current preset file, creating file,
// section and key as needed; the rest of the file is kept. False when nothing was written
// (missing folder, a name the profile files refuse, a read-only file).
bool ThemePresetWrite(const QString& section, const QString& key, const QString& value);

// A colour value as stored in a preset: a whole number (rounded halves to even) that is an
// RGB value or a known system colour constant; nothing otherwise.
std::optional<qint32> ThemePresetColorRead(const QString& text);

// --- Preset names ------------------------------------------------------------------------

// Whether a preset name typed by the user can be used as a file name: not empty, and
// holding no folder separator ("/" or "\"), no "..", no control character, and none of the
// characters profile files refuse in a name (< > : " | ? *). Spaces are ordinary
// characters: the name is used exactly as typed.
enum class ThemePresetNameCheck { Ok, Empty, Unsafe };
ThemePresetNameCheck ThemePresetNameValidate(const QString& name);

// The path of a preset: the folder path, "/", the name and ".kwp".
QString ThemePresetPath(const QString& folderPath, const QString& name);

// --- Save and load -----------------------------------------------------------------------

enum class ThemePresetSaveResult { Saved, NameEmpty, NameUnsafe, WriteFailed };

// Saves the values as the preset `name` in the folder: the whole file is written at once,
// atomically, replacing a preset of that name, so it holds exactly the nine keys (in the
// order of the example above) and the caption, the name trimmed. A failed write leaves an
// old preset of that name as it was. The current preset file becomes the preset's path
// when the name is usable. Nothing is written for an empty or unsafe name. When the write
// fails, `reason` (if given) says why, in the system's words.
ThemePresetSaveResult ThemePresetSave(const QString& folderPath, const QString& name, const ThemeValues& values,
                                      QString* reason = nullptr);

// What the user is told when a save does not happen; empty for Saved. A failed write names
// the preset's file and the reason (FileProblemDetail).
QString ThemePresetSaveMessage(ThemePresetSaveResult result, const QString& path = QString(),
                               const QString& reason = QString());

// Loads the preset at `path` into `values`, one value at a time, in this order: opacity,
// contrast, main colour, panel font, panel colour, panel angle, bar font, bar colour, bar
// angle. Each is read with ThemePresetRead and the field's current value as the default,
// so a key missing from the file is written into it with that value. A value is taken
// only when it converts (a number rounded halves to even, within the 32-bit range), lies
// within the editor's range (opacity 10 to 255, contrast 0 to 255, angles 0 to 360),
// is a valid colour for the colours; a font takes the name `fontShown` gives for the
// file's name (the font list's entry for it: a font that is not installed becomes the one
// drawn in its place), and is refused when that is empty (every name is taken as it is
// when no function is given). A refused value leaves its field as it was and the load goes
// on with the next one. The current preset file becomes `path`.
void ThemePresetLoad(const QString& path, ThemeValues& values,
                     const std::function<QString(const QString&)>& fontShown = {});

}  // namespace tess
