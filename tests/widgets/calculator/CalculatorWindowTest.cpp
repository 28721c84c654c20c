#include "../WidgetStandInChecks.h"

#include "widgets/calculator/fclc_IDX.h"

using namespace tess;
using namespace tess::test;

namespace {

const WidgetExpectation kCalculator{"fclc_IDX", 1, kWidgetSizeSmall, true};

class CalculatorWindowTest : public ::testing::Test {
protected:
    void SetUp() override { form<fclc_IDX>(); }  // links the window class in
    void TearDown() override { unloadEverything(); }
};

}  // namespace

TEST_F(CalculatorWindowTest, CarriesTheWidgetFrame) { expectWidgetFrame(kCalculator); }

TEST_F(CalculatorWindowTest, IsThemedAndRecordsItsActivation) { expectThemedAndActivated(kCalculator); }

TEST_F(CalculatorWindowTest, IsOpenedAndClosedByTheDashboard) { expectOpenedAndClosedByTheDashboard(kCalculator); }
