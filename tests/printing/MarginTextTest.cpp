// Margin texts in the user's number format: a step of a tenth, the one-decimal display
// after load and the reading Apply accepts.

#include "printing/MarginText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace tess;

TEST(MarginText, StepsByATenthInTheUsersFormat)
{
    struct Case {
        const char* locale;
        const char* text;
        int direction;
        const char* expected;  // null: the text is no number and stays
    };
    const Case cases[] = {
        {"en_US", "1.0", +1, "1.1"},   {"en_US", "0.1", -1, "0"},     {"en_US", "0", -1, "-0.1"},
        {"en_US", "0.2", +1, "0.3"},   {"en_US", "-0.1", +1, "0"},    {"en_US", "2.9", +1, "3"},
        {"en_US", "1234.5", +1, "1234.6"}, {"en_US", "abc", +1, nullptr}, {"en_US", "", -1, nullptr},
        {"de_DE", "1,0", +1, "1,1"},   {"de_DE", "0,2", +1, "0,3"},   {"de_DE", "0", -1, "-0,1"},
        {"de_DE", "0,1", -1, "0"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> stepped = MarginStep(c.text, c.direction, QLocale(c.locale));
        if (!c.expected)
            EXPECT_FALSE(stepped) << c.locale << " " << c.text;
        else
            EXPECT_EQ(stepped.value_or("none"), c.expected) << c.locale << " " << c.text << " " << c.direction;
    }
    // Thirty steps up from 0 never show a binary tail.
    QString text = "0";
    for (int i = 1; i <= 30; ++i) {
        text = *MarginStep(text, +1, QLocale("en_US"));
        EXPECT_LE(text.size(), 3) << text.toStdString();
    }
    EXPECT_EQ(text, "3");
}

TEST(MarginText, ShowsOneDecimalAndReadsOnlyUsableMargins)
{
    EXPECT_EQ(MarginShow("2", QLocale("en_US")), "2.0");
    EXPECT_EQ(MarginShow("0.55", QLocale("en_US")), "0.6");
    EXPECT_EQ(MarginShow("2", QLocale("de_DE")), "2,0");
    EXPECT_EQ(MarginShow("1.5", QLocale("de_DE")), "1,5");  // stored with a point, shown in the user's format
    EXPECT_EQ(MarginShow("abc", QLocale("en_US")), "abc");

    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {{"1.5", 1.5}, {"0", 0.0}, {"-0.1", std::nullopt}, {"abc", std::nullopt},
                          {"", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(MarginRead(c.text, QLocale("en_US")), c.value) << c.text;
    EXPECT_EQ(MarginRead("0,5", QLocale("de_DE")), 0.5);
}
