#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

class PreferenceFile;

/// The key-value store, reached as Service<Preferences>(). It lives in memory; Flush writes all changes to
/// prefs.sqlite in the data folder, all or nothing. A value of another type than the one asked for reads as the
/// fallback, except that a whole number also reads as a float. So does a float that is not finite.
class Preferences {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Throws when another process is using the data folder.
    Preferences();
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const Values& All() const { return values; }

    /// A failure is logged, leaves the last good state on disk and keeps the changes for the next flush.
    bool Flush();
    /// The file could not be read at the start and was moved aside.
    bool WasDamaged() const { return wasDamaged; }

private:
    void Set(std::string_view key, Value value);

    std::unique_ptr<PreferenceFile> file;
    Values values;
    std::set<std::string, std::less<>> changed;
    bool wasDamaged = false;
    bool lastFlushFailed = false;
};

}  // namespace engine
