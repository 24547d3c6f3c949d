/*
 * Seats a rider's model at charRoot, or on the ride itself without one, with no offset or turn.
 */
#include "offers/rides/CharacterTransport.h"

void CharacterTransport::AddCharacter(engine::Object& model) {
    model.SetParent(charRoot ? charRoot.Get() : &GetObject());
    model.SetLocalPosition(engine::Vec3{0});
    model.SetLocalRotation(engine::kNoRotation);
}
