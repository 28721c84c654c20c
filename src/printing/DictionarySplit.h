#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tess {

// What one split of a word file left behind.
struct DictionarySplitResult {
    enum class Outcome { Done, FolderNotCreated, FileNotRead };
    Outcome outcome = Outcome::Done;
    int made = 0;     // distinct word files created (or emptied)
    int skipped = 0;  // words that make no file: unsafe names, or files that could not be made
    QString reason;   // FileNotRead: why
    bool refused = false;  // FileNotRead: no regular file, or larger than 128 MB
};

// Whether a word can name a file inside the dictionary folder: no folder separator ("/" or
// "\"), no control character (a NUL would cut the name short), not "." or "..", not
// empty. Anything else would write outside the folder, elsewhere or nowhere.
bool DictionaryWordUsable(const QString& word);

// Turns a word file into one empty file per word in `folder`, created with its parents
// when missing. Words are separated by blanks and line ends (CR LF or LF alone); the last
// word counts also without a line end; empty words between two separators are ignored.
// The file is read as notes are: only a regular file of at most 128 MB, as UTF-8 when it
// is valid UTF-8, else Windows-1252.
// `progress` is told the whole percentage read, only when it changes. When the folder cannot
// be made nothing is read; when the file cannot be read nothing is written in the folder.
DictionarySplitResult DictionarySplitRun(const QString& wordFile, const QString& folder,
                                         const std::function<void(int percent)>& progress = {});

// The same split of a word file's bytes, already read (FileNotRead never comes): a caller
// that must not make the folder for a file it refuses reads the file first.
DictionarySplitResult DictionarySplitWords(const QByteArray& bytes, const QString& folder,
                                           const std::function<void(int percent)>& progress = {});

}  // namespace tess
