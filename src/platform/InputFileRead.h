#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tess {

// The largest file the program opens as a note, and the most its tools read of one input.
inline constexpr qint64 kInputFileMaxBytes = qint64(128) << 20;

struct InputFileRead {
    enum class Outcome {
        Read,      // bytes hold the whole file
        Missing,   // nothing by that name
        Refused,   // not a regular file (a folder, a device, a pipe), or larger than the limit
        Failed,    // it could not be opened or read (permissions, an input error)
    };
    Outcome outcome = Outcome::Failed;
    QByteArray bytes;
    QString reason;  // why it was not read, as a sentence: "It is not a file."

    bool ok() const { return outcome == Outcome::Read; }
};

// Reads a whole input file, which must be a regular file (a link to one is followed) of
// at most maxBytes. Anything else is refused before a byte of it is read, so a device
// that never ends or a pipe that waits for a writer costs nothing: the path is looked at
// first, and the file opened is looked at again, in case the path was changed meanwhile.
// A file that grows past the limit while it is read is refused as well.
InputFileRead InputFileReadWhole(const QString& path, qint64 maxBytes = kInputFileMaxBytes);

// Looks at what the path names as InputFileReadWhole does before it opens it, reading
// nothing: ok() when it is a regular file within the limit (bytes stay empty), else why
// it would not be read. For a file that another part reads by its path.
InputFileRead InputFileLook(const QString& path, qint64 maxBytes = kInputFileMaxBytes);

// Reads the whole standard input, at most maxBytes: a larger input is refused with the
// same reason as a larger file, once one byte past the limit has come, so an endless
// input costs no more than the limit.
InputFileRead StandardInputRead(qint64 maxBytes = kInputFileMaxBytes);

// The lines of a text input (UTF-8), each without its end; a last line's end makes no
// empty line after it, and an empty input has no line.
QStringList InputLines(const QByteArray& bytes);

// A piece of an input to show in a message: the text itself when short, else its start
// and how long it is. A message never shows more of an input than this.
QString InputExcerpt(const QString& text);

// For the command-line tools: reads their input file as above (or only looks at it) and,
// when it cannot be read, says why on standard error ("TOOL: cannot read PATH: reason").
// An input that cannot be read, whatever the reason, ends a tool with exit status 1.
InputFileRead ToolInputRead(const char* tool, const QString& path);
InputFileRead ToolInputLook(const char* tool, const QString& path);
// The same for standard input ("TOOL: cannot read standard input: reason").
InputFileRead ToolStandardInputRead(const char* tool);

}  // namespace tess
