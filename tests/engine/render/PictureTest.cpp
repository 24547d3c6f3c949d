/*
 * Rasterises SVG text through Asset and checks the resulting pixels. Each test first makes a
 * Sandbox holding the texture file, then asks for the picture by its path under textures, without
 * the ending. Between them the tests pin down the scale, the sharing of one result, the size cap
 * and the error for unreadable data.
 */
#include "engine/render/Picture.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

TEST(Picture, RasterisesAnSvgOnceAtFourPixelsAUnit) {
    Sandbox sandbox{{{"textures/test/Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"
width="20" height="10"><rect width="10" height="10" fill="#4FD35F"/><rect x="10" width="10" height="10" fill="#37336E"/>
<text x="2" y="8">dropped</text></svg>)"}}};
    const Asset<Picture> flag("test/Flag");
    const RgbaImage& image = flag->Image();
    ASSERT_EQ(image.width, 80);
    ASSERT_EQ(image.height, 40);
    // At four pixels a unit these are units (5, 5) and (15, 5), the middles of the two halves.
    const Color green = image.At(20, 20), navy = image.At(60, 20);
    EXPECT_NEAR(green.r, 0x4F / 255.0f, 0.01f);
    EXPECT_NEAR(green.g, 0xD3 / 255.0f, 0.01f);
    EXPECT_NEAR(navy.b, 0x6E / 255.0f, 0.01f);
    EXPECT_EQ(green.a, 1);
    EXPECT_EQ(Asset<Picture>("test/Flag").Get(), flag.Get()) << "rasterised once and shared";
}

TEST(Picture, KeepsAHugeSvgWithinTheLargestSide) {
    Sandbox sandbox{{{"textures/test/Wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 100"
width="2000" height="100"><rect width="2000" height="100" fill="#FFC233"/></svg>)"}}};
    const RgbaImage& image = Asset<Picture>("test/Wide")->Image();
    // The rasteriser keeps the shape, so the side may come out a pixel row short of the largest.
    EXPECT_LE(image.width, Picture::kLargestSide);
    // At 20 to 1, one pixel row of height is worth 20 pixels of width, hence the slack.
    EXPECT_GE(image.width, Picture::kLargestSide - 20);
    EXPECT_NEAR(image.height, image.width / 20, 1);
}

TEST(Picture, RefusesAFileThatIsNoPicture) {
    Sandbox sandbox{{{"textures/test/Broken.svg", "this is not an svg"}}};
    EXPECT_THROW(Asset<Picture>("test/Broken").Get(), DataError);
}

}  // namespace
}  // namespace engine
