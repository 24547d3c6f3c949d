#pragma once

#include <memory>
#include <vector>

#include "characters/animation/AnimatorParameters.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

class IHotelCameras;
class IsItemOnScreenChecker;

/// The animator of a moving character. It owns the "Speed" parameter and those its subclass adds, and switches the
/// animator off while the character is off screen; whatever changed meanwhile is written when it comes back, or when
/// the animator is replaced by that of another model.
class BaseMovementAnimator : public engine::Behaviour {
public:
    /// Seconds between two tests of a character that stands still under a still camera.
    static constexpr float CheckPeriod = 1.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

    /// Tests visibility with the hotel's camera, now or once the hotel is built.
    void Initialize(IHotelCameras* hotel);
    void Move(float speed);
    /// Makes another animator this character's, off or on as the character is seen, with every parameter written.
    virtual void UpdateAnimator(engine::Ref<engine::Animator> newAnimator);

    engine::Ref<engine::Animator> Anim() const { return animator; }
    /// The animator is active and enabled.
    bool IsActive() const { return animator && animator->IsRunning(); }

protected:
    virtual void Checker_OnVisibleStateChanged(bool isVisible);

    /// For subclasses' OnCreate, after the base's: the parameter is written again whenever the animator comes back.
    template <class Parameter>
    std::shared_ptr<Parameter> AddParameter(std::shared_ptr<Parameter> parameter) {
        parameters.push_back(parameter);
        return parameter;
    }

private:
    void Hotel_OnInitialized();
    /// The hotel, while it is still there.
    IHotelCameras* Hotel() const { return hotelLife.IsAlive() ? hotel : nullptr; }
    void TestWithHotelCamera();
    void ApplyAll();

    engine::Ref<engine::Animator> animator;
    bool disableOffScreen = true;

    std::vector<std::shared_ptr<IAnimatorParameter>> parameters;
    std::shared_ptr<kd::Animation::AnimatorFloatParameter> speed;
    engine::Ref<IsItemOnScreenChecker> checker;
    IHotelCameras* hotel = nullptr;
    engine::Lifeline hotelLife;
    float currentCheckTime = 0;

    DESIGNER_FIELDS(animator, disableOffScreen)
};
