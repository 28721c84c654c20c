#pragma once

#include <QObject>

namespace tess {

// Long work that holds the event loop lets events run now and then (let()), so that the
// screen is kept drawn; meanwhile no key or click reaches any window and none closes,
// except that Escape asks the work to stop: let() then returns false.
class EscapeWatch : public QObject {
public:
    EscapeWatch();
    ~EscapeWatch() override;

    // Runs the pending events; false once Escape was pressed.
    bool let();
    bool escaped() const { return m_escaped; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_escaped = false;
};

}  // namespace tess
