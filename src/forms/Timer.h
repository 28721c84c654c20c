#pragma once

#include "forms/Control.h"

#include <QTimer>

namespace tess {

// An invisible control that raises Tick every Interval milliseconds while it is enabled
// and the interval is above 0. Switching it off and on again restarts the interval;
// enabling a running timer leaves it running. It stops when its window unloads.
class Timer : public Control {
    Q_OBJECT
public:
    explicit Timer(QWidget* parent);

    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);
    void setEnabled(bool on);
    // A precise timer keeps its interval to the millisecond; by default the system may move
    // a tick by a few percent of the interval to wake less often.
    void setPrecise(bool on);

    void applyDesign(const ControlDesign& design) override;

signals:
    void Tick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void sync();

    QTimer m_timer;
    int m_interval = 0;
};

}  // namespace tess
