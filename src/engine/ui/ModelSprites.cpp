/*
 * Keeps one picture for each model and rounded size. Find queues a picture the first time it is
 * asked for and returns null until PaintAsked has drawn it.
 */
#include "engine/ui/ModelSprites.h"

namespace engine {

namespace {

/// A rectangle smaller than this, or far larger than any card, is not worth a picture.
constexpr int kSmallestSide = 4;
constexpr int kLargestSide = 1024;

}  // namespace

const Sprite* ModelSprites::Find(const std::string& model, Vec2 size) {
    const int width = RoundToInt(size.x), height = RoundToInt(size.y);
    if (model.empty() || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        return nullptr;
    }
    const Key key{model, {width, height}};
    // The empty entry stays behind as a mark, so a repeated request finds it and is not queued
    // twice.
    auto [found, added] = entries.try_emplace(key);
    if (added) asked.push_back(key);
    return found->second.sprite.get();
}

void ModelSprites::PaintAsked(const Painter& paint) {
    // Taking the list first means that a request made while painting waits for the next call.
    const std::vector<Key> due = std::move(asked);
    asked.clear();
    for (const Key& key : due) {
        Entry& entry = entries[key];
        if (entry.sprite || entry.failed) continue;
        const auto [width, height] = key.second;
        auto sprite = std::make_shared<Sprite>();
        sprite->size = Vec2{width, height};
        sprite->texture = std::make_shared<UiTexture>();
        // The sprite keeps canvas units while its texture is denser: 100 by 50 units get 200 by
        // 100 pixels.
        sprite->texture->width = width * kPixelsPerUnit;
        sprite->texture->height = height * kPixelsPerUnit;
        if (paint(key.first, *sprite->texture)) {
            entry.sprite = std::move(sprite);
            ++painted;
        } else {
            entry.failed = true;
        }
    }
}

}  // namespace engine
