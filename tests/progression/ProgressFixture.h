#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/types/Types.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/storage/PreferenceStore.h"
#include "engine/assets/Node.h"
#include "hotel/ZoneFixture.h"
#include "platform/SDKManager.h"
#include "progression/ProgressSession.h"
#include "progression/unlock/UnlockEvents.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/CallLog.h"
#include "sdk/LumKitGameConfig.h"
#include "sdk/Publisher.h"

/// The hotel's session as pads and upgraders see it, over game data of its own; it keeps what its bus carried.
class TestSession : public ProgressSession {
public:
    explicit TestSession(GameData& data) : data(data) {
        bus.Listener.Add(this, [this](const IEvent& record) { Hear(record); });
        SetCurrent(this);
    }
    ~TestSession() override { SetCurrent(nullptr); }

    GameData& Data() override { return data; }
    GameEventSystem& EventBus() override { return bus; }
    engine::Camera* WorldCamera() override { return nullptr; }
    int& UnlockOrUpgradeCounts() override { return counts; }
    void CollectStars(int count, engine::Vec3, const std::string&, float) override { stars += count; }
    void UnlockHandler(const std::string& id) override { opened.push_back(id); }
    void UnlockStend(const std::string& id) override { stands.push_back(id); }
    void UpgradeRoom(const std::string& id, engine::Ref<BaseUpgrader>, int level, int variant,
                     bool sendEvent) override {
        roomSteps.push_back(fmt::format("{} {} {} {}", id, level, variant, sendEvent));
    }

    GameData& data;
    GameEventSystem bus;
    std::vector<CurrencyChangeEvent> payments;
    /// `moneyEnded` of each stop.
    std::vector<bool> stops;
    std::vector<AnalyticsItemUpgrade> upgrades;
    int offered = 0;
    int reveals = 0;
    int counts = 0;
    int stars = 0;
    std::vector<std::string> opened;
    std::vector<std::string> stands;
    /// Id, level, design and whether the bus was told, of each recorded room level.
    std::vector<std::string> roomSteps;

private:
    void Hear(const IEvent& record) {
        if (auto* payment = record.As<CurrencyChangeEvent>()) payments.push_back(*payment);
        if (auto* stop = record.As<OnCharacterStoppedAddingMoneyEvent>()) stops.push_back(stop->moneyEnded);
        if (auto* upgrade = record.As<AnalyticsItemUpgrade>()) upgrades.push_back(*upgrade);
        if (record.As<ItemUpgradeUnlockedEvent>()) ++offered;
        if (record.As<ShowUpgradeUnlockEvent>()) ++reveals;
    }
};

/// A started game of one hotel, with a pad cost record and 1 second to draw a full price.
class ProgressFixture : public ZoneFixture {
protected:
    static constexpr const char* kAsset = R"(
initializAmountOfMoney: [{Dollar: 1000}]
timeToWithdrawMoney: 1
remoteData:
  - Id: Hotel_1
    roomUnlockData:
      - {Id: Pad, costs: [100, 200]}
    upgradeEventsRewardInfo: [{upgradeType: Room, level: 1, starsReward: 2}, {upgradeType: Room, level: 2, starsReward: 3}]
ingameOfferData:
  ingameOfferInfoByHotel: [{id: Hotel_1}]
)";

    ProgressFixture() {
        config.pricesBalance = config.customBalance = config.softOfferBalance = "null";
        StartPlatform("{}");
        Start();
    }

    /// The platform facade over the shipped publisher settings with these laid over them.
    void StartPlatform(std::string_view settings) {
        platformFiles.Write("publisher.json", settings);
        sdk::Publisher::UseSettingsFile(platformFiles.Path() / "publisher.json");
        engine::Object::Create("SDKManager").Add<QV::SDKManager>();
    }
    /// The interstitials asked for so far, by place.
    std::vector<std::string> Interstitials() const {
        std::vector<std::string> places;
        std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
        for (std::string line; std::getline(file, line);) {
            if (line.find("activity_win") != std::string::npos) places.push_back(line);
        }
        return places;
    }

    /// A new run of the game on the same store: what was flushed is there.
    void Start() {
        session.reset();
        PreferenceStore::Save();
        data = std::make_unique<GameData>();
        engine::ReadFields(*data, engine::Node::Parse(kAsset));
        data->Initialize(config);
        session = std::make_unique<TestSession>(*data);
    }
    float Dollars() const { return data->wallet->GetValue(Currency::Dollar); }
    void SetDollars(float value) { data->wallet->SetValue(Currency::Dollar, value); }

    TempFolder platformFiles;
    LumKitGameConfig config;
    std::unique_ptr<GameData> data;
    std::unique_ptr<TestSession> session;
};
