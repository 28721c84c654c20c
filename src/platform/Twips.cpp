/*
 * Converts between twips and pixels with factors pinned by setPerPixel, or, while a pinned factor
 * is 0 or less, read afresh from the primary screen's logical DPI on each call.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tess {
namespace {

double g_x = 0;
double g_y = 0;

double fromScreen(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    // With no screen, 96 DPI is assumed; 120 DPI gives 1440 / 120 = 12 twips per pixel, and a
    // non-positive DPI gives 15.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

}  // namespace

double Twips::perPixelX() { return g_x > 0 ? g_x : fromScreen(true); }
double Twips::perPixelY() { return g_y > 0 ? g_y : fromScreen(false); }

void Twips::setPerPixel(double x, double y)
{
    g_x = x;
    g_y = y;
}

int Twips::toPixelsX(double twips) { return int(std::lround(twips / perPixelX())); }
int Twips::toPixelsY(double twips) { return int(std::lround(twips / perPixelY())); }

}  // namespace tess
