#pragma once

#include <memory>
#include <vector>

#include "core/effects/HapticType.h"
#include "core/reactive/State.h"
#include "core/ui/Indicator.h"
#include "engine/animation/Animator.h"
#include "hotel/rooms/ApartmentState.h"
#include "hotel/zones/ActivateZone.h"

class Apartment;
class IEvent;
class SoundWrapper;
namespace engine {
class Camera;
}
namespace kd::Animation {
class AnimatorBoolParameter;
}

/// The dirt spot of a piece of furniture, or of a rest place. While it is dirty, whoever stands in it cleans it: the
/// player at the spot's own rate, with the cleaning sound and haptics, a hired cleaner at the cleaner's rate in
/// silence. Guests walk through it without cleaning. The owner hears of every change of state.
class CleaningZone : public ActivateZone {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Starts the fill for whoever was already standing here when the spot turned dirty.
    void OnTriggerStay(engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartActivate() override;
    void StopActivate() override;
    void Activate() override;
    void OnActivateProgress(float value) override;
    void OnComplete() override;

    /// The indicator turns to the camera; the owner above, if it is a guest room, is found.
    void Initialize(engine::Ref<engine::Camera> worldCamera);
    /// Refused while blocked.
    void SetDirty();
    /// A hired cleaner is on the way.
    void SetCleaning();
    /// Clean at once; a running fill goes on to its end without changing anything more.
    void ForceSetClean();

    FurnitureState CurrentState() const { return state.currentState; }
    bool IsReady() const { return state.currentState == FurnitureState::Ready; }
    /// Where a hired cleaner stands to clean.
    engine::Vec3 TargetPoint() const;
    /// The guest room above the spot; empty for rest places.
    engine::Ref<::Apartment> Apartment() const { return apartment; }
    bool IsBlocked() const { return isBlocked; }
    void SetBlocked(bool value) { isBlocked = value; }

    /// After every change, with the new state.
    engine::Event<CleaningZone&, FurnitureState> OnStateChanged;

protected:
    virtual void State_onChangeState(FurnitureState prevState, FurnitureState currentState);
    void Emit(const IEvent& record);

private:
    /// Only the player and hired cleaners clean.
    bool CanClean(engine::Collider& other) const;
    void StopProgressSound();
    void ShowLook(bool dirty);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> targetPoint;
    engine::Ref<Indicator> creanIndicator;
    engine::Ref<engine::Object> fx;
    /// Shown while dirty, and while clean; the animator's "IsDirty" does the same for animated pieces.
    std::vector<engine::Ref<engine::Object>> dirtyLook;
    std::vector<engine::Ref<engine::Object>> cleanLook;

    State<FurnitureState> state;
    std::vector<HapticType> fillibrationTypes{HapticType::Selection, HapticType::LightImpact};
    int hapticIndex = 0;
    /// The running fill is the player's.
    bool isActivatedByChar = false;
    engine::Ref<SoundWrapper> progressSound;
    std::shared_ptr<kd::Animation::AnimatorBoolParameter> isDirtyAnim;
    engine::Ref<::Apartment> apartment;
    bool isBlocked = false;
    bool wasInitialized = false;

    DESIGNER_FIELDS_WITH(ActivateZone, animator, targetPoint, creanIndicator, fx, dirtyLook, cleanLook)
};
