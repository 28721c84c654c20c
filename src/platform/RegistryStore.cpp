#include "RegistryStore.h"

#include "SettingsChanges.h"
#include "StartProblems.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess {

// ---------------------------------------------------------------------------------------
// Values

RegistryValue RegistryValue::fromString(const QString& text, ValueType type)
{
    return {type == ValueType::DWord ? ValueType::String : type, text.toUtf8()};
}

RegistryValue RegistryValue::fromDWord(quint32 number)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((number >> (8 * i)) & 0xFF);
    return {ValueType::DWord, bytes};
}

quint32 RegistryValue::toDWord() const
{
    quint32 number = 0;
    for (int i = 0; i < 4 && i < data.size(); ++i)
        number |= quint32(uchar(data[i])) << (8 * i);
    return number;
}

namespace {

// ---------------------------------------------------------------------------------------
// The tree of one hive: keys by case-folded path, values by case-folded name.

struct Entry {
    QString name;  // as first written
    RegistryValue value;
};

struct Key {
    QString path;  // as first created
    QHash<QString, Entry> values;
};

using Tree = QHash<QString, Key>;  // the root key "" always exists
using ValueId = std::pair<QString, QString>;  // folded key path, folded value name

char16_t foldChar(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// "\"-separated path without empty components; folded for lookups, or as written.
// Written into one buffer: reads pass through here, so it stays cheap.
QString cleanPath(const QString& path, bool fold)
{
    QString out(path.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    char16_t* const begin = to;
    bool separator = false;
    for (const QChar qc : path) {
        const char16_t c = qc.unicode();
        if (c == u'\\') {
            separator = to != begin;
            continue;
        }
        if (separator) {
            *to++ = u'\\';
            separator = false;
        }
        *to++ = fold ? foldChar(c) : c;
    }
    out.truncate(to - begin);
    return out;
}

QString foldedName(const QString& name)
{
    QString out(name.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (const QChar c : name)
        *to++ = foldChar(c.unicode());
    return out;
}

// Makes the key and its parents exist in the tree; returns the key. New components take
// the spelling of `path`, existing ones keep theirs.
Key& ensureKey(Tree& tree, const QString& path)
{
    const QString clean = cleanPath(path, false);
    if (!tree.contains(QString()))
        tree.insert(QString(), Key{});
    QString folded;
    QString display;
    const QStringList parts = clean.isEmpty() ? QStringList() : clean.split(u'\\');
    for (const QString& part : parts) {
        if (!folded.isEmpty()) {
            folded += u'\\';
            display += u'\\';
        }
        folded += foldedName(part);
        display += part;
        auto it = tree.find(folded);
        if (it == tree.end())
            it = tree.insert(folded, Key{display, {}});
        display = it->path;
    }
    return tree[folded];
}

// ---------------------------------------------------------------------------------------
// The file format (UTF-8, one item per line):
//
//   TESSARINE-SETTINGS 1
//   ; comment lines begin with ";" or "#"; blank lines are ignored
//   [SOFTWARE\Tessarine\mdb_SET\Details]
//   sz Program Launch=1
//   expand_sz Path=%25HOME%25/bin
//   dword Count=0000000a
//
// A key line holds the key path in square brackets; a value line the type ("sz",
// "expand_sz", "dword"), one space, the name, "=" and the data (a DWord as 1 to 8 hex
// digits). In paths, names and data the bytes "%", control characters, a blank at either
// end and, in names, "=" are written as "%" and two hex digits. Lines may end in CR LF and
// surrounding blanks of a line are ignored. The header must come before any key or value.
// A key without values is written only when it has no sub-keys (sub-keys imply their
// parents).

constexpr char kHeader[] = "TESSARINE-SETTINGS 1";
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

void appendEscaped(QByteArray& out, const QByteArray& field, bool escapeEquals)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const qsizetype n = field.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(field[i]);
        const bool edgeBlank = c == ' ' && (i == 0 || i == n - 1);
        if (c == '%' || c < 0x20 || c == 0x7F || edgeBlank || (escapeEquals && c == '=')) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool unescape(QByteArrayView in, QByteArray& out)
{
    out.clear();
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c != '%') {
            if (uchar(c) < 0x20 && c != '\t')
                return false;
            out += c;
            continue;
        }
        if (i + 2 >= in.size())
            return false;
        const int high = hexDigit(in[i + 1]);
        const int low = hexDigit(in[i + 2]);
        if (high < 0 || low < 0)
            return false;
        out += char(high * 16 + low);
        i += 2;
    }
    return true;
}

QByteArrayView trimmedLine(QByteArrayView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && (line[begin] == ' ' || line[begin] == '\t'))
        ++begin;
    while (end > begin && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r'))
        --end;
    return line.sliced(begin, end - begin);
}

bool parseDWord(QByteArrayView text, quint32& number)
{
    if (text.isEmpty() || text.size() > 8)
        return false;
    number = 0;
    for (const char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return false;
        number = number * 16 + quint32(digit);
    }
    return true;
}

// Unreadable: a file the user may not read; it is left alone and never saved over.
enum class FileState { Missing, Good, Corrupt, Unreadable };

struct FileRead {
    FileState state = FileState::Missing;
    Tree tree;
};

// Reads what can be read; never fails. Corrupt: unreadable, too large, without the
// header, or with any line that is not understood.
FileRead parseSettings(const QByteArray& bytes)
{
    FileRead result;
    result.state = FileState::Good;
    result.tree.insert(QString(), Key{});
    if (bytes.isEmpty())
        return result;

    QByteArrayView all(bytes);
    if (all.startsWith("\xEF\xBB\xBF"))
        all = all.sliced(3);
    bool first = true;
    bool corrupt = false;
    Key* current = nullptr;
    QString currentFolded;
    QByteArray field;
    QByteArray name;
    qsizetype pos = 0;
    while (pos <= all.size()) {
        qsizetype end = all.indexOf('\n', pos);
        if (end < 0)
            end = all.size();
        const QByteArrayView line = trimmedLine(all.sliced(pos, end - pos));
        pos = end + 1;
        if (line.isEmpty() || line[0] == ';' || line[0] == '#')
            continue;
        if (first) {
            // The header comes before any key or value; a file without it is read as
            // far as it can be and counts as damaged.
            first = false;
            if (line == QByteArrayView(kHeader))
                continue;
            corrupt = true;
        }
        if (line[0] == '[') {
            current = nullptr;
            if (line.size() < 2 || line.back() != ']' || !unescape(line.sliced(1, line.size() - 2), field)) {
                corrupt = true;
                continue;
            }
            const QString path = QString::fromUtf8(field);
            currentFolded = cleanPath(path, true);
            current = &ensureKey(result.tree, path);
            continue;
        }
        const qsizetype space = line.indexOf(' ');
        const qsizetype equals = space < 0 ? -1 : line.indexOf('=', space + 1);
        if (!current || space < 0 || equals < 0 || !unescape(line.sliced(space + 1, equals - space - 1), name)
            || !unescape(line.sliced(equals + 1), field)) {
            corrupt = true;
            continue;
        }
        const QByteArrayView type = line.first(space);
        RegistryValue value;
        if (type == "sz") {
            value = {ValueType::String, field};
        } else if (type == "expand_sz") {
            value = {ValueType::ExpandString, field};
        } else if (type == "dword") {
            quint32 number = 0;
            if (!parseDWord(field, number)) {
                corrupt = true;
                continue;
            }
            value = RegistryValue::fromDWord(number);
        } else {
            corrupt = true;
            continue;
        }
        const QString valueName = QString::fromUtf8(name);
        // ensureKey may have rehashed the tree: look the key up again.
        current = &result.tree[currentFolded];
        current->values.insert(foldedName(valueName), Entry{valueName, value});
    }
    if (corrupt)
        result.state = FileState::Corrupt;
    return result;
}

FileRead readSettingsFile(const QString& path)
{
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile file(path);
    if (info.isFile() && !info.isReadable()) {
        FileRead result;
        result.state = FileState::Unreadable;
        result.tree.insert(QString(), Key{});
        return result;
    }
    if (!info.isFile() || info.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        FileRead result;
        result.state = FileState::Corrupt;
        result.tree.insert(QString(), Key{});
        return result;
    }
    // Sized from the open file, which an atomic replacement by another copy cannot grow.
    const QByteArray bytes = file.read(std::min(file.size(), kMaxFileBytes) + 1);
    if (bytes.size() > kMaxFileBytes || file.error() != QFileDevice::NoError) {
        FileRead result;
        result.state = FileState::Corrupt;
        result.tree.insert(QString(), Key{});
        return result;
    }
    return parseSettings(bytes);
}

QByteArray serialize(const Tree& tree, Hive hive)
{
    QByteArray out;
    out += kHeader;
    out += '\n';
    out += hive == Hive::CurrentUser ? "; Tessarine settings (HKEY_CURRENT_USER), UTF-8.\n"
                                     : "; Tessarine settings (HKEY_LOCAL_MACHINE), UTF-8.\n";
    out += "; Edit only while Tessarine is not running.\n";
    QStringList paths = tree.keys();
    std::sort(paths.begin(), paths.end());
    QSet<QString> parents;
    for (const QString& path : paths) {
        qsizetype cut = path.lastIndexOf(u'\\');
        while (cut > 0) {
            parents.insert(path.left(cut));
            cut = path.lastIndexOf(u'\\', cut - 1);
        }
        if (!path.isEmpty())
            parents.insert(QString());
    }
    for (const QString& folded : paths) {
        const Key& key = tree[folded];
        if (key.values.isEmpty() && (folded.isEmpty() || parents.contains(folded)))
            continue;
        out += '[';
        appendEscaped(out, key.path.toUtf8(), false);
        out += "]\n";
        QStringList names = key.values.keys();
        std::sort(names.begin(), names.end());
        for (const QString& n : names) {
            const Entry& entry = key.values[n];
            switch (entry.value.type) {
            case ValueType::String: out += "sz "; break;
            case ValueType::ExpandString: out += "expand_sz "; break;
            case ValueType::DWord: out += "dword "; break;
            }
            appendEscaped(out, entry.name.toUtf8(), true);
            out += '=';
            if (entry.value.type == ValueType::DWord)
                out += QByteArray::number(entry.value.toDWord(), 16).rightJustified(8, '0');
            else
                appendEscaped(out, entry.value.data, false);
            out += '\n';
        }
    }
    return out;
}

// Writes a temporary file beside the target (mode 0600), syncs it and renames it over the
// target; a symbolic link is followed, so the file it names is replaced. On failure the
// system's error number goes to `error`.
bool writeAtomically(const QString& path, const QByteArray& bytes, int& error)
{
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty())
            target = resolved;
    }
    QByteArray temp = QFile::encodeName(target) + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    qsizetype done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += n;
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok)
        error = errno;
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return false;
    }
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Renames a damaged file aside: "<name>.corrupt-<UTC time>", with a number when taken.
// The new name, or nothing when the file could not be renamed.
std::optional<QString> setAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString aside = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".corrupt-") + stamp + u'-' + QString::number(n);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return std::nullopt;
    return aside;
}

