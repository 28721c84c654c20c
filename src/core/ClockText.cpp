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
    const std::optional<double> number = NumberRead(t);
    return number && *number != 0.0;
}

ClockStyle ClockStyleRead()
{
    const QString key = RegistryBaseKey() + QStringLiteral("falc_SET\\Details");
    const auto read = [&key](const char* name, const QString& fallback) {
        return RegistryValueGet(Hive::CurrentUser, key, QString::fromLatin1(name), fallback);
    };
    const ClockStyle defaults;
    ClockStyle style;
    style.modern = ClockFlagRead(read("Style-modern", QStringLiteral("1")));
    style.secondsShown = ClockFlagRead(read("Style-secs-show", QStringLiteral("1")));
    style.designatorShown = ClockFlagRead(read("Style-ampm-show", QStringLiteral("1")));
    style.twentyFourHour = ClockFlagRead(read("Style-24Hour", QStringLiteral("1")));
    style.systemDate = ClockFlagRead(read("date-default", QStringLiteral("True")));
    style.customDate = read("date-default-custom", defaults.customDate);
    return style;
}

QString HourTextGet(QTime time, bool twentyFourHour)
{
    const int hour = time.hour();
    if (twentyFourHour)
        return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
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
