#pragma once

#include <functional>

#include "core/save/HotelId.h"
#include "core/ui/SlideInPopup.h"
#include "engine/base/OrderedMap.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progression/missions/DailyMissionType.h"

class AllDailyMissionDatas;
class DailyMissionItem;

/// The mission popup: a row for each mission of the current hotel, with its progress, its reward and, once complete,
/// its claim. The world dims and the panel slides down into place; closing it hands back to the HUD at once.
class DailyMission : public SlideInPopup {
public:
    static constexpr std::string_view kInterstitial = "pause";
    static constexpr std::string_view kDebugPrefix = "@@##DailyMission_";
    /// The dimmed world's alpha once faded in.
    static constexpr float kBackgroundAlpha = 0.6f;

    struct DailyMissionPopupData : PopupData {
        engine::Ref<engine::Tracked> gameSession;
        HotelId hotel = HotelId::None;
        std::function<void()> closeHandler;
        /// Each receives the dollars of the claim.
        std::function<void(float)> rewardHandler;
        std::function<void(float)> videoHandler;
        const AllDailyMissionDatas* allDailyMissionDatas = nullptr;
        bool isAdReady = false;
    };

    /// The popup closed; the HUD refreshes its badge.
    static engine::Event<>& OnCloseInvoke();

    void OnEnable() override;
    void OnDisable() override;
    DailyMission() { dimAlpha = kBackgroundAlpha; }

    void OnShow() override;
    /// Closes at once, without the fade.
    void OnHide() override { PopupBase::OnHide(); }  // NOLINT(bugprone-parent-virtual-call): skips the fade
    /// The data must be a DailyMissionPopupData that names a hotel with missions; else an error, and no rows.
    void Initialize(const PopupData& data) override;

    /// The row of that mission; null when the hotel has none.
    DailyMissionItem* Item(DailyMissionType type) const;

private:
    void Close_OnClick();
    void Debug_OnClick();

    engine::Template _prefabTemplate;
    engine::Ref<engine::Object> _itemRoot;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Button> _btnDebug;

    const AllDailyMissionDatas* _dicDatas = nullptr;
    engine::OrderedMap<DailyMissionType, engine::Ref<DailyMissionItem>> _items;
    engine::Ref<engine::Tracked> session;
    DailyMissionPopupData popupData;

    DESIGNER_FIELDS_WITH(SlideInPopup, _prefabTemplate, _itemRoot, _btnClose, _btnDebug)
};
