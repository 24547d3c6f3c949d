#pragma once

#include <optional>
#include <typeindex>
#include <vector>

#include "engine/base/Ref.h"

/// The seconds left of the running timed offers, boosters and rides, so that they go on in the next hotel. It lives
/// for the whole run, in memory only: a new launch starts with none.
class OffersService : public engine::Tracked {
public:
    /// One running offer: the kind is the offer's enumeration, the value its member.
    struct OfferTimeInfo {
        std::type_index enumType;
        int enumValue = 0;
        float timeLeft = 0;
    };

    /// Each running offer writes its time every frame; a time of 0 or less takes the record out.
    template <class T>
    void SetOfferUsageTime(T value, float timeLeft) {
        SetOfferUsageTime(typeid(T), static_cast<int>(value), timeLeft);
    }
    /// The value of the first record of that kind.
    template <class T>
    std::optional<T> GetOfferType() const {
        const OfferTimeInfo* found = First(typeid(T));
        return found ? std::optional<T>(static_cast<T>(found->enumValue)) : std::nullopt;
    }
    template <class T>
    std::optional<float> GetOfferUsageTime() const {
        const OfferTimeInfo* found = First(typeid(T));
        return found ? std::optional<float>(found->timeLeft) : std::nullopt;
    }
    /// The records of that kind themselves, in the order they came.
    template <class T>
    std::vector<OfferTimeInfo*> GetOfferTypes() {
        std::vector<OfferTimeInfo*> found;
        for (OfferTimeInfo& info : timeByOffer) {
            if (info.enumType == typeid(T)) found.push_back(&info);
        }
        return found;
    }
    /// Keeps the record whatever the time.
    static void SetExistOfferUsageTime(OfferTimeInfo& info, float timeLeft) { info.timeLeft = timeLeft; }

private:
    void SetOfferUsageTime(std::type_index type, int value, float timeLeft);
    const OfferTimeInfo* First(std::type_index type) const;

    std::vector<OfferTimeInfo> timeByOffer;
};
