#pragma once

#include <map>

#include "engine/assets/Template.h"
#include "engine/scene/Behaviour.h"
#include "sdk/AdCard.h"

namespace QV::UI {

/// Shows the cards that the publisher stand-ins open in place of ads and platform pages, each from the template of
/// its kind, and hands the player's close and confirm back to them. A card's view is named after its kind, with its
/// buttons `Close` and `Confirm`, its `Title` the card's name and a video's `Countdown` its whole seconds left.
class PublisherCards : public engine::Behaviour {
public:
    void OnLateFrame() override;

private:
    const engine::Template& TemplateFor(sdk::AdCard::Kind kind) const;
    engine::Object& MakeView(const sdk::AdCard& card);
    void Refresh(engine::Object& view, const sdk::AdCard& card) const;

    engine::Template videoCard;
    engine::Template pageCard;
    engine::Template ratePrompt;
    /// Interstitials, the banner, the native ad and the mini video, when the settings ask for placeholders.
    engine::Template adCard;

    std::map<int, engine::Ref<engine::Object>> views;

    DESIGNER_FIELDS(videoCard, pageCard, ratePrompt, adCard)
};

}  // namespace QV::UI
