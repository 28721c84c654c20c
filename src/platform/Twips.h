#pragma once

namespace tess {

// Screen units: windows are sized and placed in twips (1440 per inch). Twips per pixel
// come from the primary screen's logical DPI (15 at 96 DPI) unless set by a test.
class Twips {
public:
    static double perPixelX();
    static double perPixelY();
    // Pin both factors (tests); 0 returns to the screen's values.
    static void setPerPixel(double x, double y);

    // Twips to pixels, to the nearest whole pixel; pixels to twips.
    static int toPixelsX(double twips);
    static int toPixelsY(double twips);
    static double fromPixelsX(int pixels) { return pixels * perPixelX(); }
    static double fromPixelsY(int pixels) { return pixels * perPixelY(); }
};

}  // namespace tess
