#pragma once

// The file, folder, path, link, text and sound functions of the module mlib_IDX, which
// the whole program shares. They keep no state of their own; a step that fails is
// skipped and the function returns what it has (empty text, 0 or false).
//
// Paths: "/" is the only separator. PathSlashAdd appends "/", data-folder names are
// written "themes/custom", and FileNameGet takes the text after the last "/". A "\" is
// an ordinary character of a Linux file name and is never taken for a separator, so no
// stored text can split a path where the user did not mean it.

#include <QString>

#include <functional>

class QWidget;

namespace tess {

// --- Files and folders ---------------------------------------------------------------

// The path with leading and trailing spaces removed; false when that is empty; otherwise
// true when it names an existing file (a link to one counts), false for a folder. No
// wildcards: "*" and "?" are characters of the name.
bool FileExists(const QString& path);

// True when the path names an existing folder (a link to one counts).
bool FolderExists(const QString& path);

// Creates the folder when FolderExists says it is missing. Only the last level is
// created, so a missing parent makes it fail silently. True when the folder exists after.
bool FolderCreate(const QString& path);

// Moves a folder with everything in it: nothing happens unless FolderExists(old path);
// the old folder is copied to the new path (which may exist already: files of the same
// name there are replaced, each one atomically; the new folder itself is created only at
// its last level), and only when the whole copy succeeded is the old folder deleted with
// everything in it, read-only entries included. When the copy fails the old folder stays
// (the files copied so far stay in the new folder). Links
// inside are copied as links, never followed; when the old path is itself a link to a
// folder, the link alone is removed at the end. A new path equal to or inside the old
// folder is refused. True when the folder was moved.
bool FolderMove(const QString& oldPath, const QString& newPath);

// The path with "/" appended, unless it is empty or ends in "/" already: the root "/"
// stays as it is, and a short folder such as "/ab" gets its "/" like any other.
QString PathSlashAdd(const QString& path);

// When force is false and FileExists(path) is false, the path unchanged; otherwise the
// text after the last "/" (the whole path when it holds none).
QString FileNameGet(const QString& path, bool force);

// The text after the last ".", in upper case; empty when the path holds no ".". As in the
// program, a "." in a folder name counts ("/my.folder/file" gives "FOLDER/FILE").
QString FileExtensionGet(const QString& path);

// FileDeleteAsk (path, owner): asks question 4 of the numbered message box over the owner
// and, only on the answer 6 (Yes), moves the file to the trash. Returns whether the file
// really went to the trash; when it did not, message 17 says so with the path and the
// reason, and the file stays where it is. A folder, or an empty path, is refused at once,
// without a question.
bool FileDeleteAsk(const QString& path, QWidget* owner);

// The question of FileDeleteAsk: the numbered message box installs here its
// MessageAsk(4, owner), which returns the answer (6 for Yes; 2 also when the box is closed
// without a button). Until one is installed, FileDeleteAsk takes every question as closed
// without a button: it returns false and touches nothing. An empty function uninstalls.
using FileDeleteQuestion = std::function<int(QWidget* owner)>;
void FileDeleteQuestionSet(FileDeleteQuestion question);

// --- Links -------------------------------------------------------------------------------

// The address that WebLinkOpen hands on, by these routing rules: empty for an
// empty address; an empty kind becomes "file://"; kind "http://" (exactly): the address;
// kind "mailto:" (exactly): kind + address; any other kind: the address when it contains,
// ignoring case, "http://", "mailto:", "News:", "ftp:" or "https:", else kind + address.
QString WebLinkAddress(const QString& kind, const QString& address);

// WebLinkOpen (window handle, kind, address): routes as WebLinkAddress and hands the
// result to the desktop only when it is an http, https or mailto address (Shell::open);
// a local path, a "file://" address or any other scheme is silently ignored. The window
// handle (the owner, as decimal text) has no use here. Returns whether the link was
// handed on (callers may ignore it).
bool WebLinkOpen(const QString& windowHandle, const QString& kind, const QString& address);

// --- Text --------------------------------------------------------------------------------

// The n-th field (from 1) of the text split at a one-character separator: from after the
// (n-1)-th separator to before the n-th or the end. Empty when n < 1 or the text holds
// fewer than n-1 separators. A separator that is not exactly one character never
// matches: the whole text is field 1, every other field is empty. Characters are UTF-16
// code units (QString's characters).
QString TextFieldGet(const QString& text, const QString& separator, int n);

// How many characters of the text equal the character, as decimal text ("0" for none, and
// for a character argument that is not exactly one character). The busy pointer shows
// while it counts, and the default pointer is set at the end, whatever the caller had.
QString CharacterCount(const QString& text, const QString& character);

// The number of items of a list separated by ",", by line breaks, or by "-" and a line
// break: every "-" before a line break and then every line break becomes ",", spaces are
// trimmed at both ends, and the pieces between commas are counted, empty ones included;
// 0 for a text that is then empty. A line break is CR LF, or a lone LF (the line break
// of text from Qt's controls and of files written on Linux).
int ListItemCount(const QString& text);

// The number (text, read with "." as decimal sign) written with the pattern "0." and
// `places` zeros (places 0 is taken as 2; the pattern rounds halves away from zero, see
// NumberFormatFixed) and read back as a double. 0 for a text that is no number and for
// negative places (no pattern can be built). The busy pointer shows while it runs, and
// the default pointer is set at the end.
double DecimalPlacesRound(const QString& number, int places);

// --- Sounds --------------------------------------------------------------------------------

// Plays the sound resource of that name ("BELL") and returns when it has ended; window
// events keep running meanwhile (see SoundPlayer::playResource for the callers' guard).
// Nothing is played, and it returns at once, when the resource is missing, a resource is
// playing already, or no audio output exists.
void BellPlay(const QString& name);

// Starts playing a WAV file and returns at once; a new sound replaces one still playing;
// a missing file sounds the system's alert instead.
void SoundFilePlay(const QString& path);

}  // namespace tess
