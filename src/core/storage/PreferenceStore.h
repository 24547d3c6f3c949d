#pragma once

#include <string>
#include <string_view>

#include "engine/base/Time.h"

/// The game's door to the preference store, adding bools (as ints 1 and 0) and dates (as text) to its ints, floats
/// and strings. Reads never fail: an absent key gives the default.
class PreferenceStore {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes every change to disk now.
    static void Save();

    /// True only for a stored 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    /// To whole seconds, as the date text goes. Unreadable text is an error line and gives the zero date, whatever the
    /// default.
    static engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue);
    static void SetDateTime(std::string_view key, engine::DateTime value);
};
