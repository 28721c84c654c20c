#pragma once

#include "forms/Control.h"

class QProgressBar;

namespace tess {

// A progress bar: Value between Min and Max, shown without a percentage text.
class ProgressBar : public Control {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent);
    static Control* create(QWidget* parent) { return new ProgressBar(parent); }

    int Value() const;
    void setValue(int value);
    int Max() const;
    void setMax(int max);

private:
    QProgressBar* m_bar;
};

}  // namespace tess
