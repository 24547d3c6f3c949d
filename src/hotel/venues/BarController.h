#pragma once

#include <vector>

#include "hotel/venues/SimpleQueueRoomController.h"

class Customer;

/// The queue venue of hotel guests who come in from the main entrance for a cocktail: the barman mixes one while
/// the head guest waits, hands it over, and the guest leaves the hotel with it.
class BarController : public SimpleQueueRoomController {
public:
    /// Seconds between the guests that fill a newly opened bar.
    static constexpr float kPreFillStagger = 0.35f;
    /// The barman's serve move, before the cocktail changes hands.
    static constexpr float kMixSeconds = 1.4f;
    static constexpr float kRewardHeight = 0.5f;
    /// An agent halts as it comes within its stopping distance, so it may stand a hair outside it.
    static constexpr float kArrivalSlack = 0.05f;

    void OnFrame() override;
    void Initialize(engine::Ref<IHotelSession> gameSession) override;

    int QueueLength() const override { return static_cast<int>(customersQueue.size()); }
    const std::vector<engine::Ref<Customer>>& Guests() const { return customersQueue; }

protected:
    void FillStartParams() override;
    void StartWork(bool preFillClients) override;
    void LaunchNewClient() override { LaunchGuest(); }
    void UpdateQueue() override;
    void ServeClient() override;
    MoneySourceTarget PileSource() const override;

private:
    engine::Task<> LaunchGuest();
    void HandOver();
    void WalkToPlace(Customer& guest, int index);

    engine::Template coctailPrefab;
    engine::Ref<engine::Object> coctailRoot;

    engine::Ref<engine::Object> coctail;
    std::vector<engine::Ref<Customer>> customersQueue;

    DESIGNER_FIELDS_WITH(SimpleQueueRoomController, coctailPrefab, coctailRoot)
};
