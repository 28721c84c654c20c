#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace tess {

// Margin texts in the user's number format.

// A margin box's text after one step of a tenth up (+1) or down (-1): the number plus or
// minus 0.1 with at most 15 significant digits ("1.0" up gives "1.1", "0.2" up "0.3",
// "0.1" down "0", "0" down "-0.1"); nothing for a text that is no number.
std::optional<QString> MarginStep(const QString& text, int direction, const QLocale& locale = QLocale());

// A stored margin as a box shows it after load: one decimal ("2" gives "2.0"); a text
// that is no number as it is.
QString MarginShow(const QString& stored, const QLocale& locale = QLocale());

// The margin a box holds: nothing unless it is a finite number of 0 or more.
std::optional<double> MarginRead(const QString& text, const QLocale& locale = QLocale());

}  // namespace tess
