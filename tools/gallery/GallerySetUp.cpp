#include "GallerySetUp.h"

#include "core/ProgramGlobals.h"
#include "core/mlib_FNT.h"
#include "core/mlib_MSG.h"
#include "platform/Fonts.h"
#include "printing/cls_PRN.h"
#include "theme/ThemeSettings.h"

#include <cstdio>

namespace tess {

void GallerySetUp()
{
    ProgramGlobalsSet();
    Fonts::registerApplicationFonts();
    ThemeSettingsLoad();
    SystemFontLoad();
    PrintEngineCreate();
    MessageBoxInstall({.show = [](int n, const QString& detail, QWidget*) {
                           std::fprintf(stderr, "gallery: message %d %s\n", n, qPrintable(detail));
                       },
                       .ask = [](int n, QWidget*) {
                           std::fprintf(stderr, "gallery: question %d answered Cancel\n", n);
                           return 2;
                       }});
}

}  // namespace tess
