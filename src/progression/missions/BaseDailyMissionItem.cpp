/*
 * Shows a mission by reading it afresh when one of its events fires; the row keeps no copy of the
 * numbers. A press runs Claim, whose Reset raises both events before it returns, so the mission is
 * already on its next tier when OnClick goes on to Reward and then CheckFinish. `isFinish` stops
 * progress updates once the row is hidden.
 */
#include "progression/missions/BaseDailyMissionItem.h"

#include <fmt/format.h>

#include "progression/missions/BaseDailyMissionData.h"

namespace {

/// The description's only placeholder receives the tier's target.
std::string WithTarget(std::string text, float target) {
    const std::string value = fmt::format("{}", target);
    // The search resumes after the inserted value, so text that was just put in is not scanned
    // again.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

}  // namespace

void BaseDailyMissionItem::OnStart() {
    if (_btnReward) _btnReward->OnClick.Add(this, &BaseDailyMissionItem::OnClick);
}

void BaseDailyMissionItem::OnDestroy() { Detach(); }

void BaseDailyMissionItem::Detach() {
    if (!_data) return;
    _data->ProgressChangeHandler.Remove(this, &BaseDailyMissionItem::CreaseProgress);
    _data->ResetHandler.Remove(this, &BaseDailyMissionItem::ResetState);
}

void BaseDailyMissionItem::Initialize(BaseDailyMissionData& data) {
    // Lets go of the mission bound before, so a reused row doesn't follow two missions, or the
    // same one twice.
    Detach();
    _data = &data;
    _data->ProgressChangeHandler.Add(this, &BaseDailyMissionItem::CreaseProgress);
    _data->ResetHandler.Add(this, &BaseDailyMissionItem::ResetState);
    // Undoes a ChangeToFinish from an earlier binding, which left the object inactive.
    GetObject().SetActive(true);
    isFinish = false;
    if (_data->IsFinished()) {
        ChangeToFinish();
        return;
    }
    DesShow();
    ProgressShow();
    if (_data->IsComplete())
        ChangeToComplete();
    else
        ChangeToProcess();
}

void BaseDailyMissionItem::CreaseProgress() {
    if (isFinish || !_data) return;
    if (_data->IsComplete()) ChangeToComplete();
    ProgressShow();
}

void BaseDailyMissionItem::ChangeToProcess() {
    if (_btnProcess) _btnProcess->SetActive(true);
}

void BaseDailyMissionItem::ChangeToComplete() {
    if (_btnProcess) _btnProcess->SetActive(false);
}

void BaseDailyMissionItem::ChangeToFinish() {
    isFinish = true;
    GetObject().SetActive(false);
}

void BaseDailyMissionItem::OnClick() {
    if (!_data) return;
    const std::optional<float> dollars = _data->Claim();
    if (!dollars) return;
    Reward(*dollars);
    CheckFinish();
}

void BaseDailyMissionItem::CheckFinish() {
    // Claim has already moved the tier on, so this asks about the next one: after the last tier
    // the row hides.
    if (_data->IsFinished())
        ChangeToFinish();
    else
        ChangeToProcess();
}

void BaseDailyMissionItem::ResetState() {
    ProgressShow();
    DesShow();
}

void BaseDailyMissionItem::DesShow() {
    if (_txtDes && _data) _txtDes->SetText(WithTarget(_data->des, _data->Target()));
}

void BaseDailyMissionItem::ProgressShow() {
    if (_txtProgress && _data) _txtProgress->SetText(fmt::format("{}/{}", _data->CompleteTimes(), _data->Target()));
}
