/*
 * Formats dates and times with the program's own pattern letters (d, m, y, h, n, s, ampm, ":" and
 * "/") using one locale's names, separators and designators. The constructor caches the locale's
 * month and day names, AM/PM texts and the separators of its short formats. format() splits the
 * pattern into tokens with tokenize and writes each token. It leaves out date fields for an
 * invalid date and time fields for an invalid time, but keeps literal text.
 */
#include "DateTimeFormat.h"

#include <QVarLengthArray>

namespace tess {
namespace {

// The separator a locale format writes after its first field made of `fieldLetters`
// ("h:mm AP" with "hH" -> ":", "dd.MM.yy" with "dMy" -> "."): the characters up to the
// next letter or quoted text, blanks trimmed; `fallback` when nothing is left.
QString separatorAfter(const QString& localeFormat, QStringView fieldLetters, const QString& fallback)
{
    const qsizetype n = localeFormat.size();
    qsizetype i = 0;
    // Trace "dd.MM.yy" with "dMy": this loop stops at 'd' at 0, the next passes "dd" to index 2,
    // and the third collects "." up to 'M', giving ".".
    while (i < n && !fieldLetters.contains(localeFormat.at(i)))
        ++i;
    while (i < n && fieldLetters.contains(localeFormat.at(i)))
        ++i;
    QString separator;
    while (i < n && !localeFormat.at(i).isLetter() && localeFormat.at(i) != u'\'')
        separator.append(localeFormat.at(i++));
    separator = separator.trimmed();
    return separator.isEmpty() ? fallback : separator;
}

char16_t lowerAscii(QChar c)
{
    const char16_t u = c.unicode();
    // Only ASCII letters are folded, so pattern letters match in any case while other characters
    // pass unchanged.
    return (u >= u'A' && u <= u'Z') ? char16_t(u + (u'a' - u'A')) : u;
}

enum class Code : quint8 {
    Literal,   // pattern text [start, start + length) copied
    Day, Month, Year, Hour, Minute, Second,   // `count` letters
    AmPm, TimeSeparator, DateSeparator,
};

// One pattern piece: a literal or field code, the number of letters it stands for, and its place
// in the pattern, which for a literal is the text copied.
struct Token {
    Code code;
    quint8 count;
    qsizetype start;
    qsizetype length;
};

using Tokens = QVarLengthArray<Token, 32>;

// Number of characters at `from` equal to `lower` regardless of case.
qsizetype runLength(QStringView pattern, qsizetype from, char16_t lower)
{
    qsizetype end = from;
    while (end < pattern.size() && lowerAscii(pattern.at(end)) == lower)
        ++end;
    return end - from;
}

void appendLiteral(Tokens& tokens, qsizetype start, qsizetype length)
{
    if (length <= 0)
        return;
    if (!tokens.isEmpty()) {
        Token& last = tokens.last();
        // A literal that directly continues the previous literal extends it, so "xyz" becomes one
        // token rather than three.
        if (last.code == Code::Literal && last.start + last.length == start) {
            last.length += length;
            return;
        }
    }
    tokens.append({Code::Literal, 0, start, length});
}

Tokens tokenize(QStringView p)
{
    Tokens tokens;
    const qsizetype n = p.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = lowerAscii(p.at(i));
        switch (c) {
        case u'"': {
            qsizetype close = p.indexOf(u'"', i + 1);
            // An unclosed quote takes the rest of the pattern as literal; i then passes n and the
            // loop ends.
            if (close < 0)
                close = n;
            tokens.append({Code::Literal, 0, i + 1, close - i - 1});
            i = close + 1;
            break;
        }
        case u'\\':
            // A backslash makes the next character literal; a backslash at the very end is
            // dropped.
            if (i + 1 < n)
                tokens.append({Code::Literal, 0, i + 1, 1});
            i += 2;
            break;
        case u'a':
            if (p.sliced(i).startsWith(u"ampm", Qt::CaseInsensitive)) {
                tokens.append({Code::AmPm, 4, i, 4});
                i += 4;
            } else {
                appendLiteral(tokens, i++, 1);
            }
            break;
        case u':':
            tokens.append({Code::TimeSeparator, 1, i++, 1});
            break;
        case u'/':
            tokens.append({Code::DateSeparator, 1, i++, 1});
            break;
        case u'd': case u'm': case u'y': case u'h': case u'n': case u's': {
            const qsizetype run = runLength(p, i, c);
            quint8 count;
            Code code;
            switch (c) {
            case u'd': code = Code::Day; count = quint8(std::min<qsizetype>(run, 6)); break;
            case u'm': code = Code::Month; count = quint8(std::min<qsizetype>(run, 4)); break;
            // Counts are capped per field and only `count` letters are consumed, so leftovers
            // start a new token: seven 'd's give a 6-letter token, then a 1-letter one.
            case u'y': code = Code::Year; count = run >= 4 ? 4 : run >= 2 ? 2 : 1; break;
            case u'h': code = Code::Hour; count = quint8(std::min<qsizetype>(run, 2)); break;
            case u'n': code = Code::Minute; count = quint8(std::min<qsizetype>(run, 2)); break;
            default: code = Code::Second; count = quint8(std::min<qsizetype>(run, 2)); break;
            }
            tokens.append({code, count, i, count});
            i += count;
            break;
        }
        default:
            appendLiteral(tokens, i++, 1);
            break;
        }
    }
    return tokens;
}

void appendNumber(QString& out, int value, int minDigits)
{
    char digits[12];
    int len = 0;
    // Digits are collected backwards, padded with zeros to minDigits, then written reversed after
    // the sign: 7 with minDigits 2 collects "70" and writes "07".
    unsigned v = unsigned(value < 0 ? -value : value);
    do {
        digits[len++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (len < minDigits)
        digits[len++] = '0';
    if (value < 0)
        out.append(u'-');
    while (len > 0)
        out.append(QLatin1Char(digits[--len]));
}

}  // namespace

DateTimeFormat::DateTimeFormat(const QLocale& locale)
    : m_locale(locale),
      m_timeSeparator(separatorAfter(locale.timeFormat(QLocale::ShortFormat), u"hH", QStringLiteral(":"))),
      m_dateSeparator(separatorAfter(locale.dateFormat(QLocale::ShortFormat), u"dMy", QStringLiteral("/"))),
      m_am(locale.amText()),
      m_pm(locale.pmText())
{
    // Months run 1 to 12 and days 1 (Monday) to 7 as in QLocale; format indexes these arrays with
    // month() - 1 and dayOfWeek() - 1.
    for (int m = 1; m <= 12; ++m) {
        m_monthLong[size_t(m - 1)] = locale.monthName(m, QLocale::LongFormat);
        m_monthShort[size_t(m - 1)] = locale.monthName(m, QLocale::ShortFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        m_dayLong[size_t(d - 1)] = locale.dayName(d, QLocale::LongFormat);
        m_dayShort[size_t(d - 1)] = locale.dayName(d, QLocale::ShortFormat);
    }
}

QString DateTimeFormat::longDate(QDate date) const
{
    return date.isValid() ? m_locale.toString(date, QLocale::LongFormat) : QString();
}

QString DateTimeFormat::format(const QDateTime& when, QStringView pattern) const
{
    const Tokens tokens = tokenize(pattern);
    // An ampm token anywhere in the pattern switches every hour field to 12-hour, even one written
    // before the designator.
    bool twelveHour = false;
    for (const Token& t : tokens)
        twelveHour = twelveHour || t.code == Code::AmPm;

    const QDate date = when.date();
    const QTime time = when.time();
    const bool dateOk = date.isValid();
    const bool timeOk = time.isValid();

    QString out;
    out.reserve(pattern.size() * 3);
    bool afterHour = false;   // the nearest code so far is an hour: "m" means minutes
    for (const Token& t : tokens) {
        switch (t.code) {
        case Code::Literal:
            out.append(pattern.sliced(t.start, t.length));
            continue;   // literals do not break an hour-minute pair
        case Code::TimeSeparator:
            out.append(m_timeSeparator);
            continue;
        case Code::DateSeparator:
            out.append(m_dateSeparator);
            continue;
        case Code::Day:
            if (dateOk) {
                switch (t.count) {
                // Day counts: 1 or 2 give the day number, 3 and 4 the short and long weekday, 5
                // the locale's short date and 6 its long date.
                case 1: case 2: appendNumber(out, date.day(), t.count); break;
                case 3: out.append(m_dayShort[size_t(date.dayOfWeek() - 1)]); break;
                case 4: out.append(m_dayLong[size_t(date.dayOfWeek() - 1)]); break;
                case 5: out.append(m_locale.toString(date, QLocale::ShortFormat)); break;
                default: out.append(longDate(date)); break;
                }
            }
            break;
        case Code::Month:
            // A one- or two-letter "m" right after an hour field is minutes. Literals and
            // separators in between don't count, since they skip the update at the end. So "h:mm"
            // gives minutes, while "dd/mm" gives a month.
            if (t.count <= 2 && afterHour) {
                if (timeOk)
                    appendNumber(out, time.minute(), t.count);
            } else if (dateOk) {
                switch (t.count) {
                case 1: case 2: appendNumber(out, date.month(), t.count); break;
                case 3: out.append(m_monthShort[size_t(date.month() - 1)]); break;
                default: out.append(m_monthLong[size_t(date.month() - 1)]); break;
                }
            }
            break;
        case Code::Year:
            if (dateOk) {
                switch (t.count) {
                // One "y" is the day of the year. For two, the added 100 keeps the digits
                // non-negative: year -5 gives -5 % 100 = -5, then 95.
                case 1: appendNumber(out, date.dayOfYear(), 1); break;
                case 2: appendNumber(out, ((date.year() % 100) + 100) % 100, 2); break;
                default: appendNumber(out, date.year(), 4); break;
                }
            }
            break;
        case Code::Hour:
            if (timeOk) {
                int hour = time.hour();
                if (twelveHour) {
                    // In 12-hour form 0 becomes 12 and 13 becomes 1.
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                appendNumber(out, hour, t.count);
            }
            break;
        case Code::Minute:
            if (timeOk)
                appendNumber(out, time.minute(), t.count);
            break;
        case Code::Second:
            if (timeOk)
                appendNumber(out, time.second(), t.count);
            break;
        case Code::AmPm:
            if (timeOk)
                out.append(time.hour() < 12 ? m_am : m_pm);
            break;
        }
        // Set after every field token, so only an immediately preceding hour, not an earlier one,
        // turns "m" into minutes.
        afterHour = t.code == Code::Hour;
    }
    return out;
}

}  // namespace tess
