#include "widgets/drawing/fcln_IDX.h"

using namespace tess;

namespace {
const DesignTable kDesign = WidgetFrameDesign(QStringLiteral("Calendar"), kWidgetSizeLarge, false);
}

TESS_REGISTER_FORM(fcln_IDX)

fcln_IDX::fcln_IDX() : WidgetForm(QStringLiteral("fcln_IDX"), kDesign, 2) {}

void fcln_IDX::ThemeElementsUpdate() { FrameElementsUpdate(); }
