/*
 * Shows the reported problems in message boxes. Start problems come before save problems, each
 * batch in one box, and the loop runs until both lists are empty. Every report posts a zero-delay
 * call, and a flag keeps a box from opening another inside itself.
 */
#include "core/StartProblemsShow.h"

#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "platform/StartProblems.h"

#include <QCoreApplication>
#include <QTimer>

namespace tess {
namespace {

// True while pendingShow loops; a call made during a box's own event loop returns at once.
bool g_showing = false;
// StartProblemsShowNow does nothing until StartProblemsShowWatch has run.
bool g_watching = false;

// Only the first character is upper-cased: "disk full" becomes "Disk full".
QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

void pendingShow()
{
    // Problems reported while the box shows follow in a box of their own.
    if (g_showing)
        return;
    g_showing = true;
    for (;;) {
        int message = kInformationStartProblems;
        QStringList problems = StartProblemsTake();
        if (problems.isEmpty()) {
            message = kInformationSaveProblems;
            problems = SaveProblemsTake();
        }
        if (problems.isEmpty())
            break;
        // Each problem ends with a full stop, and lines are joined with CR LF: ["a", "b"] gives
        // "A.\r\nB.".
        for (QString& problem : problems)
            problem = sentence(problem) + u'.';
        MessageShow(message, problems.join(QStringLiteral("\r\n")));
    }
    g_showing = false;
}

}  // namespace

void StartProblemsShowNow()
{
    if (g_watching)
        pendingShow();
}

void StartProblemsShowWatch()
{
    g_watching = true;
    // Deferred with a zero-delay timer, so the box opens from the event loop and not inside the
    // report call.
    StartProblemsListen([] { QTimer::singleShot(0, qApp, pendingShow); });
    QTimer::singleShot(0, qApp, pendingShow);
}

}  // namespace tess
