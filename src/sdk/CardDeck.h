#pragma once

#include <string_view>
#include <vector>

#include "sdk/AdCard.h"

namespace sdk {

/// The cards that are open, in the order of opening. This is the seam through which the interface shows them: it
/// draws Cards() each frame and calls Close(id) when the player taps a card's close button.
class CardDeck {
public:
    /// Returns the card's id.
    int Open(AdCard card);
    /// The player's close; false when no such card is open.
    bool Close(int id);
    /// The player's confirm, on a card that has one; it closes the card first.
    bool Confirm(int id);
    /// Closes every card of that name, as the platform's own close does; none of them counts as finished.
    void CloseNamed(std::string_view name);
    /// Counts videos down; one that reaches its end closes as finished.
    void Tick(float realSeconds);

    const std::vector<AdCard>& Cards() const { return cards; }
    const AdCard* Find(int id) const;
    const AdCard* FindNamed(std::string_view name) const;

private:
    void Take(std::size_t index, bool finished);

    std::vector<AdCard> cards;
    int lastId = 0;
};

}  // namespace sdk
