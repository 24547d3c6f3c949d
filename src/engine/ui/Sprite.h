#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/UiTexture.h"

namespace engine {

/// A picture for the interface: an SVG file rasterised once, at twice its own size so that it stays sharp when the
/// canvas scales up. The rasteriser leaves out text, `use` and clip paths without a word.
struct Sprite {
    /// In the SVG's own pixels, which are canvas units.
    Vec2 size{0};
    std::shared_ptr<UiTexture> texture;

    static std::shared_ptr<Sprite> FromSvg(const std::filesystem::path& file);
    /// A one-colour square, for plain panels and tests.
    static std::shared_ptr<Sprite> Plain(Vec2 size);
};

/// A sprite named by its address below assets/icons or, failing that, assets/textures; or one made at run time.
/// Read on first use and shared for the whole run. A file that cannot be read logs an error once and shows nothing.
class SpriteAsset {
public:
    static constexpr std::string_view kIconFolder = "icons";
    static constexpr std::string_view kTextureFolder = "textures";

    SpriteAsset() = default;
    explicit SpriteAsset(std::string address);
    explicit SpriteAsset(std::shared_ptr<Sprite> sprite) : sprite(std::move(sprite)) {}
    static SpriteAsset FromData(const Node& node);

    explicit operator bool() const { return sprite || !address.empty(); }
    const std::string& Address() const { return address; }
    /// Null when empty or unreadable.
    const Sprite* Get() const;
    bool operator==(const SpriteAsset& other) const { return address == other.address && sprite == other.sprite; }

private:
    std::string folder;
    std::string address;
    mutable std::shared_ptr<Sprite> sprite;
    mutable bool failed = false;
};

}  // namespace engine
