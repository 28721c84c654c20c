/*
 * Writes the pending dictionary words at exit and asks the user after each failed write whether to
 * retry, drop them or cancel; false means the exit stops.
 */
#include "printing/SpellWordsExit.h"

#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "printing/cls_SPL.h"

namespace tess {

bool SpellWordsExitSave(cls_SPL* checker, QWidget* owner)
{
    while (checker && checker->wordsPending()) {
        // An empty problem text means the write succeeded; after a "Yes" answer, the loop writes
        // again.
        const QString problems = checker->WordsPendingWrite();
        if (problems.isEmpty())
            return true;
        switch (MessageAsk(kQuestionWordsNotSaved, owner, QString(), problems)) {
        case kAnswerYes:
            break;
        case kAnswerNo:
            checker->WordsPendingDrop();
            return true;
        default:
            return false;
        }
    }
    return true;
}

}  // namespace tess
