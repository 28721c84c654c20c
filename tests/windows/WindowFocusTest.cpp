// Every window of the gallery from the keyboard: it opens with a control focused, Tab goes
// through the window's stops (a table) in design order and comes round to the first,
// Shift+Tab goes the same way back, each stop shows that it has the focus, every control
// that takes the keys is a stop, at the window's opening size and at its least size, and
// keys act at each stop (typing, Space, the arrows).
// Then windows in use: the theme editor's scroll bars set from the keyboard, Tab in the
// alarm editor's message box, and the focus kept through the alarm editor's sound test.

#include "GallerySetUp.h"
#include "support/GalleryWindowsTest.h"
#include "support/FocusedControl.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"

#include "forms/EventLoop.h"
#include "forms/FocusMark.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "forms/Graphics.h"
#include "forms/Inputs.h"
#include "forms/ScrolledPanel.h"
#include "forms/TextContrast.h"
#include "forms/UpDown.h"
#include "platform/Twips.h"
#include "theme/ThemeSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <map>
#include <gtest/gtest.h>

using namespace tess;
using test::controlOf;
using test::focusedControl;
using test::nameOf;

namespace {

QWidget* taker(Control* c)
{
    QWidget* w = c;
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The stops of every window as the gallery shows it, in the order Tab goes: the order of
// the window's design, each group of option buttons one stop (its chosen button), the
// buttons that end a dialog last (first where the design puts them first), every caption
// or picture acting as a button. A tab strip with one tab and a list without entries (the
// gallery's theme presets, boards, word files and the print window's zoom without a note)
// are no stops. A window not named has no stop.
const std::map<QString, const char*> kStops{
    {QStringLiteral("falc_ALM"), "pagSETTINGS chkSET(0) optAUDIO(0) btnBROWSE btnTEST btnSAVE btnCANCEL"},
    {QStringLiteral("falc_POP"), "btnEDIT btnDISMISS"},
    {QStringLiteral("falc_SET"), "pagSETTINGS optSTYLEMOD chkSECS chkAMPM chk24HR btnSAVE btnCANCEL"},
    {QStringLiteral("fcln_INS"), "pagSETTINGS lvwICONS btnCANCEL"},
    {QStringLiteral("fcln_TXT"), "txtINSERTBOX chkWRAP btnSAVE btnCANCEL"},
    {QStringLiteral("falc_IDX"), "lblALARM lblSETTINGS"},
    {QStringLiteral("fclc_IDX"), "lblNUMBER(0) lblNUMBER(1) lblNUMBER(2) lblNUMBER(3) lblNUMBER(4) lblNUMBER(5) "
                                 "lblNUMBER(6) lblNUMBER(7) lblNUMBER(8) lblNUMBER(9) lblPOINT lblPLUSMINUS lblDELETE "
                                 "lblCLEAR lblCLEARENTRY lblADD lblSUBTRACT lblMULTIPLY lblDIVIDE lblEQUALS lblMEMCLEAR "
                                 "lblMEMRECALL lblMEMSET lblMEMADD lblMEMSUB"},
    {QStringLiteral("fcln_IDX"), "lablDATE(0) lablDATE(1) lablDATE(2) lablDATE(3) lablDATE(4) lablTOOLS(0) lablTOOLS(1) "
                                 "lablTOOLS(2) lablTOOLS(3) lablTOOLS(4) lablTOOLS(5) lablTOOLS(6) lablTOOLS(7) "
                                 "lablTOOLS(11) lablTOOLS(8)"},
    {QStringLiteral("fnte_IDX"), "lablTBARTOP(15) lablTBARTOP(16) lablTBARTOP(17) lablTBARTOP(18) lablTBARTOP(19) "
                                 "lblSETTINGS lablTOOLSINS(0) lablTOOLSINS(1) lablTOOLSINS(2) lablTOOLSINS(3) lablTOOLSINS(4) "
                                 "lablTOOLSINS(5) txtMAXLEN"},
    {QStringLiteral("fnte_PRN"), "optPORTRAIT pagSETTINGS txtUDNMARGINS(0) txtUDNMARGINS(1) "
                                 "txtUDNMARGINS(2) txtUDNMARGINS(3) chkLOCK btnSAVE btnPRINT btnCANCEL"},
    {QStringLiteral("fnte_SET"), "cboFONTNAMETEXT cboFONTSIZETEXT btnCOLORBAR cboNOTETYPE btnOK btnCANCEL"},
    {QStringLiteral("fstw_IDX"), "lblSTART lblSTOP"},
    {QStringLiteral("ftim_IDX"), "txtHRS txtMIN txtSECS lblBTNSTART lblBTNSTOP"},
    {QStringLiteral("fwbd_IDX"), "picMAINBOARD lablTOOLSSIZE(1) lablTOOLSSIZE(3) lablTOOLS(0) lablTOOLS(1) lablTOOLS(2) "
                                 "lablTOOLS(3) lablTOOLS(4) lablTOOLS(5) lablTOOLS(6) lablTOOLS(7) lablTOOLSINS(0) "
                                 "lablTOOLSINS(1) lablDATE(1) lablDATE(0) lablDATE(3) lblSETTINGS"},
    {QStringLiteral("fwbd_SET"), "lstBOARDCOLOR drvFOLDERS dirFOLDERS txtLOCATION btnSAVE btnCANCEL"},
    {QStringLiteral("fwbd_TXT"), "txtINSE btnSAVE btnCANCEL"},
    {QStringLiteral("fwth_IDX"), "lblREFRESH lblSETTINGS"},
    {QStringLiteral("fwth_SET"), "optLOCATIONS(0) cboCOUNTRY btnSEARCH cboCOUNTRYAREA optTEMP(0) btnCLOSE "
                                 "btnCANCEL"},
    {QStringLiteral("mdb_IDX"), "laabBOX(0) laabBOX(1) laabBOX(2) laabBOX(3) laabBOX(5) laabBOX(6) pfrSIDE btnOPENW "
                                "btnWIDGETSETUP btnBONUSSETUP imgSOCIAL(1) imgSOCIAL(4) imgSOCIAL(5) lblTHEME lblEDITP "
                                "lblUPDATE"},
    {QStringLiteral("mdb_PWD"), "txtFILENAME btnBROWSE btnCLOSE"},
    {QStringLiteral("mdb_SET"), "chkSTARTUP chkMINSTART chkMINCLOSE chkMINWIN chkONTOP btnOK btnCANCEL"},
    {QStringLiteral("mdb_STR"), "cboDEFAULT txtWEBLINK chkSET(0) cboTIME(0) txtMESSAGE(0) chkSET(1) cboTIME(1) "
                                "txtMESSAGE(1) chkSET(2) cboTIME(2) txtMESSAGE(2) chkSET(3) cboTIME(3) txtMESSAGE(3) "
                                "chkSET(4) cboTIME(4) txtMESSAGE(4) chkSET(5) cboTIME(5) txtMESSAGE(5)"},
    {QStringLiteral("mdb_THM"), "pagSETTINGS txtPRESETNEW btnNEW btnCLOSEDLG"},
    {QStringLiteral("mdb_WCM"), "lstWEBCAMS laabBOX(4) laabBOX(3) laabBOX(0) laabBOX(1) laabBOX(2)"},
    {QStringLiteral("msg_WIZ"), "optUSE(8) btnStart"},
    {QStringLiteral("msys_ABT"), "btnCLOSE lbhLINK(0) lbhLINK(1) lbhLINK(2) lbhWEBSITE imgSOCIAL(0) imgSOCIAL(2) "
                                 "imgSOCIAL(3)"},
    {QStringLiteral("msys_SHR"), "btnCLOSE lablFBCLICK"},
};

// The window's controls the table names as its stops, in the table's order; a name the
// window lacks is a fault.
QList<Control*> expectedStops(Form* window, QStringList& faults)
{
    const auto stops = kStops.find(window->Name());
    if (stops == kStops.end())
        return {};
    QList<Control*> expected;
    for (const QString& name : QString::fromLatin1(stops->second).split(QLatin1Char(' '))) {
        Control* found = nullptr;
        for (Control* c : window->tabOrder())
            if (nameOf(c) == name)
                found = c;
        if (found)
            expected.append(found);
        else
            faults << window->Name() + QStringLiteral(": no control ") + name;
    }
    return expected;
}

// Windows whose load puts the focus on a control of their choice: the notes editor on the
// note, the print window on the page (empty in the gallery, so no stop there), the text
// entry of the drawing boards on its box, the dashboard on its side list.
const std::map<QString, QString> kOwnFocus{{QStringLiteral("fcln_TXT"), QStringLiteral("txtINSERTBOX")},
                                           {QStringLiteral("fnte_IDX"), QStringLiteral("rtbPAGEBOX")},
                                           {QStringLiteral("fnte_PRN"), QStringLiteral("picPAGEMAIN")},
                                           {QStringLiteral("mdb_IDX"), QStringLiteral("pfrSIDE")},
                                           {QStringLiteral("fwbd_TXT"), QStringLiteral("txtINSE")}};

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    test::typeKey(key, modifiers);
    PendingEventsRun();
}

int caretOf(Control* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(taker(box)))
        return line->cursorPosition();
    if (auto* text = qobject_cast<QPlainTextEdit*>(taker(box)))
        return text->textCursor().position();
    return -1;
}

