/*
 * Converts the primary screen's pixel size to twips, one axis at a time, through the Twips
 * conversions.
 */
#include "core/ScreenTwips.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace tess {

QSizeF PrimaryScreenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // geometry() is the whole screen, not the available area.
    const QSize pixels = screen->geometry().size();
    return {Twips::fromPixelsX(pixels.width()), Twips::fromPixelsY(pixels.height())};
}

}  // namespace tess
