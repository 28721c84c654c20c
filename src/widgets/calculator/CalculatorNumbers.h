#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tess {

// The calculator's readings and writings of numbers. Every one uses "." as the decimal
// point whatever the locale, and none uses digit grouping.
//
// The number form read: an optional sign, digits, at most one ".", and an optional exponent
// of "E" or "e", an optional sign and digits; at least one digit before the exponent.

// Lenient reading: the longest leading part of the text that forms a number ("12.5.3" is
// 12.5, "1E+15." is 1E15, "1E" is 1); a text that does not begin with a number ("", "-",
// ".") reads as 0. Nothing when the number lies beyond the range of a double; one too small
// to represent reads as 0.
std::optional<double> LeadingNumberRead(QStringView text);

// Strict reading: the whole text, apart from blanks around it, must be one number ("5." and
// "-.5" are numbers; "", "-", "." and "1E" are not). Nothing when it is not, or when the
// number lies beyond the range of a double.
std::optional<double> WholeNumberRead(QStringView text);

// Number text: rounded to 15 significant digits and written as short as possible (10, 2.5,
// 0.333333333333333, -3); magnitudes from 0.0001 up to, not including, 1E15 in plain
// decimals, the others in exponent form with at least two exponent digits (1E+15,
// 1.23456789012346E+15, 1E-05). Negative zero is written "0". The value must be finite.
QString NumberText(double value);

// Result text, the pattern "0.0###": at least one digit before the point, one to four after
// it, rounded half away from zero on the value's 15-significant-digit decimal form (10.0,
// 2.5, 0.3333, -12.0, 1234.5679). An integer part of more than 15 digits is written in full
// with zeros after the 15th; a negative value that rounds to zero is written "0.0". The value
// must be finite.
QString ResultText(double value);

// True for a text in exponent form, such as a number text of 1E15 or more.
bool IsExponentForm(QStringView text);

}  // namespace tess
