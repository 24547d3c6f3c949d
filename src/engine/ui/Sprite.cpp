/*
 * Loads SVG pictures into RGBA textures and gives out handles that find them by address. A handle
 * settles its folder when it is made but reads the file at the first Get, through the asset cache
 * with ReadSvg as the loader. FromSvg throws when a step fails; Get catches that, logs it and
 * remembers the failure. A handle built around a finished sprite has no address and skips loading
 * altogether.
 */
#include "engine/ui/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

namespace {

/// Rasterised at this many pixels to a canvas unit.
constexpr int kOversample = 2;

std::shared_ptr<void> ReadSvg(const std::filesystem::path& file) { return Sprite::FromSvg(file); }

// Icons win when both folders hold the address. One found in neither is given the texture folder,
// so its failure shows at loading.
std::string FolderOf(std::string_view address) {
    if (AssetFiles::Exists(SpriteAsset::kIconFolder, address)) return std::string(SpriteAsset::kIconFolder);
    return std::string(SpriteAsset::kTextureFolder);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromSvg(const std::filesystem::path& file) {
    const std::string path = file.string();
    // This first load serves to learn the picture's own size. A 24 by 24 file keeps 24 by 24 as
    // its size, while the second load fills a 48 by 48 texture.
    SDL_Surface* natural = IMG_Load(path.c_str());
    if (!natural) throw DataError(fmt::format("{}: not a picture that can be read: {}", path, IMG_GetError()));
    const Vec2 size{static_cast<float>(natural->w), static_cast<float>(natural->h)};
    SDL_FreeSurface(natural);

    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* sized = source ? IMG_LoadSizedSVG_RW(source, static_cast<int>(size.x) * kOversample,
                                                      static_cast<int>(size.y) * kOversample)
                                : nullptr;
    // The sized loader does not close its source, so it is closed here, before the check that may
    // throw.
    if (source) SDL_RWclose(source);
    if (!sized) throw DataError(fmt::format("{}: cannot be rasterised: {}", path, IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(sized);
    if (!rgba) throw DataError(fmt::format("{}: cannot be converted: {}", path, SDL_GetError()));

    auto sprite = std::make_shared<Sprite>();
    sprite->size = size;
    sprite->texture = std::make_shared<UiTexture>();
    sprite->texture->width = rgba->w;
    sprite->texture->height = rgba->h;
    sprite->texture->pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch may be larger than four bytes a
    // pixel, while the texture's rows are packed without gaps.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(sprite->texture->pixels.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Plain(Vec2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = size;
    sprite->texture = std::make_shared<UiTexture>();
    sprite->texture->width = 1;
    sprite->texture->height = 1;
    sprite->texture->pixels = {255, 255, 255, 255};
    return sprite;
}

// `folder` is declared before `address` and so is initialised first; swapping the two members
// would let FolderOf read a string already moved from.
SpriteAsset::SpriteAsset(std::string address) : folder(FolderOf(address)), address(std::move(address)) {}

// A null node gives an empty handle. The address is checked here against its folder, but no
// picture is read yet.
SpriteAsset SpriteAsset::FromData(const Node& node) {
    if (node.IsNull()) return {};
    const std::string& address = node.Text();
    const std::string folder = FolderOf(address);
    AssetFiles::CheckAddress(folder, node);
    SpriteAsset asset;
    asset.folder = folder;
    asset.address = address;
    return asset;
}

const Sprite* SpriteAsset::Get() const {
    if (!sprite && !address.empty() && !failed) {
        try {
            // The cache hands back an untyped pointer; the cast holds because ReadSvg makes a
            // Sprite.
            sprite = std::static_pointer_cast<Sprite>(detail::CachedAsset(folder, address, &ReadSvg));
        } catch (const std::exception& error) {
            // Without this flag each later call would try the file again and log again.
            failed = true;
            Log::Error(error.what());
        }
    }
    return sprite.get();
}

}  // namespace engine
