#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorParameter.h"
#include "hotel/cabins/BaseCabin.h"

/// A toilet cubicle: its door opens for each guest going in and out, and a red stripe over it shows that the paper
/// has run out.
class ToiletCabin : public BaseCabin {
public:
    static constexpr int DoorHash = engine::AnimatorHash("OpenDoor");
    /// Real seconds from the last guest's exit to the stripe, so that the door has closed first.
    static constexpr float kStripeDelay = 1.1f;

protected:
    void StateInfo_OnChangeState(State previousState, State newState) override;

private:
    void OpenDoor();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> redStripe;

    DESIGNER_FIELDS_WITH(BaseCabin, animator, redStripe)
};
