/*
 * Forwards a button's click together with the tab given to Initialize; before that, clicks are
 * dropped.
 */
#include "core/ui/TabBtn.h"

#include "core/ui/TabData.h"

void TabBtn::OnCreate() {
    if (button) button->OnClick.Add(this, &TabBtn::Button_OnClick);
}

void TabBtn::OnDestroy() {
    if (button) button->OnClick.Remove(this, &TabBtn::Button_OnClick);
}

void TabBtn::Initialize(TabData& tab) {
    // Only the address is kept, so the tab must stay in place while this button is used.
    data = &tab;
    SetActive(false);
}

void TabBtn::SetActive(bool value) {
    if (image) image->SetSprite(value ? activeTexture : inactiveTexture);
}

void TabBtn::Button_OnClick() {
    if (data) OnClick(*data);
}
