#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QKeyEvent;

namespace tess {

// Long work that holds the event loop lets events run now and then (let()), so that the
// screen is kept drawn; meanwhile no window closes, and no key or click reaches a window.
// Keys and clicks are either dropped, but Escape, which asks the work to stop (let() then
// returns false), or held: left with the window system, which gives them, in order, once
// the work is done and the event loop runs again (a click on a button while a window lays
// itself out again acts once the layout is done, as on a program that is merely busy).
// Keys typed after that Escape are the user's, who has the program back: they are kept
// and reach the window they were typed at, in order, once the work is done.
class EscapeWatch : public QObject {
public:
    enum class Input { Dropped, Held };
    explicit EscapeWatch(Input input = Input::Dropped);
    ~EscapeWatch() override;

    // Runs the pending events (but held keys and clicks); false once Escape was pressed.
    bool let();
    bool escaped() const { return m_escaped; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyRead(QObject* window, QKeyEvent* key);

    // A key typed after Escape and the window it came to.
    struct Kept {
        QPointer<QObject> window;
        std::shared_ptr<QKeyEvent> key;
    };

    Input m_input;
    bool m_escaped = false;
    QList<Kept> m_kept;
    // The keys pressed after Escape and not released yet: their releases are kept too.
    QList<int> m_pressed;
};

}  // namespace tess
