// The persistent key-value settings: one file in the writable folder. Safe on any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace orvell {

/// A key that was never written, or that holds another kind of value, reads as the fallback.
class SettingsStore {
public:
    static constexpr const char* kFileName = "preferences.json";

    /// The store of the writable folder, read on first use and again when that folder changes.
    static SettingsStore& instance();
    /// Drops what the shared store holds in memory, so that its next use reads the file again.
    static void reset();

    /// Reads the file; a damaged one is set aside. With an empty path nothing is ever written.
    explicit SettingsStore(const std::string& path);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getText(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setText(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// Writes the file if anything changed. False when that failed; the next flush tries again.
    bool flush();

private:
    using Value = std::variant<bool, int, std::string>;

    void open(const std::string& path);
    template <class T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, Value value);

    mutable std::mutex m_mutex;
    std::string m_path;
    std::map<std::string, Value> m_values;
    bool m_changed = false;
};

}  // namespace orvell
