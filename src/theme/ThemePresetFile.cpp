/*
 * Saves and loads theme presets as profile files of sections and key lines, with each key stored
 * behind a "> " prefix. Every read and write acts on the module-wide g_currentPresetFile, so
 * ThemePresetSave and ThemePresetLoad set it first, and ThemePresetRead and ThemePresetWrite
 * follow whichever path was set last. Loading reads each value with the field's current value as
 * default and takes it only when its check accepts it. When the file has no value, the default is
 * written back, so a partial preset is completed on load.
 */
#include "ThemePresetFile.h"

#include "ColorBlend.h"
#include "core/MessageTable.h"
#include "core/Numbers.h"
#include "core/mlib_FIL.h"
#include "platform/ProfileFile.h"
#include "platform/SaveFile.h"



namespace tess {
namespace {

// Trimmed of surrounding whitespace at each use, not when set.
QString g_currentPresetFile;

// The longest value a read returns: the reader's buffer holds 400 characters with the
// terminating zero.
constexpr qsizetype kValueMaxChars = 399;

// So "Main-Color" is stored as the key "> Main-Color", both when written and when read.
QString storedKey(const QString& key) { return QStringLiteral("> ") + key; }

// Spaces only, as the program trims its texts (tabs stay).
QString trimSpaces(const QString& text)
{
    // Example: "  a\t " gives "a\t"; a text of spaces only gives an empty one.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// A whole number within [low, high], as a scroll bar accepts its value.
std::optional<qint32> rangedRead(const QString& text, qint32 low, qint32 high)
{
    // LongRead's value counts only inside [low, high], both ends included; with 0..100, 101 is
    // refused and the field keeps its value.
    const std::optional<qint32> value = LongRead(text);
    if (value && *value >= low && *value <= high)
        return value;
    return std::nullopt;
}

// One value of a preset file: read with the field's value as default, taken when accepted.
template <typename Field, typename Accept>
void loadValue(const char* section, const char* key, Field& field, const QString& current, Accept accept)
{
    // The read may write `current` into the file when the key has no value; a refused value leaves
    // `field` as it was.
    const QString text = ThemePresetRead(QString::fromLatin1(section), QString::fromLatin1(key), current);
    if (const auto value = accept(text))
        field = Field(*value);
}

void loadRanged(const char* section, const char* key, qint32& field, qint32 low, qint32 high)
{
    loadValue(section, key, field, QString::number(field),
              [&](const QString& text) { return rangedRead(text, low, high); });
}

void loadColor(const char* section, const char* key, qint32& field)
{
    loadValue(section, key, field, QString::number(field), ThemePresetColorRead);
}

void loadFont(const char* section, const char* key, QString& field,
              const std::function<QString(const QString&)>& fontShown)
{
    loadValue(section, key, field, field, [&](const QString& text) -> std::optional<QString> {
        // Without fontShown the text is taken unchanged; otherwise the font it reports is stored,
        // and an empty report refuses the value.
        if (!fontShown)
            return text;
        const QString shown = fontShown(text);
        if (shown.isEmpty())
            return std::nullopt;
        return shown;
    });
}

// A value as one profile line holds it: line breaks become blanks.
QString lineValue(QString value)
{
    // "\r\n" goes first so a CRLF becomes one blank, not two.
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

QByteArray presetText(const ThemeValues& v, const QString& caption)
{
    QString text;
    const auto section = [&](const char* name) { text += u'[' + QString::fromLatin1(name) + QStringLiteral("]\n"); };
    const auto entry = [&](const char* key, const QString& value) {
        text += storedKey(QString::fromLatin1(key)) + u'=' + lineValue(value) + u'\n';
    };
    // Sections main, text and preset, with the caption last; the bytes are UTF-8.
    section("main");
    entry("Main-Color", QString::number(v.MainColor));
    entry("Main-Opacity", QString::number(v.MainOpacity));
    entry("Main-Contrast", QString::number(v.MainContrast));
    section("text");
    entry("Bar-Font", v.BarFont);
    entry("Bar-Color", QString::number(v.BarColor));
    entry("Bar-Angle", QString::number(v.BarAngle));
    entry("Panel-Angle", QString::number(v.PanelAngle));
    entry("Panel-Font", v.PanelFont);
    entry("Panel-Color", QString::number(v.PanelColor));
    section("preset");
    entry("caption", caption);
    return text.toUtf8();
}

}  // namespace

std::optional<qint32> ThemePresetColorRead(const QString& text)
{
    const std::optional<qint32> value = LongRead(text);
    // Accepted only when ColorTranslate gives something other than -1 for the number.
    if (value && ColorTranslate(*value) != -1)
        return value;
    return std::nullopt;
}

void ThemePresetFileSet(const QString& path)
{
    g_currentPresetFile = path;
}

QString ThemePresetStoredValue(const QString& section, const QString& key)
{
    const QString stored = ProfileFile::read(g_currentPresetFile.trimmed(), section, storedKey(key));
    // Cut to 399 characters before trimming, as the reader's buffer allows; an empty or all-space
    // value counts as none in ThemePresetRead.
    return trimSpaces(stored.left(kValueMaxChars));
}

QString ThemePresetRead(const QString& section, const QString& key, const QString& defaultText)
{
    const QString value = ThemePresetStoredValue(section, key);
    if (!value.isEmpty())
        return value;
    // No stored value: the trimmed default is written to the file, with the write's result
    // ignored, and returned, so the next read finds it.
    const QString fallback = trimSpaces(defaultText);
    ThemePresetWrite(trimSpaces(section), trimSpaces(key), fallback);
    return fallback;
}

bool ThemePresetWrite(const QString& section, const QString& key, const QString& value)
{
    return ProfileFile::write(g_currentPresetFile.trimmed(), section, storedKey(key), value);
}

ThemePresetNameCheck ThemePresetNameValidate(const QString& name)
{
    if (name.isEmpty())
        return ThemePresetNameCheck::Empty;
    // Checked in order: empty, two dots in a row, then each character; e.g. "a..b" and "my/theme"
    // are unsafe, while "my theme" passes.
    if (name.contains(QStringLiteral("..")))
        return ThemePresetNameCheck::Unsafe;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || QStringView(u"/\\<>:\"|?*").contains(c))
            return ThemePresetNameCheck::Unsafe;
    return ThemePresetNameCheck::Ok;
}

QString ThemePresetPath(const QString& folderPath, const QString& name)
{
    return PathSlashAdd(folderPath) + name + QString::fromLatin1(kThemePresetExtension);
}

ThemePresetSaveResult ThemePresetSave(const QString& folderPath, const QString& name, const ThemeValues& values,
                                      QString* reason)
{
    switch (ThemePresetNameValidate(name)) {
    case ThemePresetNameCheck::Empty:
        return ThemePresetSaveResult::NameEmpty;
    case ThemePresetNameCheck::Unsafe:
        return ThemePresetSaveResult::NameUnsafe;
    case ThemePresetNameCheck::Ok:
        break;
    }
    const QString path = ThemePresetPath(folderPath, name);
    // The current file becomes the new path before the write, so later reads use it even when the
    // write fails.
    ThemePresetFileSet(path);
    const QString failure = SaveFileWrite(path, presetText(values, trimSpaces(name)));
    if (failure.isEmpty())
        return ThemePresetSaveResult::Saved;
    // reason is set only on a failed write.
    if (reason)
        *reason = failure;
    return ThemePresetSaveResult::WriteFailed;
}

QString ThemePresetSaveMessage(ThemePresetSaveResult result, const QString& path, const QString& reason)
{
    switch (result) {
    case ThemePresetSaveResult::Saved:
        return QString();
    case ThemePresetSaveResult::NameEmpty:
        return QStringLiteral("You need to set a name before saving.");
    case ThemePresetSaveResult::NameUnsafe:
        return QStringLiteral("A preset name cannot contain / \\ < > : \" | ? *, two dots in a row or control characters.");
    case ThemePresetSaveResult::WriteFailed:
        return QStringLiteral("The preset could not be saved.\r\n") + FileProblemDetail(path, reason);
    }
    // Reached only for a value outside the enum.
    return QString();
}

void ThemePresetLoad(const QString& path, ThemeValues& v, const std::function<QString(const QString&)>& fontShown)
{
    // Ranges come from the kTheme constants; each read goes to the file set here, which stays
    // current after loading.
    ThemePresetFileSet(path);
    loadValue("main", "Main-Opacity", v.MainOpacity, QString::number(v.MainOpacity),
              [](const QString& text) { return rangedRead(text, kThemeOpacityMin, kThemeOpacityMax); });
    loadRanged("main", "Main-Contrast", v.MainContrast, kThemeContrastMin, kThemeContrastMax);
    loadColor("main", "Main-Color", v.MainColor);
    loadFont("text", "Panel-Font", v.PanelFont, fontShown);
    loadColor("text", "Panel-Color", v.PanelColor);
    loadRanged("text", "Panel-Angle", v.PanelAngle, kThemeAngleMin, kThemeAngleMax);
    loadFont("text", "Bar-Font", v.BarFont, fontShown);
    loadColor("text", "Bar-Color", v.BarColor);
    loadRanged("text", "Bar-Angle", v.BarAngle, kThemeAngleMin, kThemeAngleMax);
}

}  // namespace tess
