/*
 * Turns the settings dialog's interval texts into seconds through two parallel lists: position i
 * of the text list matches position i of kIntervalSeconds.
 */
#include "dashboard/WebcamRefresh.h"

#include <QStringList>

namespace tess {
namespace {

constexpr int kIntervalSeconds[] = {60, 120, 300, 600, 1800};

}  // namespace

const QStringList& WebcamIntervals()
{
    static const QStringList intervals{"1 Minute", "2 Minutes", "5 Minutes", "10 Minutes", "30 Minutes"};
    return intervals;
}

std::optional<int> WebcamIntervalSeconds(const QString& interval)
{
    // indexOf compares case-sensitively, so "5 minutes" gives -1 and nothing.
    const qsizetype i = WebcamIntervals().indexOf(interval);
    if (i < 0)
        return std::nullopt;
    return kIntervalSeconds[i];
}

}  // namespace tess
