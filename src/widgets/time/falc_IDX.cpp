#include "widgets/time/falc_IDX.h"

using namespace tess;

namespace {
const DesignTable kDesign = WidgetFrameDesign(QStringLiteral("Alarm Clock"), kWidgetSizeSmall, true);
}

TESS_REGISTER_FORM(falc_IDX)

falc_IDX::falc_IDX() : WidgetForm(QStringLiteral("falc_IDX"), kDesign, 0) {}

void falc_IDX::ThemeElementsUpdate() { FrameElementsUpdate(); }
