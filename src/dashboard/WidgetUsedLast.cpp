/*
 * Runs the used-last commands by turning ActiveWidgetName into a widget index, then toggling,
 * resizing or showing the settings of that widget through the dashboard and the form lookup. Each
 * command does nothing when the name matches no widget.
 */
#include "dashboard/WidgetUsedLast.h"

#include "core/ProgramValues.h"
#include "dashboard/WidgetTable.h"
#include "forms/Form.h"

namespace tess {

std::optional<int> WidgetIndexOfWindow(const QString& window)
{
    // Walks the table in index order; the eight window names are distinct, so the first match is
    // the only one.
    for (int i = 0; i < kWidgetCount; ++i)
        if (WidgetTable()[size_t(i)].window == window)
            return i;
    return std::nullopt;
}

QSizeF WidgetDefaultSize(int index)
{
    switch (index) {
    case 2: case 3: case 6: return {6000, 4000};
    default: return {4500, 2500};
    }
}

QString WidgetSettingsDialog(int index)
{
    switch (index) {
    case 0: return QStringLiteral("falc_SET");
    case 3: return QStringLiteral("fnte_SET");
    case 6: return QStringLiteral("fwbd_SET");
    case 7: return QStringLiteral("fwth_SET");
    default: return {};
    }
}

void WidgetUsedLastToggle()
{
    // Calls the dashboard's handler by name, so the toggle goes through the same open-or-close
    // path as the Widgets menu.
    if (const std::optional<int> index = WidgetIndexOfWindow(ActiveWidgetName))
        callByName(Form::byName(QStringLiteral("mdb_IDX")), "mnuWIDGETS_Click", {*index});
}

void WidgetUsedLastSizeReset()
{
    const std::optional<int> index = WidgetIndexOfWindow(ActiveWidgetName);
    if (!index)
        return;
    Form* widget = Form::byName(ActiveWidgetName);
    if (!widget)
        return;
    // Load comes first, so the default size is applied after the placement that loading restores.
    widget->Load();
    const QSizeF size = WidgetDefaultSize(*index);
    widget->setWidth(size.width());
    widget->setHeight(size.height());
}

void WidgetUsedLastSettingsShow()
{
    const std::optional<int> index = WidgetIndexOfWindow(ActiveWidgetName);
    if (!index)
        return;
    const QString dialogName = WidgetSettingsDialog(*index);
    // A widget without a settings dialog, such as the calculator at index 1, gets an empty name,
    // and nothing opens.
    if (dialogName.isEmpty())
        return;
    if (Form* dialog = Form::byName(dialogName))
        dialog->Show(Form::Modal, Form::byName(QStringLiteral("mdb_IDX")));
}

}  // namespace tess
