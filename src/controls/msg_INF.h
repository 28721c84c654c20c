#pragma once

#include "core/MessageTable.h"
#include "forms/Form.h"

namespace tess {

// The numbered message box: a caption-less themed dialog with the program's tab strip as
// its background, the close button at the top right, the program's logo, a title, a body
// and one of three button bars (see core/MessageTable.h for the texts, bars and keys).
// Every call of MessageShow / MessageAsk (core/mlib_MSG.h) opens a box of its own, so each
// question keeps its own answer however many boxes are open; this file installs them.
//
// The box sees every key before its buttons: Esc, C, Y, N and O answer as
// MessageKeyAnswer says, whatever the captions; a key that closed the box goes no
// further. A box closed without one of its answer buttons (the Close button, the close
// button at the top, the window system) answers kAnswerCancel.
class msg_INF : public Form {
    Q_OBJECT
public:
    msg_INF();

    // Opens a box for information n and returns when it has closed.
    static void InformationShow(int n, const QString& detail, QWidget* owner);
    // Opens a box for information n that the program brings up on its own, without the
    // activation, and returns when it has closed.
    static void InformationShowUnasked(int n, const QString& detail, QWidget* owner);
    // Opens a box for question n and returns its answer once it has closed. A question
    // about the owner's work (`subject`, its note or board) shows the owner first,
    // unhidden and in front, is titled with the subject too, and stands beside the owner.
    // `detail` follows the question's text where the question shows one.
    static int QuestionAsk(int n, QWidget* owner, const QString& subject, const QString& detail);

    // Fills the box: title, body, and the bar of the message with its captions (no bar
    // for a number without an entry).
    void ContentSet(const MessageContent& content);

    // The answer given so far: 0 while none.
    int Answer() const { return m_answer; }

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    // Where a box stands by its owner's window: centred over it (a question the user asked
    // for by a command of that window), beside it (a notice, which tells about that
    // window), or beside it shown first (a question about the window's own work).
    enum class Place { Over, Beside, BesideShown };

    static void Inform(int n, const QString& detail, QWidget* owner, bool unasked);
    // Shows the box by the owner's window until it has closed: modal, or unasked.
    void Run(QWidget* owner, Place place, bool unasked = false);
    void Answered(int answer);
    // Makes the box `wider` twips wider (its title, body, strip and bars with it), as far
    // as the screen has room: a word that cannot wrap (a printer's long name) then shows
    // on fewer lines.
    void WidthFit(double wider);

    void btnYES_Click(int index) { Q_UNUSED(index) Answered(kAnswerYes); }
    void btnNO_Click(int index) { Q_UNUSED(index) Answered(kAnswerNo); }
    void btnCANCEL_Click() { Answered(kAnswerCancel); }
    void btnCLOSE_Click() { Unload(); }
    void picCLOSE_Click() { Unload(); }
    void lablTITLE_MouseMove(int button, int shift, double x, double y);

    MessageBar m_bar = MessageBar::None;
    int m_answer = 0;
};

}  // namespace tess
