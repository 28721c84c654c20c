#include "widgets/drawing/fwbd_IDX.h"

#include "core/WindowPlacement.h"

using namespace tess;

namespace {
const DesignTable kDesign = WidgetFrameDesign(QStringLiteral("Whiteboard"), kWidgetSizeLarge, false);
}

TESS_REGISTER_FORM(fwbd_IDX)

fwbd_IDX::fwbd_IDX() : WidgetForm(QStringLiteral("fwbd_IDX"), kDesign, 6) {}

void fwbd_IDX::ThemeElementsUpdate() { FrameElementsUpdate(); }

void fwbd_IDX::Form_QueryUnload(bool& cancel, int mode)
{
    Q_UNUSED(mode)
    if (m_unsaved)
        cancel = true;
}

void fwbd_IDX::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel)
    WidgetMarkClear();
    StoreScratchClear();
    WindowPositionSave(this, true);
}
