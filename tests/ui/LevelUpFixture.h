#pragma once

#include <string>
#include <vector>

#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/ui/UIController.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "ui/hud/StarsAddEvent.h"

/// The game launched into its first hotel, with a star table of the test's own, the level-up popup and the HUD
/// of the shipped interface, and the verbs of earning stars and tapping what is on screen.
class LevelUpFixture : public BootFixture {
protected:
    static constexpr float kShowDelay = 0.85f;

    explicit LevelUpFixture(const Sandbox::Files& files = {}) : BootFixture(files) {}

    /// Launches and sets each level's star total and reward, in dollars.
    void Start(std::vector<std::pair<int, float>> levels, float multiplier = 2) {
        Launch();
        // the platform's loading canvas covers the screen a moment longer
        ASSERT_TRUE(sandbox.RunUntil([] {
            const engine::Ref<engine::Object> platform = engine::Scenes::FindObject("PlatformUi");
            const engine::Ref<engine::Object> loading =
                platform ? platform->Find("Loading") : engine::Ref<engine::Object>();
            return !loading || !loading->IsActive();
        }));
        WaitForHud();
        SetLevels(std::move(levels), multiplier);
        Listen();
    }
    void SetLevels(std::vector<std::pair<int, float>> levels, float multiplier = 2) {
        RemoteData& row = *Data().currentRemoteData;
        row.hotelStarsInfo.clear();
        for (const auto& [stars, dollars] : levels) row.hotelStarsInfo.push_back({stars, {Currency::Dollar, dollars}});
        row.starGetRewardMultiplier = multiplier;
    }
    /// Records what the current session's bus carries about stars and money.
    void Listen() {
        Session().Events().Listener.Add(&Session(), [this](const IEvent& record) {
            if (const auto* stars = record.As<StarsAddEvent>()) starEvents.push_back(stars->newHotelLevel);
            if (const auto* money = record.As<CurrencyChangeEvent>()) paid.push_back({money->place, money->amount});
            if (const auto* level = record.As<UpgradeHotelEvent>()) hotelLevels.push_back(level->UpgradeLevel);
        });
    }

    void Earn(int stars, float delay = kShowDelay) { Session().CollectStars(stars, {0, 0, 0}, "room", delay); }
    HotelData& Hotel() const { return *Data().currentHotel; }
    float Dollars() const { return Data().wallet->GetValue(Currency::Dollar); }

    PopupManager& Popups() const { return UIController::Instance()->Popups(); }
    /// The level-up popup on screen, or null.
    engine::Object* LevelUpPopup() const {
        for (const auto& popup : Popups().ActivePopups())
            if (popup && popup->GetPopupType() == PopupType::StarsPopup) return &popup->GetObject();
        return nullptr;
    }
    /// The HUD is made from its template a few frames after the hotel stands.
    void WaitForHud() {
        ASSERT_TRUE(sandbox.RunUntil([] { return UIController::Instance()->Screens().ActiveScreen() != nullptr; }));
    }
    engine::Object& HudObject() const { return UIController::Instance()->Screens().ActiveScreen()->GetObject(); }

    /// A finger down and up in the middle of the object's rectangle; whatever lies on top takes it.
    void Tap(engine::Object& object) {
        const engine::UiRect& rect = *object.Get<engine::UiRect>();
        const engine::Vec2 at = rect.RootCanvas()->ToScreen(rect.CanvasBox().Center());
        engine::Input::InjectPress(engine::Input::kMouseFinger, at);
        sandbox.RunFrames();
        engine::Input::InjectRelease(engine::Input::kMouseFinger, at);
        sandbox.RunFrames();
    }
    void TapInPopup(std::string_view path) {
        ASSERT_TRUE(LevelUpPopup()) << "no level-up popup to tap " << path;
        Tap(*LevelUpPopup()->Find(path));
    }

    /// Waits until "No thanks" has faded in, as it does a while after the popup opens, and taps it.
    void Decline() {
        ASSERT_TRUE(LevelUpPopup());
        engine::Object& noThanks = *LevelUpPopup()->Find("NoThanks");
        ASSERT_TRUE(sandbox.RunUntil([&] { return noThanks.Get<engine::Button>()->IsInteractable(); }, 5));
        Tap(noThanks);
    }

    std::vector<int> starEvents;
    std::vector<std::pair<std::string, float>> paid;
    std::vector<int> hotelLevels;
};
