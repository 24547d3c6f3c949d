/*
 * Draws one mission row and passes its claims on. The base row drives the state changes, and the
 * overrides here add the icon, the bar, the reward text and the objects of each state. A plain
 * claim leaves through rewardHandler; the second button plays a rewarded video first, claims only
 * if it was watched, and then leaves through videoHanler.
 */
#include "progression/missions/DailyMissionItem.h"

#include <fmt/format.h>

#include "core/debug/Debug.h"
#include "platform/SDKManager.h"
#include "progression/missions/DailyMissionData.h"
#include "sdk/LumKit.h"

void DailyMissionItem::OnStart() {
    BaseDailyMissionItem::OnStart();
    if (_btnDouble) _btnDouble->OnClick.Add(this, &DailyMissionItem::OnDoubleClick);
    if (btnDebug && QV::SDKManager::PcgMode() == QV::PackageMode::cheat)
        btnDebug->OnClick.Add(this, &DailyMissionItem::OnDebugClick);
}

void DailyMissionItem::Initialize(DailyMissionData& data, Handler reward, Handler video, bool isAdReady) {
    _newData = &data;
    BaseDailyMissionItem::Initialize(data);
    if (_imgIcon) _imgIcon->SetSprite(data.icon);
    RewardShow();
    rewardHandler = std::move(reward);
    videoHanler = std::move(video);
    _isAdReady = isAdReady;
    if (_btnDouble) _btnDouble->GetObject().SetActive(_isAdReady);
}

void DailyMissionItem::ChangeToProcess() {
    BaseDailyMissionItem::ChangeToProcess();
    if (_objFinishSign) _objFinishSign->SetActive(false);
    if (_objProgress) _objProgress->SetActive(true);
    if (_objComplete) _objComplete->SetActive(false);
}

void DailyMissionItem::ChangeToComplete() {
    BaseDailyMissionItem::ChangeToComplete();
    if (_objFinishSign) _objFinishSign->SetActive(true);
    if (_objProgress) _objProgress->SetActive(false);
    if (_objComplete) _objComplete->SetActive(true);
}

void DailyMissionItem::Reward(float dollars) {
    if (rewardHandler) rewardHandler(dollars);
}

void DailyMissionItem::ResetState() {
    BaseDailyMissionItem::ResetState();
    RewardShow();
}

void DailyMissionItem::ProgressShow() {
    BaseDailyMissionItem::ProgressShow();
    if (!_imgProgress || !_data) return;
    const float target = _data->Target();
    // With 3 of 4 done the bar stands at 0.75; a target of zero shows it full instead of dividing
    // by zero.
    _imgProgress->SetFillAmount(target > 0 ? _data->CompleteTimes() / target : 1);
}

void DailyMissionItem::RewardShow() {
    // The mission's reward is per unit of its target: 50 with a target of 3 reads "150", without
    // decimals.
    if (_txtReward && _data) _txtReward->SetText(fmt::format("{:.0f}", _data->Reward() * _data->Target()));
}

void DailyMissionItem::OnDoubleClick() {
    if (videoPending || !_data || _data->IsFinished() || !_data->IsComplete()) return;
    videoPending = true;
    // The row may be destroyed while the video runs, so the callback holds a Ref and claims
    // nothing once it is empty.
    LumKit::showRewarded(std::string(kDoubleVideo), [row = engine::Ref<DailyMissionItem>(this)](bool watched) {
        if (!row) return;
        // Cleared before the result is looked at, so an abandoned video can be started again.
        row->videoPending = false;
        if (!watched) return;
        const std::optional<float> dollars = row->_data->Claim();
        if (!dollars) return;
        // The handler receives the plain claimed amount; no doubling happens in this row.
        if (row->videoHanler) row->videoHanler(*dollars);
        row->CheckFinish();
    });
}

void DailyMissionItem::OnDebugClick() {
    if (!_data) return;
    Debug::Log(fmt::format("{}{}_{}_{}", kDebugPrefix, engine::EnumName(_data->missionType), _data->CompleteTimes(),
                           _data->Target()));
}
