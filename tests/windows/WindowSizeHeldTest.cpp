// Which sizes a window manager may give each window: a caption-less window the user sizes
// by its own grip may grow without bound from its least size; any other caption-less
// window holds the size the program gives it (a keyboard resize of the window manager
// would otherwise shrink a dialog to a pixel).

#include "support/GalleryWindowsTest.h"
#include "support/TestEnvironment.h"

#include "forms/EventLoop.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "platform/Twips.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tess;

namespace {

QString sizeText(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// The faults of one caption-less window's size hints as it is now. The user sizes such a
// window by its size grip.
void hintsCheck(Form* window, const QString& when, QStringList& faults)
{
    const QString name = window->Name() + QStringLiteral(" ") + when + QStringLiteral(": ");
    const bool userSized = window->findControl(QStringLiteral("lblSTRETCH")) != nullptr;
    if (!userSized) {
        if (window->minimumSize() != window->size() || window->maximumSize() != window->size())
            faults << name + QStringLiteral("size ") + sizeText(window->size()) + QStringLiteral(", least ")
                          + sizeText(window->minimumSize()) + QStringLiteral(", greatest ")
                          + sizeText(window->maximumSize());
    } else if (window->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        faults << name + QStringLiteral("sized by the user, but held below ") + sizeText(window->maximumSize());
    }
}

}  // namespace

class WindowSizeHeld : public test::GalleryWindowsTest {};

// Every window as it opens, and after the program has made it larger (a message box grown
// for its text, a widget stretched): the hints follow the program's size.
TEST_F(WindowSizeHeld, OnlyWindowsTheUserSizesTakeAnotherSize)
{
    QStringList faults;
    int held = 0;
    for (const QString& name : FormRegistry::names()) {
        Form* window = Form::byName(name);
        window->Show();
        PendingEventsRun();
        // A window with a caption is sized on the window manager's frame, as any other
        // program's.
        if (!window->isWindow() || !window->isVisible() || !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            window->Unload();
            PendingEventsRun();
            continue;
        }
        hintsCheck(window, QStringLiteral("as it opens"), faults);
        if (window->minimumSize() == window->maximumSize())
            ++held;
        const QSize before = window->size();
        window->Move(window->Left(), window->Top(), window->Width() + 30 * Twips::perPixelX(),
                     window->Height() + 20 * Twips::perPixelY());
        PendingEventsRun();
        if (window->size() != before + QSize(30, 20))
            faults << name + QStringLiteral(": made larger by the program, ") + sizeText(window->size())
                          + QStringLiteral(" from ") + sizeText(before);
        hintsCheck(window, QStringLiteral("made larger"), faults);
        window->Unload();
        PendingEventsRun();
    }
    EXPECT_GT(held, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
