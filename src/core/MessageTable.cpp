/*
 * Turns message numbers into the content of the program's message box: title, body, button bar,
 * and buttons with the answers they give. It also turns key presses into those answers.
 * MessageInformation gives a single Close button, MessageQuestion gives two or three answer
 * buttons, and MessageKeyAnswer matches letters to the buttons of each kind of bar.
 */
#include "core/MessageTable.h"

#include <QLocale>

namespace tess {
namespace {

// Key codes the message box passes in; the letters are their upper-case codes.
constexpr int kKeyEscape = 27;
constexpr int kKeyC = 67;
constexpr int kKeyN = 78;
constexpr int kKeyO = 79;
constexpr int kKeyY = 89;

// The Close button answers 0, the same answer MessageKeyAnswer gives for O on a Single bar.
QList<MessageButton> closeButton() { return {{QStringLiteral(" &Close "), 0}}; }

QList<MessageButton> twoButtons(const QString& yes, const QString& no)
{
    // The first button answers yes and the second no, whatever their captions, so Delete in the
    // delete question answers yes.
    return {{yes, kAnswerYes}, {no, kAnswerNo}};
}

}  // namespace

MessageContent MessageInformation(int n, const QString& detail)
{
    MessageContent m;
    switch (n) {
    case 1:
        m.title = QStringLiteral("The Spell Checking Now Been Completed");
        m.body = QStringLiteral("Your page has been fully checked. It is always a good idea to proof yourself too.");
        break;
    case 2:
        m.title = QStringLiteral("Searching Has Now Been Completed");
        // The detail is appended with no separator: "cats" gives "All references have been found
        // for cats".
        m.body = QStringLiteral("All references have been found for ") + detail;
        break;
    case 3:
        m.title = QStringLiteral("There Are No Updates Available as Yet");
        m.body = QStringLiteral("If you are in need of updates due to bugs or whatever then let me know.");
        break;
    case 4:
        m.title = QStringLiteral("Time Has Now Ended");
        m.body = QStringLiteral(" ");
        break;
    case 5:
        m.title = QStringLiteral("Printing Can Not Be Achieved on Your Computer");
        m.body = QStringLiteral("Please make sure you have a printer installed. "
                                "This can be done in the printer settings of your system.");
        break;
    case 6:
        m.title = QStringLiteral("There Is a Problem When Trying to Print");
        m.body = QStringLiteral("You have either nothing selected correctly or your file is empty. Please try again.");
        break;
    case 7:
        m.title = QStringLiteral("There Is a Problem Saving the Existing File");
        m.body = QStringLiteral("A new file will be made. Please check if your previous file is damaged or missing.");
        // Only this case drops an empty detail. The later file messages end their sentence with
        // "\r\n" and append the detail even when it is empty.
        if (!detail.isEmpty())
            m.body += QStringLiteral("\r\n") + detail;
        break;
    case 9:
        m.title = QStringLiteral("A New Folder Location Was Chosen");
        // The detail is placed inside the sentence, between its two parts.
        m.body = QStringLiteral("A Whiteboard folder already exists in ") + detail + QStringLiteral(" and shall now be used.");
        break;
    case 10:
        m.title = QStringLiteral("Your Folder Location Has Been Changed");
        m.body = QStringLiteral("You should now restart to use the new location as soon as you can.");
        break;
    case 11:
        m.title = QStringLiteral("Toolbox Compression Is Now Complete");
        m.body = QStringLiteral("Compression of the files has now been completed.");
        break;
    case 12:
        m.title = QStringLiteral("Saving of Your File Has NOT Been Completed");
        m.body = QStringLiteral("You need to set a name before saving.");
        break;
    case kInformationUpdateCheckFailed:
        m.title = QStringLiteral("Checking for Updates Could Not Be Completed");
        m.body = QStringLiteral("The version information could not be downloaded from the website. "
                                "Please check your connection and try again later.");
        break;
    case kInformationFileReadFailed:
        m.title = QStringLiteral("There Is a Problem Opening the File");
        // The detail fits FileProblemDetail's output, so the path and the reason each get their
        // own line under the sentence.
        m.body = QStringLiteral("The file could not be read, so nothing was opened.\r\n") + detail;
        break;
    case kInformationFileWriteFailed:
        m.title = QStringLiteral("There Is a Problem Saving the File");
        m.body = QStringLiteral("The file could not be written. Your work is still open and unsaved.\r\n") + detail;
        break;
    case kInformationMarginsRefused:
        m.title = QStringLiteral("These Page Margins Can Not Be Used");
        m.body = QStringLiteral("Each margin must be a number of inches, 0 or more, and together they must leave room "
                                "on this paper for a line of the note.");
        break;
    case kInformationTrashFailed:
        m.title = QStringLiteral("There Is a Problem Deleting the File");
        m.body = QStringLiteral("The file could not be moved to the trash, so it was left where it is.\r\n") + detail;
        break;
    case kInformationStartProblems:
        m.title = QStringLiteral("There Was a Problem When Starting");
        m.body = QStringLiteral("The program started, but not everything was as it was left:\r\n") + detail;
        break;
    case kInformationDictionaryMissing:
        m.title = QStringLiteral("The Spelling Could Not Be Checked");
        m.body = QStringLiteral("The dictionary could not be read, so nothing was checked.\r\n") + detail;
        break;
    case kInformationFileGone:
        m.title = QStringLiteral("The File Is No Longer There");
        m.body = QStringLiteral("It was moved, renamed or deleted, or so was its folder. Please choose where to save "
                                "it as a new file.\r\n") + detail;
        break;
    case kInformationSaveProblems:
        m.title = QStringLiteral("There Is a Problem Saving the Settings");
        m.body = QStringLiteral("Not everything could be saved:\r\n") + detail;
        break;
    case kInformationPrintNotTaken:
        m.title = QStringLiteral("Your Note Has Not Been Printed");
        m.body = QStringLiteral("Nothing was printed, and no job waits for the printer.\r\n") + detail;
        break;
    case kInformationPrintWaiting:
        m.title = QStringLiteral("Your Note Is Waiting to Be Printed");
        m.body = QStringLiteral("The job waits in the printer's queue and prints once the printer is started "
                                "again or can be reached.\r\n") + detail;
        break;
    default:
        // Numbers without a case return here, skipping the bar and button set below, so the
        // content keeps what MessageContent starts with.
        return m;
    }
    // Every matched information number ends here, so each one gets the Single bar and one Close
    // button.
    m.bar = MessageBar::Single;
    m.buttons = closeButton();
    return m;
}

QString FileProblemDetail(const QString& path, const QString& reason)
{
    // For example, "/tmp/a.txt" and "Permission denied" give "/tmp/a.txt\r\nPermission denied".
    return path + QStringLiteral("\r\n") + reason;
}

MessageContent MessageQuestion(int n, double version, const QString& detail)
{
    MessageContent m;
    switch (n) {
    case kQuestionNewerVersion:
        m.title = QStringLiteral("You Can Now Download a Newer Version");
        // Formatted in the default locale with the fewest digits that keep the value: 2.5 shows as
        // "2.5" in en_US and "2,5" in a German locale, and 3.0 shows as "3".
        m.body = QStringLiteral("Your current version: ")
                 + QLocale().toString(version, 'g', QLocale::FloatingPointShortest)
                 + QStringLiteral("\r\nThe changes can be found on the website. These include new features, great "
                                  "improvements to functionality and speed as well as UI Tweaks and fixes.");
        m.bar = MessageBar::TwoButtons;
        m.buttons = twoButtons(QStringLiteral("&Download"), QStringLiteral("&Ignore"));
        break;
    case 2:
        m.title = QStringLiteral("There Are Unsaved Changes");
        m.body = QStringLiteral("Do you wish to save before you close? "
                                "You may lose important changes if you proceed without saving.");
        m.bar = MessageBar::ThreeButtons;
        // Save is listed last. Each button carries its own answer, so the caller goes by the
        // answer rather than the position.
        m.buttons = {{QStringLiteral("&Do not save"), kAnswerNo},
                     {QStringLiteral("Cancel"), kAnswerCancel},
                     {QStringLiteral("&Save"), kAnswerYes}};
        break;
    case 4:
        m.title = QStringLiteral("Are you sure you want to delete the board?");
        m.body = QStringLiteral("Pressing delete will clear the screen and delete the existing board.");
        m.bar = MessageBar::TwoButtons;
        m.buttons = twoButtons(QStringLiteral("&Delete"), QStringLiteral("&Cancel"));
        break;
    case kQuestionWordsNotSaved:
        m.title = QStringLiteral("The Words You Added Could Not Be Saved");
        m.body = QStringLiteral("They are not in the dictionary file yet, and are lost if the program ends without "
                                "them. The file is written anew, so its disk needs room for all of it: please make "
                                "room or mend what is named below, then try again.\r\n") + detail;
        m.bar = MessageBar::ThreeButtons;
        // Same bar and answers as the unsaved-changes question, so a caller can take Try again as
        // yes and Do not save as no.
        m.buttons = {{QStringLiteral("&Do not save"), kAnswerNo},
                     {QStringLiteral("Cancel"), kAnswerCancel},
                     {QStringLiteral("&Try again"), kAnswerYes}};
        break;
    default:
        // Unknown numbers return a default-constructed content, with its bar and buttons left as
        // MessageContent sets them.
        break;
    }
    return m;
}

std::optional<int> MessageKeyAnswer(MessageBar bar, int keyCode)
{
    // With no bar, no key answers, not even Escape.
    if (bar == MessageBar::None)
        return std::nullopt;
    // Escape cancels on every other bar, Single included, even though that bar has no Cancel
    // button.
    if (keyCode == kKeyEscape)
        return kAnswerCancel;
    switch (bar) {
    case MessageBar::ThreeButtons:
        if (keyCode == kKeyC)
            return kAnswerCancel;
        // Three buttons take C, then fall through to Y and N. Key 78 on a three-button bar gives
        // kAnswerNo, while C on a two-button bar gives nothing.
        [[fallthrough]];
    case MessageBar::TwoButtons:
        if (keyCode == kKeyY)
            return kAnswerYes;
        if (keyCode == kKeyN)
            return kAnswerNo;
        break;
    case MessageBar::Single:
        if (keyCode == kKeyO)
            return 0;
        break;
    case MessageBar::None:
        break;
    }
    // Any other key, or a letter the bar does not take, gives no answer.
    return std::nullopt;
}

}  // namespace tess
