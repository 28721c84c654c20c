#include "widgets/notes/fnte_IDX.h"

#include "core/WindowBehaviour.h"
#include "theme/DialogTheme.h"

using namespace tess;

namespace {
const DesignTable kDesign = WidgetFrameDesign(QStringLiteral("Notes"), kWidgetSizeLarge, false);
}

TESS_REGISTER_FORM(fnte_IDX)

fnte_IDX::fnte_IDX() : WidgetForm(QStringLiteral("fnte_IDX"), kDesign, 3) {}

void fnte_IDX::ThemeElementsUpdate()
{
    FrameElementsUpdate();
    FormBorderRemove(this);
    DialogThemeApply(this);
}

void fnte_IDX::Form_QueryUnload(bool& cancel, int mode)
{
    Q_UNUSED(mode)
    if (CloseRefused)
        cancel = true;
}

void fnte_IDX::Form_Unload(bool& cancel)
{
    WidgetForm::Form_Unload(cancel);
    StoreScratchClear();
}

void fnte_IDX::FrameMouseDown(int button) { Q_UNUSED(button) }

void fnte_IDX::FrameMouseMove(int button) { MdiFormMouseDown(this, button); }
