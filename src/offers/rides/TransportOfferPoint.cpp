/*
 * Scales a ride's marker and its zone in from nothing, and on hiding shrinks the marker before
 * telling the caller.
 */
#include "offers/rides/TransportOfferPoint.h"

#include "engine/tween/Tweens.h"
#include "hotel/zones/ActivateZone.h"

void TransportOfferPoint::Show() {
    if (scaleRoot) {
        // Read before it is zeroed, so the marker grows back to its authored size; the zone always
        // grows to 1.
        const engine::Vec3 scale = scaleRoot->LocalScale();
        scaleRoot->SetLocalScale(engine::Vec3{0});
        engine::Tweens::Scale(*scaleRoot, scale, kShowTime).SetEase(engine::Ease::OutBack).BindTo(*this);
    }
    if (zone) {
        zone->GetObject().SetLocalScale(engine::Vec3{0});
        engine::Tweens::Scale(zone->GetObject(), 1, kShowTime).SetEase(engine::Ease::OutBack).BindTo(*this);
    }
}

void TransportOfferPoint::Hide(std::function<void()> callback) {
    if (zone) zone->GetObject().SetActive(false);
    if (!scaleRoot) {
        if (callback) callback();
        return;
    }
    engine::Tweens::Scale(*scaleRoot, 0, kHideTime).BindTo(*this).OnComplete(std::move(callback));
}
