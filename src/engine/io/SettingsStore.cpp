/*
 * Keeps typed settings in a map in memory and copies them to a JSON file only on flush(). The
 * shared store compares its path with that of the writable folder on each instance() call and
 * loads anew when they differ. One mutex guards the path, the map and the changed flag; it is not
 * recursive, so a method that holds it must not call another that locks.
 */
#include "engine/io/SettingsStore.h"

#include "engine/core/Json.h"
#include "engine/io/Files.h"

namespace orvell {
namespace {

/// Never destroyed: a host's threads may still use it while the process exits.
SettingsStore& sharedStore() {
    static auto* const s_store = new SettingsStore("");
    return *s_store;
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    SettingsStore& store = sharedStore();
    const std::string path = files::writablePath(kFileName);
    const std::lock_guard lock(store.m_mutex);
    // Loading replaces the map, so changes that were not flushed before the folder changed are
    // dropped.
    if (store.m_path != path) store.open(path);
    return store;
}

void SettingsStore::reset() {
    SettingsStore& store = sharedStore();
    const std::lock_guard lock(store.m_mutex);
    // The empty path differs from that of a real settings file, which makes the next instance()
    // load it.
    store.open("");
}

SettingsStore::SettingsStore(const std::string& path) {
    open(path);
}

// Does not lock: the caller holds the mutex, or is the constructor.
void SettingsStore::open(const std::string& path) {
    m_path = path;
    m_values.clear();
    m_changed = false;
    if (!files::exists(path)) return;

    const std::optional<Json::Value> stored = json::parseObject(files::read(path).value_or(""));
    if (!stored) {
        files::setAside(path);
        return;
    }
    for (const std::string& key : stored->getMemberNames()) {
        const Json::Value& value = json::member(*stored, key);
        if (value.isBool()) m_values[key] = value.asBool();
        // Only booleans, whole numbers that fit an int, and strings are taken over; a list or 3.5
        // is skipped.
        if (value.isInt()) m_values[key] = value.asInt();
        if (value.isString()) m_values[key] = value.asString();
    }
}

template <class T>
T SettingsStore::get(const std::string& key, const T& fallback) const {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_values.find(key);
    const T* value = entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
    // Returned as a copy, because another thread may change the entry once the lock is gone.
    return value ? *value : fallback;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

std::string SettingsStore::getText(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

void SettingsStore::set(const std::string& key, Value value) {
    const std::lock_guard lock(m_mutex);
    // Writing an equal value leaves the store unchanged, which spares a file write. The kind
    // counts too: true and 1 differ.
    if (const auto entry = m_values.find(key); entry != m_values.end() && entry->second == value) return;
    m_values[key] = std::move(value);
    m_changed = true;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    set(key, value);
}

void SettingsStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void SettingsStore::setText(const std::string& key, const std::string& value) {
    set(key, value);
}

void SettingsStore::remove(const std::string& key) {
    const std::lock_guard lock(m_mutex);
    if (m_values.erase(key) > 0) m_changed = true;
}

bool SettingsStore::flush() {
    const std::lock_guard lock(m_mutex);
    if (!m_changed) return true;
    if (m_path.empty()) return false;

    Json::Value stored(Json::objectValue);
    for (const auto& [key, value] : m_values) {
        stored[key] = std::visit([](const auto& held) { return Json::Value(held); }, value);
    }
    // The lock is held during the write, so no set() can slip in after the copy was made and have
    // its change marked as saved. After a failure the flag stays up.
    m_changed = !files::replace(m_path, json::writeStyled(stored));
    return !m_changed;
}

}  // namespace orvell
