#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tess {

// The numbered message box: every notice and question of the program is a number of the
// table in core/MessageTable.h, shown in the program's own themed box. These are the
// entry points for every part of the program; the box itself is a window of a higher
// layer, which installs itself here (MessageBoxInstall).
//
// Each call has a window and an answer of its own, so a notice that arrives while a
// question is open (a timer's) neither changes that question nor its answer.

// Shows information n with its detail text, modal over the owner (none: over no window),
// and returns when the box has closed. The mouse pointer is the default arrow over it.
// A notice stands beside its owner where the screen has room, so that the window it is
// about stays in sight (as does every notice below).
void MessageShow(int n, const QString& detail = QString(), QWidget* owner = nullptr);

// Shows information n that the program brings up on its own (a countdown that has ended),
// above the owner, and returns when the box has closed. It is not modal and takes neither
// the activation nor the keys from a window of ours the user is typing in; clicked, it is
// answered as any box, and the keys then go back where they went before it came.
void MessageShowUnasked(int n, const QString& detail = QString(), QWidget* owner = nullptr);

// Asks question n, modal over the owner, and returns the answer: kAnswerYes (6),
// kAnswerNo (7) or kAnswerCancel (2), which is also the answer of a box closed without
// one of its buttons. Without an installed box every question answers 2. A question
// about the owner's work (its unsaved note or board) names it as `subject`: the owner
// is then shown first, unhidden and in front, the box is titled with the subject after
// the question's title, and stands beside the owner where the screen has room. `detail`
// follows the text of a question that shows one (where and why a write failed).
int MessageAsk(int n, QWidget* owner = nullptr, const QString& subject = QString(), const QString& detail = QString());

struct MessageBoxCalls {
    std::function<void(int n, const QString& detail, QWidget* owner)> show;
    std::function<int(int n, QWidget* owner, const QString& subject, const QString& detail)> ask;
    // Empty: MessageShowUnasked shows the box as MessageShow does.
    std::function<void(int n, const QString& detail, QWidget* owner)> showUnasked = {};
};

// Installs the box and returns the calls it replaces; empty calls uninstall it (then
// MessageShow shows nothing).
MessageBoxCalls MessageBoxInstall(MessageBoxCalls calls);

}  // namespace tess
