#include "forms/ProgressBar.h"

#include <QProgressBar>

namespace tess {

ProgressBar::ProgressBar(QWidget* parent) : Control(parent), m_bar(new QProgressBar(this))
{
    // The system's colours, as the desktop draws a progress bar: an empty bar is the
    // window colour, not the black of a control given no colour.
    setBackColor(qint32(0x80000005));
    setForeColor(qint32(0x80000008));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    host(m_bar);
}

int ProgressBar::Value() const { return m_bar->value(); }

void ProgressBar::setValue(int value)
{
    if (value != m_bar->value())
        m_bar->setValue(value);
}

int ProgressBar::Max() const { return m_bar->maximum(); }

void ProgressBar::setMax(int max)
{
    if (max != m_bar->maximum())
        m_bar->setMaximum(max);
}

}  // namespace tess
