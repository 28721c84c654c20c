#pragma once

#include <QString>

namespace tess {

// Profile (INI) files as the program reads and writes them: "[section]" lines followed by
// "key=value" lines. Sections and keys are matched without regard to letter case (the
// first match counts) and with surrounding blanks ignored; values are read trimmed of
// blanks and tabs, and one pair of matching quotes around a value is removed. Lines that
// are neither are ignored on reading and kept on writing, as is everything else of the
// file but the line written. Files are read as UTF-8 (a line that is not valid UTF-8 as
// Latin-1) and written as UTF-8, keeping the file's line ends.
//
// Failures are silent, as the program expects: a missing file, section or key reads as
// the default; a write into a missing folder, to a file name with a character that names
// cannot hold (< > : " | ? * \ or a control character), to a read-only file or to a file
// over 1 MiB does nothing and returns false. Every write replaces the file atomically.
class ProfileFile {
public:
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // The value of key in section, or the default (without trailing blanks, as the
    // system's reader returns it) when there is none.
    static QString read(const QString& path, const QString& section, const QString& key,
                        const QString& defaultText = QString());
    // Writes key=value in section, creating the file, the section and the key as needed.
    // Line breaks in the value are written as blanks. False when nothing was written (also
    // for an empty section or key, a section holding "]", or a key holding "=").
    static bool write(const QString& path, const QString& section, const QString& key, const QString& value);
};

}  // namespace tess
