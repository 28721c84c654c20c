/*
 * Reads and drives an X display on its own Xlib connection for desktop tests: it reads the window
 * manager's root-window properties (client list, stacking order, active window), reads each
 * window's state and geometry, sends client messages that activate or ping windows, and grabs
 * screen pixels. Two local helpers read a property as 32-bit items or as 8-bit text. info() builds
 * the XWindowInfo that windows(), window(), active() and describe() all reuse. Ping state is
 * shared between calls: ping() raises m_pingStamp and listens on the root, and pingAnsweredSince()
 * drains the queue, keeps the highest stamp answered and stops listening once the latest ping is
 * answered.
 */
#include "XWindows.h"

#include <QColor>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tess::test {
namespace {

// A window property as a list of 32-bit items (windows, atoms, cardinals).
QList<unsigned long> longsProperty(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> values;
    // A missing property, or one of another type, passes no items, so the list stays empty. The
    // length is counted in 32-bit units, so at most 4096 items are read.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                           &data) == Success
        && data && format == 32) {
        // With format 32, Xlib returns the items as an array of C long, so on a 64-bit client each
        // item takes 8 bytes; reading them as unsigned long matches that layout.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            values.append(items[i]);
    }
    if (data)
        XFree(data);
    return values;
}

QString textProperty(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString text;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                           &data) == Success
        && data && format == 8)
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
    if (data)
        XFree(data);
    return text;
}

// Errors about windows that went away between listing and reading them are expected.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

XWindows::XWindows(const QString& display)
{
    // Set before the display opens, and for the whole process: without it, any X error would end
    // the test run through Xlib's default handler.
    XSetErrorHandler(ignoreErrors);
    m_display = XOpenDisplay(display.toLocal8Bit().constData());
}

XWindows::~XWindows()
{
    if (m_display)
        XCloseDisplay(m_display);
}

unsigned long XWindows::ping(unsigned long window)
{
    // The answer goes to the root window for the window manager, sent to those that
    // listen to the root's structure: this connection listens while a ping is open.
    const Window root = DefaultRootWindow(m_display);
    XSelectInput(m_display, root, StructureNotifyMask);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom("_NET_WM_PING"));
    // The stamp is raised before it is sent, so the first ping carries kPingStampFirst + 1, which
    // the check in pingAnsweredSince accepts.
    event.xclient.data.l[1] = long(++m_pingStamp);
    event.xclient.data.l[2] = long(window);
    // An empty event mask sends the event to the client that created the window. The client echoes
    // it to the root, where this connection now listens.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
    return m_pingStamp;
}

bool XWindows::pingAnswered() { return pingAnsweredSince(m_pingStamp); }

bool XWindows::pingAnsweredSince(unsigned long stamp)
{
    // Waits for the server, so events already routed to this connection are in the queue before it
    // is drained.
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // Structure events that the root selection brings in are dropped here.
        if (event.type != ClientMessage || event.xclient.data.l[0] != long(atom("_NET_WM_PING")))
            continue;
        const auto answered = static_cast<unsigned long>(event.xclient.data.l[1]);
        // Anything at or below kPingStampFirst comes from the window manager's own pings. Answers
        // may arrive out of order: if stamps 1, 2 and 3 above the base were sent and 3 is answered
        // before 2, max keeps 3.
        if (answered > kPingStampFirst && answered <= m_pingStamp)
            m_pingAnsweredStamp = std::max(m_pingAnsweredStamp, answered);
    }
    // Listening stops only once the newest ping is answered, so answers to pings still open are
    // not missed.
    if (m_pingAnsweredStamp == m_pingStamp)
        XSelectInput(m_display, DefaultRootWindow(m_display), NoEventMask);
    // Before any ping, m_pingStamp equals kPingStampFirst, so pingAnswered() returns false.
    return stamp > kPingStampFirst && m_pingAnsweredStamp >= stamp;
}

void XWindows::activate(unsigned long window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: the user's own request
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root with the substructure masks, so the window manager, which redirects the
    // root's substructure, receives it.
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    // Taken in by the server before the test's next input, as one hand's pick and keys.
    XSync(m_display, False);
}

