/*
 * Loads Lighting components from YAML in a sandbox, expecting DataError for faulty suns and fades
 * and, for a sound one, the values that the file gives with defaults elsewhere.
 */
#include "engine/render/Lighting.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

TEST(Lighting, RefusesASunBelowTheHorizonAndFadesOutOfRange) {
    const char* faulty[] = {
        "Lighting: {sunDirection: [1, -0.2, 0]}\n",
        "Lighting: {sunDirection: [0, 0, 0]}\n",
        "Lighting: {fadeMost: 2}\n",
        "Lighting: {fadeRate: -1}\n",
    };
    for (const char* yaml : faulty) {
        Sandbox sandbox;
        EXPECT_THROW(sandbox.Spawn(yaml), DataError) << yaml;
    }
    Sandbox sandbox;
    const Lighting& light =
        *sandbox.Spawn("Lighting: {sunDirection: [0, 2, 0], sun: [0.29, 0.28, 0.09]}\n").Get<Lighting>();
    // The direction is normalised on the way: [0, 2, 0] has length 2 and still comes back as kUp.
    EXPECT_EQ(light.ToSun(), kUp);
    EXPECT_EQ(light.sun, Vec3(0.29f, 0.28f, 0.09f));
    EXPECT_EQ(light.sky, LightSettings{}.sky) << "what the file leaves out keeps the garden's light";
}

}  // namespace
}  // namespace engine