// Whether keys act on a stop that is no text box, as the user presses them: a button
// (command, check or option button) goes down under Space (and is let go without a
// click); at any other stop an arrow, Space or a typed digit changes what the window shows
// or opens a list over it. A work area (a picture box that takes the keys by its design:
// the whiteboard's board) is where the window's own keys go, which its window's tests
// cover.
bool keysActOn(Form* window, Control* at)
{
    // A caption or picture acting as a button: Space and Enter click it (the runtime's own
    // tests), which here would run its command.
    if (qobject_cast<PictureBox*>(at) || qobject_cast<Label*>(at) || qobject_cast<Image*>(at))
        return true;
    if (auto* button = qobject_cast<QAbstractButton*>(taker(at))) {
        QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Space);
        const bool down = button->isDown();
        button->setDown(false);
        QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Space);
        PendingEventsRun();
        return down;
    }
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space, Qt::Key_1}) {
        const QImage before = window->grab().toImage();
        press(key);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return true;
        }
        if (focusedControl() != at || window->grab().toImage() != before)
            return true;
    }
    return false;
}

// Whether keys act on the stop with the focus. A text box takes a typed digit (its text
// set back after), or moves its caret with Home and End; the box an up-down steps (the
// up-down follows it in the window's order) changes with the Up key and again with Down.
// Any other stop by keysActOn.
void keysActCheck(Form* window, Control* at, QStringList& faults)
{
    const QString name = window->Name() + QStringLiteral(": ") + nameOf(at);
    auto* box = qobject_cast<TextBox*>(at);
    if (!box) {
        if (!keysActOn(window, at))
            faults << name + QStringLiteral(": a stop where keys do nothing");
        return;
    }
    const QString before = box->Text();
    press(Qt::Key_1);
    const bool typed = box->Text() != before;
    if (typed)
        box->setText(before);
    press(Qt::Key_Home);
    const int home = caretOf(box);
    press(Qt::Key_End);
    if (!typed && caretOf(box) == home)
        faults << name + QStringLiteral(": a stop where keys do nothing");
    const QList<Control*> order = window->tabOrder();
    const qsizetype place = order.indexOf(at);
    if (place + 1 < order.size() && qobject_cast<UpDown*>(order[place + 1])) {
        press(Qt::Key_Up);
        const QString up = box->Text();
        press(Qt::Key_Down);
        if (up == before || box->Text() == up)
            faults << name + QStringLiteral(": Up and Down make ") + up + QStringLiteral(" and ") + box->Text()
                          + QStringLiteral(" of ") + before;
        box->setText(before);
    }
}

