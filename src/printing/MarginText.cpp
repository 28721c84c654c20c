/*
 * Converts margin box texts to and from numbers in the locale's format. A shared helper reads a
 * trimmed locale number; the three functions use it to step a text by a tenth, to show a stored
 * value with one decimal, or to accept a text as a margin. Written numbers leave out group
 * separators.
 */
#include "printing/MarginText.h"

#include "printing/PrintSettings.h"

#include <cmath>

namespace tess {

namespace {

// Surrounding spaces are ignored; a text the locale cannot read gives nothing.
std::optional<double> numberRead(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (ok)
        return value;
    return std::nullopt;
}

}  // namespace

std::optional<QString> MarginStep(const QString& text, int direction, const QLocale& locale)
{
    const std::optional<double> value = numberRead(text, locale);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    double result = *value + (direction > 0 ? 0.1 : -0.1);
    // Fifteen significant digits take the binary fraction's tail away (0.30000000000000004).
    result = QString::number(result, 'g', 15).toDouble();
    if (result == 0)
        result = 0;  // no "-0"
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(result, 'g', 15);
}

QString MarginShow(const QString& stored, const QLocale& locale)
{
    std::optional<double> value = numberRead(stored, locale);
    // A stored text the locale cannot read is tried again with PrintNumberRead before it is shown
    // unchanged.
    if (!value)
        value = PrintNumberRead(stored);
    if (!value || !std::isfinite(*value))
        return stored;
    QLocale plain = locale;
    // Without group separators, 1234 shows as "1234.0", which numberRead reads back with this same
    // locale.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(*value, 'f', 1);
}

std::optional<double> MarginRead(const QString& text, const QLocale& locale)
{
    const std::optional<double> value = numberRead(text, locale);
    // Zero is accepted; a negative, infinite or NaN value gives nothing.
    if (!value || !std::isfinite(*value) || *value < 0)
        return std::nullopt;
    return value;
}

}  // namespace tess
