#include "core/mlib_FNT.h"

#include "core/UiFontRules.h"
#include "core/WindowBehaviour.h"
#include "forms/Form.h"
#include "platform/Twips.h"

#include <QFontDatabase>
#include <QLineEdit>

#include <cmath>
#include <optional>

namespace tess {
namespace {

// Vertical pixels per inch of the screen as the program measures it.
int screenDpi() { return int(std::lround(1440.0 / Twips::perPixelY())); }

// The point size a treatment gives; nothing when it keeps the control's own size.
std::optional<double> treatedSize(FontTreatment::Size size)
{
    switch (size) {
    case FontTreatment::Size::Keep: return std::nullopt;
    case FontTreatment::Size::Ui: return UiFontSize;
    case FontTreatment::Size::UiPlusOne: return UiFontSize + 1;
    case FontTreatment::Size::UiPlusTwo: return UiFontSize + 2;
    }
    return std::nullopt;
}

}  // namespace

void SystemFontLoad()
{
    UiFontTake(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

void UiFontTake(const QFont& font)
{
    UiFontName = font.family();
    UiFontSize = font.pointSizeF() > 0 ? UiFontSizeFromPoints(font.pointSizeF())
                                       : UiFontSizeFromPixels(font.pixelSize(), screenDpi());
}

double UiReferenceHeight()
{
    QFont font(UiFontName);
    font.setPointSizeF(UiFontSize + 0.1);
    QLineEdit field;
    field.setFont(font);
    return field.sizeHint().height() * Twips::perPixelY();
}

void FormFontsApply(Form* window)
{
    if (!window)
        return;
    CloseButtonPlace(window);
    if (UiFontName.isEmpty())
        return;

    // The same for every control of one call, so it is measured once, when first needed.
    std::optional<double> reference;
    const auto referenceHeight = [&reference] {
        if (!reference)
            reference = UiReferenceHeight();
        return *reference;
    };

    for (Control* control : window->client()->findChildren<Control*>()) {
        const FontTreatment t = FontTreatmentFor(control->Name());
        if (t.tabStrip) {
            control->setProperty("TabFontName", UiFontName);
            control->setProperty("TabFontSize", int(UiFontSize));
            continue;
        }
        QFont font = control->font();
        font.setFamily(UiFontName);
        if (const std::optional<double> size = treatedSize(t.size))
            font.setPointSizeF(*size);
        if (t.bold)
            font.setBold(*t.bold);
        if (t.italic)
            font.setItalic(*t.italic);
        control->setFont(font);
        if (t.textColor)
            control->setForeColor(*t.textColor);
        // The one-line height is no height for a box of several lines.
        const auto* text = qobject_cast<TextBox*>(control);
        if (t.height == FontTreatment::Height::Reference && !(text && text->MultiLine()))
            control->setHeight(referenceHeight());
        else if (t.height == FontTreatment::Height::ReferencePlusFourPixels)
            control->setHeight(referenceHeight() + 4 * Twips::perPixelY());
    }
}

}  // namespace tess
