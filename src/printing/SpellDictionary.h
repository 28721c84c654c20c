#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

class QByteArray;
class QIODevice;

namespace tess {

// The spell checker's word store: words kept in groups that share a
// six-digit sound code, each group in the order its words were stored. A look-up
// compares a word only with the words of its own group.

// Sound code of a word (WordSoundCode): the digits of the consonants among its first six
// characters (b f p v 1, c g j k q s x z 2, d t 3, l 4, m n 5, r 6), padded with "0" to six.
QString WordSoundCode(QStringView word);
// The same code as a number 0 .. kSoundCodeCount - 1 (the six digits read in base 7).
int SoundCodeIndex(QStringView word);
inline constexpr int kSoundCodeCount = 7 * 7 * 7 * 7 * 7 * 7;
// The six-character text of a code number.
QString SoundCodeText(int index);

// Splits a dictionary file into lines, reading it in chunks of chunkSize bytes
// (65,536 in the program). A line ends at LF, with or without a CR in front of it (a
// file written with LF alone is read line by line too; a mended fault). A
// line that straddles a chunk boundary is delivered whole; text after the last line end
// is the last line when it is not empty. Lines are bytes in the file's encoding without
// their line end. Returns false when the device could not be read to its end.
bool DictionaryLinesRead(QIODevice& device, qint64 chunkSize,
                         const std::function<void(const QByteArray& line)>& take);

class SpellDictionary {
public:
    // Reads one dictionary file (DatabaseLoad) into the groups, adding to what is held:
    // UTF-8 text, one word a line. False when the file is missing or unreadable (then
    // nothing, or what was read before the failure, is added).
    bool loadFile(const QString& path, qint64 chunkSize = 65536);
    bool loadDevice(QIODevice& device, qint64 chunkSize = 65536);

    // WordAddToGroup: appends the word to the group of its code, creating the group; no
    // check for duplicates.
    void add(const QString& word);
    // WordAddUser's test: the word's group holds an entry identical to it (case counts).
    bool holdsExactly(const QString& word) const;

    // The entries of a code's group in stored order (DictionaryGroupGet); nothing when no
    // group is stored under the code.
    std::optional<QStringList> group(int codeIndex) const;
    std::optional<QStringList> groupOf(QStringView word) const { return group(SoundCodeIndex(word)); }
    // Calls visit(entry) for the group's entries in order while it returns true; false
    // when no group is stored under the code.
    template <class Visit>
    bool visitGroup(int codeIndex, Visit&& visit) const
    {
        if (codeIndex < 0 || codeIndex >= int(m_first.size()) || m_first[codeIndex] < 0)
            return false;
        for (int i = m_first[codeIndex]; i >= 0; i = m_next[i]) {
            if (!visit(m_words[i]))
                break;
        }
        return true;
    }

    // The look-up of WordCheck, steps 6 and 7: the word's group holds an entry that
    // begins with a lower-case letter and equals the word ignoring case, or an entry
    // identical to the word. The word is taken as it is (no trimming).
    bool accepts(const QString& word) const;

    int wordCount() const { return int(m_words.size()); }
    int groupCount() const { return m_groupCount; }
    void clear();

private:
    bool acceptsInGroup(const QString& word, int codeIndex) const;

    // The words in the order stored; each group is a chain through them.
    std::vector<QString> m_words;
    std::vector<int> m_next;        // next word of the same group, or -1
    std::vector<int> m_first;       // code number -> first word of its group, or -1
    std::vector<int> m_last;        // code number -> last word of its group
    int m_groupCount = 0;

    // One table for the look-up. A key is an entry as stored (exact: it matches itself)
    // and/or the case-folded form of entries beginning with a lower-case letter (folded:
    // the code of those entries, or -2 when folds of different codes meet, and then the
    // group is searched).
    struct Key {
        bool exact = false;
        int foldedCode = -1;
    };
    QHash<QString, Key> m_keys;
};

// Whether a group entry matches a word (WordCheck step 7): an entry whose first
// character changes when upper-cased matches ignoring case, any other only identically.
bool SpellEntryMatches(const QString& entry, const QString& word);

}  // namespace tess
