#include "core/ProgramIcon.h"
#include "core/ProgramStart.h"
#include "forms/Form.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "printing/cls_PRN.h"
#include "theme/ThemeSettings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessarine");
    // The program ends when its last window unloads, not when its last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(tess::ProgramIcon());
    tess::Fonts::registerApplicationFonts();
    tess::SystemColors::applyPalette(app.palette());

    tess::Main({.enginesCreate = tess::PrintEngineCreate, .themeLoad = tess::ThemeSettingsLoad});
    tess::Form::setProgramStarted(true);
    const int result = app.exec();
    tess::FormRegistry::destroyAll();
    return result;
}
