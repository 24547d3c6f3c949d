#pragma once

#include <nlohmann/json.hpp>

#include "platform/SDKManager.h"
#include "sdk/CardDeck.h"
#include "support/Sandbox.h"

/// A running platform facade over the shipped publisher settings with a test's own laid over them, with the verbs
/// that the platform tests share.
class PlatformFixture : public testing::Test {
protected:
    /// Starts the facade with these settings merged over the shipped ones.
    void Start(std::string_view overrides = "{}");
    /// The calls recorded so far.
    std::vector<nlohmann::json> Calls() const;
    std::vector<std::string> CallNames() const;
    sdk::CardDeck& Cards();
    const sdk::AdCard* OpenVideo();

    Sandbox sandbox;
    TempFolder files;
    std::vector<std::string> toasts;
};
