/*
 * Shows each message on a toast taken from a queue of idle ones, copying the template when none is
 * idle. Init puts the template itself in as the first toast, and each toast returns to the queue
 * when its rise ends. Three quick messages therefore use the template and two copies, which later
 * messages reuse.
 */
#include "platform/ui/QvTips.h"

#include "engine/assets/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"

namespace QV::UI {

void QvTips::Init() {
    queue.clear();
    if (!toastTemplate) return;
    queue.push_back(toastTemplate);
    // Kept now because the template is also shown as a toast, and may be partway up its rise when
    // a copy is made.
    if (const engine::Ref<engine::UiRect> rect = toastTemplate->Get<engine::UiRect>()) {
        templateAnchorPos = rect->AnchoredPosition();
        templateSizeDelta = rect->SizeAdded();
    }
}

engine::Object& QvTips::TakeToast() {
    while (!queue.empty()) {
        const engine::Ref<engine::Object> idle = queue.front();
        queue.pop_front();
        // A toast destroyed while it waited leaves an empty reference, which is dropped.
        if (!idle) continue;
        // A finished toast still sits where its last rise left it.
        idle->SetLocalPosition(engine::Vec3{0});
        return *idle;
    }
    if (!toastTemplate) throw std::logic_error("The toast line has no toast to copy");
    engine::Object& copy = engine::Clone(*toastTemplate, {.parent = &GetObject()});
    copy.ResetLocal();
    if (const engine::Ref<engine::UiRect> rect = copy.Get<engine::UiRect>()) {
        rect->SetAnchoredPosition(templateAnchorPos);
        rect->SetSizeAdded(templateSizeDelta);
    }
    return copy;
}

void QvTips::Show(const ShowArgs& args) {
    engine::Object& toast = TakeToast();
    const engine::Ref<engine::Label> label = toast.InChildren<engine::Label>(engine::Search::IncludeInactive);
    if (label) {
        label->SetText(TextArg(args).value_or(""));
        // a toast back from the queue is still faded out from its last showing
        label->SetAlpha(1);
    }
    toast.SetActive(true);

    const engine::Ref<engine::Object> shown(toast);
    // References, not raw pointers: the toast or the line may be gone when the tween ends. Without
    // the line the toast is hidden but not queued.
    const engine::Ref<QvTips> self(*this);
    engine::Tweens::MoveLocal(toast, engine::Axis::Y, kRise, kSeconds).SetRealTime().OnComplete([shown, self] {
        if (!shown) return;
        shown->SetActive(false);
        if (self) self->queue.push_back(shown);
    });
    if (label) engine::Tweens::Fade(*label, 0, kSeconds).SetRealTime();
}

}  // namespace QV::UI
