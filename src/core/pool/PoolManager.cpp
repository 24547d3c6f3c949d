/*
 * Hands out pooled objects by template path and takes them back. Take creates the pool on first
 * use, pops an idle object or instantiates one, and switches it on through PoolObject::New. Return
 * and ReturnAll switch objects off and push them back on the pool's idle stack. The path stored by
 * Make links an object to its pool.
 */
#include "core/pool/PoolManager.h"

#include <algorithm>

#include "core/debug/Debug.h"

engine::Ref<PoolObject> PoolManager::Take(const std::string& path, bool autoDestroy, float existTime,
                                          const PoolSpot& spot, int advanceCount) {
    auto [at, isNew] = dicPoolObject.try_emplace(path);
    Pool& pool = at->second;
    if (isNew) {
        pool.path = path;
        // Runs only on the path's first take, so a later advanceCount has no effect; New is not
        // called here, so OnNewCallback stays silent.
        for (int i = 0; i < advanceCount; ++i) {
            engine::Ref<PoolObject> made = Make(path);
            if (!made) break;
            made->GetObject().SetParent(&DefaultNode(path), engine::Object::Keep::Local);
            made->Destroy();
            pool.Push(*made);
        }
    }

    engine::Ref<PoolObject> object;
    // An object destroyed by someone else while it was idle is simply forgotten.
    while (!object && !pool.stackPoolObjects.empty()) {
        object = pool.stackPoolObjects.back();
        pool.stackPoolObjects.pop_back();
    }
    if (!object) object = Make(path);
    if (!object) return {};

    engine::Object* parent = spot.parent ? spot.parent : &DefaultNode(path);
    object->New(autoDestroy, existTime, parent, spot.position, spot.rotation, spot.useWorld);
    // ReturnAll searches under this node, the parent of the latest take.
    pool.node = parent;
    return object;
}

void PoolManager::Return(PoolObject& object) {
    object.Destroy();
    // An object whose path has no pool is just switched off.
    if (const auto pool = dicPoolObject.find(object.Path()); pool != dicPoolObject.end()) pool->second.Push(object);
}

void PoolManager::ReturnAll(const std::string& path) {
    // The coroutine's at() would throw on an unknown path.
    if (dicPoolObject.contains(path)) ReturnOneAFrame(path);
}

// The path is taken by value because the coroutine can outlive the caller's argument.
engine::Task<> PoolManager::ReturnOneAFrame(std::string path) {
    const engine::Ref<engine::Object> node = dicPoolObject.at(path).node;
    if (!node) co_return;
    for (const engine::Ref<PoolObject>& object : node->AllInChildren<PoolObject>()) {
        // Objects may vanish between frames, and pools can share a parent.
        if (!object || object->Path() != path) continue;
        object->Destroy();
        dicPoolObject.at(path).Push(*object);
        co_await engine::NextFrame();
    }
}

void PoolManager::Pool::Push(PoolObject& object) {
    // Returned twice, it would be handed out twice.
    if (std::ranges::find(stackPoolObjects, engine::Ref<PoolObject>(object)) == stackPoolObjects.end()) {
        stackPoolObjects.emplace_back(object);
    }
}

engine::Ref<PoolObject> PoolManager::Make(const std::string& path) {
    engine::Object& made = engine::Template(path).Instantiate();
    engine::Ref<PoolObject> object = made.Get<PoolObject>();
    if (!object) {
        Debug::LogError("The pooled template " + path + " has no PoolObject");
        made.Destroy();
        return {};
    }
    object->Init(path);
    return object;
}

engine::Object& PoolManager::DefaultNode(const std::string& path) {
    const std::string name = "Pool_" + path;
    for (engine::Object* child : GetObject().Children()) {
        if (child->Name() == name) return *child;
    }
    return engine::Object::Create(name, &GetObject());
}
