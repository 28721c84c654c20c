#include "forms/MessageBoxWidth.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

#include <algorithm>

namespace tess {
namespace {

// The window icon and the buttons a title bar shows beside the title (iconify, maximise,
// close), each about as wide as the bar is high.
constexpr int kTitleBarButtons = 4;

}  // namespace

int TitleBarLeastWidth(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics fm(font);
    // A bar a few pixels higher than its line, as window managers draw it.
    const int bar = fm.height() + 8;
    return fm.horizontalAdvance(title) + kTitleBarButtons * bar + bar;
}

void MessageBoxTitleFit(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int inside = TitleBarLeastWidth(box.windowTitle()) - margins.left() - margins.right();
    // Qt's message box sizes itself to its layout: a spacer across its rows holds it wide.
    grid->addItem(new QSpacerItem(std::max(0, inside), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
}

void MessageBoxShow(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    MessageBoxTitleFit(box);
    box.exec();
}

}  // namespace tess
