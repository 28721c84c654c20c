/*
 * Reads and writes numbers as text with "." as the decimal sign. NumberRead and LongRead accept
 * only a whole trimmed text, while NumberLeadingRead takes whatever number starts the text. Both
 * go through readRadix (for "&H"/"&O") or readDecimal, chosen by the first character.
 * NumberFormatFixed rounds on decimal digit text rather than on the double, and RoundHalfEven
 * gives the rounding of the whole-number conversions.
 */
#include "Numbers.h"

#include <cmath>
#include <limits>

namespace tess {
namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Case-insensitive; a digit at or above the radix gives -1, so '8' stops an octal read and 'g'
// stops a hexadecimal one.
int radixDigit(QChar c, int radix)
{
    int value = -1;
    const ushort u = c.toLower().unicode();
    if (u >= '0' && u <= '9')
        value = u - '0';
    else if (u >= 'a' && u <= 'f')
        value = u - 'a' + 10;
    return value >= 0 && value < radix ? value : -1;
}

// Reads "&H…" or "&O…" at `pos` (which holds "&"): a value that fits 16 bits is a
// 16-bit number ("&HFFFF" is -1), a larger one a 32-bit number. Sets `end` past the
// digits; nullopt when no digit follows or the digits need more than 32 bits.
std::optional<double> readRadix(const QString& s, qsizetype pos, qsizetype& end)
{
    if (pos + 1 >= s.size())
        return std::nullopt;
    const QChar kind = s.at(pos + 1).toUpper();
    const int radix = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
    if (radix == 0)
        return std::nullopt;
    quint64 value = 0;
    qsizetype i = pos + 2;
    int digits = 0;
    for (; i < s.size(); ++i) {
        const int d = radixDigit(s.at(i), radix);
        if (d < 0)
            break;
        value = value * radix + d;
        ++digits;
        // Checked after each digit, so an over-long run fails at once instead of overflowing
        // quint64.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    end = i;
    // The choice goes by value, not digit count: "&HFFFF" is 65535 and reads as -1, while
    // "&H10000" is 65536 and stays 65536.
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

// Reads a decimal number (sign, digits, point, fraction, exponent) from `s` at `pos`.
// Sets `end` past what was read; nullopt when there is no digit.
std::optional<double> readDecimal(const QString& s, qsizetype pos, qsizetype& end)
{
    QString digits;
    qsizetype i = pos;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        digits += s.at(i++);
    bool any = false;
    while (i < s.size() && isDigit(s.at(i))) {
        digits += s.at(i++);
        any = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        digits += s.at(i++);
        while (i < s.size() && isDigit(s.at(i))) {
            digits += s.at(i++);
            any = true;
        }
    }
    // A sign or a lone "." with no digit on either side is no number.
    if (!any)
        return std::nullopt;
    if (i < s.size() && (s.at(i).toUpper() == QLatin1Char('E') || s.at(i).toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-')))
            exponent += s.at(j++);
        // An exponent letter without digits is left unread: "1e" ends before the "e". NumberRead
        // then fails on it, and NumberLeadingRead gives 1.
        if (j < s.size() && isDigit(s.at(j))) {
            while (j < s.size() && isDigit(s.at(j)))
                exponent += s.at(j++);
            digits += exponent;
            i = j;
        }
    }
    end = i;
    bool ok = false;
    const double value = digits.toDouble(&ok);  // QString::toDouble uses the C locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest < 0.5)
        return floor;
    if (rest > 0.5)
        return floor + 1;
    // Exactly one half goes to the even neighbour. For -2.5 the floor is -3 and fmod(-3, 2) is -1,
    // so the result is -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<double> NumberRead(const QString& text)
{
    qsizetype start = 0;
    qsizetype stop = text.size();
    while (start < stop && isBlank(text.at(start)))
        ++start;
    while (stop > start && isBlank(text.at(stop - 1)))
        --stop;
    const QString s = text.mid(start, stop - start);
    if (s.isEmpty())
        return std::nullopt;
    qsizetype end = 0;
    std::optional<double> value;
    if (s.at(0) == QLatin1Char('&'))
        value = readRadix(s, 0, end);
    else
        value = readDecimal(s, 0, end);
    // Any character left after the number fails the whole read. Only blanks at the two ends were
    // trimmed, so "1 2" fails here.
    if (!value || end != s.size())
        return std::nullopt;
    return value;
}

std::optional<qint32> LongFromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Rounding comes before the range check: 2147483647.4 gives 2147483647, but 2147483647.5
    // rounds to the even 2147483648 and fails.
    const double rounded = RoundHalfEven(value);
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

std::optional<qint32> LongRead(const QString& text)
{
    const std::optional<double> value = NumberRead(text);
    return value ? LongFromDouble(*value) : std::nullopt;
}

double NumberLeadingRead(const QString& text)
{
    QString s;
    s.reserve(text.size());
    // Every blank, tab and line feed is dropped before reading, wherever it stands; this is why "1
    // 2" reads as 12.
    for (const QChar c : text) {
        if (!isBlank(c))
            s += c;
    }
    if (s.isEmpty())
        return 0;
    qsizetype end = 0;
    const std::optional<double> value = s.at(0) == QLatin1Char('&') ? readRadix(s, 0, end) : readDecimal(s, 0, end);
    return value.value_or(0.0);
}

QString NumberFormatFixed(double value, int places)
{
    if (!std::isfinite(value))
        return QString();
    // places is clamped to 0..340.
    places = qBound(0, places, 340);
    // The 15 significant digits of the number: d.dddddddddddddde±x.
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString mantissa = e.left(ePos);
    mantissa.remove(QLatin1Char('.'));
    const int exponent = e.mid(ePos + 1).toInt();
    // Digits of the integer part and of the fraction, as text, exact.
    QString integer;
    QString fraction;
    if (exponent >= 0) {
        const int intDigits = exponent + 1;
        // Example: 1.5e20 has 21 integer digits but 15 mantissa digits, so six zeros are appended
        // and there is no fraction.
        if (intDigits >= mantissa.size()) {
            integer = mantissa + QString(intDigits - mantissa.size(), QLatin1Char('0'));
        } else {
            integer = mantissa.left(intDigits);
            fraction = mantissa.mid(intDigits);
        }
    } else {
        integer = QStringLiteral("0");
        // Example: 0.125 gives mantissa "125000000000000" and exponent -1, so no zeros are
        // prefixed and the fraction is "125000000000000".
        fraction = QString(-exponent - 1, QLatin1Char('0')) + mantissa;
    }
    // Round at `places` decimals, halves away from zero.
    const bool up = fraction.size() > places && fraction.at(places) >= QLatin1Char('5');
    fraction = fraction.left(places);
    fraction += QString(places - fraction.size(), QLatin1Char('0'));
    QString digits = integer + fraction;
    if (up) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        // A carry out of every digit adds a new leading digit: 9.995 with 2 places gives "999",
        // which becomes "000" and then "1000", written "10.00".
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
    }
    QString out = digits.left(digits.size() - places);
    // Leading zeros of the integer part (from the mantissa's padding) are dropped.
    while (out.size() > 1 && out.at(0) == QLatin1Char('0'))
        out.remove(0, 1);
    if (places > 0)
        out += QLatin1Char('.') + digits.right(places);
    bool zero = true;
    for (const QChar c : digits) {
        if (c != QLatin1Char('0')) {
            zero = false;
            break;
        }
    }
    // The sign depends on the rounded digits, so -0.001 with 2 places gives "0.00" without a
    // minus.
    if (value < 0 && !zero)
        out.prepend(QLatin1Char('-'));
    return out;
}

}  // namespace tess
