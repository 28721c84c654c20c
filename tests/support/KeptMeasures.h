#pragma once

#include "forms/LeastSizesKept.h"

#include <QString>

#include <map>
#include <optional>

namespace tess::test {

// The measures windows keep beside their least sizes (FormMeasureKept), kept in memory while
// it lives: what was kept under each window, name and key, and how many measures were kept
// (each one measured).
struct KeptMeasures {
    std::map<QString, QString> kept;
    int measured = 0;

    KeptMeasures()
    {
        FormLeastSizesKeep({.measureRead = [this](const QString& window, const QString& name,
                                                  const QString& key) -> std::optional<QString> {
                                const auto found = kept.find(window + name + key);
                                return found == kept.end() ? std::nullopt : std::optional<QString>(found->second);
                            },
                            .measureWrite = [this](const QString& window, const QString& name, const QString& key,
                                                   const QString& value) {
                                ++measured;
                                kept[window + name + key] = value;
                            }});
    }
    ~KeptMeasures() { FormLeastSizesKeep({}); }
    KeptMeasures(const KeptMeasures&) = delete;
    KeptMeasures& operator=(const KeptMeasures&) = delete;
};

}  // namespace tess::test
