/*
 * Themes caption-less dialogs: DialogThemeDecorate recolours named controls from ThemeSettings and
 * places the close button, while DialogThemeApply reads the panel colour, decorates the dialog and
 * returns that colour as decimal text.
 */
#include "theme/DialogTheme.h"

#include "core/WindowBehaviour.h"
#include "forms/Form.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSetters.h"

#include <QMetaProperty>

namespace tess {

QString DialogThemeApply(Form* dialog)
{
    const qint32 panel = DialogPanelColor();
    DialogThemeDecorate(dialog);
    return QString::number(panel);
}

void DialogThemeDecorate(Form* dialog)
{
    // A null dialog is left alone, but DialogThemeApply still returns the panel colour.
    if (!dialog)
        return;
    const ThemeValues& theme = ThemeSettings;
    const qint32 side = DialogSideColor(theme);

    ForeColorUpdate(dialog->findControl<Control>(QStringLiteral("lttTITLE")), theme.PanelColor);
    BackColorUpdate(dialog->findControl<Control>(QStringLiteral("shpSIDE")), side);

    if (Control* strip = dialog->findControl<Control>(QStringLiteral("pagSETTINGS"))) {
        // A strip without a ColorForm property skips the write but is still refreshed.
        const int index = strip->metaObject()->indexOfProperty("ColorForm");
        if (index >= 0)
            strip->metaObject()->property(index).write(strip, side);
        callByName(strip, "Refresh");
    }

    CloseButtonPlace(dialog);
}

}  // namespace tess
