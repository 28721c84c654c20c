/*
 * Reads and writes single values of INI-style profile files by loading the whole file as raw byte
 * lines (load), classifying each line with parseLine, and matching section and key names without
 * regard to case. read returns the value of the first matching key in the first matching section,
 * or the default without its trailing blanks. write changes the byte lines in place: it replaces
 * the matched entry, inserts a new one after the section's last non-blank line, or appends a new
 * section. It then joins the lines and saves them through QSaveFile. Lines stay as bytes, so every
 * line not written passes through unchanged, with its own "\r".
 */
#include "ProfileFile.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace tess {
namespace {

// The file's lines without their "\n"; a "\r" before it stays in the line.
struct Document {
    QList<QByteArray> lines;
    // These defaults stand for a missing or empty file: what write produces then uses "\n" line
    // ends and ends with one.
    bool endsWithNewline = true;
    QByteArray eol = "\n";
};

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    // A trailing "\r" is trimmed as well, so a key or value on a CR LF line carries none.
    while (end > begin && (isBlank(text[end - 1]) || text[end - 1] == u'\r'))
        --end;
    return text.sliced(begin, end - begin);
}

QString decodeLine(const QByteArray& bytes)
{
    // Stateless: each line is decoded on its own, so a bad byte in one line cannot affect the
    // next.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The fallback is decided line by line: an invalid UTF-8 line keeps every byte as one Latin-1
    // character instead of replacement marks.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

// A file name the system could not hold: the read gives the default, the write fails.
bool nameAllowed(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Only the last path component is checked; the folder part of the path is left to the file
    // system.
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || QStringView(u"<>:\"|?*\\").contains(c))
            return false;
    return true;
}

enum class Kind { Other, Section, Entry };

struct Parsed {
    Kind kind = Kind::Other;
    QString name;   // section or key, trimmed
    QString value;  // entry value, trimmed, quotes removed
};

