/*
 * Runs one transfer as a timed chain of pulls. Starting it stores the callbacks and flies the
 * first item; after that the frame update counts the delay down and pulls again until the source
 * returns null, which ends the transfer. A flight asks for the landing spot, tells the holder of
 * the take-off, then moves the item with separate tweens across and in height. The height tween
 * reports the landing, so flights finish independently of the pulls.
 */
#include "characters/items/TransferAnimationHandler.h"

#include "characters/items/ItemToCarry.h"
#include "engine/tween/Tweens.h"

namespace {

/// Shares of the flight time: an arc rises, then falls, and lands before the item stops moving across.
constexpr float kRiseShare = 0.35f;
constexpr float kFallShare = 0.55f;

}  // namespace

void TransferAnimationHandler::Initialize(NewItem getNewItem, Position getPosition, ItemAction startAction,
                                          engine::Object& root, ItemAction finishAction, float delay, bool arc,
                                          const ItemsTransferData& data) {
    getNewitem = std::move(getNewItem);
    getPositionAction = std::move(getPosition);
    itemFlightStartAction = std::move(startAction);
    itemFlightFinishAction = std::move(finishAction);
    spawnRoot = root;
    addDelay = delay;
    useYCurve = arc;
    transferData = data;

    if (ItemToCarry* item = getNewitem()) {
        isProcessingItem = true;
        Fly(*item);
        currentItemWaitTime = addDelay;
    } else {
        OnItemsEnded();
    }
}

void TransferAnimationHandler::StopBoxesFlight() {
    // A negative wait is what makes the frame update return early. The ended event is not raised
    // on this path.
    currentItemWaitTime = -1;
    isProcessingItem = false;
}

void TransferAnimationHandler::OnFrame() {
    if (currentItemWaitTime < 0) return;
    // With a delay of 0.1 s and frames of 0.04 s the wait goes 0.06, 0.02, -0.02, so the pull
    // comes in the third frame. A delay of 0 pulls every frame.
    currentItemWaitTime -= engine::Time::Delta();
    if (currentItemWaitTime > 0) return;
    if (ItemToCarry* item = getNewitem()) {
        Fly(*item);
        currentItemWaitTime = addDelay;
        return;
    }
    // Idle state is set before the event, so a listener may start the next transfer from it
    // without having that overwritten.
    currentItemWaitTime = -1;
    isProcessingItem = false;
    OnItemsEnded();
}

void TransferAnimationHandler::Fly(ItemToCarry& item) {
    // Asked before the take-off, while the item has not yet joined the stack.
    const engine::Vec3 target = getPositionAction(item);
    itemFlightStartAction(item);
    if (!spawnRoot) return;

    engine::Object& object = item.GetObject();
    // The target is used as a local position under this root, so the item must hang there before
    // the tweens start; keeping the world position avoids a jump.
    object.SetParent(spawnRoot.Get(), engine::Object::Keep::World);
    object.SetLocalScale(1);
    object.SetLocalRotation(engine::kNoRotation);

    using engine::Axis;
    namespace Tweens = engine::Tweens;
    const float duration = transferData.BoxFlightDuration();
    Tweens::MoveLocal(object, Axis::X, target.x, duration).SetEase(transferData.FlightCurveXZ());
    Tweens::MoveLocal(object, Axis::Z, target.z, duration).SetEase(transferData.FlightCurveXZ());

    // Handles, not pointers: the item may be destroyed in the air, and an items root outside the holder can outlive
    // the holder, whose callbacks this sequencer keeps.
    auto land = [finish = itemFlightFinishAction, ref = engine::Ref<ItemToCarry>(item),
                 self = engine::Ref<TransferAnimationHandler>(this)] {
        if (ref && self) finish(*ref);
    };
    const engine::Curve fall = transferData.FlightCurveY();
    if (useYCurve) {
        // The peak is measured from the take-off height: starting at 1 with an addition of 2 it is
        // 3, wherever the target lies.
        const float top = object.LocalPosition().y + transferData.FlightYAddition();
        Tweens::MoveLocal(object, Axis::Y, top, kRiseShare * duration)
            .OnComplete([ref = engine::Ref<engine::Object>(object), target, duration, fall, land] {
                if (!ref) return;
                Tweens::MoveLocal(*ref, Axis::Y, target.y, kFallShare * duration).SetEase(fall).OnComplete(land);
            });
    } else {
        Tweens::MoveLocal(object, Axis::Y, target.y, duration).SetEase(fall).OnComplete(land);
    }
}
