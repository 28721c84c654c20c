#include "widgets/time/ftim_IDX.h"

using namespace tess;

namespace {
const DesignTable kDesign = WidgetFrameDesign(QStringLiteral("Timer"), kWidgetSizeSmall, true);
}

TESS_REGISTER_FORM(ftim_IDX)

ftim_IDX::ftim_IDX() : WidgetForm(QStringLiteral("ftim_IDX"), kDesign, 5) {}

void ftim_IDX::ThemeElementsUpdate() { FrameElementsUpdate(); }
