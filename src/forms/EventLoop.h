#pragma once

namespace tess {

// Lets the pending window events run (input, timers, paints) before the caller goes on.
// Use it only where the order of events matters, and guard the handler that calls it
// against running again meanwhile (ReentryGuard).
void PendingEventsRun();

// Keeps a handler from running inside itself while it lets events run:
//
//   ReentryGuard guard(m_refreshing);   // m_refreshing: a bool member, false at rest
//   if (!guard.entered())
//       return;                         // already running further up the stack
class ReentryGuard {
public:
    explicit ReentryGuard(bool& running) : m_running(running), m_entered(!running) { m_running = true; }
    ~ReentryGuard()
    {
        if (m_entered)
            m_running = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    bool entered() const { return m_entered; }

private:
    bool& m_running;
    bool m_entered;
};

}  // namespace tess