void XWindows::activeSet(unsigned long window) const
{
    // The focus first: a window manager moves it before it names the window active.
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    const unsigned long active = window;
    // One XA_WINDOW item in format 32, passed as a long, as Xlib expects for that format.
    XChangeProperty(m_display, DefaultRootWindow(m_display), atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&active), 1);
    // The focus and the property are in place before the caller checks or sends input.
    XSync(m_display, False);
}

bool XWindows::isMinimized(unsigned long window) const
{
    const Atom state = atom("WM_STATE");
    const QList<unsigned long> values = longsProperty(m_display, window, state, state);
    // The first item of WM_STATE is the state itself.
    return !values.isEmpty() && values.first() == IconicState;
}

bool XWindows::isOffTaskbar(unsigned long window) const
{
    const QList<unsigned long> states = longsProperty(m_display, window, atom("_NET_WM_STATE"), XA_ATOM);
    // Both atoms must be present: a window that only skips the taskbar gives false.
    return states.contains(atom("_NET_WM_STATE_SKIP_TASKBAR")) && states.contains(atom("_NET_WM_STATE_SKIP_PAGER"));
}

bool XWindows::asksForAttention(unsigned long window) const
{
    XWMHints* hints = XGetWMHints(m_display, window);
    // No WM_HINTS at all gives null, which counts as not urgent.
    const bool urgent = hints && (hints->flags & XUrgencyHint);
    if (hints)
        XFree(hints);
    return urgent;
}

// With only_if_exists False, the atom is created if missing. Each call is a round trip to the
// server.
unsigned long XWindows::atom(const char* name) const { return XInternAtom(m_display, name, False); }

bool XWindows::windowManagerRunning() const
{
    const Atom check = atom("_NET_SUPPORTING_WM_CHECK");
    const QList<unsigned long> root = longsProperty(m_display, DefaultRootWindow(m_display), check, XA_WINDOW);
    if (root.isEmpty())
        return false;
    // The check window names itself too once the manager is fully up.
    const QList<unsigned long> self = longsProperty(m_display, root.first(), check, XA_WINDOW);
    // A property left behind by a manager that has quit names a window that no longer exists;
    // reading it then fails quietly and gives false.
    return !self.isEmpty() && self.first() == root.first();
}

std::optional<XWindowInfo> XWindows::info(unsigned long id) const
{
    XWindowAttributes attributes;
    // Fails for a window destroyed since it was listed; that error is ignored by the handler.
    if (!XGetWindowAttributes(m_display, id, &attributes))
        return std::nullopt;
    XWindowInfo w;
    w.id = id;
    // IsViewable also needs every ancestor to be mapped, so a client whose frame is unmapped
    // counts as unmapped.
    w.mapped = attributes.map_state == IsViewable;
    w.role = textProperty(m_display, id, atom("WM_WINDOW_ROLE"), XA_STRING);
    w.title = textProperty(m_display, id, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    if (w.title.isEmpty())
        w.title = textProperty(m_display, id, XA_WM_NAME, XA_STRING);
    const Window root = DefaultRootWindow(m_display);
    int x = 0, y = 0;
    Window child = 0;
    // Translates the client's own origin, inside its border, into root coordinates.
    XTranslateCoordinates(m_display, id, root, 0, 0, &x, &y, &child);
    w.client = QRect(x, y, attributes.width, attributes.height);
    // The frame: the client's ancestor just below the root.
    Window frame = id;
    // Without a reparenting manager, the loop stops at once and the frame is the client itself. If
    // XQueryTree fails, the last window reached stands as the frame.
    for (;;) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, frame, &rootReturn, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (!parent || parent == root)
            break;
        frame = parent;
    }
    XWindowAttributes frameAttributes;
    // The frame's parent is the root, so its position is already in root coordinates, and the
    // border is added on both sides. If this read fails, frame stays an empty QRect.
    if (XGetWindowAttributes(m_display, frame, &frameAttributes))
        w.frame = QRect(frameAttributes.x, frameAttributes.y, frameAttributes.width + 2 * frameAttributes.border_width,
                        frameAttributes.height + 2 * frameAttributes.border_width);
    return w;
}