// Temporary files of a save that was cut short ("<name>.tmp-XXXXXX") go, unless another
// running copy is saving that file just now. The lock is taken only when there are some:
// taking it syncs the lock file to the disk, which on a busy disk holds up the start.
void removeLeftoverTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder(info.absolutePath());
    const QStringList pattern{info.fileName() + QStringLiteral(".tmp-*")};
    const QDir::Filters kinds = QDir::Files | QDir::Hidden | QDir::System;
    if (folder.entryList(pattern, kinds).isEmpty())
        return;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(0))
        return;
    // Listed again under the lock: a save that was running may have finished meanwhile.
    const QStringList leftovers = folder.entryList(pattern, kinds);
    for (const QString& name : leftovers)
        QFile::remove(info.absolutePath() + u'/' + name);
}

std::function<void(const QString&)>& problemReporter()
{
    static std::function<void(const QString&)> report = StartProblemReport;
    return report;
}

std::function<void(const QString&)>& saveProblemReporter()
{
    static std::function<void(const QString&)> report = SaveProblemReport;
    return report;
}

// How long a save waits for another copy of the program that holds the file's lock. A save
// in the background gives up sooner and tries again later; a flush (at exit, or asked for)
// is the last chance for its changes and waits as long as a copy that is alive could take to
// write the file on a busy disk. A lock left by a copy that died is taken over at once.
constexpr int kBackgroundLockWaitMs = 3000;
constexpr int kFlushLockWaitMs = 30000;

