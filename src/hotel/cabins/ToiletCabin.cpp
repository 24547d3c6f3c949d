/*
 * Plays the cabin's door and paper stripe as its state changes, then passes the change on to
 * BaseCabin. The previous state matters as much as the new one: leaving Busy means a guest is
 * coming out, so the door opens.
 */
#include "hotel/cabins/ToiletCabin.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"

void ToiletCabin::StateInfo_OnChangeState(State previousState, State newState) {
    const bool wasBusy = previousState == State::Busy;
    switch (newState) {
        case State::Busy:
            OpenDoor();
            break;
        case State::Empty:
            if (redStripe) {
                // Also cancels a stripe still waiting for its delay; otherwise paper brought
                // within 1.1 seconds would be followed by a stripe over a stocked cabin.
                engine::Tweens::Kill(*redStripe);
                redStripe->SetActive(false);
            }
            if (wasBusy) OpenDoor();
            break;
        case State::OutOfResource:
            if (!redStripe) {
                if (wasBusy) OpenDoor();
            } else if (wasBusy) {
                engine::Ref<engine::Object> stripe = redStripe;
                engine::Tweens::After(*redStripe, kStripeDelay,
                                      [stripe] {
                                          if (stripe) stripe->SetActive(true);
                                      })
                    .SetRealTime()
                    .SetTarget(*redStripe);
                OpenDoor();
            } else {
                // Without a guest coming out there is no door to wait for, so the stripe shows at
                // once.
                redStripe->SetActive(true);
            }
            break;
        default:
            if (wasBusy) OpenDoor();
            break;
    }
    BaseCabin::StateInfo_OnChangeState(previousState, newState);
}

void ToiletCabin::OpenDoor() {
    if (animator) animator->SetTrigger(DoorHash);
}
