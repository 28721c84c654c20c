#include "ThemeSettings.h"

#include "core/SettingsStore.h"
#include "forms/CaptionMeasures.h"
#include "platform/SystemColors.h"
#include "platform/TextFaces.h"

#include "core/Numbers.h"

#include <optional>

namespace tess {

ThemeValues ThemeSettings;

ThemeValues ThemeSettingsDefaults()
{
    ThemeValues v;
    v.MainColor = 13855252;
    v.MainOpacity = 235;
    v.MainContrast = 130;
    v.PanelFont = QStringLiteral("Tahoma");
    v.PanelColor = SystemColors::constant(SystemColors::Window);
    v.PanelAngle = 123;
    v.BarFont = QStringLiteral("Tahoma");
    v.BarColor = SystemColors::constant(SystemColors::CaptionText);
    v.BarAngle = 270;
    return v;
}

namespace {

// CLng and CByte of the stored text: a number (core/Numbers.h) rounded halves to even,
// failing outside the field's range; a failure leaves the field as it was.
void readInt32(const QString& text, qint32& field)
{
    if (const std::optional<qint32> value = LongRead(text))
        field = *value;
}

void readByte(const QString& text, quint8& field)
{
    const std::optional<qint32> value = LongRead(text);
    if (value && *value >= 0 && *value <= 255)
        field = quint8(*value);
}

}  // namespace

void ThemeSettingsFromTexts(const ThemeStoredTexts& t, ThemeValues& v)
{
    readByte(t.opacity, v.MainOpacity);
    readInt32(t.contrast, v.MainContrast);
    readInt32(t.color, v.MainColor);
    v.PanelFont = t.panelFont;
    readInt32(t.panelAngle, v.PanelAngle);
    readInt32(t.panelColor, v.PanelColor);
    v.BarFont = t.barFont;
    readInt32(t.barAngle, v.BarAngle);
    readInt32(t.barColor, v.BarColor);
    // No font, or a face of symbols that would print every text as pictures, is the
    // default's: where that is missing, the face standing in for it draws it. Whether a face
    // draws letters follows from the fonts installed alone, while finding it out loads the
    // face: it is kept with the captions' measures.
    const auto drawsLetters = [](const QString& font) {
        return CaptionMeasureTake(QStringLiteral("letters\x1f") + font, [&font] {
                   return TextFaceDrawsLetters(font) ? QStringLiteral("1") : QStringLiteral("0");
               }) == QLatin1String("1");
    };
    for (QString* font : {&v.BarFont, &v.PanelFont})
        if (font->isEmpty() || !drawsLetters(*font))
            *font = QStringLiteral("Tahoma");
}

void ThemeSettingsLoad()
{
    const ThemeValues d = ThemeSettingsDefaults();
    const QString key = RegistryBaseKey() + ThemeSettingsSection();
    const auto get = [&](const char* name, const QString& fallback) {
        return RegistryValueGet(Hive::CurrentUser, key, QString::fromLatin1(name), fallback);
    };
    ThemeStoredTexts t;
    t.opacity = get("Theme Main-Opacity", QString::number(d.MainOpacity));
    t.contrast = get("Theme Main-Contrast", QString::number(d.MainContrast));
    t.color = get("Theme Main-Color", QString::number(d.MainColor));
    t.panelFont = get("Theme Panel-Font", d.PanelFont);
    t.panelAngle = get("Theme Panel-Angle", QString::number(d.PanelAngle));
    t.panelColor = get("Theme Panel-Color", QString::number(d.PanelColor));
    t.barFont = get("Theme Bar-Font", d.BarFont);
    t.barAngle = get("Theme Bar-Angle", QString::number(d.BarAngle));
    t.barColor = get("Theme Bar-Color", QString::number(d.BarColor));
    ThemeSettingsFromTexts(t, ThemeSettings);
}

}  // namespace tess
