#pragma once

#include <QDate>

namespace tess {

// Sets the program-wide values of core/ProgramValues.h: the rights line (with the year of
// `today`), the running version (its major part, a point and its minor part, read with
// "." as the decimal sign whatever the locale: 1.22), and the site, support, update-page
// and version-file addresses. The settings store's base key is a constant
// (RegistryBaseKey()).
void ProgramGlobalsSet(QDate today = QDate::currentDate());

}  // namespace tess
