// The buttons on every widget's strips (its title bar, its tool strips): the hover, pressed
// and released looks last while the pointer is on the strip and end once it has left, so a
// caption clicked with the mouse goes back to the colour it has on that bar in every other
// state.

#include "GallerySetUp.h"
#include "support/GalleryWindowsTest.h"

#include "forms/EventLoop.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "forms/Graphics.h"
#include "theme/WidgetForm.h"

#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

using namespace tess;

namespace {

class StripButtonLooks : public test::GalleryWindowsTest {};

}  // namespace

// Each caption on a strip of each widget that changes colour under the pointer is hovered,
// pressed and released (the mouse's own signals, without the click's command), then the
// pointer goes below the strip: the caption takes its colour again once the strip's leave
// timer finds the pointer gone.
TEST_F(StripButtonLooks, EndOnceThePointerLeavesTheStrip)
{
    QStringList faults;
    int buttons = 0;
    for (const QString& name : FormRegistry::names()) {
        auto* window = qobject_cast<WidgetForm*>(Form::byName(name));
        if (!window)
            continue;
        window->Show();
        PendingEventsRun();
        for (Label* button : window->client()->findChildren<Label*>()) {
            auto* strip = qobject_cast<PictureBox*>(button->parentWidget());
            if (!strip || !button->isVisibleTo(window) || !button->isEnabled())
                continue;
            const qint32 rest = button->ForeColor();
            const QPoint middle(button->width() / 2, button->height() / 2);
            QCursor::setPos(button->mapToGlobal(middle));
            emit button->MouseMove(0, 0, middle.x(), middle.y());
            if (button->ForeColor() == rest)
                continue;  // no hover look
            ++buttons;
            emit button->MouseDown(1, 0, middle.x(), middle.y());
            emit button->MouseUp(1, 0, middle.x(), middle.y());
            QCursor::setPos(strip->mapToGlobal(QPoint(strip->width() / 2, strip->height() + 40)));
            if (!QTest::qWaitFor([&] { return button->ForeColor() == rest; }, 10000))
                faults << QStringLiteral("%1.%2(%3) keeps its hover look off the strip")
                              .arg(name, button->Name())
                              .arg(button->Index());
        }
        window->Unload();
        PendingEventsRun();
    }
    EXPECT_GT(buttons, 20);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