QList<XWindowInfo> XWindows::windows() const
{
    QList<XWindowInfo> list;
    // Ids whose info() fails because the window has gone are skipped.
    for (unsigned long id : longsProperty(m_display, DefaultRootWindow(m_display), atom("_NET_CLIENT_LIST"), XA_WINDOW))
        if (const auto w = info(id))
            list.append(*w);
    return list;
}

std::optional<XWindowInfo> XWindows::window(const QString& role) const
{
    std::optional<XWindowInfo> found;
    // The first match stands unless it is unmapped and a later match is mapped. For unmapped A,
    // mapped B and mapped C, the result is B.
    for (const XWindowInfo& w : windows())
        if (w.role == role && (!found || (w.mapped && !found->mapped)))
            found = w;
    return found;
}

QList<unsigned long> XWindows::stacking() const
{
    return longsProperty(m_display, DefaultRootWindow(m_display), atom("_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
}

std::optional<XWindowInfo> XWindows::active() const
{
    const QList<unsigned long> ids =
        longsProperty(m_display, DefaultRootWindow(m_display), atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    // A zero window in the property means no window is active.
    if (ids.isEmpty() || ids.first() == 0)
        return std::nullopt;
    return info(ids.first());
}

QString XWindows::activeRole() const
{
    const auto w = active();
    return w ? w->role : QString();
}

QSize XWindows::screenSize() const
{
    const int screen = DefaultScreen(m_display);
    return {DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)};
}

QImage XWindows::screenshot(const QRect& part) const
{
    // A null part means the whole screen; any other part is clipped to it. For example, (-10,0
    // 50x50) becomes (0,0 40x50).
    const QRect area = part.isNull() ? QRect(QPoint(0, 0), screenSize()) : part & QRect(QPoint(0, 0), screenSize());
    if (area.isEmpty())
        return {};
    const QSize size = area.size();
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), area.left(), area.top(), unsigned(size.width()),
                              unsigned(size.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage shot(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shot.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // The channels are taken from bits 16, 8 and 0. For example, pixel 0x336699 with masks
            // 0xFF0000, 0xFF00 and 0xFF gives red 0x33, green 0x66 and blue 0x99.
            line[x] = qRgb(int((p & image->red_mask) >> 16), int((p & image->green_mask) >> 8), int(p & image->blue_mask));
        }
    }
    XDestroyImage(image);
    return shot;
}

QColor XWindows::pixel(QPoint at) const
{
    // A point off the screen makes XGetImage fail and return null, so the result is an invalid
    // QColor.
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return {};
    const unsigned long p = XGetPixel(image, 0, 0);
    const QColor colour(int((p & image->red_mask) >> 16), int((p & image->green_mask) >> 8), int(p & image->blue_mask));
    XDestroyImage(image);
    return colour;
}

QString XWindows::describe() const
{
    QStringList lines;
    const auto current = active();
    // Ids are shown in hex, as X tools print them.
    lines << QStringLiteral("active window: %1").arg(current ? QStringLiteral("0x%1 %2 \"%3\"").arg(current->id, 0, 16).arg(current->role, current->title) : QStringLiteral("none"));
    lines << QStringLiteral("windows:");
    for (const XWindowInfo& w : windows())
        lines << QStringLiteral("  0x%1 role=%2 title=\"%3\" client=%4,%5 %6x%7 frame=%8,%9 %10x%11 %12")
                     .arg(w.id, 0, 16)
                     .arg(w.role, w.title)
                     .arg(w.client.x())
                     .arg(w.client.y())
                     .arg(w.client.width())
                     .arg(w.client.height())
                     .arg(w.frame.x())
                     .arg(w.frame.y())
                     .arg(w.frame.width())
                     .arg(w.frame.height())
                     .arg(w.mapped ? QStringLiteral("mapped") : QStringLiteral("unmapped"));
    // Which window covers which: a click that reached the wrong one shows here.
    QStringList stacking;
    // this-> calls the member function, because the local list shares its name.
    for (unsigned long id : this->stacking())
        stacking << QStringLiteral("0x%1").arg(id, 0, 16);
    lines << QStringLiteral("stacking, bottom to top: ") + stacking.join(QStringLiteral(", "));
    return lines.join(u'\n');
}

}  // namespace tess::test
