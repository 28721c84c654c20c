#pragma once

#include <QPoint>
#include <QString>

#include <optional>

typedef struct _XDisplay Display;

namespace tess::test {

// Real input through the XTest extension on a connection of its own, timed as a person
// gives it: a press is held for a while, a double-click's two clicks come well within the
// desktop's double-click time, a drag moves the pointer in steps.
class XInput {
public:
    static constexpr int kHoldMs = 80;  // how long a click holds the button
    static constexpr int kTapMs = 1;    // a touchpad tap: press and release come together

    explicit XInput(const QString& display);
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // Pointer; positions in root coordinates, buttons 1 left, 2 middle, 3 right.
    void move(QPoint to);
    void press(int button = 1);
    void release(int button = 1);
    void click(QPoint at, int button = 1, int holdMs = kHoldMs);
    void tap(QPoint at) { click(at, 1, kTapMs); }
    void doubleClick(QPoint at, int button = 1);
    // Two clicks in quick succession, each press released at once, as a touchpad's
    // tap-to-click gives them.
    void quickDoubleClick(QPoint at);
    // Presses at `from`, moves to `to` in steps, releases there.
    void drag(QPoint from, QPoint to, int steps = 12);
    // The rest of a drag whose press at `from` has been given: the steps and the release.
    void dragOn(QPoint from, QPoint to, int steps = 12);

    // A key with modifiers: "ctrl+n", "alt+c", "ctrl+shift+n", "Return", "Escape", "F4";
    // names after the last '+' are X keysym names or one character.
    void key(const QString& combination);
    // Types the text key by key, with Shift for capitals and shifted punctuation.
    void type(const QString& text);
    // Holds modifiers down ("ctrl", "ctrl+shift"), or lets them go: the keys given
    // meanwhile come with them, as from a hand that holds Ctrl while it presses Tab.
    void hold(const QString& modifiers, bool down);
    // Whether another client (the window manager) holds the key combination for itself
    // (a passive grab on the root window): it never reaches the program.
    bool keyTaken(const QString& combination);

private:
    void keyCode(unsigned int code, bool down);
    // Presses (and releases) the key of one keysym with the modifiers given.
    void keysym(unsigned long sym, const QStringList& modifiers);
    // The keysym a combination ends with; its modifiers are left in `parts`.
    static unsigned long keysymParsed(const QString& combination, QStringList& parts);
    void pause(int ms);
    void flush();
    // Two clicks at one point: each press held, the second press after the gap, given
    // again while the server stamps them further apart than a double-click.
    void clicksTwice(QPoint at, int button, int holdMs, int gapMs);
    // The server's time of the next press it takes in, from the raw events of this
    // connection; the presses read before are forgotten first.
    void pressTimesForget();
    std::optional<unsigned long> pressTime();

    Display* m_display = nullptr;
    int m_xinput = 0;  // the XInput extension's major opcode; 0 without it
};

}  // namespace tess::test
