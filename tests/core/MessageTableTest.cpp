/*
 * Checks the message tables that turn a notice number into a title, body, button bar and buttons,
 * and the mapping from a pressed key to an answer for each bar. MessageInformation takes a detail
 * string that some entries place inside a sentence, some append after a CRLF, and some ignore.
 * MessageQuestion also takes the program version and, for some entries, a detail. Numbers without
 * an entry give empty content with MessageBar::None. The answer codes on the buttons are the same
 * ones MessageKeyAnswer returns, so the key table and the button lists must agree.
 */
#include "core/MessageTable.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// The single button every information notice carries. Its answer 0 is what 'O' gives on a Single
// bar in KeysAnswerByTheBarShown.
const QList<MessageButton> kClose = {{" &Close ", 0}};

}  // namespace

TEST(MessageTable, InformationTextsWithTheirDetail)
{
    // n is the notice number. detail is passed as the second argument. title and body are the
    // exact strings expected back.
    struct Case { int n; const char* detail; const char* title; const char* body; };
    // Each entry places its detail in its own way. Number 2 puts "cat" inside the sentence, and
    // with an empty detail the sentence ends after "for ". Number 7 without a detail has no
    // trailing CRLF, but with one it appends CRLF plus the detail. Numbers 4 and 10 drop the
    // detail entirely.
    const Case cases[] = {
        {1, "", "The Spell Checking Now Been Completed",
         "Your page has been fully checked. It is always a good idea to proof yourself too."},
        {2, "\"cat\"", "Searching Has Now Been Completed", "All references have been found for \"cat\""},
        {2, "", "Searching Has Now Been Completed", "All references have been found for "},
        {3, "", "There Are No Updates Available as Yet",
         "If you are in need of updates due to bugs or whatever then let me know."},
        {4, "ignored", "Time Has Now Ended", " "},
        {5, "", "Printing Can Not Be Achieved on Your Computer",
         "Please make sure you have a printer installed. This can be done in the printer settings of your system."},
        {6, "", "There Is a Problem When Trying to Print",
         "You have either nothing selected correctly or your file is empty. Please try again."},
        {7, "", "There Is a Problem Saving the Existing File",
         "A new file will be made. Please check if your previous file is damaged or missing."},
        {7, "/p/notes/wordsus.dct\r\nNo space left on device", "There Is a Problem Saving the Existing File",
         "A new file will be made. Please check if your previous file is damaged or missing.\r\n"
         "/p/notes/wordsus.dct\r\nNo space left on device"},
        {9, "/home/u/wboard", "A New Folder Location Was Chosen",
         "A Whiteboard folder already exists in /home/u/wboard and shall now be used."},
        {10, "/anything", "Your Folder Location Has Been Changed",
         "You should now restart to use the new location as soon as you can."},
        {11, "", "Toolbox Compression Is Now Complete", "Compression of the files has now been completed."},
        {12, "", "Saving of Your File Has NOT Been Completed", "You need to set a name before saving."},
        {13, "", "Checking for Updates Could Not Be Completed",
         "The version information could not be downloaded from the website. "
         "Please check your connection and try again later."},
        {14, "/n/a.rtf\r\nPermission denied", "There Is a Problem Opening the File",
         "The file could not be read, so nothing was opened.\r\n/n/a.rtf\r\nPermission denied"},
        {15, "/n/a.rtf\r\nNo space left on device", "There Is a Problem Saving the File",
         "The file could not be written. Your work is still open and unsaved.\r\n/n/a.rtf\r\nNo space left on device"},
        {17, "/w/b.bmp\r\nThe trash cannot be used", "There Is a Problem Deleting the File",
         "The file could not be moved to the trash, so it was left where it is.\r\n/w/b.bmp\r\nThe trash cannot be used"},
        {22, "/p/notes/wordsus.dct\r\nNo such file or directory", "The Spelling Could Not Be Checked",
         "The dictionary could not be read, so nothing was checked.\r\n/p/notes/wordsus.dct\r\nNo such file or directory"},
        {23, "/n/gone/a.rtf\r\nNo such file or directory", "The File Is No Longer There",
         "It was moved, renamed or deleted, or so was its folder. Please choose where to save it as a new file.\r\n"
         "/n/gone/a.rtf\r\nNo such file or directory"},
        {18, "The settings file /c/t.ini is damaged", "There Was a Problem When Starting",
         "The program started, but not everything was as it was left:\r\nThe settings file /c/t.ini is damaged"},
        {20, "The printer \"Desk\" is not accepting jobs (Out of toner).", "Your Note Has Not Been Printed",
         "Nothing was printed, and no job waits for the printer.\r\nThe printer \"Desk\" is not accepting jobs (Out of toner)."},
        {21, "The printer \"Desk\" is stopped.", "Your Note Is Waiting to Be Printed",
         "The job waits in the printer's queue and prints once the printer is started again or can be reached.\r\n"
         "The printer \"Desk\" is stopped."},
    };
    // Whatever the number, an information notice always has one Close button on a Single bar.
    for (const Case& c : cases) {
        const MessageContent m = MessageInformation(c.n, c.detail);
        EXPECT_EQ(m.title, c.title) << c.n;
        EXPECT_EQ(m.body, c.body) << c.n;
        EXPECT_EQ(m.bar, MessageBar::Single) << c.n;
        EXPECT_EQ(m.buttons, kClose) << c.n;
    }
    // The named constant must keep pointing at the update-check failure entry listed above as 13.
    EXPECT_EQ(kInformationUpdateCheckFailed, 13);
    // Joins path and reason with CRLF, the same shape used as the detail for entries 14, 15, 17,
    // 22 and 23.
    EXPECT_EQ(FileProblemDetail("/n/a.rtf", "Permission denied"), "/n/a.rtf\r\nPermission denied");
}

