#pragma once

#include <QObject>

namespace tess {

// Tells what is derived from the settings held in memory that it may be out of date.
// Every key created, value set to a new content or deleted, and every store read from
// its files counts one up and raises changed() at once. A reader keeps the count it
// last read at and reads again only when the count moved (see core/SettingsCache.h).
class SettingsChanges : public QObject {
    Q_OBJECT
public:
    static SettingsChanges& instance();

    static quint64 count();
    static void note();

    // How many values were read from the store: lets tests check that a quiet moment
    // reads nothing.
    static quint64 reads();
    static void noteRead();

signals:
    void changed();
};

}  // namespace tess
