/*
 * Fills the desk queues, moves them up and hands out their guests. FillQueue opens a queue,
 * GetNexCustomer takes its head for serving, and MoveQueue then closes the gap and tops the queue
 * up from the entrance. Both fill and move end in AnnounceHead, which waits for the front guest to
 * stop before it raises the alert. All of them work on the same deque per desk, and creating a
 * guest can suspend them.
 */
#include <algorithm>

#include "core/events/GameEventSystem.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/parts/IReceptionReports.h"
#include "hotel/reception/CustomerAtReception.h"
#include "hotel/reception/Reception.h"

namespace {

// Gives the delayed walk its host; null when the guest's class is not a Tracked.
const engine::Tracked* Host(const engine::Ref<ICustomer>& customer) {
    return dynamic_cast<const engine::Tracked*>(customer.Get());
}

engine::Vec3 EntrancePosition(const Hotel& hotel, engine::Object* entrance) {
    return entrance ? entrance->Position() : hotel.Position();
}

}  // namespace

// Expects an empty queue, since places are counted from the serve point. With 10 guests and a
// spacing of 2, they stand 0, 2, 4 and so on to 18 units from the desk, and set off 0, 0.5, 1 and
// so on to 4.5 seconds after being created.
engine::Task<> Reception::FillQueue(ConciergeId id) {
    auto& queue = generalQueue[id];
    const int toAdd = GetMaxQueueLength() - static_cast<int>(queue.size());
    const engine::Object& point = ServePoint(id);
    engine::Vec3 at = point.Position();
    const engine::Vec3 step = -point.Right() * distanceBetweenCustomer;
    for (int i = 0; i < toAdd; ++i) {
        // Asked again for each guest, because the tutorial can move on while a guest is being
        // created.
        engine::Object* entrance =
            TutorialAtFirstCustomer() ? hotel->TutorialEntranceObject() : hotel->MainEntranceObject();
        const engine::Ref<ICustomer> guest = co_await hotel->CustomersController()->CreateGuest(
            &hotel->GetObject(), EntrancePosition(*hotel, entrance), true);
        if (!guest) co_return;
        const float delay = static_cast<float>(i) * kStaggerSeconds;
        if (delay > 0) {
            WalkAfter(guest, at, delay).HostOn(Host(guest));
        } else {
            guest->SetDestination(at);
        }
        queue.push_back(guest);
        at += step;
    }
    AnnounceHead(id, true);
}

engine::Task<> Reception::WalkAfter(engine::Ref<ICustomer> customer, engine::Vec3 point, float delay) {
    co_await engine::RealSeconds(delay);
    // The guest may have gone away during the delay.
    if (customer) customer->SetDestination(point);
}

// Called after the head was taken: the guest at 2 units walks to 0, the one at 4 to 2, and new
// guests join behind the last.
engine::Task<> Reception::MoveQueue(ConciergeId id) {
    auto& queue = generalQueue[id];
    const engine::Object& point = ServePoint(id);
    engine::Vec3 at = point.Position();
    const engine::Vec3 step = -point.Right() * distanceBetweenCustomer;
    // This loop does not suspend, so the deque cannot change under the iteration. A guest who is
    // gone still takes up a place.
    for (const engine::Ref<ICustomer>& guest : queue) {
        if (guest) guest->SetDestination(at);
        at += step;
    }
    // `at` carries on from the loop above, so the first new guest gets the place right behind the
    // queue. The size is read again after each wait.
    while (static_cast<int>(queue.size()) < maxQueueLength) {
        const engine::Ref<ICustomer> guest = co_await hotel->CustomersController()->CreateGuest(
            &hotel->GetObject(), EntrancePosition(*hotel, hotel->MainEntranceObject()), true);
        if (!guest) co_return;
        guest->SetDestination(at);
        queue.push_back(guest);
        at += step;
    }
    co_await AnnounceHead(id, false);
}

engine::Task<> Reception::AnnounceHead(ConciergeId id, bool isNewQueue) {
    const auto& queue = generalQueue[id];
    if (queue.empty()) co_return;
    // Held by its own reference, because the queue may change during the wait; the guest itself
    // may vanish too, hence the second check.
    const engine::Ref<ICustomer> head = queue.front();
    if (!head) co_return;
    co_await head->WaitStopped();
    if (!head) co_return;
    // Only a newly filled queue emits the arrival event; the zone alert below is raised after
    // every move as well.
    if (isNewQueue) session->EventBus().Emit(CustomerAtReception(id, head));
    if (IReceptionReports* reports = session->ReceptionReports()) reports->ZoneState(true, false);
}

// Removes the guest it returns. The others stay where they are until the serving code calls
// MoveQueue.
engine::Ref<ICustomer> Reception::GetNexCustomer(ConciergeId id) {
    auto& queue = generalQueue[id];
    // A guest who went away while queueing is skipped, not served.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return {};
    engine::Ref<ICustomer> next = queue.front();
    queue.pop_front();
    return next;
}
