#pragma once

#include <functional>
#include <string>

#include "core/ui/ButtonWithText.h"
#include "core/ui/ListItem.h"
#include "engine/ui/Label.h"

/// A priced list entry: a name, an icon and a button that buys it. Hire and upgrade lists are made of these.
class BuyItem : public ListItem {
public:
    /// Once per entry: a click on the button then calls `callback` with the entry.
    void Initialize(int id, std::function<void(BuyItem&)> callback);
    int Id() const { return id; }

    void SetName(const std::string& name);
    void SetPrice(const std::string& price);
    void SetIcon(engine::SpriteAsset sprite);
    void SetInteractableButton(bool value);

private:
    void Button_OnClick(SimpleButton&) {
        if (onClick) onClick(*this);
    }

    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> nameTextInactive;
    engine::Ref<ButtonWithText> button;
    engine::Ref<engine::Image> icon;

    int id = 0;
    std::function<void(BuyItem&)> onClick;

    DESIGNER_FIELDS_WITH(ListItem, nameText, nameTextInactive, button, icon)
};