Parsed parseLine(const QByteArray& bytes)
{
    // A carriage return within a line reads as the blank a write stores for it, so that a
    // value read and written back reads the same.
    const QString line = trimBlanks(decodeLine(bytes).replace(u'\r', u' '));
    Parsed parsed;
    if (line.startsWith(u'[')) {
        const qsizetype close = line.indexOf(u']');
        // Because the line starts with '[', close is positive whenever a ']' exists; "[ Main ] x"
        // gives the section "Main", text after ']' is ignored, and "[Main" with no ']' is Other.
        if (close > 0) {
            parsed.kind = Kind::Section;
            parsed.name = trimBlanks(line.mid(1, close - 1));
        }
        return parsed;
    }
    if (line.startsWith(u';'))
        return parsed;
    const qsizetype equals = line.indexOf(u'=');
    // A line with no '=', or one starting with '=' (an empty key), is Other.
    if (equals <= 0)
        return parsed;
    parsed.kind = Kind::Entry;
    parsed.name = trimBlanks(line.left(equals));
    QString value = trimBlanks(line.mid(equals + 1));
    // Only one matching pair is removed: "\"abc\"" gives abc, "'a\"" stays as written, and a lone
    // quote (size 1) stays.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    parsed.value = value;
    return parsed;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Reads the file into lines; false when it exists but cannot be read or is too large.
bool load(const QString& path, Document& doc, bool& exists)
{
    const QFileInfo info(path);
    exists = info.exists();
    if (!exists)
        return true;
    // A folder, or a file over the limit, counts as unreadable, which makes read give the default
    // and write refuse.
    if (!info.isFile() || info.size() > ProfileFile::kMaxFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // At most one byte past the limit is read, so a file that grew after the size check shows up
    // as too large instead of being cut short unnoticed.
    const QByteArray bytes = file.read(std::min(file.size(), ProfileFile::kMaxFileBytes) + 1);
    if (bytes.size() > ProfileFile::kMaxFileBytes || file.error() != QFileDevice::NoError)
        return false;
    if (bytes.isEmpty())
        return true;
    // "a\nb\n" splits into "a", "b" and "", and the empty last item is dropped; "a\nb" keeps both
    // lines and records that no final line end exists.
    doc.lines = bytes.split('\n');
    doc.endsWithNewline = bytes.endsWith('\n');
    if (doc.endsWithNewline)
        doc.lines.removeLast();
    // A single CR LF anywhere makes every line this code adds end in "\r" too.
    if (bytes.contains("\r\n"))
        doc.eol = "\r\n";
    return true;
}

QString strippedKey(const QString& key) { return trimBlanks(key); }

}  // namespace

QString ProfileFile::read(const QString& path, const QString& section, const QString& key, const QString& defaultText)
{
    QString fallback = defaultText;
    while (!fallback.isEmpty() && isBlank(fallback.back()))
        fallback.chop(1);
    if (!nameAllowed(path))
        return fallback;
    Document doc;
    bool exists = false;
    if (!load(path, doc, exists) || !exists)
        return fallback;
    const QString wantedSection = trimBlanks(section);
    const QString wantedKey = strippedKey(key);
    bool inSection = false;
    bool seenSection = false;
    for (const QByteArray& bytes : std::as_const(doc.lines)) {
        const Parsed line = parseLine(bytes);
        if (line.kind == Kind::Section) {
            // Reaching the next section header after the matching one ends the search, so in
            // "[A]", "[a]", "k=1" the key is not found: only the first [A] is read.
            if (inSection)
                break;  // the first matching section is the one read
            inSection = !seenSection && sameName(line.name, wantedSection);
            seenSection = seenSection || inSection;
        } else if (inSection && line.kind == Kind::Entry && sameName(line.name, wantedKey)) {
            return line.value;
        }
    }
    return fallback;
}

bool ProfileFile::write(const QString& path, const QString& section, const QString& key, const QString& value)
{
    const QString sectionName = trimBlanks(section);
    const QString keyName = strippedKey(key);
    // These names would not read back: a "]" would end the header early, an "=" would split the
    // key, and a leading "[" or ";" would turn the line into a section or a comment.
    if (sectionName.isEmpty() || keyName.isEmpty() || sectionName.contains(u']') || keyName.contains(u'=')
        || keyName.startsWith(u'[') || keyName.startsWith(u';'))
        return false;
    for (const QString* text : {&sectionName, &keyName})
        for (const QChar c : *text)
            if (c == u'\n' || c == u'\r')
                return false;
    // The folder holding the file must already exist; nothing here creates it.
    if (!nameAllowed(path) || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return false;
    Document doc;
    bool exists = false;
    if (!load(path, doc, exists))
        return false;
    if (exists && !QFileInfo(path).isWritable())
        return false;

    QString flat = value;
    // CR LF is turned into one blank first, so "a\r\nb" becomes "a b", not "a  b".
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    flat.replace(u'\r', u' ');
    flat.replace(u'\n', u' ');

    // Find the first matching section, the key in it, and where a new key would go.
    qsizetype sectionAt = -1;
    qsizetype keyAt = -1;
    qsizetype insertAt = -1;
    // insertAt follows the last non-blank line of the section, comments included, so a new key
    // goes before the blank lines that separate it from the next section. For "[A]", "x=1", "",
    // "[B]" insertAt is 2, before the blank.
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const Parsed line = parseLine(doc.lines[i]);
        if (line.kind == Kind::Section) {
            // The scan stops at the section after the first match, as read does, so both agree on
            // which section counts.
            if (sectionAt >= 0)
                break;
            if (sameName(line.name, sectionName)) {
                sectionAt = i;
                insertAt = i + 1;
            }
        } else if (sectionAt >= 0) {
            if (line.kind == Kind::Entry && sameName(line.name, keyName)) {
                keyAt = i;
                break;
            }
            if (!trimBlanks(decodeLine(doc.lines[i])).isEmpty())
                insertAt = i + 1;
        }
    }

    if (keyAt >= 0) {
        // Keep the stored spelling of the key and the line's own ending.
        const QByteArray old = doc.lines[keyAt];
        const QString oldText = decodeLine(old);
        // For a stored line "  Colour =red" the key keeps the spelling "Colour", and the new line
        // is "Colour=" followed by the value.
        const QString storedKey = trimBlanks(oldText.left(oldText.indexOf(u'=')));
        QByteArray replaced = (storedKey + u'=' + flat).toUtf8();
        if (old.endsWith('\r'))
            replaced += '\r';
        doc.lines[keyAt] = replaced;
    } else {
        const QByteArray cr = doc.eol == "\r\n" ? QByteArray("\r") : QByteArray();
        // The file will end with a line end: the last line gets the file's own.
        if (!doc.endsWithNewline && !doc.lines.isEmpty() && !doc.lines.last().endsWith('\r'))
            doc.lines.last() += cr;
        const QByteArray entry = (keyName + u'=' + flat).toUtf8() + cr;
        if (sectionAt >= 0) {
            doc.lines.insert(insertAt, entry);
        } else {
            // Without a matching section, a new header and the entry are appended at the end of
            // the file.
            doc.lines.append((u'[' + sectionName + u']').toUtf8() + cr);
            doc.lines.append(entry);
        }
    }

    QByteArray out;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        out += doc.lines[i];
        // The last line gets a "\n" only if the file had one or a line was added. Replacing a
        // value in a file without a final line end keeps it without one.
        if (i + 1 < doc.lines.size() || doc.endsWithNewline || keyAt < 0)
            out += '\n';
    }
    // A result over the limit is refused, since load would then refuse to read it back.
    if (out.size() > kMaxFileBytes)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write returns false before SaveFileCommit is called, so the uncommitted QSaveFile is
    // discarded and the old file stays as it was.
    return file.write(out) == out.size() && SaveFileCommit(file);
}

}  // namespace tess
