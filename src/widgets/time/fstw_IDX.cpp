#include "widgets/time/fstw_IDX.h"

using namespace tess;

namespace {
const DesignTable kDesign = WidgetFrameDesign(QStringLiteral("Stopwatch"), kWidgetSizeSmall, true);
}

TESS_REGISTER_FORM(fstw_IDX)

fstw_IDX::fstw_IDX() : WidgetForm(QStringLiteral("fstw_IDX"), kDesign, 4) {}

void fstw_IDX::ThemeElementsUpdate() { FrameElementsUpdate(); }
