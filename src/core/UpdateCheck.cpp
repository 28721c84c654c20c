/*
 * Reads the version number from a downloaded version file and decides what the check does about
 * it; a newer version is offered before any report is considered.
 */
#include "core/UpdateCheck.h"

#include "core/Numbers.h"

#include <QString>

namespace tess {

double UpdateVersionRead(const QByteArray& versionFile)
{
    // fromLatin1 maps every byte to one character, so any bytes convert.
    return NumberLeadingRead(QString::fromLatin1(versionFile));
}

UpdateAction UpdateCheckDecide(const std::optional<QByteArray>& versionFile, double runningVersion,
                               bool reportRequested)
{
    // With "1.22" running 1.22 and the check asked for, the result is ReportNoUpdates.
    if (versionFile && UpdateVersionRead(*versionFile) > runningVersion)
        return UpdateAction::OfferNewer;
    if (!reportRequested)
        return UpdateAction::None;
    return versionFile ? UpdateAction::ReportNoUpdates : UpdateAction::ReportCheckFailed;
}

}  // namespace tess
