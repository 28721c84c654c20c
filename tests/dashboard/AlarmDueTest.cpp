/*
 * Runs AlarmDue, which decides which presets are due, through a table of timed sequences. Each
 * case switches presets on at times of day in a named time zone and starts the check at one
 * instant. It then feeds passes at given UTC instants, optionally restarting before a pass as a
 * save would. The presets fired by each pass are collected as (pass, preset) pairs and compared
 * with the expected list. The cases cover repeated passes within the matching second, gaps in
 * ticking, the clock set back, day changes, saves and both daylight-saving changes.
 */
#include "dashboard/AlarmDue.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// One pass of a sequence: when (UTC), and whether the presets were saved just before it.
struct Pass {
    // Points into text that must outlive the Pass, which is why every100 keeps its generated texts
    // in a static store.
    const char* at;
    bool saved = false;
};

// A preset that is on, at a time of day.
struct On {
    int preset;
    const char* time;
};

struct Case {
    const char* name;
    std::vector<On> presets;
    const char* start;          // the check starts here (UTC)
    std::vector<Pass> passes;
    std::vector<std::pair<int, int>> fired;  // (pass number, preset), in firing order
    const char* zone = "UTC";
    size_t onFromPass = 0;  // before this pass every preset is off
};

qint64 at(const char* utc)
{
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODateWithMs);
    // Uses EXPECT rather than ASSERT because the function returns a value; an invalid text still
    // fails the test.
    EXPECT_TRUE(t.isValid()) << utc;
    return t.toMSecsSinceEpoch();
}

// Passes every 100 ms from `first`, `count` of them.
std::vector<Pass> every100(const char* first, int count)
{
    // Pass holds only a pointer, so the generated texts are kept alive for the whole run.
    static std::vector<QByteArray> texts;  // keeps the generated texts alive
    std::vector<Pass> passes;
    const qint64 from = at(first);
    for (int i = 0; i < count; ++i) {
        texts.push_back(QDateTime::fromMSecsSinceEpoch(from + i * 100, QTimeZone::utc())
                            .toString(Qt::ISODateWithMs)
                            .toLatin1());
        passes.push_back({texts.back().constData()});
    }
    return passes;
}

