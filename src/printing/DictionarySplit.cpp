/*
 * Turns a word list into empty files named after its words. DictionarySplitRun makes the folder,
 * reads the file whole and hands its bytes to DictionarySplitWords. That function decodes the
 * bytes, cuts them at spaces and line feeds, and creates one file per usable word.
 * DictionaryWordUsable is the check every word must pass before a file is made for it.
 */
#include "printing/DictionarySplit.h"

#include "platform/Fonts.h"
#include "platform/InputFileRead.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace tess {

bool DictionaryWordUsable(const QString& word)
{
    return !word.isEmpty() && word != QLatin1String(".") && word != QLatin1String("..") &&
           !word.contains(QLatin1Char('/')) && !word.contains(QLatin1Char('\\')) &&
           std::none_of(word.cbegin(), word.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

namespace {

// Creates (or empties) the word's file; false when it cannot be made.
bool wordFileMake(const QDir& folder, const QString& word)
{
    QFile file(folder.filePath(word));
    // Truncate empties a file left by an earlier run or by a repeated word, so every word file
    // ends up empty.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

}  // namespace

DictionarySplitResult DictionarySplitRun(const QString& wordFile, const QString& folder,
                                         const std::function<void(int percent)>& progress)
{
    DictionarySplitResult result;
    // The folder first: the tool window lists it after every run, also one whose file
    // could not be read.
    if (!QDir().mkpath(folder)) {
        result.outcome = DictionarySplitResult::Outcome::FolderNotCreated;
        return result;
    }
    const InputFileRead source = InputFileReadWhole(wordFile);
    if (!source.ok()) {
        result.outcome = DictionarySplitResult::Outcome::FileNotRead;
        result.reason = source.reason;
        result.refused = source.outcome == InputFileRead::Outcome::Refused;
        return result;
    }
    // DictionarySplitWords makes the folder again; mkpath succeeds when the folder already exists.
    return DictionarySplitWords(source.bytes, folder, progress);
}

DictionarySplitResult DictionarySplitWords(const QByteArray& bytes, const QString& folder,
                                           const std::function<void(int percent)>& progress)
{
    DictionarySplitResult result;
    if (!QDir().mkpath(folder)) {
        result.outcome = DictionarySplitResult::Outcome::FolderNotCreated;
        return result;
    }
    const QString text = utf8OrAnsiText(bytes);
    const QDir dir(folder);
    // A word seen twice makes its file twice but counts only once in made.
    QSet<QString> made;
    const qsizetype length = text.size();
    int shown = -1;
    qsizetype start = 0;
    auto wordEnd = [&](qsizetype end) {
        qsizetype last = end;
        // Only a CR right before the LF that ends the word is dropped: "cat\r\ndog" gives cat at
        // the LF. A CR before a space or at the very end of the text stays in the word.
        if (last > start && text[last - 1] == u'\r' && end < length && text[end] == u'\n')
            --last;  // CR LF: the CR belongs to the line end
        if (last > start) {
            const QString word = text.sliced(start, last - start);
            if (!DictionaryWordUsable(word) || !wordFileMake(dir, word))
                ++result.skipped;
            else
                made.insert(word);
        }
        start = end + 1;
    };
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\n')
            wordEnd(i);
        if (progress) {
            // This is the whole percentage of characters scanned: with 3 characters it gives 33,
            // 66, 100. An empty text never enters the loop, so length is never zero here.
            const int percent = int((i + 1) * 100 / length);
            if (percent != shown)
                progress(shown = percent);
        }
    }
    wordEnd(length);
    result.made = int(made.size());
    return result;
}

}  // namespace tess
