/*
 * Finds the SVG files under the icons and textures folders and checks that they can be drawn.
 * ShippedPictures gathers the name, path and text of each, and the three tests walk that list. One
 * rasterises every picture and counts the pixels that show, one searches the text for markup and
 * paints the rasteriser does not draw, and one compares the slice borders noted in the text with
 * the natural size. Each test sets up a Sandbox before it asks for the files.
 */
#include <SDL2/SDL_image.h>

#include <regex>
#include <set>

#include "support/Sandbox.h"

namespace {

namespace fs = std::filesystem;

/// The interface's rasteriser drops these without a word, so a picture that uses them shows less than it says.
constexpr std::array kUnsupported{"<text",   "<use",   "clipPath", "clip-path", "<mask",  "mask=",   "<filter",
                                  "filter=", "<style", "style=",   "class=",    "<image", "<pattern"};

struct Picture {
    std::string name;
    fs::path file;
    std::string text;
};

/// Every SVG below the folders that interface pictures are looked up in.
std::vector<Picture> ShippedPictures() {
    std::vector<Picture> pictures;
    for (const char* folder : {"icons", "textures"}) {
        for (const std::string& address : engine::AssetFiles::List(folder)) {
            const fs::path file = engine::AssetFiles::Locate(folder, address);
            if (file.extension() != ".svg") continue;
            const std::string name = fmt::format("{}/{}", folder, address);
            // The listed address has no extension, so it is put back for reading: the address bed
            // in icons is named icons/bed and read as icons/bed.svg.
            pictures.push_back({name, file, *engine::AssetFiles::ReadText(name + ".svg")});
        }
    }
    return pictures;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives an empty pointer both when the file does not open and when the SVG does not load. The
// loader leaves the source open, so it is closed here on either outcome.
SurfacePtr Rasterise(const fs::path& file, int width, int height) {
    SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!source) return {nullptr, SDL_FreeSurface};
    SurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height), SDL_FreeSurface);
    SDL_RWclose(source);
    return surface;
}

// Counts pixels with any alpha above 0, however faint. RGBA32 keeps the bytes in the order red,
// green, blue, alpha on every machine, so alpha is byte x * 4 + 3. A failed conversion counts as
// 0.
int OpaquePixels(SDL_Surface& surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return 0;
    int count = 0;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than w * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) count += row[x * 4 + 3] > 0;
    }
    return count;
}

}  // namespace

TEST(ShippedPictures, EveryPictureRasterisesToSomethingVisible) {
    Sandbox game;
    const std::vector<Picture> pictures = ShippedPictures();
    // Without a floor the loop would pass on an empty list.
    ASSERT_GT(pictures.size(), 50u);
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        SurfacePtr natural(IMG_Load(picture.file.string().c_str()), SDL_FreeSurface);
        ASSERT_TRUE(natural) << IMG_GetError();
        EXPECT_GT(natural->w, 0);
        EXPECT_GT(natural->h, 0);
        // the interface rasterises at twice the size; a file that parses but draws nothing shows a hole
        SurfacePtr twice = Rasterise(picture.file, natural->w * 2, natural->h * 2);
        ASSERT_TRUE(twice) << IMG_GetError();
        EXPECT_GT(OpaquePixels(*twice), 0);
    }
}

TEST(ShippedPictures, UseOnlyWhatTheRasteriserDraws) {
    Sandbox game;
    // colours are hex, gone or a gradient of the same file; gradients are laid out in the picture's own units
    const std::regex paint(R"re((?:fill|stroke|stop-color)="([^"]*)")re");
    // Matched against the whole value: #1A2B3C and none pass, #FFF and red do not.
    const std::regex hex("#[0-9A-Fa-f]{6}|none");
    const std::regex reference(R"re(url\(#([A-Za-z0-9_-]+)\))re");
    const std::regex gradient(R"re(<(?:linear|radial)Gradient\b[^>]*>)re");
    const std::regex id(R"re(\bid="([^"]+)")re");
    for (const Picture& picture : ShippedPictures()) {
        SCOPED_TRACE(picture.name);
        for (const char* element : kUnsupported) EXPECT_EQ(picture.text.find(element), std::string::npos) << element;

        // Filled before any paint is looked at, so a paint may name a gradient that stands further
        // down in the file.
        std::set<std::string> gradients;
        for (std::sregex_iterator it(picture.text.begin(), picture.text.end(), gradient), end; it != end; ++it) {
            const std::string tag = it->str();
            EXPECT_NE(tag.find(R"(gradientUnits="userSpaceOnUse")"), std::string::npos) << tag;
            std::smatch name;
            if (std::regex_search(tag, name, id)) gradients.insert(name[1]);
        }
        for (std::sregex_iterator it(picture.text.begin(), picture.text.end(), paint), end; it != end; ++it) {
            // Kept in a named string because the match results point into it.
            const std::string value = (*it)[1];
            std::smatch target;
            if (std::regex_match(value, target, reference)) {
                EXPECT_TRUE(gradients.contains(target[1])) << value << " names no gradient of the file";
            } else {
                EXPECT_TRUE(std::regex_match(value, hex)) << it->str();
            }
        }
    }
}

TEST(ShippedPictures, DocumentedSlicesLeaveAMiddleToStretch) {
    Sandbox game;
    const std::regex slice(R"(slice \[(\d+), (\d+), (\d+), (\d+)\])");
    int sliced = 0;
    for (const Picture& picture : ShippedPictures()) {
        std::smatch borders;
        if (!std::regex_search(picture.text, borders, slice)) continue;
        SCOPED_TRACE(picture.name);
        ++sliced;
        SurfacePtr natural(IMG_Load(picture.file.string().c_str()), SDL_FreeSurface);
        ASSERT_TRUE(natural);
        // Index 0 would be the whole match; the four numbers are 1 to 4. With slice [10, 12, 8, 8]
        // the picture must be wider than 22 and higher than 16.
        const auto border = [&](int index) { return std::stoi(borders[index]); };
        EXPECT_LT(border(1) + border(2), natural->w);
        EXPECT_LT(border(3) + border(4), natural->h);
    }
    // Fails if no text matches the pattern any more, as nothing would have been checked.
    EXPECT_GT(sliced, 0);
}
