#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Qv {

/// The platform's channel, configuration values, switches, fetched game configuration and its own pages.
class CoreManager {
public:
    static std::string GetChannel();
    /// Throw sdk::ConfigError for a name that the platform does not know.
    static std::string getConfigPultroValue(std::string_view name);
    static std::string GetCustomSwitch(std::string_view name);

    /// The callback hears once, on a later frame, whether the fetch that InitGameConfig starts succeeded.
    static void SetOnNewConfigFectched(std::function<void(bool)> callback);
    static void InitGameConfig(int kind);
    /// Empty for a key that the fetched configuration does not hold.
    static std::string GetConfigValue(std::string_view key);

    static void OpenPrivacyPolicy();
    static void OpenUserAgreementByWeb();
    static void OpenFeedback();
};

}  // namespace Qv
