#pragma once

#include <QByteArray>

#include <optional>

namespace tess {

// The decision of the update check, apart from the download and the dialogs: which
// version a downloaded version file names, and what the program does about it.

// The newest version a version file names: its bytes read one character per byte, then
// the leading number of that text (NumberLeadingRead: "." is the decimal sign whatever
// the locale, blanks, tabs and line feeds are skipped wherever they stand, and a text
// that does not begin with a number counts as 0). "1.23\r\n" and "1. 23" give 1.23.
double UpdateVersionRead(const QByteArray& versionFile);

enum class UpdateAction {
    None,                // say nothing
    OfferNewer,          // ask the newer-version question; its first button opens the update page
    ReportNoUpdates,     // the user asked: tell that no newer version exists
    ReportCheckFailed,   // the user asked: tell that the check could not be made
};

// versionFile: the downloaded bytes, or nullopt when the download failed. A version is
// offered only when the file names one strictly greater than the running version
// (versions compare as decimal numbers, so 1.3 is newer than 1.22). A failed download
// offers nothing; a check the user asked for then reports the failure rather than
// claiming there are no updates. A silent check (at start) reports nothing.
UpdateAction UpdateCheckDecide(const std::optional<QByteArray>& versionFile, double runningVersion,
                               bool reportRequested);

}  // namespace tess
