// The session's stars and hotel level: counting stars, raising the level a moment after its target is reached, the
// level-up popup with the cards of what the level brings, and the level's reward when the popup answers.
#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/events/CoreEvents.h"
#include "core/money/Price.h"
#include "core/save/HotelId.h"
#include "core/session/GameSession.h"
#include "core/session/LevelUpSeams.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/UIController.h"
#include "engine/tween/Tweens.h"
#include "platform/SDKManager.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "ui/hud/HudScreen.h"
#include "ui/hud/StarsAddEvent.h"
#include "ui/stars/StarsPopup.h"

namespace {

constexpr std::string_view kUpgradeEvent = "self_Upgrade";
constexpr std::string_view kUpgradeKey = "playerlevel";

HotelId CurrentHotel(const GameData& data) {
    if (!data.CurrentHotelId) return HotelId::None;
    return HotelIdExtends::FromString(HotelId::None, data.CurrentHotelId->Value());
}

/// The hotel's number in the platform's level texts.
int HotelNumber(HotelId hotel) {
    // Hotel_1 and no hotel at all both count as 1.
    switch (hotel) {
        case HotelId::Hotel_3:
            return 3;
        case HotelId::Hotel_2:
            return 2;
        default:
            return 1;
    }
}

const std::vector<HotelLevelInfo>& StarLevels(const GameData& data) {
    // The static empty list gives the reference something lasting to point at. Without remote data
    // there are thus no levels: CollectStars adds nothing and GetTargetStarsCount gives -1.
    static const std::vector<HotelLevelInfo> none;
    return data.currentRemoteData ? data.currentRemoteData->hotelStarsInfo : none;
}

/// What a level brings, in the order the popup shows its cards.
std::vector<NewItemSlot::ItemSlotInfo> LevelUpCards(const GameData& data, HotelId hotel, int level) {
    using Type = StarsPopup::StarsUnlockItemType;
    std::vector<NewItemSlot::ItemSlotInfo> cards;
    if (const auto& newHotel = LevelUpSeams::NewHotelUnlocked()) {
        // A newly unlocked hotel gets a card only when the saved hotels have an entry for it.
        if (const std::optional<HotelId> next = newHotel(); next && data.hotelsData.GetHotelInfo(*next))
            cards.push_back({data.hotelsData.GetHotelResultIcon(*next), Type::Hotel});
    }
    if (const auto& ride = LevelUpSeams::TransportUnlockIcon()) {
        if (const std::optional<engine::SpriteAsset> icon = ride(level)) cards.push_back({*icon, Type::Transport});
    }
    // If the first hotel has 5 levels, level 4 still gets a zone card and level 5 does not. The
    // other hotels get one at every level.
    const bool lastLevelOfFirstHotel = hotel == HotelId::Hotel_1 && level >= static_cast<int>(StarLevels(data).size());
    if (!lastLevelOfFirstHotel) {
        const auto& zoneIcon = LevelUpSeams::ZoneUnlockIcon();
        cards.push_back({zoneIcon ? zoneIcon() : engine::SpriteAsset(), Type::Zone});
    }
    if (const auto& design = LevelUpSeams::DesignIcon()) {
        if (const std::optional<engine::SpriteAsset> icon = design(level)) cards.push_back({*icon, Type::Design});
    }
    return cards;
}

// CollectStars sets the hold when a level is reached, and PayLevelReward lifts it once the reward
// is paid.
void HoldUnlockShows(bool held) {
    if (const auto& hold = LevelUpSeams::HoldUnlockShows()) hold(held);
}

}  // namespace

/// A level reached and what its popup still owes.
struct GameSession::LevelReward {
    HotelLevelInfo info;
    bool paid = false;
};

// Adds the stars at once but leaves the level to RunLevelUp, which runs after the delay. The
// pending mark, kept in the preferences, bridges the gap.
void GameSession::CollectStars(int startsCount, engine::Vec3 position, const std::string& placement,
                               float screenShowDelay) {
    GameData& data = Data();
    if (!data.currentHotel) return Debug::LogError("Stars came before the hotel's data was loaded", this);
    ::HotelData& hotelData = *data.currentHotel;
    const std::vector<HotelLevelInfo>& levels = StarLevels(data);
    // Past the last level stars are dropped; the test also keeps the index into levels below in
    // range.
    if (hotelData.UpgradeLevel >= static_cast<int>(levels.size())) return;

    const int previous = hotelData.StartsCount;
    hotelData.StartsCount = previous + startsCount;
    data.Dirty();
    // Targets are running totals, as a level-up does not reset the stars. With targets 10 and 25,
    // a hotel at level 1 with 20 stars that gains 7 holds 27 and reaches the second.
    const HotelLevelInfo& info = levels[hotelData.UpgradeLevel];
    if (hotelData.StartsCount < info.starsCount) {
        events.Emit(StarsAddEvent(position, startsCount, previous, hotelData.UpgradeLevel, false, placement));
        return;
    }
    // A second award that reaches the same target only adds its stars: the level rises once.
    const bool alreadyPending = IsHotelLevelPending();
    if (!alreadyPending) {
        HoldUnlockShows(true);
        SetHotelLevelPending(true);
    }
    // The event already names the level to come, though UpgradeLevel itself rises only in
    // RunLevelUp.
    events.Emit(StarsAddEvent(position, startsCount, previous, hotelData.UpgradeLevel + 1, false, placement));
    // With no hotel to carry the delay, the level stays pending until CompletePendingHotelLevel
    // raises it.
    if (alreadyPending || !hotel) return;
    // The reward holds its own copy of the level's info, so it stays the one that was reached
    // after UpgradeLevel has moved on.
    auto reward = std::make_shared<LevelReward>(LevelReward{info});
    engine::Tweens::After(*hotel, screenShowDelay, [session = engine::Ref<GameSession>(this), reward] {
        if (session) session->RunLevelUp(reward);
    }).SetRealTime();
}

