#pragma once

#include "core/ui/BubbleContent.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"

/// A speech bubble over a guest's or a staff member's head. It turns as its target does, the game camera, so that it
/// faces the screen.
class Bubble : public engine::Behaviour {
public:
    BubbleContent& GetBubbleContent() const { return *bubbleContent; }

    /// Shows a guest's phrase when `isCustom`, else a staff member's; guests switch it off again themselves.
    void ShowBubbles(engine::Object& lookAtTarget, bool isCustom);
    /// Starts the endless chatter of the staff member `target`, on the timer host: it outlives no bubble, and no
    /// hotel switch stops it while the bubble exists.
    void ShowStaffBubbles(engine::Object& target, engine::Object& lookAtTarget);

    void OnLateFrame() override;

private:
    engine::Task<> StaffChatter(engine::Ref<engine::Object> staff, engine::Ref<engine::Object> lookAtTarget);

    engine::Ref<engine::Label> text;
    engine::Asset<BubbleContent> bubbleContent;

    engine::Ref<engine::Object> target;
    engine::Task<> chatter;

    DESIGNER_FIELDS(text, bubbleContent)
};
