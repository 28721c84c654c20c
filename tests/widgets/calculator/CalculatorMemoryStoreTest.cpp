/*
 * Checks that the calculator memory survives between runs through the settings store. memoryStore
 * writes the engine's MemoryLine as the "Memory" value under kDetails in the current user's hive.
 * nextRun opens a fresh engine from that value, with "0" when it is absent. The tests use the real
 * store, so each one writes a value before reading it back.
 */
#include "support/QtPrinters.h"
#include "core/SettingsStore.h"
#include "widgets/calculator/CalculatorEngine.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

// The key path is RegistryBaseKey followed by a fixed subkey.
const QString kDetails = RegistryBaseKey() + QStringLiteral("fclc_IDX\\Details");

// What closing the window keeps, and what the next opening reads back.
void memoryStore(const CalculatorEngine& engine)
{
    ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, kDetails, QStringLiteral("Memory"), engine.MemoryLine()));
}

CalculatorEngine nextRun()
{
    CalculatorEngine engine;
    // The default "0" opens with an empty memory line, the same as a stored empty text.
    engine.WindowOpen(RegistryValueGet(Hive::CurrentUser, kDetails, QStringLiteral("Memory"), QStringLiteral("0")));
    return engine;
}

void press(CalculatorEngine& engine, std::initializer_list<CalculatorKey> keys)
{
    for (CalculatorKey key : keys)
        engine.KeyPress(key);
}

}  // namespace

TEST(CalculatorMemoryStore, MemoryRoundTripsThroughTheSettingsStore)
{
    EXPECT_EQ(nextRun().MemoryLine(), u"");   // nothing stored yet: "0"

    CalculatorEngine engine = nextRun();
    press(engine, {CalculatorKey::Digit1, CalculatorKey::Digit2, CalculatorKey::Point, CalculatorKey::Digit5,
                   CalculatorKey::MemorySet});
    memoryStore(engine);
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, QStringLiteral("Memory"), {}), u"12.5");

    CalculatorEngine next = nextRun();
    EXPECT_EQ(next.MemoryLine(), u"12.5");
    press(next, {CalculatorKey::Clear, CalculatorKey::MemoryRecall});
    EXPECT_EQ(next.Display(), u"12.5");

    press(next, {CalculatorKey::MemoryClear});
    memoryStore(next);
    // After MC the value exists but is empty, so the "0" default is not used.
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kDetails, QStringLiteral("Memory"), QStringLiteral("0")), u"");
    const CalculatorEngine emptied = nextRun();
    EXPECT_EQ(emptied.MemoryLine(), u"");
    EXPECT_EQ(emptied.Memory(), 0.0);
}

TEST(CalculatorMemoryStore, AStoredTextIsReadByItsLeadingNumber)
{
    // The result of the write is not checked in this test.
    RegistryValueSet(Hive::CurrentUser, kDetails, QStringLiteral("Memory"), QStringLiteral("3.25 apples"));
    EXPECT_EQ(nextRun().MemoryLine(), u"3.25");
    RegistryValueSet(Hive::CurrentUser, kDetails, QStringLiteral("Memory"), QStringLiteral("apples"));
    EXPECT_EQ(nextRun().MemoryLine(), u"");
}
