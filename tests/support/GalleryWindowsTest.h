#pragma once

#include "GallerySetUp.h"
#include "forms/FormRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace tess::test {

// Tests over the gallery's windows: the program's windows with the gallery's own settings
// and data, each test starting with none of them loaded.
class GalleryWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GallerySetUp(); }
    void TearDown() override
    {
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace tess::test
