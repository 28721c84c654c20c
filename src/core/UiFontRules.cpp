/*
 * Turns the system message font size into the UI font size, never below 8. It also picks each
 * control's font treatment from a fixed table keyed by the first three characters of the control's
 * name.
 */
#include "core/UiFontRules.h"

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

constexpr double kSmallestSize = 8;

}  // namespace

double UiFontSizeFromPoints(double points)
{
    // NaN, infinities, zero and negative sizes give 8. Rounding goes halves away from zero: 8.5
    // gives 9, and 7.4 gives 7, then 8.
    if (!std::isfinite(points) || points <= 0)
        return kSmallestSize;
    return std::max(std::round(points), kSmallestSize);
}

double UiFontSizeFromPixels(int pixelHeight, int dpi)
{
    if (dpi <= 0)
        return kSmallestSize;
    // Rounded once here and again in UiFontSizeFromPoints: 16 pixels at 96 dpi give 12 points, and
    // 20 pixels at 120 dpi also give 12.
    return UiFontSizeFromPoints(std::round(double(pixelHeight) * 72.0 / dpi));
}

FontTreatment FontTreatmentFor(const QString& controlName)
{
    using Size = FontTreatment::Size;
    using Height = FontTreatment::Height;
    // A name shorter than three characters is compared whole and so matches no prefix.
    const QString prefix = controlName.left(3);
    FontTreatment t;
    if (prefix == QLatin1String("btn") || prefix == QLatin1String("bnp")) {
        t.height = Height::ReferencePlusFourPixels;
    } else if (prefix == QLatin1String("lbh")) {
        t.textColor = kLinkLabelColor;
    } else if (prefix == QLatin1String("lab")) {
        t.size = Size::UiPlusOne;
        t.bold = true;
    } else if (prefix == QLatin1String("ltt")) {
        t.size = Size::UiPlusTwo;
        t.bold = true;
        // Unlike "lab", "ltt" clears italic explicitly instead of leaving it unset.
        t.italic = false;
    } else if (prefix == QLatin1String("ltb")) {
        // "ltb" keeps the control's own size while still taking the UI font name.
        t.size = Size::Keep;
        t.bold = false;
    } else if (prefix == QLatin1String("txt") || prefix == QLatin1String("opt") || prefix == QLatin1String("chk")) {
        t.height = Height::Reference;
    } else if (prefix == QLatin1String("pag")) {
        t.tabStrip = true;
    }
    // Every other prefix (labels, lists, combo boxes, frames, ... and unknown ones) takes
    // the UI font name and size alone.
    return t;
}

}  // namespace tess
