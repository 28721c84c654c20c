#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

typedef struct _XDisplay Display;

namespace tess::test {

// One top-level window as the window manager lists it.
struct XWindowInfo {
    unsigned long id = 0;  // the client window
    QString role;          // WM_WINDOW_ROLE: the program's windows carry their form's name
    QString title;
    QRect client;  // in root coordinates
    QRect frame;   // the window manager's frame around the client, in root coordinates
    bool mapped = false;
};

// Reads the window manager's view of an X display on a connection of its own.
class XWindows {
public:
    explicit XWindows(const QString& display);
    ~XWindows();
    XWindows(const XWindows&) = delete;
    XWindows& operator=(const XWindows&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    Display* display() const { return m_display; }

    // True once a window manager has announced itself (_NET_SUPPORTING_WM_CHECK).
    bool windowManagerRunning() const;
    // The managed windows (_NET_CLIENT_LIST), oldest first.
    QList<XWindowInfo> windows() const;
    // The managed window with this role; the first mapped one when there are several.
    std::optional<XWindowInfo> window(const QString& role) const;
    // The managed windows from the bottom to the top (_NET_CLIENT_LIST_STACKING).
    QList<unsigned long> stacking() const;
    // The active window (_NET_ACTIVE_WINDOW); none when no window is active.
    std::optional<XWindowInfo> active() const;
    // The role of the active window; empty when none is active.
    QString activeRole() const;

    // Asks the window manager to activate a window as a pager or a taskbar does when the
    // user picks it there (_NET_ACTIVE_WINDOW from a pager).
    void activate(unsigned long window) const;
    // Does to a window what a window manager does as it activates one of its own accord:
    // gives it the X input focus and names it active (_NET_ACTIVE_WINDOW). For a journey
    // that holds the window manager and takes its part for one step.
    void activeSet(unsigned long window) const;
    // Whether a window is minimised (WM_STATE iconic).
    bool isMinimized(unsigned long window) const;
    // Whether a window is kept off the taskbar and the pager (_NET_WM_STATE_SKIP_TASKBAR and
    // _NET_WM_STATE_SKIP_PAGER).
    bool isOffTaskbar(unsigned long window) const;
    // Whether a window asks for the user's attention: the urgency hint of its WM_HINTS.
    bool asksForAttention(unsigned long window) const;

    // Sends the client of a window a ping of the window manager's kind (_NET_WM_PING),
    // which the client answers from its event loop after every event sent to it before;
    // pingAnswered is true once that answer came. Each ping has a stamp, counting up;
    // pingAnsweredSince is true once the ping of that stamp or a later one was answered.
    unsigned long ping(unsigned long window);
    bool pingAnswered();
    bool pingAnsweredSince(unsigned long stamp);

    // The screen as a user sees it: the whole of it, or the part given.
    QImage screenshot(const QRect& part = QRect()) const;
    // One pixel of the screen.
    QColor pixel(QPoint at) const;
    // Screen size.
    QSize screenSize() const;

    // Window list and active window in lines, for failure reports.
    QString describe() const;

private:
    std::optional<XWindowInfo> info(unsigned long id) const;
    unsigned long atom(const char* name) const;

    Display* m_display = nullptr;
    // Stamps of our own, far above the server times in milliseconds that the window
    // manager's own pings carry: its answers are not taken for ours.
    static constexpr unsigned long kPingStampFirst = 0x7E550000;
    unsigned long m_pingStamp = kPingStampFirst;
    unsigned long m_pingAnsweredStamp = 0;  // the latest of our pings answered
};

}  // namespace tess::test
