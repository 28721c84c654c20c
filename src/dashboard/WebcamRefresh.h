#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tess {

// The webcam page's refresh period in whole seconds. Only the program settings' "&Save"
// sets it (WebcamIntervalSeconds of the chosen interval); until then in a run it is 0,
// and the webcam page keeps its own minimum.
inline int WebcamRefreshSeconds = 0;

// The seconds of an interval as the settings dialog offers it: "1 Minute" 60, "2 Minutes"
// 120, "5 Minutes" 300, "10 Minutes" 600, "30 Minutes" 1800, compared exactly; nothing for
// any other text.
std::optional<int> WebcamIntervalSeconds(const QString& interval);

// The intervals the settings dialog offers, in list order.
const QStringList& WebcamIntervals();

}  // namespace tess
