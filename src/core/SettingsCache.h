#pragma once

#include "platform/SettingsChanges.h"

#include <functional>

namespace tess {

// A value worked out from the settings (a style, a list of options), kept in memory and
// worked out again only after some setting changed. A timer's Tick handler reads its
// settings through one, so a tick while nothing changed reads nothing from the store:
//
//   SettingsCache<ClockStyle> m_style{ClockStyleRead};
//   ... const ClockStyle& style = m_style.get();
template <class T> class SettingsCache {
public:
    explicit SettingsCache(std::function<T()> read) : m_read(std::move(read)) {}

    const T& get()
    {
        const quint64 count = SettingsChanges::count();
        if (count != m_seen) {
            m_value = m_read();
            m_seen = count;
        }
        return m_value;
    }

private:
    std::function<T()> m_read;
    T m_value{};
    quint64 m_seen = 0;
};

}  // namespace tess
