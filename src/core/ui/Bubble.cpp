/*
 * Turns a bubble on with a random phrase and keeps its rotation equal to the target's at each late
 * frame. Staff chatter is a coroutine hosted on TimerManager that waits, shows and hides in turn;
 * guest bubbles have no timer here.
 */
#include "core/ui/Bubble.h"

#include "core/time/TimerManager.h"

void Bubble::ShowBubbles(engine::Object& lookAtTarget, bool isCustom) {
    GetObject().SetActive(true);
    target = lookAtTarget;
    BubbleContent& content = *bubbleContent;
    text->SetText(isCustom ? content.GetRandomCustomDialog() : content.GetRandomStaffDialog());
    OnLateFrame();
}

void Bubble::ShowStaffBubbles(engine::Object& staff, engine::Object& lookAtTarget) {
    chatter.Stop();
    chatter = StaffChatter(staff, lookAtTarget).HostOn(&TimerManager::Instance());
}

void Bubble::OnLateFrame() {
    if (target) GetObject().SetRotation(target->Rotation());
}

engine::Task<> Bubble::StaffChatter(engine::Ref<engine::Object> staff, engine::Ref<engine::Object> lookAtTarget) {
    while (staff && lookAtTarget) {
        if (!staff->IsActive()) {
            co_await engine::NextFrame();
            continue;
        }
        co_await engine::Seconds(bubbleContent->StaffDialogInterval());
        // Either object may have been destroyed during the wait, and lookAtTarget is dereferenced
        // next.
        if (!staff || !lookAtTarget) break;
        ShowBubbles(*lookAtTarget, false);
        co_await engine::Seconds(bubbleContent->StaffDialogDuration());
        GetObject().SetActive(false);
    }
}
