#pragma once

#include <functional>

#include "core/save/HotelId.h"
#include "core/ui/PopupBase.h"
#include "engine/base/OrderedMap.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progression/missions/DailyMissionType.h"

class AllDailyMissionDatas;
class DailyMissionItem;

/// The mission popup: a row for each mission of the current hotel, with its progress, its reward and, once complete,
/// its claim. The world dims and the panel slides down into place; closing it hands back to the HUD.
class DailyMission : public PopupBase {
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
    void OnShow() override;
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
    float fadeDuration = 0;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::UiRect> content;
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    float contentOffset = 0;
    float contentShowDuration = 0;
    float contentShowDelay = 0;
    engine::Curve contentShowCurve;
    engine::Curve fadeCurve;

    const AllDailyMissionDatas* _dicDatas = nullptr;
    engine::OrderedMap<DailyMissionType, engine::Ref<DailyMissionItem>> _items;
    engine::Ref<engine::Tracked> session;
    DailyMissionPopupData popupData;

    DESIGNER_FIELDS_WITH(PopupBase, _prefabTemplate, _itemRoot, _btnClose, _btnDebug, fadeDuration, background, content,
                         contentCanvasGroup, contentOffset, contentShowDuration, contentShowDelay, contentShowCurve,
                         fadeCurve)
};
