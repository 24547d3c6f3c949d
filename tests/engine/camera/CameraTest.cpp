/*
 * Projects points to the screen and viewport and back, and holds the results against the
 * projection and view matrices and against rays through the same pixel, so that all of them
 * describe one lens. Make gives a camera in a tilted pose for either projection; another test
 * spawns one at the default pose, where the numbers follow from trigonometry. The expected pixels
 * rest on a view 540 wide and 960 high.
 */
#include "engine/camera/Camera.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing::Test {
protected:
    Camera& Make(Camera::Projection projection) {
        Object& object = sandbox.Spawn("at: [3, 20, -14]\nturn: [45, -18, 0]\nCamera: {near: 4, far: 90}\n");
        Camera& camera = *object.Get<Camera>();
        camera.projection = projection;
        camera.halfHeight = 8;
        return camera;
    }

    Sandbox sandbox;
};

}  // namespace

TEST_F(CameraTest, PointsGoToTheScreenAndBack) {
    // All of them lie in front of the camera, between its near and far planes: the origin, for
    // one, at a depth of about 24.
    const Vec3 points[] = {{0, 0, 0}, {5, 1, 3}, {-7, 0, 12}, {3, 20, 30}, {-2, -4, -8}};
    for (const auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
        SCOPED_TRACE(EnumName(projection));
        const Camera& camera = Make(projection);
        const Mat4 clip = camera.ProjectionMatrix() * camera.ViewMatrix();
        for (const Vec3& point : points) {
            SCOPED_TRACE(point.x);
            const Vec3 screen = camera.WorldToScreen(point);
            ExpectNear(camera.ScreenToWorld(screen), point, 1e-3f);
            ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(point)), point, 1e-3f);

            // The matrices that drawing uses put the point on the same pixel.
            const Vec4 projected = clip * Vec4{point, 1};
            // The division by w turns clip space into -1 to 1, so x = 0 lands on pixel 270 and y =
            // 0 on pixel 480.
            const Vec2 ndc = Vec2{projected} / projected.w;
            EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 540, screen.x, 1e-2f);
            EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 960, screen.y, 1e-2f);

            // A ray through the pixel passes through the point.
            const Ray ray = camera.ScreenRay(Vec2{screen});
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
            // With a direction of length 1 the dot product is the distance along the ray to the
            // place nearest the point.
            const float along = glm::dot(point - ray.origin, ray.direction);
            ExpectNear(ray.At(along), point, 1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenYPointsUpAndTheFieldOfViewIsVertical) {
    Object& object = sandbox.Spawn("Camera: {fieldOfView: 60}\n");
    const Camera& camera = *object.Get<Camera>();
    const float depth = 10;
    // Half of the 60 degrees lies above the middle, so the top edge at depth 10 is 10 * tan 30,
    // about 5.77, and the side edge 5.77 * 540 / 960, about 3.25.
    const float top = depth * std::tan(glm::radians(30.0f));
    ExpectNear(camera.WorldToViewport({0, 0, depth}), {0.5f, 0.5f, depth}, 1e-5f);
    ExpectNear(camera.WorldToViewport({0, top, depth}), {0.5f, 1, depth}, 1e-5f);
    ExpectNear(camera.WorldToViewport({top * 540 / 960, 0, depth}), {1, 0.5f, depth}, 1e-5f);
    ExpectNear(camera.WorldToScreen({-top * 540 / 960, -top, depth}), {0, 0, depth}, 1e-3f);
    ExpectNear(camera.ScreenRay({270, 480}).direction, kForward, 1e-6f);

    // Drawing depth runs from -1 at the near plane to 1 at the far one.
    const Vec4 near = camera.ProjectionMatrix() * Vec4{0, 0, camera.near, 1};
    const Vec4 far = camera.ProjectionMatrix() * Vec4{0, 0, camera.far, 1};
    EXPECT_NEAR(near.z / near.w, -1, 1e-5f);
    EXPECT_NEAR(far.z / far.w, 1, 1e-5f);
}

TEST_F(CameraTest, APointInThePlaneOfTheCameraGivesFiniteNumbers) {
    const Camera& camera = Make(Camera::Projection::Perspective);
    // Two units to the side, so at depth 0, where a plain perspective division would give
    // infinities.
    const Vec3 beside = camera.GetObject().Position() + camera.GetObject().Right() * 2.0f;
    const Vec3 viewport = camera.WorldToViewport(beside);
    EXPECT_TRUE(std::isfinite(viewport.x) && std::isfinite(viewport.y));
    EXPECT_NEAR(viewport.z, 0, 1e-5f);
}

TEST(CameraData, RejectsALensThatCannotProject) {
    for (const char* lens :
         {"{fieldOfView: 0}", "{fieldOfView: 180}", "{near: 0}", "{near: 10, far: 5}", "{halfHeight: -1}"}) {
        SCOPED_TRACE(lens);
        Sandbox sandbox;
        EXPECT_THROW(sandbox.Spawn(fmt::format("Camera: {}\n", lens)), DataError);
    }
}
