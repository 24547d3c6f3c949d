/*
 * Answers the platform's configuration calls from the publisher's settings and opens its pages as
 * cards. Values and switches are read directly and must exist, while the server configuration is
 * optional and its arrival is announced through a posted callback.
 */
#include "sdk/CoreManager.h"

#include <fmt/format.h>

#include "engine/base/Static.h"
#include "sdk/ConfigError.h"
#include "sdk/Publisher.h"

namespace Qv {

namespace {

// One slot for the whole program: setting a callback replaces the one before it.
engine::Static<std::function<void(bool)>> onFetched;

std::string Lookup(const sdk::PublisherSettings::Texts& texts, std::string_view name, std::string_view what) {
    const auto it = texts.find(name);
    if (it == texts.end()) throw sdk::ConfigError(fmt::format("The platform has no {} \"{}\"", what, name));
    return it->second;
}

// Page cards open whatever the placeholder setting says, and carry no callbacks.
void OpenPage(std::string_view call, std::string_view page) {
    sdk::Publisher& publisher = sdk::Publisher::Get();
    publisher.Calls().Record(call);
    publisher.Cards().Open({.kind = sdk::AdCard::Kind::Page, .name = std::string(page)});
}

}  // namespace

std::string CoreManager::GetChannel() { return sdk::Publisher::Get().Settings().channel; }

std::string CoreManager::getConfigPultroValue(std::string_view name) {
    return Lookup(sdk::Publisher::Get().Settings().values, name, "configuration value");
}

std::string CoreManager::GetCustomSwitch(std::string_view name) {
    return Lookup(sdk::Publisher::Get().Settings().switches, name, "switch");
}

void CoreManager::SetOnNewConfigFectched(std::function<void(bool)> callback) { *onFetched = std::move(callback); }

void CoreManager::InitGameConfig(int /*kind*/) {
    sdk::Publisher& publisher = sdk::Publisher::Get();
    const bool success = publisher.Settings().serverConfig.has_value();
    // The callback is copied here, so it must be set before InitGameConfig; one set afterwards
    // serves only the next fetch. Success is likewise fixed at this moment.
    publisher.Post([callback = *onFetched, success] {
        if (callback) callback(success);
    });
}

// Does not throw, unlike the lookups above. A missing configuration, a missing key and an empty
// value all give the same answer.
std::string CoreManager::GetConfigValue(std::string_view key) {
    const auto& config = sdk::Publisher::Get().Settings().serverConfig;
    if (!config) return {};
    const auto it = config->find(key);
    return it == config->end() ? std::string() : it->second;
}

void CoreManager::OpenPrivacyPolicy() { OpenPage("OpenPrivacyPolicy", "privacy"); }

void CoreManager::OpenUserAgreementByWeb() { OpenPage("OpenUserAgreementByWeb", "user_agreement"); }

void CoreManager::OpenFeedback() { OpenPage("OpenFeedback", "feedback"); }

}  // namespace Qv
