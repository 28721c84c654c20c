#include "XInput.h"

#include <QStringList>
#include <QThread>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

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
// The program's double-click time (the toolkit's own on a desktop that sets none).
constexpr unsigned long kDoubleClickTimeMs = 400;
// A double-click the server did not stamp as one is given again, this often at most.
constexpr int kDoubleClickTries = 5;
constexpr int kStampWaitMs = 60000;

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

XInput::XInput(const QString& display)
{
    m_display = XOpenDisplay(display.toLocal8Bit().constData());
    if (!m_display)
        return;
    // The server's own times of the presses given, as raw events on the root window.
    int event = 0, error = 0;
    // Raw events come whether or not a grab holds the pointer (the window manager's, on a
    // click that focuses) from version 2.1 on.
    int major = 2, minor = 2;
    if (!XQueryExtension(m_display, "XInputExtension", &m_xinput, &event, &error)
        || XIQueryVersion(m_display, &major, &minor) != Success || (major == 2 && minor < 1)) {
        m_xinput = 0;
        return;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    XSync(m_display, False);
}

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
    // double-click allows. The server itself, starved on a busy machine, may still keep
    // the client waiting past a delay: the second press then comes late by the server's
    // own clock, and the program rightly sees two clicks. Such a pair is not the input
    // asked for, and is given again (two clicks on the same point, as a user who tries
    // again).
    const auto b = unsigned(button);
    for (int attempt = 1; attempt <= kDoubleClickTries; ++attempt) {
        pressTimesForget();
        XTestFakeButtonEvent(m_display, b, True, CurrentTime);
        XTestFakeButtonEvent(m_display, b, False, ulong(holdMs));
        XTestFakeButtonEvent(m_display, b, True, ulong(gapMs));
        XTestFakeButtonEvent(m_display, b, False, ulong(holdMs));
        flush();
        const std::optional<unsigned long> first = pressTime(), second = pressTime();
        if (!first || !second || *second - *first < kDoubleClickTimeMs)
            return;
        std::fprintf(stderr, "XInput: the server stamped a double-click's presses %lu ms apart; given again\n",
                     *second - *first);
        // Clear of the late press by the server's clock too, so the next pair's first
        // press is no second click of it.
        pause(int(kDoubleClickTimeMs));
    }
}

void XInput::pressTimesForget()
{
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == GenericEvent && XGetEventData(m_display, &event.xcookie))
            XFreeEventData(m_display, &event.xcookie);
    }
}

std::optional<unsigned long> XInput::pressTime()
{
    if (!m_xinput)
        return std::nullopt;
    const QDeadlineTimer deadline(kStampWaitMs);
    while (!deadline.hasExpired()) {
        if (!XPending(m_display)) {
            pause(1);
            continue;
        }
        XEvent event;
        XNextEvent(m_display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (event.type != GenericEvent || cookie->extension != m_xinput || !XGetEventData(m_display, cookie))
            continue;
        std::optional<unsigned long> time;
        if (cookie->evtype == XI_RawButtonPress)
            time = static_cast<const XIRawEvent*>(cookie->data)->time;
        XFreeEventData(m_display, cookie);
        if (time)
            return time;
    }
    return std::nullopt;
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
    // The key's press and release go to the server together and the server spaces them
    // (XTest's delay): the server repeats a key held past its auto-repeat delay (660 ms),
    // so a test process held up between the two on a busy machine typed the character
    // twice ("88" for "8").
    for (unsigned int m : held)
        XTestFakeKeyEvent(m_display, m, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, ulong(kKeyGapMs));
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
    flush();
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
