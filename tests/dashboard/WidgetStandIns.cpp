#include "WidgetStandIns.h"

#include "dashboard/WidgetTable.h"

using namespace tess;

namespace {
const DesignTable kWidget{.window = {.caption = "", .clientWidth = 4500, .clientHeight = 2500, .captionless = true,
                                     .showInTaskbar = false}};
}

WidgetStandIn::WidgetStandIn(const QString& name, int widgetIndex) : Form(name, kWidget), m_index(widgetIndex) {}

QStringList& WidgetStandIn::log()
{
    static QStringList entries;
    return entries;
}

QStringList& WidgetStandIn::themed()
{
    static QStringList entries;
    return entries;
}

void WidgetStandIn::registerAll()
{
    log().clear();
    themed().clear();
    for (int i = 0; i < kWidgetCount; ++i) {
        const QString name = WidgetTable()[size_t(i)].window;
        FormRegistry::add(name, [name, i] { return new WidgetStandIn(name, i); });
    }
}

WidgetStandIn* WidgetStandIn::of(int index)
{
    return static_cast<WidgetStandIn*>(Form::byName(WidgetAt(index)->window));
}

void WidgetStandIn::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    log() << "show " + Name();
}

// Vetoes the unload whenever keepOpen is set; the unload mode is ignored.
void WidgetStandIn::Form_QueryUnload(bool& cancel, int) { cancel = keepOpen; }

void WidgetStandIn::Form_Unload(bool&)
{
    log() << "unload " + Name();
    if (Menu* mark = Form::byName("mdb_IDX")->control<Menu>("mnuWIDGETS", m_index))
        mark->setChecked(false);
}
