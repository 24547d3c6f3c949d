#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class BaseDailyMissionData;

/// One row of the mission popup: the mission's text and progress, and the claim button once it is complete. The row
/// follows the mission's progress while it shows, and hides itself once the mission has no tier left.
class BaseDailyMissionItem : public engine::Behaviour {
public:
    void OnStart() override;
    void OnDestroy() override;

    /// Binds the row to the mission and shows its state.
    virtual void Initialize(BaseDailyMissionData& data);
    virtual void CreaseProgress();
    virtual void ChangeToProcess();
    virtual void ChangeToComplete();
    virtual void ChangeToFinish();
    /// Pays what the claim earned.
    virtual void Reward(float /*dollars*/) {}
    /// A claim counts only for a mission that is complete and not finished at the moment of the press, so a second
    /// tap or a stale row pays nothing.
    virtual void OnClick();
    /// After a claim.
    virtual void ResetState();
    virtual void DesShow();
    virtual void ProgressShow();

    BaseDailyMissionData* Data() const { return _data; }
    bool IsFinish() const { return isFinish; }

protected:
    /// Moves the row on after a claim.
    void CheckFinish();

    BaseDailyMissionData* _data = nullptr;
    engine::Ref<engine::Object> _btnProcess;
    engine::Ref<engine::Button> _btnReward;
    engine::Ref<engine::Label> _txtDes;
    engine::Ref<engine::Label> _txtProgress;
    bool isFinish = false;

private:
    void Detach();

    DESIGNER_FIELDS(_btnProcess, _btnReward, _txtDes, _txtProgress)
};
