#pragma once

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"

/// Base of every screen and popup. Its managers hear OnClose when it has finished hiding, and then switch it off or
/// release it; an item that animates its exit calls UiItemBase::OnHide when the animation ends.
class UiItemBase : public engine::Behaviour {
public:
    virtual void OnShow() {}
    virtual void OnHide() { OnClose(*this); }

    engine::CanvasGroup* CanvasGroup() const { return canvasGroup ? canvasGroup.Get() : nullptr; }

    engine::Event<UiItemBase&> OnClose;

protected:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    DESIGNER_FIELDS(canvasGroup)
};
