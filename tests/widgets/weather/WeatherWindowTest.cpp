#include "../WidgetStandInChecks.h"

#include "widgets/weather/fwth_IDX.h"

using namespace tess;
using namespace tess::test;

namespace {

const WidgetExpectation kWeather{"fwth_IDX", 7, kWidgetSizeSmall, true};

class WeatherWindowTest : public ::testing::Test {
protected:
    void SetUp() override { form<fwth_IDX>(); }  // links the window class in
    void TearDown() override { unloadEverything(); }
};

}  // namespace

TEST_F(WeatherWindowTest, CarriesTheWidgetFrame) { expectWidgetFrame(kWeather); }

TEST_F(WeatherWindowTest, IsThemedAndRecordsItsActivation) { expectThemedAndActivated(kWeather); }

TEST_F(WeatherWindowTest, IsOpenedAndClosedByTheDashboard) { expectOpenedAndClosedByTheDashboard(kWeather); }