void GameSession::RunLevelUp(const std::shared_ptr<LevelReward>& reward) {
    // Completed meanwhile, by a restart of the session: without its popup.
    if (!IsHotelLevelPending()) return;
    // Clears the pending mark and raises the level, so HotelLevel below is the level just reached.
    UpHotelLevel();
    GameData& data = Data();
    const int level = data.HotelLevel();
    // Listed before the popup opens, so that Deinitialize can pay it if the player never answers.
    unpaidLevelRewards.push_back(reward);

    StarsPopup::StarsPopupData popupData;
    popupData.reward = reward->info.reachReward;
    popupData.starsCount = level;
    popupData.data = &data;
    popupData.infos = LevelUpCards(data, CurrentHotel(data), level);
    popupData.onClose = [session = engine::Ref<GameSession>(this), reward](bool doubled) {
        if (session) session->PayLevelReward(*reward, doubled);
    };
    const auto ui = UIController::Instance();
    // Without a UI nobody can answer, so the plain reward is paid at once.
    if (!ui) return PayLevelReward(*reward, false);
    ui->Popups().Show(
        PopupType::StarsPopup, [popupData](PopupBase& popup) { popup.Initialize(popupData); }, false, true);
}

void GameSession::PayLevelReward(LevelReward& reward, bool doubled) {
    if (reward.paid) return;
    // Set before anything is paid or announced, so a second answer, or a call from within one of
    // the events, pays nothing.
    reward.paid = true;
    // This drops just one owner. The caller must hold the reward through its own shared pointer,
    // since it is read again below.
    std::erase_if(unpaidLevelRewards, [&reward](const auto& unpaid) { return unpaid.get() == &reward; });
    GameData& data = Data();
    // A reward of 100 with a multiplier of 3 pays 300 when doubled, and 100 when not or when there
    // is no remote data.
    const float factor = doubled && data.currentRemoteData ? data.currentRemoteData->starGetRewardMultiplier : 1.0f;
    const Price paid = reward.info.reachReward * factor;
    // Sent before CollectMoney, so the balance in the event is the one before the credit.
    events.Emit(CurrencyChangeEvent(std::string(kStarsRewardPlace), paid.value, data.wallet->GetValue(Currency::Dollar),
                                    Currency::Dollar, 0));
    CollectMoney(paid);
    if (const auto& applyDesign = LevelUpSeams::ApplyDesignOfLevel()) applyDesign(data.HotelLevel());
    events.Emit(UpgradeHotelEvent(data.HotelLevel(), CurrentHotel(data)));
    HoldUnlockShows(false);
}

void GameSession::PayUnansweredLevelRewards() {
    // Iterates over a copy, because PayLevelReward erases from the member list; the copy also
    // keeps each reward alive during its call.
    const auto unpaid = unpaidLevelRewards;
    for (const auto& reward : unpaid) PayLevelReward(*reward, false);
}

int GameSession::GetTargetStarsCount(int level, bool useCurrent) const {
    const GameData& data = Data();
    // With useCurrent the level passed in is ignored.
    if (useCurrent) level = data.HotelLevel();
    const std::vector<HotelLevelInfo>& levels = StarLevels(data);
    if (level < 0 || level >= static_cast<int>(levels.size())) return -1;
    return levels[level].starsCount;
}

void GameSession::UpHotelLevel() {
    GameData& data = Data();
    if (!data.currentHotel) return Debug::LogError("UpHotelLevel before the hotel's data was loaded", this);
    ::HotelData& hotelData = *data.currentHotel;
    // Built before the increment, hence the + 1: the second hotel going from level 3 to 4 sends
    // "204". The 0 is fixed text, so level 10 gives "2010".
    const std::string text = fmt::format("{}0{}", HotelNumber(CurrentHotel(data)), hotelData.UpgradeLevel + 1);
    QV::SDKManager::CustomEvents(std::string(kUpgradeEvent), {{std::string(kUpgradeKey), text}});
    ++hotelData.UpgradeLevel;
    SetHotelLevelPending(false);
    data.Dirty();
    // Saved at once because the pending mark is already gone: a restart before the next save would
    // otherwise find neither the mark nor the new level.
    data.Save();
}

void GameSession::CompletePendingHotelLevel() {
    // OnDisable can come before Initialize, and IsHotelLevelPending would then throw through Data,
    // so gameData is tested first.
    if (gameData && IsHotelLevelPending()) UpHotelLevel();
}

bool GameSession::IsHotelLevelPending() const {
    // The key ends in the hotel's name, so a level pending in one hotel is not raised in another.
    // SetHotelLevelPending must build the same key.
    const std::string key = std::string(kLevelPendingKey) + std::string(engine::EnumName(CurrentHotel(Data())));
    return PreferenceStore::GetInt(key) == 1;
}

void GameSession::SetHotelLevelPending(bool value) {
    const std::string key = std::string(kLevelPendingKey) + std::string(engine::EnumName(CurrentHotel(Data())));
    PreferenceStore::SetInt(key, value ? 1 : 0);
}

void GameSession::ShowHud() {
    const auto ui = UIController::Instance();
    if (!ui) return;
    ui->Screens().Show(ScreenType::Hud, [session = engine::Ref<GameSession>(this)](ScreenBase& screen) {
        auto* hud = dynamic_cast<HudScreen*>(&screen);
        // The handle is tested again here, in case the session is gone by the time the screen is
        // ready.
        if (hud && session) hud->Initialize(*session);
    });
}
