#include "CalculatorNumbers.h"

#include "core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tess {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number at the start of text: its length (0 when the text does not begin with one) and
// the order of magnitude of its first non-zero digit (meaningful only when it has one).
struct Scan {
    qsizetype length = 0;
    bool nonZero = false;
    long long order = 0;
};

Scan scanNumber(QStringView text)
{
    Scan scan;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    long long integerDigits = 0;   // significant digits before the point
    long long leadingZeros = 0;    // zeros after the point before the first non-zero digit
    bool anyDigit = false;
    for (; i < n && isDigit(text[i]); ++i) {
        anyDigit = true;
        if (scan.nonZero || text[i] != u'0') {
            scan.nonZero = true;
            ++integerDigits;
        }
    }
    if (i < n && text[i] == u'.') {
        ++i;
        for (; i < n && isDigit(text[i]); ++i) {
            anyDigit = true;
            if (!scan.nonZero) {
                if (text[i] == u'0')
                    ++leadingZeros;
                else
                    scan.nonZero = true;
            }
        }
    }
    if (!anyDigit)
        return {};
    scan.length = i;
    long long exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        bool negative = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            negative = text[j++] == u'-';
        if (j < n && isDigit(text[j])) {
            for (; j < n && isDigit(text[j]); ++j)
                if (exponent < 100000)   // far beyond any double; saturates
                    exponent = exponent * 10 + (text[j].unicode() - u'0');
            scan.length = j;
            if (negative)
                exponent = -exponent;
        }
    }
    scan.order = (integerDigits > 0 ? integerDigits - 1 : -leadingZeros - 1) + exponent;
    return scan;
}

// The value of a scanned number; nothing when it overflows a double.
std::optional<double> valueOf(QStringView number, const Scan& scan)
{
    std::string ascii = number.toLatin1().toStdString();
    const bool negative = ascii[0] == '-';
    if (ascii[0] == '+' || ascii[0] == '-')
        ascii.erase(0, 1);   // from_chars takes no sign of its own
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (scan.order >= 0)
            return std::nullopt;
        value = 0;   // too small to represent
    } else if (error != std::errc() || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<double> LeadingNumberRead(QStringView text)
{
    const Scan scan = scanNumber(text);
    if (scan.length == 0)
        return 0.0;
    return valueOf(text.first(scan.length), scan);
}

std::optional<double> WholeNumberRead(QStringView text)
{
    text = text.trimmed();
    const Scan scan = scanNumber(text);
    if (scan.length == 0 || scan.length != text.size())
        return std::nullopt;
    return valueOf(text, scan);
}

QString NumberText(double value)
{
    // "d.dddddddddddddde±x": the 15 significant digits, correctly rounded, locale-free.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = scientific.indexOf(u'e');
    const int e = scientific.mid(ePos + 1).toInt();
    QString digits = scientific.left(ePos).remove(u'.');
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    const int count = int(digits.size());
    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (e >= -4 && e < 15) {
        if (e < 0)
            text += QStringLiteral("0.") + QString(-e - 1, u'0') + digits;
        else if (count <= e + 1)
            text += digits + QString(e + 1 - count, u'0');
        else
            text += digits.left(e + 1) + u'.' + digits.mid(e + 1);
    } else {
        text += digits.left(1);
        if (count > 1)
            text += u'.' + digits.mid(1);
        text += (e < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + QStringLiteral("%1").arg(std::abs(e), 2, 10, QChar(u'0'));
    }
    return text;
}

QString ResultText(double value)
{
    // "0.0###" is four places with the trailing zeros after the first decimal dropped.
    QString text = NumberFormatFixed(value, 4);
    while (text.endsWith(u'0') && text.at(text.size() - 2) != u'.')
        text.chop(1);
    return text;
}

bool IsExponentForm(QStringView text)
{
    return text.contains(u'E', Qt::CaseInsensitive);
}

}  // namespace tess
