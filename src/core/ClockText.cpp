/*
 * Reads the six clock style values from the settings store and turns a moment into the clock's
 * time, seconds, designator and date texts. ClockStyleFrom takes the reading as a function, so the
 * style can come from any source; ClockStyleRead plugs in the current-user store. ClockTextsGet
 * builds the hour with HourTextGet and the rest through DateTimeFormat patterns.
 */
#include "ClockText.h"

#include "Numbers.h"
#include "SettingsStore.h"

namespace tess {

bool ClockFlagRead(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    // Numbers decide the rest: " -1 " reads as true, "0" as false, and text that is no number as
    // false.
    const std::optional<double> number = NumberRead(t);
    return number && *number != 0.0;
}

ClockStyle ClockStyleFrom(const std::function<QString(const QString& name, const QString& missing)>& read)
{
    const auto value = [&read](const char* name, const QString& missing) {
        return read(QString::fromLatin1(name), missing);
    };
    // The texts used for missing values match ClockStyle's defaults, so an empty store reads as
    // the default style.
    const QString on = QStringLiteral("1");
    ClockStyle style;
    style.modern = ClockFlagRead(value("Style-modern", on));
    style.secondsShown = ClockFlagRead(value("Style-secs-show", on));
    style.designatorShown = ClockFlagRead(value("Style-ampm-show", on));
    style.twentyFourHour = ClockFlagRead(value("Style-24Hour", on));
    style.systemDate = ClockFlagRead(value("date-default", QStringLiteral("True")));
    style.customDate = value("date-default-custom", ClockStyle().customDate);
    return style;
}

ClockStyle ClockStyleRead()
{
    const QString key = RegistryBaseKey() + QStringLiteral("falc_SET\\Details");
    return ClockStyleFrom([&key](const QString& name, const QString& missing) {
        return RegistryValueGet(Hive::CurrentUser, key, name, missing);
    });
}

QString HourTextGet(QTime time, bool twentyFourHour)
{
    const int hour = time.hour();
    if (twentyFourHour)
        return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    // In 12-hour style 15 gives 3. For 5, the result -7 is below 1, so the hour stays 5. For 0,
    // -12 falls back to 0, which is shown as 12. 12 itself stays 12.
    int h = hour - 12;
    if (h < 1)
        h = hour;
    if (h == 0)
        h = 12;
    return QString::number(h);
}

QStringView ClockClassicPattern(bool secondsShown, bool designatorShown)
{
    if (secondsShown)
        return designatorShown ? u":nn:ss ampm" : u":nn:ss";
    return designatorShown ? u":nn ampm" : u":nn";
}

ClockTexts ClockTextsGet(const QDateTime& now, const ClockStyle& style, const DateTimeFormat& format)
{
    ClockTexts texts;
    const QString hour = HourTextGet(now.time(), style.twentyFourHour);
    if (style.modern) {
        texts.time = hour + format.format(now, u":nn");
        texts.seconds = format.format(now, u"ss");
        texts.designator = format.format(now, u"ampm");
    } else {
        texts.time = hour + format.format(now, ClockClassicPattern(style.secondsShown, style.designatorShown))
                     + QLatin1Char(' ');
    }
    texts.date = style.systemDate ? format.longDate(now.date()) : format.format(now, style.customDate);
    return texts;
}

}  // namespace tess