// The lock beside the file could not be taken: why, as the system would say it. Taking it
// writes a file, so a full disk, a file-size limit or a read-only folder shows here first.
// The lock does not keep the system's answer: `systemError` is the error number left by
// its last failed call; without one a small file is written beside it to hear it again.
int lockError(const QLockFile& lock, const QString& folder, int systemError)
{
    if (lock.error() == QLockFile::LockFailedError)
        return EBUSY;
    if (systemError != 0)
        return systemError;
    QByteArray probe = QFile::encodeName(folder) + "/.write-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return errno;
    const int error = ::write(fd, "probe", 5) == 5 && ::fsync(fd) == 0 ? EIO : errno;
    ::close(fd);
    ::unlink(probe.constData());
    return error;
}

// ---------------------------------------------------------------------------------------
// Desktop mappings (LocalMachine hive)

const QString kRunKey = QStringLiteral("software\\microsoft\\windows\\currentversion\\run");
const QString kRunValue = QStringLiteral("tessarine");
const QString kOwnerKeys[] = {QStringLiteral("software\\microsoft\\windows\\currentversion"),
                              QStringLiteral("software\\microsoft\\windows nt\\currentversion")};
const QString kOwnerValue = QStringLiteral("registeredowner");

bool isOwnerKey(const QString& folded)
{
    return folded == kOwnerKeys[0] || folded == kOwnerKeys[1];
}

