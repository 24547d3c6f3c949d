/*
 * Switches the cans on for Empty and off for OutOfResource; other states, such as Busy, leave them
 * as they were.
 */
#include "hotel/cabins/VendingCabin.h"

#include "engine/tween/Tweens.h"

void VendingCabin::StateInfo_OnChangeState(State previousState, State newState) {
    if (cans && newState == State::Empty) {
        engine::Tweens::Kill(*cans);
        cans->SetActive(true);
    } else if (cans && newState == State::OutOfResource) {
        cans->SetActive(false);
    }
    BaseCabin::StateInfo_OnChangeState(previousState, newState);
}
