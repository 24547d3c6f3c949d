#pragma once

#include <vector>

#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "hotel/zones/InteractionWithZone.h"

/// A floor zone that fills while characters stand in it: after `delay` seconds of real time a progress value runs to
/// 1 at `timeToActivate` fills a second of game time, and the owner hears of completion or of an interrupted fill.
/// Progress survives an interruption, so the next fill takes only what was left.
class ActivateZone : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual void StartActivate();
    virtual void StopActivate();
    virtual void Activate();
    virtual void OnActivateProgress(float value);
    virtual void OnComplete();

    bool IsActivated() const { return isActivated; }
    void SetActivated(bool value) { isActivated = value; }
    bool HasPlayer() const;
    bool IsForPlayerOnly() const { return isForPlayerOnly; }
    /// 0 to 1.
    float Progress() const { return progress; }
    int CharactersCount() const { return static_cast<int>(characters.size()); }
    /// Empty without a linked object.
    std::string TargetId() const;
    bool CanTrigger() const { return canTrigger; }
    void StopTirgger() { canTrigger = false; }
    /// Arms the zone again after `delayTrigger` seconds of game time.
    void DelayTrigger();

    engine::Event<> OnActivated;
    engine::Event<> OnStopActivate;

    engine::Ref<BaseObject> linkedObject;

protected:
    /// The marker of a collider that this zone counts, or null.
    InteractionWithZone* Qualifying(engine::Collider& other) const;
    InteractionWithZone* Marker(engine::Collider& other) const;
    bool Contains(const InteractionWithZone& character) const;
    void Forget(const InteractionWithZone& character);
    /// Kills the running fill or drain.
    void KillFill();
    /// Runs progress back to 0 at the current rate, as pads do when they are left.
    void Drain();

    bool isForPlayerOnly = false;
    float delayTrigger = 0;
    engine::Ref<engine::Collider> triggerZone;
    float delay = 1;
    float timeToActivate = 1;

    bool canTrigger = true;
    float currentTimeToActivate = 1;
    engine::Tween delayStartTween;
    engine::Tween fillTween;
    engine::Tween rearmTween;
    std::vector<engine::Ref<InteractionWithZone>> characters;
    float progress = 0;

private:
    /// A fill shorter than this completes at once.
    static constexpr float kShortestFill = 0.0001f;

    bool isActivated = false;

    DESIGNER_FIELDS(isForPlayerOnly, delayTrigger, triggerZone, delay, timeToActivate, linkedObject)
};