// The owner keys and their parents exist whether stored or not.
bool isOwnerKeyOrParent(const QString& folded)
{
    for (const QString& key : kOwnerKeys)
        if (key == folded || folded.isEmpty() || key.startsWith(folded + u'\\'))
            return true;
    return false;
}

QString ownerFromPasswordDatabase()
{
    const struct passwd* entry = ::getpwuid(::getuid());
    return entry ? registry_detail::ownerNameFromGecos(entry->pw_gecos) : QString();
}

bool writeAutostartEntry(const QString& programPath)
{
    const QString path = registry_detail::autostartEntryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral(
                             "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Tessarine\n"
                             "Comment=Desktop widgets: clock, calculator, calendar, notes, timers, whiteboard, weather\n"
                             "Exec=%1\n"
                             "Terminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n")
                             .arg(registry_detail::desktopExecQuoted(programPath));
    file.write(text.toUtf8());
    return SaveFileCommit(file);
}

void removeAutostartEntry()
{
    QFile::remove(registry_detail::autostartEntryPath());
}

// ---------------------------------------------------------------------------------------
// The process-wide instance

RegistryStore* g_instance = nullptr;

void destroyInstance()
{
    delete std::exchange(g_instance, nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------

namespace registry_detail {

QString ownerNameFromGecos(const char* gecos)
{
    if (!gecos)
        return QString();
    return QString::fromLocal8Bit(gecos).section(u',', 0, 0).trimmed();
}

QString desktopExecQuoted(const QString& programPath)
{
    // Quoting rule of the Exec key first, then the escapes of a string value (so a literal
    // backslash ends up as four), and "%" doubled since it starts a field code.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    QString value;
    for (const QChar c : quoted) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c;
        }
    }
    return value;
}

QString autostartEntryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/tessarine.desktop");
}

}  // namespace registry_detail

