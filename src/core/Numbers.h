#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tess {

// Number reading and rounding, in one place for the whole program.
//
// Text is read with "." as the decimal sign whatever the locale: every number the
// program stores or passes as text is written that way (QString::number), and stored
// values then read the same under every locale. Thousands separators and currency
// signs are not numbers.

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2):
// the rule of the whole-number conversions below and of every rounding that takes
// halves to even.
double RoundHalfEven(double value);

// The whole text read as a number ("conversion that can fail"): blanks before and after
// are allowed, then an optional sign, digits with an optional "." and fraction, and an
// optional exponent ("E" or "D", with an optional sign); or "&H" with hexadecimal or "&O"
// with octal digits. Empty text, anything else, and values beyond a double fail.
std::optional<double> NumberRead(const QString& text);

// Conversions to a 32-bit whole number that can fail: the value rounded halves to even,
// failing outside the 32-bit range. From text as NumberRead reads it, or from a double.
std::optional<qint32> LongRead(const QString& text);
std::optional<qint32> LongFromDouble(double value);

// The leading-number reader: the number at the start of the text, 0 when there is none
// ("12abc" -> 12, "abc" -> 0, " - 3.5e2x" -> -350). Blanks, tabs and line feeds are
// skipped wherever they stand ("1 2" -> 12). "&H" and "&O" read hexadecimal and octal
// whole numbers (16-bit when they fit 4 hex or 6 octal digits, so "&HFFFF" is -1, else
// 32-bit). A value beyond a double reads as 0.
double NumberLeadingRead(const QString& text);

// The number written with a format pattern "0.00…": at least one integer digit, exactly
// `places` decimals (no point when places is 0). Rounding is done on the number's
// 15-significant-digit decimal form, halves away from zero (the rule of format patterns:
// 2.675 -> "2.68", 0.125 -> "0.13", -1.5 with 0 places -> "-2"). A result that is zero
// is written without a sign. Not-a-number and infinity give empty text.
QString NumberFormatFixed(double value, int places);

}  // namespace tess
