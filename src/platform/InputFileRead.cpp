/*
 * Reads named files and standard input into memory under a byte limit, and gives a sentence saying
 * why when it cannot. InputFileLook stats the path and refuses what is not a regular file or is
 * over the limit. InputFileReadWhole runs that look, opens the path, checks the opened descriptor
 * with the same statusRefusal, and hands it to readAtMost, which StandardInputRead uses as well.
 * Each failure becomes an InputFileRead built by refusal. The Tool functions wrap these and print
 * the reason to standard error when the read is not ok.
 */
#include "platform/InputFileRead.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess {
namespace {

InputFileRead refusal(InputFileRead::Outcome outcome, const QString& reason)
{
    InputFileRead read;
    read.outcome = outcome;
    read.reason = reason;
    return read;
}

QString tooLarge(qint64 maxBytes)
{
    // The limit in whole megabytes, rounded down: the default 128 << 20 bytes shows as 128, and a
    // limit under 1 MB shows as 0.
    return QStringLiteral("The file is larger than %1 MB.").arg(maxBytes >> 20);
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The checks on what the path names, before and after it is opened.
std::optional<InputFileRead> statusRefusal(const struct stat& status, qint64 maxBytes)
{
    if (!S_ISREG(status.st_mode))
        return refusal(InputFileRead::Outcome::Refused, QStringLiteral("It is not a file."));
    if (status.st_size > maxBytes)
        return refusal(InputFileRead::Outcome::Refused, tooLarge(maxBytes));
    return std::nullopt;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads what the descriptor gives up to its end, at most maxBytes: one byte more than
// the limit tells an input that is larger (or grew past it), and the reading stops there,
// so an endless input costs no more than the limit. sizeHint: the size expected, 0 unknown.
InputFileRead readAtMost(int fd, qint64 sizeHint, qint64 maxBytes)
{
    InputFileRead read;
    // The buffer starts at the size hint, at least 64 KiB - 1 and at most maxBytes, plus one byte.
    // A 10-byte file under the default limit gets 65536 bytes, so one read of 10 and one of 0 end
    // the loop. The extra byte lets a file read to exactly its hinted size find its end without
    // the buffer growing.
    read.bytes.resize(qsizetype(std::min(std::max<qint64>(sizeHint, 64 * 1024 - 1), maxBytes) + 1));
    qsizetype filled = 0;
    for (;;) {
        if (filled == read.bytes.size()) {
            if (filled > maxBytes)
                return refusal(InputFileRead::Outcome::Refused, tooLarge(maxBytes));
            // The buffer doubles but never past maxBytes + 1, so a full buffer of that size proves
            // the input too large. With a 1 MB limit and no hint, it goes 65536, 131072 and so on
            // up to 1048576, then 1048577.
            read.bytes.resize(std::min<qsizetype>(filled * 2, qsizetype(maxBytes) + 1));
        }
        const ssize_t got = ::read(fd, read.bytes.data() + filled, size_t(read.bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // A descriptor left non-blocking by whoever handed it over: wait for more.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // Waits with no timeout until the descriptor can be read; the result is not
                // checked, and the loop simply tries the read again.
                pollfd wait{fd, POLLIN, 0};
                ::poll(&wait, 1, -1);
                continue;
            }
            return refusal(InputFileRead::Outcome::Failed, systemReason(errno));
        }
        // End of input. The buffer still has room here, so `filled` is within the limit.
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return refusal(InputFileRead::Outcome::Refused, tooLarge(maxBytes));
    read.bytes.resize(filled);
    read.outcome = InputFileRead::Outcome::Read;
    return read;
}

}  // namespace

InputFileRead InputFileLook(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (name.isEmpty() || ::stat(name.constData(), &status) != 0) {
        // An empty name is never passed to stat and counts as a path naming nothing.
        const int error = name.isEmpty() ? ENOENT : errno;
        // ENOTDIR means some folder in the path is a file, so the path names nothing either.
        if (error == ENOENT || error == ENOTDIR)
            return refusal(InputFileRead::Outcome::Missing, QStringLiteral("The file does not exist."));
        return refusal(InputFileRead::Outcome::Failed, systemReason(error));
    }
    if (auto refused = statusRefusal(status, maxBytes))
        return *refused;
    InputFileRead look;
    look.outcome = InputFileRead::Outcome::Read;
    return look;
}

InputFileRead InputFileReadWhole(const QString& path, qint64 maxBytes)
{
    // The look refuses pipes, devices and oversized files before anything is opened.
    if (InputFileRead look = InputFileLook(path, maxBytes); !look.ok())
        return look;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};

    // Not blocking: should the path have become a pipe since, the open does not wait for
    // a writer.
    FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return refusal(InputFileRead::Outcome::Failed, systemReason(errno));
    if (::fstat(file.get(), &status) != 0)
        return refusal(InputFileRead::Outcome::Failed, systemReason(errno));
    if (auto refused = statusRefusal(status, maxBytes))
        return *refused;

    // st_size only sizes the first buffer; a file that grew since the fstat is still stopped one
    // byte past the limit.
    return readAtMost(file.get(), status.st_size, maxBytes);
}

InputFileRead StandardInputRead(qint64 maxBytes)
{
    struct stat status {};
    if (::fstat(STDIN_FILENO, &status) != 0)
        return refusal(InputFileRead::Outcome::Failed, systemReason(errno));
    // A file handed over as the input is measured first, as a named one is.
    if (S_ISREG(status.st_mode) && status.st_size > maxBytes)
        return refusal(InputFileRead::Outcome::Refused, tooLarge(maxBytes));
    // A pipe or terminal has no size to go by, so a hint of 0 starts the buffer at 64 KiB.
    return readAtMost(STDIN_FILENO, S_ISREG(status.st_mode) ? status.st_size : 0, maxBytes);
}

QStringList InputLines(const QByteArray& bytes)
{
    QStringList lines;
    // Splits on '\n' only, so a "\r\n" ending leaves '\r' on the line. "a\nb\n" gives "a" and "b",
    // then stops with start equal to the size; "a\n\nb" gives "a", "", "b".
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        lines << QString::fromUtf8(QByteArrayView(bytes).sliced(start, end - start));
        start = end + 1;
    }
    return lines;
}

QString InputExcerpt(const QString& text)
{
    constexpr qsizetype kShown = 60;
    if (text.size() <= kShown)
        return text;
    qsizetype cut = kShown;
    // Cutting after a high surrogate would split a character in two; stepping back keeps 59 code
    // units instead.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("... (%1 characters)").arg(text.size());
}

namespace {

InputFileRead toolSaysWhyNot(const char* tool, const QString& path, InputFileRead read)
{
    // A successful read prints nothing; either way the read is returned unchanged.
    if (!read.ok())
        std::fprintf(stderr, "%s: cannot read %s: %s\n", tool, qPrintable(path), qPrintable(read.reason));
    return read;
}

}  // namespace

InputFileRead ToolInputRead(const char* tool, const QString& path)
{
    return toolSaysWhyNot(tool, path, InputFileReadWhole(path));
}

InputFileRead ToolStandardInputRead(const char* tool)
{
    return toolSaysWhyNot(tool, QStringLiteral("standard input"), StandardInputRead());
}

InputFileRead ToolInputLook(const char* tool, const QString& path)
{
    return toolSaysWhyNot(tool, path, InputFileLook(path));
}

}  // namespace tess
