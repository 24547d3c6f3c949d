#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"

class Timer;

/// Runs code of plain objects every frame or every physics step. A subscriber is an object and a method; one whose
/// object is gone is skipped.
class TimeService : public engine::Tracked {
public:
    enum class UpdateType { None = 0, Default = 1, Fixed = 2 };

    static constexpr std::string_view kObjectName = "Timer";

    /// Makes its driver on an object of its own.
    TimeService();
    TimeService(const TimeService&) = delete;

    /// Twice subscribed is twice called. None subscribes nowhere.
    template <class Owner>
    void SubscribeOnUpdate(Owner* owner, void (Owner::*method)(float), UpdateType type) {
        if (auto* list = ListOf(type)) list->push_back(Item::Of(owner, method));
    }
    /// Takes effect at the start of the next pass of that kind, so a pass under way calls it still.
    template <class Owner>
    void UnsubscribeFromUpdate(Owner* owner, void (Owner::*method)(float), UpdateType type) {
        if (auto* list = PendingOf(type)) list->push_back(Item::Of(owner, method));
    }

    /// Scaled game seconds of this frame.
    float DeltaTime() const;
    float FixedDeltaTime() const;

private:
    struct Item {
        engine::Lifeline owner;
        std::array<std::uintptr_t, 2> method{};
        std::function<void(float)> call;

        template <class Owner>
        static Item Of(Owner* owner, void (Owner::*method)(float)) {
            static_assert(sizeof method == sizeof(Item::method));
            Item item{owner->GetLifeline(), {}, [owner, method](float delta) { (owner->*method)(delta); }};
            std::memcpy(item.method.data(), static_cast<const void*>(&method), sizeof item.method);
            return item;
        }
        bool Matches(const Item& other) const { return owner == other.owner && method == other.method; }
    };

    std::vector<Item>* ListOf(UpdateType type);
    std::vector<Item>* PendingOf(UpdateType type);
    void Timer_OnTimeUpdated();
    void Timer_OnFixedTimeUpdated();
    static void Pass(std::vector<Item>& subscribed, std::vector<Item>& toDisable, float delta);

    engine::Ref<Timer> timer;
    std::vector<Item> subscribedOnDefaultItems;
    std::vector<Item> subscribedOnFixedItems;
    std::vector<Item> defaultItemsToDisable;
    std::vector<Item> fixedItemsToDisable;
};
