/*
 * Runs every gtest test under Qt: the offscreen platform unless QT_QPA_PLATFORM is already set,
 * the per-test environment installed before the application is built, then fonts and shared
 * settings set as the program does.
 */
#include "platform/Fonts.h"
#include "platform/PictureRead.h"
#include "platform/StylePalettes.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace tess::test {
void installFreshEnvironment();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    tess::test::installFreshEnvironment();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tess::Fonts::registerApplicationFonts();
    // As the program sets it at start.
    tess::PictureReadLimitSet();
    tess::StylePalettesShare();
    return RUN_ALL_TESTS();
}
