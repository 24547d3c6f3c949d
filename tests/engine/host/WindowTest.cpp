/*
 * Checks the size a window gets when a wanted shape of 540 by 960 must fit usable screens of
 * different sizes.
 */
#include "engine/host/Window.h"
#include "support/Sandbox.h"

using engine::Vec2;
using engine::Window;

TEST(Window, KeepsItsShapeAndFitsTheUsableScreen) {
    struct Case {
        Vec2 usable;
        Vec2 size;
    };
    const Vec2 wanted{540, 960};
    // On 1366 by 720 the height binds: 720 / 960 = 0.75, so the width is 540 * 0.75 = 405. An
    // empty screen still gives 1 by 1.
    for (const Case& screen : std::vector<Case>{
             {{1080, 1872}, {540, 960}}, {{1366, 720}, {405, 720}}, {{300, 1000}, {300, 533}}, {{0, 0}, {1, 1}}}) {
        SCOPED_TRACE(testing::Message() << screen.usable.x << " x " << screen.usable.y);
        EXPECT_EQ(Window::Fit(wanted, screen.usable), screen.size);
    }
}
