#pragma once

#include <string>

#include "engine/Engine.h"

/// An object that a PoolManager hands out and takes back instead of making and destroying copies.
class PoolObject : public engine::Behaviour {
public:
    void OnFrame() override;

    virtual void Init(std::string path) { this->path = std::move(path); }
    /// Places the object under `parent` (world values with `useWorld`, else local; without a parent, world values
    /// only with `useWorld`), switches it on and raises OnNewCallback.
    virtual void New(bool autoDestroy, float existTime, engine::Object* parent, engine::Vec3 pos, engine::Quat rotation,
                     bool useWorld);
    /// Switches it off; the pool keeps it.
    virtual void Destroy();

    const std::string& Path() const { return path; }
    engine::Vec3 Pos() const { return Position(); }
    /// Raised each time it is handed out.
    engine::Event<> OnNewCallback;

private:
    std::string path;
    bool autoDestroy = false;
    float existTime = 0;
    float curExistTime = 0;
};
