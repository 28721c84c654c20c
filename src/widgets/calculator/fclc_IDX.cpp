#include "widgets/calculator/fclc_IDX.h"

using namespace tess;

namespace {
const DesignTable kDesign = WidgetFrameDesign(QStringLiteral("Calculator"), kWidgetSizeSmall, true);
}

TESS_REGISTER_FORM(fclc_IDX)

fclc_IDX::fclc_IDX() : WidgetForm(QStringLiteral("fclc_IDX"), kDesign, 1) {}

void fclc_IDX::ThemeElementsUpdate() { FrameElementsUpdate(); }
