#include "core/UpdateCheck.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tess;

TEST(UpdateCheck, VersionFileIsReadByItsLeadingNumber)
{
    struct Case { const char* file; double version; };
    const Case cases[] = {
        {"1.23", 1.23},
        {"1.23\r\n", 1.23},          // a line break after the number ends it
        {"1.23\nnotes follow", 1.23},
        {"1. 23", 1.23},             // blanks, tabs and line feeds are skipped wherever they stand
        {"1.\n23", 1.23},
        {" \t1.3", 1.3},
        {"1.2.3", 1.2},              // one point at most
        {"1.22beta", 1.22},
        {"+2", 2},
        {"1e1", 10},
        {"v1.23", 0},                // a letter before the number: no number
        {"<html>404</html>", 0},
        {"", 0},
        {"1,23", 1},                 // the comma is no decimal sign here
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(UpdateVersionRead(QByteArray(c.file)), c.version) << c.file;
}

TEST(UpdateCheck, DecisionByVersionFileAndRequest)
{
    using A = UpdateAction;
    struct Case { std::optional<QByteArray> file; bool requested; A action; };
    const Case cases[] = {
        {QByteArray("1.23"), false, A::OfferNewer},
        {QByteArray("1.23"), true, A::OfferNewer},
        {QByteArray("1.3\r\n"), false, A::OfferNewer},   // 1.3 is greater than 1.22
        {QByteArray("1.22"), false, A::None},            // the same version is not newer
        {QByteArray("1.22"), true, A::ReportNoUpdates},
        {QByteArray("1.21"), true, A::ReportNoUpdates},
        {QByteArray("x1.23"), false, A::None},
        {QByteArray("x1.23"), true, A::ReportNoUpdates},
        {QByteArray(), true, A::ReportNoUpdates},        // an empty file downloaded fine
        {std::nullopt, false, A::None},                  // a failed silent check says nothing
        {std::nullopt, true, A::ReportCheckFailed},      // never "no updates" when nothing was read
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateCheckDecide(c.file, 1.22, c.requested), c.action)
            << (c.file ? c.file->constData() : "(failed)") << " requested=" << c.requested;
    }
}

TEST(UpdateCheck, DecisionDoesNotDependOnTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(UpdateCheckDecide(QByteArray("1.23"), 1.22, false), UpdateAction::OfferNewer);
    EXPECT_EQ(UpdateCheckDecide(QByteArray("1.22"), 1.22, true), UpdateAction::ReportNoUpdates);
    QLocale::setDefault(saved);
}
