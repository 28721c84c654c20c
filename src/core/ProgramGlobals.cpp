#include "core/ProgramGlobals.h"

#include "core/Numbers.h"
#include "core/ProgramValues.h"
#include "core/mlib_FIL.h"

#include <QString>

// The maker's site. A build names the real one with -DTESSARINE_SITE_ADDRESS="..."; the
// default is a placeholder.
#ifndef TESSARINE_SITE_ADDRESS
#define TESSARINE_SITE_ADDRESS "https://tessarine.example/"
#endif

namespace tess {
namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 22;

}  // namespace

void ProgramGlobalsSet(QDate today)
{
    RightsLine = QStringLiteral("Copyright \u00A9 %1 Quillfen. All rights reserved.").arg(today.year());
    ProgramVersion = NumberRead(QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor)).value_or(0);
    // An address given without its closing "/" still leads to the right pages below it.
    SiteAddress = PathSlashAdd(QStringLiteral(TESSARINE_SITE_ADDRESS));
    VersionFileAddress = SiteAddress + QStringLiteral("qf-soft/tsvers.txt");
    SupportAddress = SiteAddress + QStringLiteral("support/");
    UpdatePageAddress = SiteAddress + QStringLiteral("update/1412-122.html");
}

}  // namespace tess
