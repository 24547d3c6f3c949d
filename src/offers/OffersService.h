#pragma once

#include <optional>
#include <typeindex>
#include <vector>

#include "engine/base/Ref.h"

/// The seconds left of the timed offers that run (boosters, rides), kept for the whole run so that they survive a
/// hotel switch. Memory only: a new launch starts with none. Each offer kind is an enumeration, and each record is one
/// value of it.
class OffersService : public engine::Tracked {
public:
    struct OfferTimeInfo {
        std::type_index enumType;
        int enumValue = 0;
        float timeLeft = 0;
    };

    /// A time of 0 or less removes the record.
    template <class T>
    void SetOfferUsageTime(T value, float timeLeft) {
        SetTime(typeid(T), static_cast<int>(value), timeLeft);
    }
    /// The value of the first record of that kind.
    template <class T>
    std::optional<T> GetOfferType() const {
        const OfferTimeInfo* first = First(typeid(T));
        return first ? std::optional<T>(static_cast<T>(first->enumValue)) : std::nullopt;
    }
    /// The time left of the first record of that kind.
    template <class T>
    std::optional<float> GetOfferUsageTime() const {
        const OfferTimeInfo* first = First(typeid(T));
        return first ? std::optional<float>(first->timeLeft) : std::nullopt;
    }
    /// Every record of that kind, in order: the records themselves.
    template <class T>
    std::vector<OfferTimeInfo*> GetOfferTypes() {
        std::vector<OfferTimeInfo*> found;
        for (OfferTimeInfo& info : timeByOffer) {
            if (info.enumType == typeid(T)) found.push_back(&info);
        }
        return found;
    }
    /// The record stays whatever the time.
    static void SetExistOfferUsageTime(OfferTimeInfo& info, float timeLeft) { info.timeLeft = timeLeft; }

private:
    void SetTime(std::type_index type, int value, float timeLeft);
    const OfferTimeInfo* First(std::type_index type) const;

    std::vector<OfferTimeInfo> timeByOffer;
};
