/*
 * Sets up the manager for the platform tests and reads back what it did, from the publisher's call
 * log on disk and from its deck of open cards.
 */
#include "platform/PlatformFixture.h"

#include <fstream>

#include "platform/PlatformUiPort.h"
#include "sdk/Publisher.h"

// The order matters: the settings are written and selected, and the toast hook is set, before the
// manager is added, so that its first calls already meet them.
void PlatformFixture::Start(std::string_view overrides) {
    files.Write("publisher.json", overrides);
    sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
    *QV::PlatformUiPort::showTips = [this](const std::string& tip) { toasts.push_back(tip); };
    engine::Object::Create("SDKManager").Add<QV::SDKManager>();
}

// The log holds one JSON object per line and is read afresh on each call. A log that does not
// exist yet gives an empty list.
std::vector<nlohmann::json> PlatformFixture::Calls() const {
    std::vector<nlohmann::json> calls;
    std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
    for (std::string line; std::getline(file, line);) calls.push_back(nlohmann::json::parse(line));
    return calls;
}

std::vector<std::string> PlatformFixture::CallNames() const {
    std::vector<std::string> names;
    for (const auto& call : Calls()) names.push_back(call["call"].get<std::string>());
    return names;
}

sdk::CardDeck& PlatformFixture::Cards() { return sdk::Publisher::Get().Cards(); }

const sdk::AdCard* PlatformFixture::OpenVideo() {
    for (const sdk::AdCard& card : Cards().Cards()) {
        if (card.kind == sdk::AdCard::Kind::Video) return &card;
    }
    return nullptr;
}
