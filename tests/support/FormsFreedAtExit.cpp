// Linked into every test program that opens windows: after the last test, the windows the
// form registry still keeps are freed, as the program frees them at its exit, so that the
// leak check (scripts/test --sanitize) finds only what is really lost.

#include "forms/FormRegistry.h"

#include <gtest/gtest.h>

namespace {

class FormsFreedAtExit : public ::testing::Environment {
public:
    void TearDown() override { tess::FormRegistry::destroyAll(); }
};

[[maybe_unused]] const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new FormsFreedAtExit);

}  // namespace
