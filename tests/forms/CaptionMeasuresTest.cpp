// Captions' measures kept from one run to the next: a run writes what its start took, so
// that the file holds what the next start needs and not every caption a clock once showed.
#include "forms/CaptionMeasures.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

using Measures = QHash<QString, QString>;

QByteArray bytesOf(const Measures& measures)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << measures;
    return bytes;
}

Measures measuresOf(const QByteArray& bytes)
{
    Measures measures;
    QDataStream in(bytes);
    in >> measures;
    return measures;
}

}  // namespace

TEST(CaptionMeasures, ARunWritesWhatItsStartTookAndNothingElse)
{
    const QByteArray lastRun = bytesOf({{"taken again", "1"}, {"a second the clock showed", "2"}});
    QList<QByteArray> writes;
    CaptionMeasuresKeep({.read = [&] { return lastRun; },
                         .write = [&](const QByteArray& bytes) { writes.append(bytes); }});
    int worked = 0;
    const auto work = [&](const char* value) {
        return [&worked, value] {
            ++worked;
            return QString::fromLatin1(value);
        };
    };

    EXPECT_EQ(CaptionMeasureTake("taken again", work("made again")), "1");
    EXPECT_EQ(CaptionMeasureTake("new", work("3")), "3");
    EXPECT_EQ(CaptionMeasureTake("new", work("made twice")), "3");
    EXPECT_EQ(worked, 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !writes.isEmpty(); }, 10000));
    EXPECT_EQ(measuresOf(writes.first()), (Measures{{"taken again", "1"}, {"new", "3"}}));
    CaptionMeasuresKeep({});
}

// A run that quits before its start's time is over (the next write of what the start took
// after the first) writes as it quits: the next start finds every measure its start took.
TEST(CaptionMeasures, ARunThatQuitsEarlyWritesWhatItsStartTookSinceTheFirstWrite)
{
    QList<QByteArray> writes;
    CaptionMeasuresKeep({.read = [] { return QByteArray(); },
                         .write = [&](const QByteArray& bytes) { writes.append(bytes); }});
    CaptionMeasureTake("first", [] { return QStringLiteral("1"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !writes.isEmpty(); }, 10000));
    EXPECT_EQ(CaptionMeasuresWriteDue(), -1);
    CaptionMeasureTake("after the first write", [] { return QStringLiteral("2"); });
    // Not written now, nor after the start's quiet time: at the end of its first minute.
    ASSERT_EQ(writes.size(), 1);
    EXPECT_GT(CaptionMeasuresWriteDue(), 10'000);

    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(measuresOf(writes.last()), (Measures{{"first", "1"}, {"after the first write", "2"}}));
    CaptionMeasuresKeep({});
}
