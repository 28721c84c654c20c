#pragma once

#include <QString>
#include <QStringList>

namespace tess {

// The files of the spell checker's dictionary: the file name from the
// settings, the append of the user's words, the backup file, and the first-use copy of
// the dictionaries that come with the program.

inline const QString kSpellDefaultDictionary = QStringLiteral("wordsus.dct");
inline const QString kSpellBackupFile = QStringLiteral("Words backup.dic");

// The stored "Spell Checker Language Version" as a file name: only a plain file name
// ending in ".dct" (no folder separators, no control characters, not "." or "..") is
// taken; anything else gives "wordsus.dct".
QString SpellDictionaryFileName(const QString& stored);

// Appends the words, lower-cased, one a line ended by CR LF, to an existing dictionary
// file. The file is rewritten atomically with its old bytes first (a last line without
// an end gets its CR LF first), so a failure leaves it as it was, never half written.
// Empty when the words are in the file; otherwise why not, in the system's words (a
// missing file, one that may not be written, a full disk).
QString SpellDictionaryAppend(const QString& path, const QStringList& words);

// Writes the words, lower-cased, one a line ended by CR LF, to the file, replacing it
// (atomically); creates its folder. Empty when written, else why not.
QString SpellBackupWrite(const QString& path, const QStringList& words);

// Folders where an installed program keeps its dictionaries: <executable>/../share/tessarine/notes
// and "tessarine/notes" under the system's data folders; then ":/notes", the copies built
// into the program.
QStringList SpellInstalledDictionaryFolders();

// When the dictionary file is missing, copies the file of the same name from the first
// installed folder that holds it (creating the folder of the target), through a temporary
// copy, so a copy that fails leaves no part of the file behind. Empty when the target
// exists afterwards; otherwise why it does not: "No such file or directory" when no
// installed folder holds it, else why the copy failed, in the system's words.
QString SpellDictionaryInstall(const QString& target, const QStringList& installedFolders);

}  // namespace tess