// ---------------------------------------------------------------------------------------

struct RegistryStore::Impl {
    struct HiveState {
        QString file;
        Tree tree;
        QSet<QString> createdKeys;
        QSet<ValueId> changedValues;
        bool dirty = false;
        bool unreadable = false;  // left alone: never saved over
    };

    QString folder;
    HiveState hives[2];
    std::unique_ptr<QTimer> timer;
    std::optional<QString> owner;
    bool saveFailureReported = false;
    int saveError = 0;  // why the last save failed: the system's error number

    HiveState& hive(Hive h) { return hives[h == Hive::CurrentUser ? 0 : 1]; }
    const HiveState& hive(Hive h) const { return hives[h == Hive::CurrentUser ? 0 : 1]; }

    void scheduleSave()
    {
        // Without an event loop the changes are saved by flush() or at destruction.
        if (!QCoreApplication::instance() || !QThread::currentThread()->eventDispatcher())
            return;
        if (!timer) {
            timer = std::make_unique<QTimer>();
            timer->setSingleShot(true);
            timer->setInterval(500);
            QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this] {
                // Another copy of the program is saving the same file: try again shortly,
                // rather than keeping the changes unsaved until the next change or the exit.
                if (!saveAll(kBackgroundLockWaitMs) && saveError == EBUSY)
                    timer->start();
            });
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, timer.get(),
                             [this] { saveAll(kFlushLockWaitMs); });
        }
        if (!timer->isActive())
            timer->start();
    }

    void markDirty(HiveState& h)
    {
        h.dirty = true;
        scheduleSave();
    }

    bool saveAll(int lockWaitMs)
    {
        bool ok = true;
        for (Hive h : {Hive::CurrentUser, Hive::LocalMachine})
            ok = save(h, lockWaitMs) && ok;
        // Said once, at the first failure, not at every save after it.
        if (!ok && !std::exchange(saveFailureReported, true))
            saveProblemReporter()(QStringLiteral("the settings could not be saved in %1: %2")
                                      .arg(folder, SaveErrorText(saveError ? saveError : EIO)));
        if (ok)
            saveFailureReported = false;
        return ok;
    }

    bool save(Hive which, int lockWaitMs)
    {
        HiveState& h = hive(which);
        if (h.unreadable)
            h.dirty = false;
        if (!h.dirty)
            return true;
        saveError = 0;
        if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir()) {
            saveError = ENOTDIR;
            return false;
        }
        if (!QFileInfo(folder).isDir()) {
            if (!QDir().mkpath(folder)) {
                saveError = QFileInfo(QFileInfo(folder).absolutePath()).isWritable() ? EIO : EACCES;
                return false;
            }
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        QLockFile lock(h.file + QStringLiteral(".lock"));
        errno = 0;
        if (!lock.tryLock(lockWaitMs)) {
            saveError = lockError(lock, folder, errno);
            return false;
        }

        FileRead disk = readSettingsFile(h.file);
        if (disk.state == FileState::Unreadable)
            return false;  // never write over a file that could not be read
        Tree merged;
        if (disk.state == FileState::Good) {
            // Values this store did not change come from disk.
            merged = std::move(disk.tree);
        } else {
            // Nothing on disk to follow: keep this store's contents, completed by what a
            // damaged file still holds of values this store did not change.
            merged = h.tree;
            if (disk.state == FileState::Corrupt) {
                for (const Key& key : std::as_const(disk.tree)) {
                    const QString folded = cleanPath(key.path, true);
                    for (auto it = key.values.cbegin(); it != key.values.cend(); ++it)
                        if (!h.changedValues.contains({folded, it.key()}))
                            ensureKey(merged, key.path).values.insert(it.key(), it.value());
                    ensureKey(merged, key.path);
                }
                const std::optional<QString> aside = setAside(h.file);
                if (!aside)
                    return false;  // never overwrite what could still be read
                problemReporter()(QStringLiteral("the settings file %1 was damaged; it was kept as %2 and a new one "
                                                 "written with what could be read from it")
                                      .arg(h.file, *aside));
            }
        }
        for (const QString& folded : std::as_const(h.createdKeys)) {
            const auto key = h.tree.constFind(folded);
            if (key != h.tree.cend())
                ensureKey(merged, key->path);
        }
        for (const ValueId& id : std::as_const(h.changedValues)) {
            const auto key = h.tree.constFind(id.first);
            const auto entry = key == h.tree.cend() ? QHash<QString, Entry>::const_iterator() : key->values.constFind(id.second);
            if (key != h.tree.cend() && entry != key->values.cend()) {
                ensureKey(merged, key->path).values.insert(id.second, *entry);
            } else {
                const auto target = merged.find(id.first);
                if (target != merged.end())
                    target->values.remove(id.second);
            }
        }
        if (!writeAtomically(h.file, serialize(merged, which), saveError))
            return false;
        h.tree = std::move(merged);
        h.createdKeys.clear();
        h.changedValues.clear();
        h.dirty = false;
        return true;
    }

    void afterValueChange(Hive which, const QString& key, const QString& name, const RegistryValue* value)
    {
        if (which != Hive::LocalMachine || key != kRunKey || name != kRunValue)
            return;
        const QString program = value && value->isString() ? value->toString().trimmed() : QString();
        if (program.isEmpty())
            removeAutostartEntry();
        else
            writeAutostartEntry(program);
    }
};