// The program runs on this system only: no notice sends the user to another one's tools.
TEST(MessageTable, NoMessageNamesAnotherSystem)
{
    // Runs through 0 to 100 in both tables, so numbers with no entry are checked too. They return
    // empty strings, which never contain a word.
    for (int n = 0; n <= 100; ++n) {
        // Information is asked with no detail. The question gets version 1.22 and the default
        // third argument.
        for (const MessageContent& m : {MessageInformation(n, QString()), MessageQuestion(n, 1.22)}) {
            // Matching ignores case, so "windows" or "REGISTRY" in any text would also fail.
            for (const char* word : {"Windows", "Control Panel", "macOS", "Registry"}) {
                EXPECT_FALSE(m.title.contains(word, Qt::CaseInsensitive)) << n << ": " << m.title.toStdString();
                EXPECT_FALSE(m.body.contains(word, Qt::CaseInsensitive)) << n << ": " << m.body.toStdString();
            }
        }
    }
}

// Buttons are listed left to right, each with the answer it returns. The codes 6, 7 and 2 match
// what 'Y', 'N' and Esc or 'C' return in KeysAnswerByTheBarShown.
TEST(MessageTable, QuestionsWithButtonsLeftToRight)
{
    const MessageContent q1 = MessageQuestion(1, 1.22);
    EXPECT_EQ(q1.title, "You Can Now Download a Newer Version");
    EXPECT_EQ(q1.body, "Your current version: 1.22\r\nThe changes can be found on the website. These include new "
                       "features, great improvements to functionality and speed as well as UI Tweaks and fixes.");
    EXPECT_EQ(q1.bar, MessageBar::TwoButtons);
    EXPECT_EQ(q1.buttons, (QList<MessageButton>{{"&Download", 6}, {"&Ignore", 7}}));

    const MessageContent q2 = MessageQuestion(2, 1.22);
    EXPECT_EQ(q2.title, "There Are Unsaved Changes");
    EXPECT_EQ(q2.body, "Do you wish to save before you close? You may lose important changes if you proceed "
                       "without saving.");
    EXPECT_EQ(q2.bar, MessageBar::ThreeButtons);
    // On a three-button bar, Cancel sits in the middle and answers 2. Save is on the right and
    // answers 6.
    EXPECT_EQ(q2.buttons, (QList<MessageButton>{{"&Do not save", 7}, {"Cancel", 2}, {"&Save", 6}}));

    const MessageContent q4 = MessageQuestion(4, 1.22);
    EXPECT_EQ(q4.title, "Are you sure you want to delete the board?");
    EXPECT_EQ(q4.body, "Pressing delete will clear the screen and delete the existing board.");
    EXPECT_EQ(q4.bar, MessageBar::TwoButtons);
    EXPECT_EQ(q4.buttons, (QList<MessageButton>{{"&Delete", 6}, {"&Cancel", 7}}));

    // The words added to the dictionary, not written at the exit: where and why follow.
    const MessageContent words = MessageQuestion(kQuestionWordsNotSaved, 1.22, "/p/notes/wordsus.dct\r\nNo space left on device");
    EXPECT_EQ(words.title, "The Words You Added Could Not Be Saved");
    EXPECT_TRUE(words.body.endsWith("try again.\r\n/p/notes/wordsus.dct\r\nNo space left on device"));
    EXPECT_EQ(words.bar, MessageBar::ThreeButtons);
    EXPECT_EQ(words.buttons, (QList<MessageButton>{{"&Do not save", 7}, {"Cancel", 2}, {"&Try again", 6}}));
}

