#include "theme/WidgetTheme.h"

#include "core/Numbers.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "forms/Form.h"
#include "theme/GradientPainter.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSetters.h"

#include <QImage>

namespace tess {

void PictureGradientFill(PictureBox* box, qint32 angle, qint32 color1, qint32 color2)
{
    if (!box)
        return;
    box->coverWith({angle, GradientColorStore(color1), GradientColorStore(color2)},
                   [angle, color1, color2](QImage& image, const QSize& size) {
                       GradientFill(image, size.width(), size.height(), float(angle), color1, color2);
                   });
}

std::optional<bool> OnTopOptionRead(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> number = NumberRead(text))
        return *number != 0;
    return std::nullopt;
}

void WidgetThemeApply(Form* window)
{
    if (!window)
        return;
    const ThemeValues& theme = ThemeSettings;

    const QString onTop = RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + OnTopOptionSection(),
                                           OnTopOptionName(), QStringLiteral("0"));
    if (const std::optional<bool> flag = OnTopOptionRead(onTop))
        FormOnTopSet(window, *flag);

    auto* body = window->findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    auto* bar = window->findControl<PictureBox>(QStringLiteral("pfrBAR"));
    BackColorUpdate(body, theme.MainColor);
    BackColorUpdate(bar, theme.MainColor);

    const WidgetGradientColors colours = WidgetGradientColorsGet(theme);
    PictureGradientFill(bar, theme.BarAngle, colours.bar1, colours.bar2);
    PictureGradientFill(body, theme.PanelAngle, colours.body1, colours.body2);

    callByName(window, "ThemeElementsUpdate");

    BorderColorUpdate(window->findControl<Line>(QStringLiteral("lneLIGHT")),
                      EdgeLightColor(window->BackColor(), theme.MainContrast));
    BorderColorUpdate(window->findControl<Line>(QStringLiteral("lneSHAD")),
                      EdgeShadowColor(window->BackColor(), theme.MainContrast));
}

void WidgetStretchToggle(Form* window)
{
    if (!window)
        return;
    // The state changes while the window is shown: the window manager learns a hidden
    // window's new state only when it maps it again, and on X11 it then keeps the state it
    // knew, so a window hidden maximised came back maximised.
    if (window->WindowState() == 0) {
        window->setWindowState(2);
        window->Show();
    } else {
        // The size and place the window had before it was maximised or minimised. Not every
        // window system puts a caption-less window back there by itself.
        const QRect normal = window->normalGeometry();
        window->setWindowState(0);
        window->Show();
        if (normal.isValid() && window->geometry() != normal)
            window->setGeometry(normal);
    }
    WidgetThemeApply(window);
    callByName(window, "ThemeElementsUpdate");
}

}  // namespace tess
