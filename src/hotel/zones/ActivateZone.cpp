/*
 * Tracks the characters inside a trigger and turns their presence into a fill. The first arrival
 * calls StartActivate, which leads through an optional delay to Activate and its tween, and then
 * to OnComplete; the last departure calls StopActivate. These steps are virtual, so zones can
 * replace one and keep the rest. The progress value is shared by fills and drains, and one tween
 * handle holds whichever runs.
 */
#include "hotel/zones/ActivateZone.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

void ActivateZone::OnCreate() {
    if (triggerZone) triggerZone->SetEnabled(true);
    // Fills and drains use this working copy of the rate, so changing it leaves the designer's
    // value intact.
    currentTimeToActivate = timeToActivate;
}

InteractionWithZone* ActivateZone::Marker(engine::Collider& other) const {
    engine::Ref<InteractionWithZone> marker = other.Get<InteractionWithZone>();
    return marker ? marker.Get() : nullptr;
}

InteractionWithZone* ActivateZone::Qualifying(engine::Collider& other) const {
    InteractionWithZone* marker = Marker(other);
    if (!marker || (isForPlayerOnly && !marker->IsPlayer())) return nullptr;
    return marker;
}

bool ActivateZone::Contains(const InteractionWithZone& character) const {
    return std::ranges::any_of(characters, [&](const auto& ref) { return ref.Get() == &character; });
}

void ActivateZone::Forget(const InteractionWithZone& character) {
    // Characters destroyed inside the zone never leave it; they are let go with the next one that does.
    std::erase_if(characters, [&](const auto& ref) { return !ref || ref.Get() == &character; });
}

void ActivateZone::OnTriggerEnter(engine::Collider& other) {
    InteractionWithZone* character = Qualifying(other);
    if (!character) return;
    if (!Contains(*character)) characters.emplace_back(character);
    // A second character joins the running fill without restarting it.
    if (characters.size() == 1) StartActivate();
}

void ActivateZone::OnTriggerExit(engine::Collider& other) {
    // The player-only rule is not applied here: whoever was counted is let go.
    InteractionWithZone* character = Marker(other);
    if (!character) return;
    Forget(*character);
    if (characters.empty()) StopActivate();
}

bool ActivateZone::HasPlayer() const {
    // Destroyed characters can linger in the list, hence the check before the call.
    return std::ranges::any_of(characters, [](const auto& ref) { return ref && ref->IsPlayer(); });
}

std::string ActivateZone::TargetId() const { return linkedObject ? linkedObject->Id() : std::string(); }

void ActivateZone::DelayTrigger() {
    // Calling again while a rearm is pending starts the wait over.
    rearmTween.Kill();
    rearmTween = engine::Tweens::After(*this, delayTrigger, [this] { canTrigger = true; });
}

void ActivateZone::StartActivate() {
    isActivated = true;
    if (delay > 0) {
        delayStartTween = engine::Tweens::After(*this, delay, [this] { Activate(); }).SetRealTime();
    } else {
        Activate();
    }
}

void ActivateZone::Activate() {
    // The rate is in fills a second: from progress 0.4 at rate 2, the remaining 0.6 takes 0.3
    // seconds.
    const float duration = (1 - progress) / currentTimeToActivate;
    // Written as a negation so that NaN, from full progress at a rate of 0, also completes at
    // once.
    if (!(duration > kShortestFill)) {
        OnComplete();
        return;
    }
    fillTween = engine::Tweens::Between<float>(*this, progress, 1, duration, [this](float value) {
                    OnActivateProgress(value);
                }).OnComplete([this] { OnComplete(); });
}

void ActivateZone::OnActivateProgress(float value) { progress = value; }

void ActivateZone::OnComplete() {
    // State is reset before the event, so listeners see an empty, inactive zone and may start it
    // again.
    progress = 0;
    isActivated = false;
    OnActivated();
}

void ActivateZone::KillFill() {
    fillTween.Kill();
    fillTween = {};
}

void ActivateZone::StopActivate() {
    // Leaving during the delay cancels the fill before it begins. Progress is kept.
    delayStartTween.Kill();
    delayStartTween = {};
    KillFill();
    isActivated = false;
    OnStopActivate();
}

void ActivateZone::Drain() {
    const float duration = progress / currentTimeToActivate;
    // Sharing fillTween with the fill lets KillFill stop either; call it before draining, or two
    // tweens would write progress.
    fillTween = engine::Tweens::Between<float>(*this, progress, 0, duration,
                                               [this](float value) { OnActivateProgress(value); });
}