// Captions and pictures acting as buttons draw the focus mark themselves (Qt's own
// controls show the focus in their own way).
bool drawsOwnMark(const Control* at)
{
    return qobject_cast<const Label*>(at) || qobject_cast<const Image*>(at) || qobject_cast<const PictureBox*>(at);
}

// A focus mark reads where a third of the pixels it changes (its dots, or its gaps where
// they have a colour of their own) stand out from what they were, 3:1 as text does.
bool markReads(const QImage& unmarked, const QImage& marked)
{
    int changed = 0, standingOut = 0;
    for (int y = 0; y < unmarked.height(); ++y)
        for (int x = 0; x < unmarked.width(); ++x)
            if (const QColor was = unmarked.pixelColor(x, y), is = marked.pixelColor(x, y); was != is) {
                ++changed;
                standingOut += ColorContrast(was, is) >= 3.0;
            }
    return 3 * standingOut >= changed;
}

// Goes round the window with Tab (Shift+Tab going back), checking each stop's focus mark
// (the control looks different with the focus and without it); `name` names the window and
// its size in faults. Returns the stops in the order met, starting at the control focused
// at the start.
QList<Control*> goRound(const QString& name, int limit, bool back, QStringList& faults)
{
    QList<Control*> stops{focusedControl()};
    for (int step = 0; step < limit; ++step) {
        Control* at = focusedControl();
        const QImage focused = at ? at->grab().toImage() : QImage();
        if (back)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            press(Qt::Key_Tab);
        Control* next = focusedControl();
        if (at && !back && next != at) {
            const QImage unfocused = at->grab().toImage();
            if (unfocused == focused)
                faults << name + QStringLiteral(": ") + nameOf(at) + QStringLiteral(" shows no focus mark");
            else if (drawsOwnMark(at) && !markReads(unfocused, focused) && (focused.save(QStringLiteral("/tmp/mk-%1-f.png").arg(nameOf(at))), unfocused.save(QStringLiteral("/tmp/mk-%1-u.png").arg(nameOf(at))), true))
                faults << name + QStringLiteral(": ") + nameOf(at) + QStringLiteral("'s focus mark hardly shows");
        }
        if (next == stops.first())
            return stops;
        stops.append(next);
    }
    return stops;
}

