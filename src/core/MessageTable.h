#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tess {

// The numbered notices and questions of the program's message box: every wording, title
// and button bar lives here, and callers pass only a number. The message window fills
// itself from MessageInformation / MessageQuestion and answers keys with MessageKeyAnswer.

// Answers of a question.
constexpr int kAnswerYes = 6;     // the first (left-hand) button of two, or "&Save"
constexpr int kAnswerNo = 7;      // the second button of two, or "&Do not save"
constexpr int kAnswerCancel = 2;  // "Cancel", Esc, and a box closed without a button

// Numbers the update check shows.
constexpr int kQuestionNewerVersion = 1;
// At the program's exit, the words added to the spelling dictionary could not be written:
// "&Try again" (kAnswerYes), "&Do not save" (kAnswerNo, the program ends without them) or
// "Cancel" (the program runs on). The detail says where and why each write failed.
constexpr int kQuestionWordsNotSaved = 24;
constexpr int kInformationNoUpdates = 3;
constexpr int kInformationUpdateCheckFailed = 13;
// A file the user asked for could not be read, or a note, page or board could not be
// written; the detail is FileProblemDetail(path, reason).
constexpr int kInformationFileReadFailed = 14;
constexpr int kInformationFileWriteFailed = 15;
// Printing was asked for with margins that are no usable numbers or leave no text area.
constexpr int kInformationMarginsRefused = 16;
// A file the user chose to delete could not be moved to the trash; it stays where it is.
// The detail is FileProblemDetail(path, reason).
constexpr int kInformationTrashFailed = 17;
// Something went wrong while the program started (the settings file, the program folder);
// the detail says what, with the paths, one problem a line.
constexpr int kInformationStartProblems = 18;
// A file of the program's own (the settings) could not be saved; the detail says which
// and why, one problem a line.
constexpr int kInformationSaveProblems = 19;
// A print job the print system did not take: nothing was printed and nothing of it is
// queued. The detail names the printer and says why (refusing jobs, removed).
constexpr int kInformationPrintNotTaken = 20;
// A print job handed to a stopped printer, or taken by one that has not printed it after a
// while (it cannot be reached): it waits in the queue and prints once the printer is
// started again or can be reached. The detail names the printer and its reason.
constexpr int kInformationPrintWaiting = 21;
// A spell check found no dictionary to check with, so it checked nothing. The detail is
// FileProblemDetail(dictionary path, why it is missing).
constexpr int kInformationDictionaryMissing = 22;
// The file a note was opened from or saved to is no longer there (it, or its folder, was
// moved, renamed or deleted): it is saved as a new file. The detail is
// FileProblemDetail(path, why it cannot be written there).
constexpr int kInformationFileGone = 23;

// The button bars of the window: one Close button (information), two buttons, or three
// (the unsaved-changes question). None for a number the table lacks.
enum class MessageBar { None, Single, TwoButtons, ThreeButtons };

struct MessageButton {
    QString caption;
    int answer = 0;  // kAnswerYes / kAnswerNo / kAnswerCancel; 0: closes without an answer
    bool operator==(const MessageButton&) const = default;
};

struct MessageContent {
    QString title;
    QString body;
    MessageBar bar = MessageBar::None;
    QList<MessageButton> buttons;  // left to right, as shown
};

// Information n with the caller's detail text (used by the entries that show one). A
// number without an entry gives empty texts and no bar. Message 7 (the spell checker's
// added words not saved) shows a detail, when given, on the lines after its text: where
// and why each write failed.
MessageContent MessageInformation(int n, const QString& detail);

// The detail of the file messages: the path, then on a line of its own the reason.
QString FileProblemDetail(const QString& path, const QString& reason);

// Question n. `version` is the running version, written into question 1 in the user's
// number format; `detail` follows the text of the questions that show one, on the lines
// after it. A number without an entry gives empty texts and no bar.
MessageContent MessageQuestion(int n, double version, const QString& detail = QString());

// What a key pressed in the box does, by the bar shown (whatever the buttons' captions):
// nullopt when the key does nothing; 0 when it closes the box without an answer (as the
// Close button does); otherwise the answer it gives, as its button would. Esc answers
// Cancel on every bar (also where no Cancel button shows), "C" only on three buttons,
// "Y" and "N" on two or three buttons, "O" closes only an information box.
std::optional<int> MessageKeyAnswer(MessageBar bar, int keyCode);

}  // namespace tess
