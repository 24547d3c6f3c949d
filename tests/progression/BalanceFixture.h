/*
 * Gives the balance tests one Hotel_1 row, offer entries for two hotels and a record of the log.
 * Fill packs the given texts into a config and runs the filler over the same rows and offers, so
 * the effects of several fills in one test add up.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "offers/IngameOfferData.h"
#include "progression/RemoteBalanceFiller.h"
#include "sdk/LumKitGameConfig.h"
#include "support/Sandbox.h"

/// A hotel's balance row with a few entries of each kind, the offer data, and every line the filler logs.
class BalanceFixture : public testing::Test {
protected:
    BalanceFixture() {
        // Passes each line on after recording it, so the sink installed before still sees
        // everything.
        previousSink = engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
            lines.emplace_back(text);
            if (previousSink) previousSink(level, text);
        });
        RemoteData& row = rows.emplace_back();
        row.Id = HotelId::Hotel_1;
        row.roomUnlockData = {{"Zone_1.Room_01", {Dollars(10), Dollars(20), Dollars(30)}},
                              {"Zone_1.Room_02", {Dollars(10), Dollars(20), Dollars(30)}}};
        row.upgradeEventsRewardInfo = {{UpgradeEventType::Room, 1, 1}, {UpgradeEventType::RoomRw, 2, 1}};
        row.passiveIncomeInfo = {{UpgradeEventType::Room, 1, 0.01f}, {UpgradeEventType::Parking, 1, 0.01f}};
        row.hotelStarsInfo = {{10, {Currency::Dollar, 1}}, {20, {Currency::Dollar, 1}}};
        offers.IngameOfferInfoByHotel() = {{HotelId::Hotel_1}, {HotelId::Hotel_2}};
    }
    // The sink writes into lines through this, so it has to be taken out before the members are
    // destroyed.
    ~BalanceFixture() override { engine::Log::SetSink(previousSink); }

    static Cost Dollars(float value) { return CostOf({Currency::Dollar, value}); }

    void Fill(std::string prices, std::string custom = {}) {
        LumKitGameConfig config;
        config.pricesBalance = std::move(prices);
        config.customBalance = std::move(custom);
        RemoteBalanceFiller::FillBalance(rows, offers, config);
    }

    RemoteData& Row() { return rows.front(); }
    // Reads the first price of each cost, so every cost in the data must hold at least one.
    std::vector<float> Values(const CostData& data) const {
        std::vector<float> values;
        for (const Cost& cost : data.costs) values.push_back(cost.Price.front().value);
        return values;
    }
    // Matches by prefix, because the filler's lines go on with details after a fixed start.
    int CountLines(std::string_view start) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& l) { return l.starts_with(start); }));
    }

    Sandbox sandbox;
    std::vector<RemoteData> rows;
    IngameOfferData offers;
    std::vector<std::string> lines;
    engine::Log::Sink previousSink;
};
