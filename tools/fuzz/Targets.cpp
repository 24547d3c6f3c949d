#include "fuzz/Targets.h"

#include <nlohmann/json.hpp>

#include "core/data/GameData.h"
#include "core/save/SavedGameData.h"
#include "engine/assets/Asset.h"
#include "engine/assets/SceneFile.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "offers/IngameOfferData.h"
#include "progression/RemoteBalanceFiller.h"
#include "sdk/LumKitGameConfig.h"
#include "sdk/PublisherSettings.h"

namespace fuzz {

namespace {

/// A record read is written back as it was read: a second reading and writing changes nothing, so nothing is lost.
void SavedRecord(const std::string& text) {
    SavedGameData record;
    try {
        ReadJson(text, record);
    } catch (const std::exception&) {
        return;  // the game keeps such a text aside and starts anew
    }
    const std::string written = WriteJson(record);
    SavedGameData again;
    try {
        ReadJson(written, again);
    } catch (const std::exception& error) {
        throw Fault(std::string("the record written cannot be read back: ") + error.what());
    }
    if (WriteJson(again) != written) throw Fault("the record changes when it is read back");
}

/// Bad settings are logged and the layer below stands; they never throw.
void Publisher(const std::string& text) {
    sdk::PublisherSettings settings;
    settings.Merge(text, "publisher.json");
    const nlohmann::json values = nlohmann::json::parse(settings.gameSettings, nullptr, false);
    if (!values.is_object()) throw Fault("the remote game configuration is no object: " + settings.gameSettings);
    LumKitGameConfig::FromJson(settings.gameSettings);
}

/// The shipped rows, corrected by a balance text; a section that fails is logged, and nothing throws.
void Balance(const std::string& text, std::string LumKitGameConfig::* field) {
    const auto data = engine::Asset<GameData>(std::string(GameData::kAddress)).Shared();
    std::vector<RemoteData> rows = data->remoteData;
    IngameOfferData offers = data->ingameOfferData;
    LumKitGameConfig config;
    config.*field = text;
    RemoteBalanceFiller::FillBalance(rows, offers, config);
}

void Prices(const std::string& text) { Balance(text, &LumKitGameConfig::pricesBalance); }
void Custom(const std::string& text) { Balance(text, &LumKitGameConfig::customBalance); }
void SoftOffer(const std::string& text) { Balance(text, &LumKitGameConfig::softOfferBalance); }

/// Designer YAML: a faulty text is a DataError and builds nothing; what it builds lives a few frames and goes.
void Yaml(const std::string& text) {
    engine::Object* built = nullptr;
    try {
        built = &engine::detail::BuildObject(text, nullptr, "fuzz.yaml");
    } catch (const std::exception&) {
        return;
    }
    auto& application = engine::Application::Current();
    for (int frame = 0; frame < 3; ++frame) application.RunFrame(1.0f / 30);
    built->Destroy();
    application.RunFrame(1.0f / 30);
}

}  // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"saved-record", &SavedRecord, {}, [] { return WriteJson(SavedGameData::DefaultSettings()); }},
        {"publisher", &Publisher, {"publisher.json"}},
        {"prices-balance", &Prices, {"balance/pricesBalance.json"}},
        {"custom-balance", &Custom, {"balance/customBalance.json"}},
        {"soft-offer-balance", &SoftOffer, {"balance/softOfferBalance.json"}},
        {"yaml",
         &Yaml,
         {"templates/ui/OfferPopup.yaml", "templates/platform/CheatPanel.yaml",
          "templates/places/garden/GuestRoom.yaml", "templates/people/Figure.yaml", "scenes/Demo.yaml"}},
    };
    return targets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& target : Targets())
        if (target.name == name) return &target;
    return nullptr;
}

bool TryInput(const Target& target, const std::string& text, std::string& fault) {
    const engine::Log::Sink previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    bool ok = true;
    try {
        target.run(text);
    } catch (const Fault& error) {
        fault = error.what();
        ok = false;
    } catch (const std::exception& error) {
        fault = std::string("it threw: ") + error.what();
        ok = false;
    }
    engine::Log::SetSink(previous);
    return ok;
}

}  // namespace fuzz