RegistryStore::RegistryStore(const QString& folder) : d(std::make_unique<Impl>())
{
    d->folder = QDir::cleanPath(folder);
    d->hive(Hive::CurrentUser).file = d->folder + QStringLiteral("/HKEY_CURRENT_USER.txt");
    d->hive(Hive::LocalMachine).file = d->folder + QStringLiteral("/HKEY_LOCAL_MACHINE.txt");
    SettingsChanges::note();
    for (Impl::HiveState& h : d->hives) {
        removeLeftoverTemporaries(h.file);
        FileRead read = readSettingsFile(h.file);
        h.tree = std::move(read.tree);
        if (!h.tree.contains(QString()))
            h.tree.insert(QString(), Key{});
        // A damaged file is set aside by the next save, which also writes what was read.
        if (read.state == FileState::Corrupt)
            d->markDirty(h);
        if (read.state == FileState::Unreadable) {
            h.unreadable = true;
            problemReporter()(QStringLiteral("the settings file %1 cannot be read (no permission); Tessarine runs "
                                             "on its default settings and leaves the file as it is")
                                  .arg(h.file));
        }
    }
}

RegistryStore::~RegistryStore()
{
    d->saveAll(kFlushLockWaitMs);
}

RegistryStore& RegistryStore::instance()
{
    if (!g_instance) {
        g_instance = new RegistryStore(defaultFolder());
        // Saved and dropped with the application object, or at exit without one.
        static bool atExit = false;
        if (!atExit) {
            atExit = true;
            std::atexit(destroyInstance);
        }
        static QCoreApplication* postRoutineOf = nullptr;
        if (QCoreApplication::instance() && postRoutineOf != QCoreApplication::instance()) {
            postRoutineOf = QCoreApplication::instance();
            qAddPostRoutine(destroyInstance);
        }
    }
    return *g_instance;
}

void RegistryStore::reload()
{
    destroyInstance();
}

QString RegistryStore::defaultFolder()
{
    const QString configured = qEnvironmentVariable("TESSARINE_CONFIG");
    if (!configured.isEmpty())
        return configured;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/tessarine");
}

QString RegistryStore::folder() const { return d->folder; }

QString RegistryStore::filePath(Hive hive) const { return d->hive(hive).file; }

bool RegistryStore::keyExists(Hive hive, const QString& keyPath) const
{
    const QString folded = cleanPath(keyPath, true);
    if (d->hive(hive).tree.contains(folded))
        return true;
    return hive == Hive::LocalMachine && isOwnerKeyOrParent(folded);
}

