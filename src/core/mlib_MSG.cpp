#include "core/mlib_MSG.h"

#include "core/MessageTable.h"

#include <utility>

namespace tess {
namespace {

// Function-local: the box installs itself during static initialisation.
MessageBoxCalls& installed()
{
    static MessageBoxCalls calls;
    return calls;
}

}  // namespace

void MessageShow(int n, const QString& detail, QWidget* owner)
{
    // A copy: the call may run for long (a modal box) while something installs anew.
    const auto show = installed().show;
    if (show)
        show(n, detail, owner);
}

void MessageShowUnasked(int n, const QString& detail, QWidget* owner)
{
    const auto show = installed().showUnasked ? installed().showUnasked : installed().show;
    if (show)
        show(n, detail, owner);
}

int MessageAsk(int n, QWidget* owner, const QString& subject, const QString& detail)
{
    const auto ask = installed().ask;
    return ask ? ask(n, owner, subject, detail) : kAnswerCancel;
}

MessageBoxCalls MessageBoxInstall(MessageBoxCalls calls) { return std::exchange(installed(), std::move(calls)); }

}  // namespace tess