// Whether the control can take the focus from the keyboard now: it takes it by Tab, is
// enabled and shown, keys act on it, and it lies in sight or in a panel that scrolls to
// show it (a control placed out of the window, to work unseen, is none). Option buttons
// are left to the table: a group is one stop.
bool takesKeysNow(Control* c, const Form* window)
{
    const QWidget* t = taker(c);
    return !qobject_cast<OptionButton*>(c) && (t->focusPolicy() & Qt::TabFocus) && t->isEnabled()
           && t->isVisibleTo(window) && c->keysAct()
           && (ScrolledPanelOf(t, window).panel || !ShownPart(t, window).isEmpty());
}

// QObject tells whether a signal has a receiver only to its own kind.
struct Receivers : QObject {
    static bool clickHandled(const Control* c)
    {
        return (c->*&Receivers::isSignalConnected)(QMetaMethod::fromSignal(&Control::Click));
    }
};

// A caption or picture whose click runs a command acts as a button, so Tab stops at it;
// one inside a box that is a stop itself (a row of the dashboard's side list), or lying
// over a stop of its container (a toolbar box's caption on the box), is part of that
// stop.
void clickablesCheck(Form* window, QStringList& faults)
{
    for (Control* c : window->tabOrder()) {
        if ((!qobject_cast<Label*>(c) && !qobject_cast<Image*>(c)) || !Receivers::clickHandled(c))
            continue;
        bool part = false;
        for (QWidget* w = c->parentWidget(); w && w != window; w = w->parentWidget())
            if (qobject_cast<Control*>(w) && (w->focusPolicy() & Qt::TabFocus))
                part = true;
        for (const QObject* o : c->parentWidget()->children())
            if (auto* w = qobject_cast<const Control*>(o); w && w != c && (w->focusPolicy() & Qt::TabFocus)
                                                            && w->geometry().intersects(c->geometry()))
                part = true;
        if (!part && !(c->focusPolicy() & Qt::TabFocus))
            faults << window->Name() + QStringLiteral(": ") + nameOf(c)
                          + QStringLiteral(" runs a command when clicked but is no stop");
    }
}

QString names(const QList<Control*>& controls)
{
    QStringList list;
    for (const Control* c : controls)
        list << nameOf(c);
    return list.join(QLatin1Char(' '));
}

class WindowFocus : public test::GalleryWindowsTest {
protected:
    Form* open(const QString& name)
    {
        Form* window = Form::byName(name);
        window->Show();
        PendingEventsRun();
        EXPECT_TRUE(test::activate(window)) << name.toStdString();
        PendingEventsRun();
        return window;
    }
};

}  // namespace