bool RegistryStore::createKey(Hive hive, const QString& keyPath)
{
    Impl::HiveState& h = d->hive(hive);
    const QString folded = cleanPath(keyPath, true);
    if (h.tree.contains(folded))
        return true;
    ensureKey(h.tree, keyPath);
    h.createdKeys.insert(folded);
    d->markDirty(h);
    SettingsChanges::note();
    return true;
}

QStringList RegistryStore::subKeyNames(Hive hive, const QString& keyPath) const
{
    const Tree& tree = d->hive(hive).tree;
    const QString folded = cleanPath(keyPath, true);
    QStringList names;
    if (!tree.contains(folded))
        return names;
    const QString prefix = folded.isEmpty() ? QString() : folded + u'\\';
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        if (it.key().isEmpty() || !it.key().startsWith(prefix))
            continue;
        if (it.key().indexOf(u'\\', prefix.size()) < 0)
            names << it->path.section(u'\\', -1);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList RegistryStore::valueNames(Hive hive, const QString& keyPath) const
{
    const Tree& tree = d->hive(hive).tree;
    const auto key = tree.constFind(cleanPath(keyPath, true));
    QStringList names;
    if (key == tree.cend())
        return names;
    for (const Entry& entry : key->values)
        names << entry.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

std::optional<RegistryValue> RegistryStore::value(Hive hive, const QString& keyPath, const QString& valueName) const
{
    SettingsChanges::noteRead();
    const QString folded = cleanPath(keyPath, true);
    if (hive == Hive::LocalMachine && isOwnerKey(folded) && foldedName(valueName) == kOwnerValue) {
        if (!d->owner)
            d->owner = ownerFromPasswordDatabase();
        return RegistryValue::fromString(*d->owner);
    }
    const Tree& tree = d->hive(hive).tree;
    const auto key = tree.constFind(folded);
    if (key == tree.cend())
        return std::nullopt;
    const auto entry = key->values.constFind(foldedName(valueName));
    if (entry == key->values.cend())
        return std::nullopt;
    return entry->value;
}

bool RegistryStore::setValue(Hive hive, const QString& keyPath, const QString& valueName, const RegistryValue& value)
{
    if (value.type == ValueType::DWord && value.data.size() != 4)
        return false;
    Impl::HiveState& h = d->hive(hive);
    const QString folded = cleanPath(keyPath, true);
    const auto key = h.tree.find(folded);
    if (key == h.tree.end())
        return false;
    const QString name = foldedName(valueName);
    auto entry = key->values.find(name);
    const bool changed = entry == key->values.end() || entry->value != value;
    if (entry == key->values.end())
        key->values.insert(name, Entry{valueName, value});
    else
        entry->value = value;
    h.changedValues.insert({folded, name});
    d->markDirty(h);
    d->afterValueChange(hive, folded, name, &value);
    if (changed)
        SettingsChanges::note();
    return true;
}

bool RegistryStore::deleteValue(Hive hive, const QString& keyPath, const QString& valueName)
{
    Impl::HiveState& h = d->hive(hive);
    const QString folded = cleanPath(keyPath, true);
    const auto key = h.tree.find(folded);
    const QString name = foldedName(valueName);
    if (key == h.tree.end() || !key->values.remove(name))
        return false;
    h.changedValues.insert({folded, name});
    d->markDirty(h);
    d->afterValueChange(hive, folded, name, nullptr);
    SettingsChanges::note();
    return true;
}

bool RegistryStore::flush()
{
    if (d->timer)
        d->timer->stop();
    return d->saveAll(kFlushLockWaitMs);
}

void RegistryStore::setProblemReporter(std::function<void(const QString&)> report)
{
    problemReporter() = report;
    saveProblemReporter() = std::move(report);
}

bool RegistryStore::hasPendingChanges() const
{
    return d->hives[0].dirty || d->hives[1].dirty;
}

}  // namespace tess
