#include "widgets/weather/fwth_IDX.h"

using namespace tess;

namespace {
const DesignTable kDesign = WidgetFrameDesign(QStringLiteral("Weather"), kWidgetSizeSmall, true);
}

TESS_REGISTER_FORM(fwth_IDX)

fwth_IDX::fwth_IDX() : WidgetForm(QStringLiteral("fwth_IDX"), kDesign, 7) {}

void fwth_IDX::ThemeElementsUpdate() { FrameElementsUpdate(); }
