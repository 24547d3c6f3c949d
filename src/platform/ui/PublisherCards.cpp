/*
 * Mirrors the publisher's list of open ad cards as objects on the screen. Each late frame first
 * removes the views whose card is gone, then builds views for new cards and refreshes the
 * countdown of videos. The buttons do not touch the views: they act on the publisher's list by
 * card id, and a later pass here follows the list.
 */
#include "platform/ui/PublisherCards.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "sdk/Publisher.h"

namespace QV::UI {

namespace {

std::string ViewName(sdk::AdCard::Kind kind) {
    switch (kind) {
        case sdk::AdCard::Kind::Video:
            return "Video";
        case sdk::AdCard::Kind::Page:
            return "Page";
        case sdk::AdCard::Kind::RatePrompt:
            return "RatePrompt";
        default:
            return "Ad";
    }
}

// Null when the view has no such object or the object has no label, so a template may leave parts
// out.
engine::Label* LabelAt(engine::Object& view, std::string_view name) {
    const engine::Ref<engine::Object> found = view.FindDeep(name);
    return found ? found->Get<engine::Label>().Get() : nullptr;
}

engine::Button* ButtonAt(engine::Object& view, std::string_view name) {
    const engine::Ref<engine::Object> found = view.FindDeep(name);
    return found ? found->Get<engine::Button>().Get() : nullptr;
}

/// Lays the view over the part of the screen where the platform would draw the ad.
void PlaceOnScreen(engine::Object& view, const sdk::ScreenRect& screen) {
    const engine::Ref<engine::UiRect> rect = view.Get<engine::UiRect>();
    const engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) return;
    const engine::Vec2 min = canvas->FromScreen({screen.x, screen.y});
    const engine::Vec2 max = canvas->FromScreen({screen.x + screen.width, screen.y + screen.height});
    // Anchors and pivot at zero make the anchored position the rectangle's minimum corner and its
    // size the plain difference of the two corners.
    rect->SetAnchors(engine::Vec2{0}, engine::Vec2{0});
    rect->SetPivot(engine::Vec2{0});
    rect->SetAnchoredPosition(min);
    rect->SetSize(max - min);
}

}  // namespace

const engine::Template& PublisherCards::TemplateFor(sdk::AdCard::Kind kind) const {
    switch (kind) {
        case sdk::AdCard::Kind::Video:
            return videoCard;
        case sdk::AdCard::Kind::Page:
            return pageCard;
        case sdk::AdCard::Kind::RatePrompt:
            return ratePrompt;
        default:
            return adCard;
    }
}

engine::Object& PublisherCards::MakeView(const sdk::AdCard& card) {
    engine::Object& view = TemplateFor(card.kind).Instantiate({.parent = &GetObject()});
    view.SetName(ViewName(card.kind));
    // The handlers capture the id and not the card, which is a reference into a list that can
    // change before the click.
    const int id = card.id;
    if (engine::Button* close = ButtonAt(view, "Close"))
        close->OnClick.Add(this, [id] { sdk::Publisher::Get().Cards().Close(id); });
    if (engine::Button* confirm = ButtonAt(view, "Confirm")) {
        // The confirm button is visible only on a card that has something to run on confirmation.
        confirm->GetObject().SetActive(static_cast<bool>(card.onConfirmed));
        confirm->OnClick.Add(this, [id] { sdk::Publisher::Get().Cards().Confirm(id); });
    }
    if (engine::Label* title = LabelAt(view, "Title")) title->SetText(card.name);
    if (card.rect) PlaceOnScreen(view, *card.rect);
    return view;
}

void PublisherCards::Refresh(engine::Object& view, const sdk::AdCard& card) const {
    if (card.kind != sdk::AdCard::Kind::Video) return;
    // Rounding up shows 3 with 2.1 seconds left, and 0 only once the time is used up; a negative
    // rest counts as 0.
    if (engine::Label* countdown = LabelAt(view, "Countdown"))
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(card.secondsLeft, 0.0f)))));
}

void PublisherCards::OnLateFrame() {
    const std::vector<sdk::AdCard>& open = sdk::Publisher::Get().Cards().Cards();
    for (auto view = views.begin(); view != views.end();) {
        const bool stillOpen =
            std::ranges::any_of(open, [&](const sdk::AdCard& card) { return card.id == view->first; });
        // A view that was destroyed elsewhere is dropped as well, even if its card is still open,
        // and the second loop then builds it again.
        if (stillOpen && view->second) {
            ++view;
            continue;
        }
        if (view->second) view->second->Destroy();
        // Erasing returns the next entry, so the loop does not advance on this path.
        view = views.erase(view);
    }
    for (const sdk::AdCard& card : open) {
        auto found = views.find(card.id);
        // A kind whose template is not set gets no view, and its card is passed over.
        if (found == views.end() && TemplateFor(card.kind))
            found = views.emplace(card.id, engine::Ref<engine::Object>(MakeView(card))).first;
        if (found != views.end() && found->second) Refresh(*found->second, card);
    }
}

}  // namespace QV::UI