// Goes round the window from the stop `first` at the size it has now: Tab meets the
// table's stops in design order and comes round, Shift+Tab goes back the same way, each
// stop shows the focus mark, and every control that can take the focus from the keyboard
// is among the stops met. `size` names the size in faults.
void walk(Form* window, const QList<Control*>& expected, Control* first, const QString& size, QStringList& faults)
{
    const QString name = window->Name() + QStringLiteral(" at ") + size;
    taker(first)->setFocus(Qt::TabFocusReason);
    PendingEventsRun();
    const qsizetype at = expected.indexOf(first);
    const QList<Control*> order = expected.mid(at) + expected.mid(0, at);
    const QList<Control*> forward = goRound(name, int(expected.size()) + 2, false, faults);
    if (forward != order)
        faults << name + QStringLiteral(": Tab goes ") + names(forward) + QStringLiteral(", design order ") + names(order);
    QList<Control*> backward = goRound(name, int(expected.size()) + 2, true, faults);
    std::reverse(backward.begin() + 1, backward.end());
    if (backward != order)
        faults << name + QStringLiteral(": Shift+Tab goes back ") + names(backward);
    for (Control* c : window->tabOrder())
        if (takesKeysNow(c, window) && !forward.contains(c))
            faults << name + QStringLiteral(": ") + nameOf(c) + QStringLiteral(" takes the keys but Tab never reaches it");
}

