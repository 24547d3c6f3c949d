/*
 * Runs the lifetime of a pooled object: New resets the clock, places the object and switches it
 * on, and OnFrame hands it back to PoolManager once its time is up.
 */
#include "core/pool/PoolObject.h"

#include "core/pool/PoolManager.h"

void PoolObject::OnFrame() {
    if (!autoDestroy) return;
    // Checked before adding: with existTime 1 and frames of 0.25 s, the fifth call returns it.
    if (curExistTime >= existTime) PoolManager::Instance().Return(*this);
    curExistTime += engine::Time::Delta();
}

void PoolObject::New(bool autoDestroy, float existTime, engine::Object* parent, engine::Vec3 pos, engine::Quat rotation,
                     bool useWorld) {
    this->existTime = existTime;
    curExistTime = 0;
    this->autoDestroy = autoDestroy;
    engine::Object& object = GetObject();
    if (parent) object.SetParent(parent, engine::Object::Keep::Local);
    if (useWorld) {
        object.SetPosition(pos);
        object.SetRotation(rotation);
    } else if (parent) {
        object.SetLocalPosition(pos);
        object.SetLocalRotation(rotation);
    }
    object.SetActive(true);
    OnNewCallback();
}

void PoolObject::Destroy() { SetActive(false); }
