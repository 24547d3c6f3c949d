#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/pool/PoolObject.h"
#include "core/services/Singleton.h"

/// Where a take puts its object.
struct PoolSpot {
    /// Null puts it under the pool manager's child "Pool_" + path.
    engine::Object* parent = nullptr;
    engine::Vec3 position{0};
    engine::Quat rotation = engine::kNoRotation;
    bool useWorld = false;
};

/// Pools of objects made from templates, by template address: taking reuses an idle object before it makes one.
class PoolManager : public tzk::Singleton<PoolManager> {
public:
    /// With `autoDestroy` the object comes back by itself after `existTime` seconds switched on. A new pool first
    /// makes `advanceCount` objects, which wait switched off. Empty when the template has no PoolObject.
    engine::Ref<PoolObject> Take(const std::string& path, bool autoDestroy = false, float existTime = 0,
                                 const PoolSpot& spot = {}, int advanceCount = 0);
    void Return(PoolObject& object);
    /// Takes back every active object under the pool's last parent, one a frame.
    void ReturnAll(const std::string& path);

private:
    struct Pool {
        std::string path;
        engine::Ref<engine::Object> node;
        std::vector<engine::Ref<PoolObject>> stackPoolObjects;

        void Push(PoolObject& object);
    };

    engine::Ref<PoolObject> Make(const std::string& path);
    engine::Object& DefaultNode(const std::string& path);
    engine::Task<> ReturnOneAFrame(std::string path);

    std::map<std::string, Pool> dicPoolObject;
};