// Every window, at the size it opens at and, where the user sizes it, at its least size:
// the walk above; and every caption or picture that runs a command when clicked is a stop.
TEST_F(WindowFocus, TabGoesRoundEveryWindowInDesignOrderShowingTheFocus)
{
    QStringList faults;
    int windows = 0;
    for (const QString& name : FormRegistry::names()) {
        Form* window = open(name);
        clickablesCheck(window, faults);
        const QList<Control*> expected = expectedStops(window, faults);
        if (expected.isEmpty()) {
            press(Qt::Key_Tab);
            if (Control* c = focusedControl(); c && c->form() == window)
                faults << name + QStringLiteral(": Tab stops at ") + nameOf(c) + QStringLiteral(", a window without stops");
            window->Unload();
            PendingEventsRun();
            continue;
        }
        ++windows;
        Control* first = focusedControl();
        if (const auto own = kOwnFocus.find(name); own != kOwnFocus.end()) {
            if (nameOf(first) != own->second)
                faults << name + QStringLiteral(": opens with ") + nameOf(first) + QStringLiteral(" focused, not ") + own->second;
            first = expected.first();
        } else if (first != expected.first()) {
            faults << name + QStringLiteral(": opens with ") + nameOf(first) + QStringLiteral(" focused, not ")
                          + nameOf(expected.first());
        }
        if (!expected.contains(first)) {
            faults << name + QStringLiteral(": opens with ") + nameOf(first) + QStringLiteral(" focused, not a stop of ")
                          + names(expected);
        } else {
            walk(window, expected, first, QStringLiteral("its opening size"), faults);
            if (window->keepsTextsWhole()) {
                // As small as the user can drag it (1 x 1 pixel asked), then back.
                const double width = window->Width(), height = window->Height();
                window->Move(window->Left(), window->Top(), Twips::perPixelX(), Twips::perPixelY());
                PendingEventsRun();
                walk(window, expected, first, QStringLiteral("its least size"), faults);
                window->Move(window->Left(), window->Top(), width, height);
                PendingEventsRun();
            }
        }
        window->Unload();
        PendingEventsRun();
    }
    EXPECT_GT(windows, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Keys act at every stop of every window: typing, Space or the arrows change something
// there. Each stop is tried on the window as it opens, since a key that acted may change
// which controls are stops (an icon chosen enables Save).
TEST_F(WindowFocus, KeysActAtEveryStop)
{
    QStringList faults;
    int stops = 0;
    for (const auto& [name, names] : kStops) {
        const qsizetype count = QString::fromLatin1(names).count(QLatin1Char(' ')) + 1;
        for (qsizetype i = 0; i < count; ++i) {
            Form* window = open(name);
            QStringList missing;
            const QList<Control*> expected = expectedStops(window, missing);
            if (i < expected.size()) {
                taker(expected[i])->setFocus(Qt::TabFocusReason);
                PendingEventsRun();
                keysActCheck(window, expected[i], faults);
                ++stops;
            }
            window->Unload();
            PendingEventsRun();
        }
    }
    EXPECT_GT(stops, 50);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The theme editor's four scroll bars from the keyboard: the tab strip that has the focus
// at the start turns to "Customize a Preset" with the right arrow, each label's access key
// reaches the bar after it, and the arrow and page keys set the theme at once.
TEST_F(WindowFocus, TheThemeEditorsBarsAreSetByAccessKeysAndArrows)
{
    ThemeSettings.MainOpacity = 200;
    ThemeSettings.MainContrast = 60;
    ThemeSettings.BarAngle = 90;
    ThemeSettings.PanelAngle = 90;
    Form* editor = open(QStringLiteral("mdb_THM"));
    ASSERT_EQ(nameOf(focusedControl()), "pagSETTINGS");
    press(Qt::Key_Right);
    ASSERT_TRUE(editor->control(QStringLiteral("pfrCUSTOM"))->isVisible());

    struct Step {
        Qt::Key access;
        const char* bar;
        Qt::Key key;
        int times;
        std::function<int()> value;
        int expected;
    };
    const Step steps[] = {
        {Qt::Key_H, "hsbOPACITY", Qt::Key_Left, 3, [] { return int(ThemeSettings.MainOpacity); }, 170},
        {Qt::Key_N, "hsbCONTRAST", Qt::Key_PageDown, 1, [] { return int(ThemeSettings.MainContrast); }, 160},
        {Qt::Key_B, "hsbBARANGLE", Qt::Key_Right, 2, [] { return int(ThemeSettings.BarAngle); }, 110},
        {Qt::Key_P, "hsbPANELANGLE", Qt::Key_End, 1, [] { return int(ThemeSettings.PanelAngle); }, 360},
    };
    for (const Step& s : steps) {
        press(s.access, Qt::AltModifier);
        EXPECT_EQ(nameOf(focusedControl()), s.bar);
        for (int i = 0; i < s.times; ++i)
            press(s.key);
        EXPECT_EQ(s.value(), s.expected) << s.bar;
    }
    editor->Unload();
}

// In the alarm editor's message box Tab moves on to the next control and types nothing.
TEST_F(WindowFocus, TabInTheAlarmMessageMovesOn)
{
    Form* alarms = open(QStringLiteral("falc_ALM"));
    alarms->control<CheckBox>(QStringLiteral("chkSET"), 0)->setValue(1);
    press(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(nameOf(focusedControl()), "txtMESSAGE(0)");
    test::typeText(QStringLiteral("Wake up"));
    press(Qt::Key_Tab);
    EXPECT_NE(nameOf(focusedControl()), "txtMESSAGE(0)");
    for (int i = 1; i < 10; ++i)
        press(Qt::Key_Tab);
    EXPECT_EQ(alarms->control<TextBox>(QStringLiteral("txtMESSAGE"), 0)->Text(), QStringLiteral("Wake up"));
    alarms->Unload();
}

// Space on "Test Alarm" plays the sound while the editor takes no input: the focus and its
// mark stay on the button, and Tab goes on from there to "Save", which shows the mark.
TEST_F(WindowFocus, TheAlarmTestKeepsTheFocusAndItsMark)
{
    Form* alarms = open(QStringLiteral("falc_ALM"));
    Control* test = alarms->control(QStringLiteral("btnTEST"));
    taker(test)->setFocus(Qt::TabFocusReason);
    PendingEventsRun();
    const QImage marked = test->grab().toImage();
    press(Qt::Key_Space);
    EXPECT_EQ(nameOf(focusedControl()), "btnTEST");
    EXPECT_EQ(test->grab().toImage(), marked);
    QStringList faults;
    const QList<Control*> met = goRound(QStringLiteral("falc_ALM"), 2, false, faults);
    EXPECT_EQ(names(met), "btnTEST btnSAVE btnCANCEL");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    alarms->Unload();
}
