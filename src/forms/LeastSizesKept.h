#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace tess {

// Where the least sizes windows found (Form: the size at which every text shows whole)
// are kept from one run to the next: read and written by the window's name and a key of
// everything the size was found for (screen, faces, captions). A window that finds its
// size kept under the same key takes it without laying itself out at trial sizes. Nothing
// set: sizes are kept for the run only, by each window.
struct LeastSizesKept {
    std::function<std::optional<QSize>(const QString& window, const QString& key)> read;
    std::function<void(const QString& window, const QString& key, QSize least)> write;
    // Measures a window makes to find its least size (the texts that print widest in its
    // faces), kept beside it by the window's name, the measure's name and a key of what
    // they were made for.
    std::function<std::optional<QString>(const QString& window, const QString& name, const QString& key)> measureRead;
    std::function<void(const QString& window, const QString& name, const QString& key, const QString& value)>
        measureWrite;
};
void FormLeastSizesKeep(LeastSizesKept kept);

// A measure kept under that key, as the window kept it; nothing when none is (or nothing
// keeps measures).
std::optional<QString> FormMeasureKept(const QString& window, const QString& name, const QString& key);
void FormMeasureKeep(const QString& window, const QString& name, const QString& key, const QString& value);

}  // namespace tess
