#include "XInput.h"

#include <QStringList>
#include <QThread>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

namespace tess::test {
namespace {

// Between the two clicks of a double-click: with an 80 ms hold the second press comes
// about 180 ms after the first, well within the usual 400 ms double-click time.
constexpr int kDoubleClickGapMs = 100;
// A quick double-click: a touchpad's tap-to-click sends each press and its release
// together, and the second tap follows soon.
constexpr int kQuickDoubleClickHoldMs = 1;
constexpr int kQuickDoubleClickGapMs = 30;
// Between keys and between the steps of a drag.
constexpr int kKeyGapMs = 15;
constexpr int kDragStepMs = 15;

unsigned long modifierKeysym(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"ctrl" || n == u"control")
        return XK_Control_L;
    if (n == u"shift")
        return XK_Shift_L;
    if (n == u"alt")
        return XK_Alt_L;
    if (n == u"super" || n == u"meta")
        return XK_Super_L;
    return NoSymbol;
}

}  // namespace

XInput::XInput(const QString& display) { m_display = XOpenDisplay(display.toLocal8Bit().constData()); }

XInput::~XInput()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XInput::flush() { XSync(m_display, False); }

void XInput::pause(int ms) { QThread::msleep(ulong(ms)); }

void XInput::move(QPoint to)
{
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), to.x(), to.y(), CurrentTime);
    flush();
}

void XInput::press(int button)
{
    XTestFakeButtonEvent(m_display, unsigned(button), True, CurrentTime);
    flush();
}

void XInput::release(int button)
{
    XTestFakeButtonEvent(m_display, unsigned(button), False, CurrentTime);
    flush();
}

void XInput::click(QPoint at, int button, int holdMs)
{
    move(at);
    pause(kKeyGapMs);
    press(button);
    pause(holdMs);
    release(button);
}

void XInput::doubleClick(QPoint at, int button) { clicksTwice(at, button, kHoldMs, kDoubleClickGapMs); }

void XInput::quickDoubleClick(QPoint at) { clicksTwice(at, 1, kQuickDoubleClickHoldMs, kQuickDoubleClickGapMs); }

void XInput::clicksTwice(QPoint at, int button, int holdMs, int gapMs)
{
    move(at);
    pause(kKeyGapMs);
    // The four button events go to the server together and the server spaces them (XTest's
    // delay): it stamps each as it takes it in, so a test process or a round trip held up
    // on a busy machine between them could stamp the second press later than a
    // double-click allows.
    const auto b = unsigned(button);
    XTestFakeButtonEvent(m_display, b, True, CurrentTime);
    XTestFakeButtonEvent(m_display, b, False, ulong(holdMs));
    XTestFakeButtonEvent(m_display, b, True, ulong(gapMs));
    XTestFakeButtonEvent(m_display, b, False, ulong(holdMs));
    flush();
}

void XInput::drag(QPoint from, QPoint to, int steps)
{
    move(from);
    pause(kKeyGapMs);
    press(1);
    dragOn(from, to, steps);
}

void XInput::dragOn(QPoint from, QPoint to, int steps)
{
    pause(kHoldMs);
    for (int i = 1; i <= steps; ++i) {
        move(from + (to - from) * i / steps);
        pause(kDragStepMs);
    }
    pause(kHoldMs);
    release(1);
}

void XInput::keyCode(unsigned int code, bool down)
{
    XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    flush();
}

void XInput::keysym(unsigned long sym, const QStringList& modifiers)
{
    const KeyCode code = XKeysymToKeycode(m_display, sym);
    if (!code)
        return;
    QList<unsigned int> held;
    for (const QString& m : modifiers)
        if (const unsigned long s = modifierKeysym(m))
            held.append(XKeysymToKeycode(m_display, s));
    // A character on the key's second level needs Shift.
    if (XkbKeycodeToKeysym(m_display, code, 0, 0) != sym && XkbKeycodeToKeysym(m_display, code, 0, 1) == sym) {
        const unsigned int shift = XKeysymToKeycode(m_display, XK_Shift_L);
        if (!held.contains(shift))
            held.append(shift);
    }
    for (unsigned int m : held)
        keyCode(m, true);
    keyCode(code, true);
    pause(kKeyGapMs);
    keyCode(code, false);
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        keyCode(*it, false);
    pause(kKeyGapMs);
}

void XInput::key(const QString& combination)
{
    QStringList parts = combination.split(u'+');
    // "ctrl++" names the plus key itself.
    if (combination.endsWith(QLatin1String("++"))) {
        parts.removeLast();
        parts.last() = QStringLiteral("+");
    }
    const QString name = parts.takeLast();
    unsigned long sym = NoSymbol;
    if (name.size() == 1)
        sym = name[0].toLower().unicode();  // ctrl+N means ctrl+n; capitals are asked with shift+
    else
        sym = XStringToKeysym(name.toLatin1().constData());
    keysym(sym, parts);
}

void XInput::hold(const QString& modifiers, bool down)
{
    QStringList names = modifiers.split(u'+');
    if (!down)
        std::reverse(names.begin(), names.end());
    for (const QString& name : names)
        if (const unsigned long sym = modifierKeysym(name))
            keyCode(XKeysymToKeycode(m_display, sym), down);
    pause(kKeyGapMs);
}

void XInput::type(const QString& text)
{
    for (const QChar c : text) {
        const unsigned long sym = c == u'\n' ? XK_Return : c == u'\t' ? XK_Tab : c.unicode();
        keysym(sym, {});
    }
}

}  // namespace tess::test
