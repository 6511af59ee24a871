// A value in the settings store, with its key and its default.
#pragma once

#include <string>
#include <type_traits>

#include "engine/io/SettingsStore.h"

namespace orvell {

/// T is bool, int or std::string.
template <class T>
struct StoredValue {
    std::string key;
    T fallback{};

    T get() const {
        const SettingsStore& store = SettingsStore::instance();
        if constexpr (std::is_same_v<T, bool>) {
            return store.getBool(key, fallback);
        } else if constexpr (std::is_same_v<T, int>) {
            return store.getInt(key, fallback);
        } else {
            return store.getText(key, fallback);
        }
    }

    /// Flushes the store.
    void set(const T& value) const {
        SettingsStore& store = SettingsStore::instance();
        if constexpr (std::is_same_v<T, bool>) {
            store.setBool(key, value);
        } else if constexpr (std::is_same_v<T, int>) {
            store.setInt(key, value);
        } else {
            store.setText(key, value);
        }
        store.flush();
    }
};

}  // namespace orvell
