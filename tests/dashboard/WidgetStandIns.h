#pragma once

#include "forms/Form.h"

#include <QStringList>

// Stand-ins for the eight widget windows, registered under the widgets' names: each
// clears its own check mark on the dashboard's Widgets menu when it unloads, as every
// widget does, and can keep its window open (unsaved work the user keeps). The log holds
// "show <name>" and "unload <name>" in the order they happened.
class WidgetStandIn : public tess::Form {
    Q_OBJECT
public:
    WidgetStandIn(const QString& name, int widgetIndex);

    bool keepOpen = false;

    static QStringList& log();
    // The names of the stand-ins whose ThemeElementsUpdate ran, in order.
    static QStringList& themed();
    Q_INVOKABLE void ThemeElementsUpdate() { themed() << Name(); }
    // Registers the eight stand-ins (again) and clears the log.
    static void registerAll();
    // The stand-in of widget `index`, created on first reference.
    static WidgetStandIn* of(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void Form_QueryUnload(bool& cancel, int mode) override;
    void Form_Unload(bool& cancel) override;

private:
    int m_index;
};
