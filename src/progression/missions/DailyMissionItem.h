#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "progression/missions/BaseDailyMissionItem.h"

class DailyMissionData;

/// The mission popup's row as the player sees it: the icon, a bar that fills towards the target, the reward, and
/// once the target is reached a claim button and a second one that doubles the claim through a rewarded video.
class DailyMissionItem : public BaseDailyMissionItem {
public:
    static constexpr std::string_view kDoubleVideo = "double_qrtv";
    static constexpr std::string_view kDebugPrefix = "@@##Item_";

    using Handler = std::function<void(float)>;

    void OnStart() override;

    using BaseDailyMissionItem::Initialize;
    void Initialize(DailyMissionData& data, Handler reward, Handler video, bool isAdReady);
    void ChangeToProcess() override;
    void ChangeToComplete() override;
    void Reward(float dollars) override;
    void ResetState() override;
    void ProgressShow() override;

private:
    void RewardShow();
    /// Only one video at a time; a claim it earns is checked again when it ends.
    void OnDoubleClick();
    void OnDebugClick();

    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Object> _objFinishSign;
    engine::Ref<engine::Image> _imgProgress;
    engine::Ref<engine::Object> _objProgress;
    engine::Ref<engine::Object> _objComplete;
    engine::Ref<engine::Button> _btnDouble;
    engine::Ref<engine::Label> _txtReward;
    engine::Ref<engine::Button> btnDebug;

    DailyMissionData* _newData = nullptr;
    Handler rewardHandler;
    Handler videoHanler;
    bool _isAdReady = false;
    bool videoPending = false;

    DESIGNER_FIELDS_WITH(BaseDailyMissionItem, _imgIcon, _objFinishSign, _imgProgress, _objProgress, _objComplete,
                         _btnDouble, _txtReward, btnDebug)
};