TEST(MessageTable, QuestionOneWritesTheVersionInTheUsersNumberFormat)
{
    // A version of 1.3 prints as "1.3", not "1.30", so trailing zeros are not padded.
    EXPECT_TRUE(MessageQuestion(1, 1.3).body.startsWith("Your current version: 1.3\r\n"));
    // A default-constructed QLocale copies the current default, which is restored below. EXPECT
    // does not abort the test, so the restore still runs after a failed check, and later tests
    // keep the original locale.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under the German locale the decimal separator becomes a comma: 1.22 is written "1,22".
    EXPECT_TRUE(MessageQuestion(1, 1.22).body.startsWith("Your current version: 1,22\r\n"));
    QLocale::setDefault(saved);
}

// Gaps inside the information numbering, such as 8, and numbers out of range on either side all
// fall through to empty content. Question 3 is a gap between the entries 2 and 4.
TEST(MessageTable, NumbersWithoutAnEntryShowNothing)
{
    for (int n : {0, 8, 24, -1, 1000}) {
        const MessageContent m = MessageInformation(n, "detail");
        EXPECT_TRUE(m.title.isEmpty() && m.body.isEmpty() && m.buttons.isEmpty()) << n;
        EXPECT_EQ(m.bar, MessageBar::None) << n;
    }
    for (int n : {0, 3, 5, 8}) {
        const MessageContent m = MessageQuestion(n, 1.22);
        EXPECT_TRUE(m.title.isEmpty() && m.body.isEmpty() && m.buttons.isEmpty()) << n;
        EXPECT_EQ(m.bar, MessageBar::None) << n;
    }
}

// Keys are key codes, not characters, so lowercase 'y' answers nothing. Esc (27) gives 2 on every
// bar except None, even when no Cancel button shows. 'C' answers only on ThreeButtons, and 'O'
// answers only on Single (with 0). Enter (13) answers nothing.
TEST(MessageTable, KeysAnswerByTheBarShown)
{
    using B = MessageBar;
    // An empty optional marks a key that must give no answer.
    const std::optional<int> nothing;
    struct Case { B bar; int key; std::optional<int> answer; };
    const Case cases[] = {
        {B::ThreeButtons, 27, 2}, {B::ThreeButtons, 'C', 2}, {B::ThreeButtons, 'Y', 6},
        {B::ThreeButtons, 'N', 7}, {B::ThreeButtons, 'O', nothing},
        {B::TwoButtons, 27, 2},   // Esc cancels although no Cancel button shows
        {B::TwoButtons, 'C', nothing}, {B::TwoButtons, 'Y', 6}, {B::TwoButtons, 'N', 7},
        {B::TwoButtons, 'O', nothing},
        {B::Single, 27, 2}, {B::Single, 'O', 0}, {B::Single, 'C', nothing}, {B::Single, 'Y', nothing},
        {B::Single, 'N', nothing},
        {B::None, 27, nothing}, {B::None, 'O', nothing}, {B::None, 'Y', nothing},
        {B::TwoButtons, 'y', nothing},  // key codes, not characters
        {B::TwoButtons, 13, nothing},
    };
    // The bar is cast to int so the failure message can print it.
    for (const Case& c : cases)
        EXPECT_EQ(MessageKeyAnswer(c.bar, c.key), c.answer) << int(c.bar) << " key " << c.key;
}

// The body states the rule for margins, which must be inches of 0 or more that leave room for one
// line, rather than just reporting a refusal.
TEST(MessageTable, MarginsRefusedSaysWhatFits)
{
    const MessageContent m = MessageInformation(kInformationMarginsRefused, QString());
    EXPECT_EQ(m.title, "These Page Margins Can Not Be Used");
    EXPECT_EQ(m.body, "Each margin must be a number of inches, 0 or more, and together they must leave room on this paper "
                      "for a line of the note.");
    EXPECT_EQ(m.bar, MessageBar::Single);
}
