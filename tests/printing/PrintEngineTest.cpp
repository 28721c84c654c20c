// The print engine is made at start, for the whole run; its printer asks the print system
// for its queues, which only printing needs.

#include "printing/cls_PRN.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// Whether the print system's plugin (it asks the print server for the queues) is loaded.
bool printSystemAsked()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/printsupport/");
}

}  // namespace

TEST(PrintEngine, MadeItAsksThePrintSystemNothingUntilItsPrinterIsUsed)
{
    ASSERT_FALSE(printSystemAsked());
    cls_PRN engine;
    EXPECT_FALSE(printSystemAsked());
    // Used, the printer is there and knows the queues.
    engine.printer().printers();
    EXPECT_TRUE(printSystemAsked());
}