template <class... V> std::vector<Pass> join(V... parts)
{
    std::vector<Pass> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

const std::vector<Case>& cases()
{
    // In the 2-hour gap case, the first pass at 07:16 finds 06:00 and 07:00 more than 10 minutes
    // back, so only preset 2 at 07:15 fires. In the clock-set-back case the clock crosses 07:15:00
    // again at pass 8, yet nothing fires twice. On the London spring change, 01:15 local never
    // occurs, and the pass at 01:00:00.050 UTC, the first after the jump, fires it.
    static const std::vector<Case> table = {
        {"off", {}, "2026-06-01T07:14:59.500Z", every100("2026-06-01T07:14:59.550Z", 20), {}},
        {"on and matching", {{0, "07:15:00"}}, "2026-06-01T07:14:59.900Z",
         {{"2026-06-01T07:14:59.950Z"}, {"2026-06-01T07:15:00.050Z"}}, {{1, 0}}},
        {"another preset's time does not fire this one", {{4, "07:30:00"}}, "2026-06-01T07:14:59.900Z",
         every100("2026-06-01T07:14:59.950Z", 12), {}},
        {"ten passes in the matching second fire once", {{0, "07:15:00"}}, "2026-06-01T07:14:59.900Z",
         every100("2026-06-01T07:14:59.950Z", 13), {{1, 0}}},
        {"two presets of one time fire together, lower first", {{3, "07:15:00"}, {1, "07:15:00"}},
         "2026-06-01T07:14:59.900Z", every100("2026-06-01T07:14:59.950Z", 12), {{1, 1}, {1, 3}}},
        {"a 5 s gap over the time is caught up", {{0, "07:15:00"}}, "2026-06-01T07:14:57.000Z",
         {{"2026-06-01T07:14:58.000Z"}, {"2026-06-01T07:15:03.000Z"}, {"2026-06-01T07:15:03.100Z"}}, {{1, 0}}},
        {"after a 2-hour gap nothing older than 10 minutes rings",
         {{0, "06:00:00"}, {1, "07:00:00"}, {2, "07:15:00"}, {3, "07:45:00"}}, "2026-06-01T05:00:00.000Z",
         {{"2026-06-01T07:16:00.000Z"}, {"2026-06-01T07:16:00.100Z"}}, {{0, 2}}},
        {"just under 10 minutes back is still caught up", {{0, "07:00:00"}}, "2026-06-01T06:00:00.000Z",
         {{"2026-06-01T07:09:59.900Z"}}, {{0, 0}}},
        {"a gap over two occurrences of one preset fires once", {{0, "07:15:00"}}, "2026-06-01T07:10:00.000Z",
         {{"2026-06-02T07:16:00.000Z"}, {"2026-06-02T07:16:00.100Z"}}, {{0, 0}}},
        {"the clock set back 10 minutes rings nothing twice", {{0, "07:15:00"}}, "2026-06-01T07:14:59.900Z",
         join(every100("2026-06-01T07:14:59.950Z", 3), every100("2026-06-01T07:05:00.250Z", 3),
              every100("2026-06-01T07:14:59.850Z", 4)),
         {{1, 0}}},
        {"the next day's occurrence fires again", {{0, "07:15:00"}}, "2026-06-01T07:14:59.900Z",
         {{"2026-06-01T07:15:00.050Z"}, {"2026-06-02T07:14:59.950Z"}, {"2026-06-02T07:15:00.050Z"}},
         {{0, 0}, {2, 0}}},
        {"a preset saved within its own second fires", {{5, "07:15:00"}}, "2026-06-01T07:14:59.900Z",
         join(every100("2026-06-01T07:14:59.950Z", 5),
              std::vector<Pass>{{"2026-06-01T07:15:00.450Z", true}, {"2026-06-01T07:15:00.550Z"}}),
         {{5, 5}}, "UTC", 5},
        {"a save after the firing in the same second does not fire again", {{0, "07:15:00"}},
         "2026-06-01T07:14:59.900Z",
         {{"2026-06-01T07:15:00.050Z"}, {"2026-06-01T07:15:00.400Z", true}, {"2026-06-01T07:15:00.500Z"}},
         {{0, 0}}},
        {"a save after the matching second does not fire", {{0, "07:15:00"}}, "2026-06-01T07:15:01.200Z",
         every100("2026-06-01T07:15:01.250Z", 5), {}},
        {"midnight", {{0, "00:00:00"}}, "2026-06-01T23:59:59.900Z",
         every100("2026-06-01T23:59:59.950Z", 3), {{1, 0}}, "UTC"},
        {"a time skipped when the clocks go forward fires right after the jump", {{0, "01:15:00"}},
         "2026-03-29T00:59:59.500Z", every100("2026-03-29T00:59:59.750Z", 5), {{3, 0}}, "Europe/London"},
        {"a time that happens twice when the clocks go back fires once", {{0, "01:15:00"}},
         "2026-10-25T00:14:59.900Z",
         join(every100("2026-10-25T00:14:59.950Z", 3), every100("2026-10-25T00:59:59.850Z", 3),
              every100("2026-10-25T01:14:59.850Z", 4)),
         {{1, 0}}, "Europe/London"},
        {"local wall clock, not UTC", {{0, "08:15:00"}}, "2026-06-01T07:14:59.900Z",
         every100("2026-06-01T07:14:59.950Z", 3), {{1, 0}}, "Europe/London"},
    };
    return table;
}

}  // namespace

TEST(AlarmDue, FiresEachOccurrenceOnce)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const QTimeZone zone(QByteArray(c.zone));
        ASSERT_TRUE(zone.isValid()) << c.zone;
        AlarmDue::Presets presets{};
        for (const On& on : c.presets)
            presets[size_t(on.preset)] = {true, QTime::fromString(QString::fromLatin1(on.time)).msecsSinceStartOfDay() / 1000};

        AlarmDue due(at(c.start), zone);
        std::vector<std::pair<int, int>> fired;
        for (size_t i = 0; i < c.passes.size(); ++i) {
            const qint64 now = at(c.passes[i].at);
            // A save restarts the check at the pass's own instant, before that pass runs.
            if (c.passes[i].saved)
                due.restart(now);
            // Until onFromPass every preset is passed in off, modelling a preset that is switched
            // on later.
            for (int preset : due.pass(i < c.onFromPass ? AlarmDue::Presets{} : presets, now))
                fired.emplace_back(int(i), preset);
            // The last check follows each pass's time, even when the clock has gone back.
            EXPECT_EQ(due.lastCheck(), now);
        }
        EXPECT_EQ(fired, c.fired);
    }
}

TEST(AlarmDue, StartsJustBeforeTheCurrentSecond)
{
    // Starting at 07:15:00.730 sets the last check to 07:14:59.999, so a preset at 07:15:00 still
    // counts as ahead. A start at 07:15:01.200 gives 07:15:00.999 and misses it, as in the table's
    // late-save case.
    const AlarmDue due(at("2026-06-01T07:15:00.730Z"), QTimeZone::utc());
    EXPECT_EQ(due.lastCheck(), at("2026-06-01T07:14:59.999Z"));
}
