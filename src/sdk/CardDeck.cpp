/*
 * Keeps the open cards and sees that each leaves by one path. Closing, confirming and running out
 * all end in Take, which removes the card and then tells its owner whether it finished. Because
 * that callback may change the list, the methods here look cards up again by id or name instead of
 * holding on to a position.
 */
#include "sdk/CardDeck.h"

#include <algorithm>

namespace sdk {

int CardDeck::Open(AdCard card) {
    // Ids start at 1 and are not reused, so a stale id finds nothing.
    card.id = ++lastId;
    cards.push_back(std::move(card));
    return lastId;
}

void CardDeck::Take(std::size_t index, bool finished) {
    // Out of the list before the callback, which may open another card.
    AdCard card = std::move(cards[index]);
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
    if (card.onClosed) card.onClosed(finished);
}

bool CardDeck::Close(int id) {
    const auto it = std::ranges::find(cards, id, &AdCard::id);
    if (it == cards.end()) return false;
    Take(static_cast<std::size_t>(it - cards.begin()), false);
    return true;
}

bool CardDeck::Confirm(int id) {
    const auto it = std::ranges::find(cards, id, &AdCard::id);
    if (it == cards.end() || !it->onConfirmed) return false;
    // Copied first, because Take removes the card that holds it. The card's onClosed hears false
    // before this runs.
    const auto confirmed = it->onConfirmed;
    Take(static_cast<std::size_t>(it - cards.begin()), false);
    confirmed();
    return true;
}

void CardDeck::CloseNamed(std::string_view name) {
    while (true) {
        const auto it = std::ranges::find(cards, name, &AdCard::name);
        if (it == cards.end()) return;
        Take(static_cast<std::size_t>(it - cards.begin()), false);
    }
}

void CardDeck::Tick(float realSeconds) {
    // Ids are gathered first, since Take erases from the list this loop walks and its callbacks
    // may close other cards.
    std::vector<int> ended;
    for (AdCard& card : cards) {
        if (card.kind != AdCard::Kind::Video) continue;
        // The clamp makes the test for 0 exact: 0.5 seconds left and a step of 0.7 give 0, not
        // -0.2.
        card.secondsLeft = std::max(0.0f, card.secondsLeft - realSeconds);
        if (card.secondsLeft == 0) ended.push_back(card.id);
    }
    for (int id : ended) {
        const auto it = std::ranges::find(cards, id, &AdCard::id);
        if (it != cards.end()) Take(static_cast<std::size_t>(it - cards.begin()), true);
    }
}

// The pointer leads into the vector, so it holds only until a card is opened or removed.
const AdCard* CardDeck::Find(int id) const {
    const auto it = std::ranges::find(cards, id, &AdCard::id);
    return it == cards.end() ? nullptr : &*it;
}

const AdCard* CardDeck::FindNamed(std::string_view name) const {
    const auto it = std::ranges::find(cards, name, &AdCard::name);
    return it == cards.end() ? nullptr : &*it;
}

}  // namespace sdk
