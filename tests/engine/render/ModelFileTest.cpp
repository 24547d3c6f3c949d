/*
 * Loads models from YAML, both small ones written into a sandbox under models/ and the shipped
 * ones, and checks what the loader reports or builds. A faulty file must end in a DataError whose
 * text holds file, line and key. Sound files are checked through the finished Model: how a model
 * used by another is placed and merged, and how many triangles and parts the shipped models have.
 */
#include "engine/render/mesh/Model.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(ModelFile, NamesTheFileLineAndKeyOfAFault) {
    struct Case {
        const char* name;
        std::string text;
        std::string where;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"unknown field", "parts:\n  Body:\n    - {type: Box, sise: 1}\n", "Broken.yaml:3", "sise"},
        {"unknown shape", "parts:\n  Body:\n    - {type: Cube}\n", "Broken.yaml:3", "type"},
        {"neither shape nor use", "parts:\n  Body:\n    - {at: 1}\n", "Broken.yaml:3", "Body"},
        {"bad value", "parts:\n  Body:\n    - type: Sphere\n      radius: [1, -1, 1]\n", "Broken.yaml:4", "radius"},
        {"bad profile point", "parts:\n  Body:\n    - {type: Lathe, profile: [[1, 0], [-1, 1]]}\n", "Broken.yaml:3",
         "profile"},
        {"unknown top key", "colour: \"#FFFFFF\"\nparts: {}\n", "Broken.yaml:1", "colour"},
        {"unknown part key", "parts:\n  Body: {pivot: 0, shape: []}\n", "Broken.yaml:2", "shape"},
        {"missing texture", "parts:\n  Body:\n    - {type: Box, material: {texture: Nowhere}}\n", "Broken.yaml:3",
         "texture"},
        {"unknown model", "parts:\n  Body:\n    - {use: Nowhere}\n", "Broken.yaml:3", "use"},
        {"a model that uses itself", "parts:\n  Body:\n    - {use: Broken, at: 1}\n", "Broken.yaml:3", "use"},
    };
    for (const Case& fault : cases) {
        Sandbox sandbox{{{"models/Broken.yaml", fault.text}}};
        try {
            Asset<Model>("Broken").Shared();
            // Reached only when loading did not throw; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << fault.name << ": no error";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault.where)) << fault.name;
            EXPECT_THAT(error.what(), HasSubstr(fault.key + ":")) << fault.name;
        }
    }
}

TEST(ModelFile, ReportsAFaultInAUsedModelAtItsOwnLine) {
    Sandbox sandbox{{{"models/Outer.yaml", "parts:\n  Body:\n    - {use: Inner}\n"},
                     {"models/Inner.yaml", "parts:\n  Ball:\n    - {type: Sphere, segments: 2}\n"}}};
    try {
        Asset<Model>("Outer").Shared();
        ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Inner.yaml:3"));
        EXPECT_THAT(error.what(), HasSubstr("segments:"));
    }
}

TEST(ModelFile, PlacesAUsedModelInsideThePartThatUsesIt) {
    Sandbox sandbox{{{"models/Figure.yaml",
                      "parts:\n  Head:\n    pivot: [0, 2, 0]\n    shapes:\n"
                      "      - {use: Ball, at: [0, 1, 0], scale: 2}\n      - {type: Box, size: 0.2, bevel: 0.05}\n"},
                     {"models/Ball.yaml", "parts:\n  A:\n    pivot: [1, 0, 0]\n    shapes: [{type: Sphere}]\n"}}};
    const Model& figure = *Asset<Model>("Figure");
    // The used model's part A is merged into Head and does not become a part of its own.
    ASSERT_EQ(figure.Parts().size(), 1u);
    EXPECT_EQ(figure.TriangleCount(), 100 + 44);
    // The ball's pivot [1, 0, 0] doubles to (2, 0, 0), then its `at` adds 1 and Head's pivot 2 to
    // y; the default radius of 0.5 doubles to 1.
    const Bounds& head = figure.Parts()[0].bounds;
    // The ball's own pivot is scaled with it: a ball of radius 1 about (2, 3, 0).
    EXPECT_NEAR(head.max.y, 4, 1e-4f);
    EXPECT_NEAR(head.max.x, 3, 1e-4f);
    EXPECT_NEAR(head.min.y, 2, 1e-4f);
}

TEST(ModelFile, ShippedModelsMeetTheirTriangleBudgets) {
    struct Case {
        const char* address;
        int most;
        std::size_t parts;
    };
    Sandbox sandbox;
    for (const Case& model : {Case{"props/Bill", 46, 1}, Case{"props/Desk", 1200, 1}, Case{"props/Bed", 850, 1},
                              Case{"people/Guest", 2400, 6}}) {
        const Model& built = *Asset<Model>(model.address);
        EXPECT_LE(built.TriangleCount(), model.most) << model.address;
        EXPECT_EQ(built.Parts().size(), model.parts) << model.address;
    }
    EXPECT_EQ(Asset<Model>("props/Bill")->TriangleCount(), 46);
    const Model& guest = *Asset<Model>("people/Guest");
    EXPECT_TRUE(guest.person && guest.outline);
    // Part bounds are in model space, so 1.75 is a height above the model's origin rather than
    // above the part's pivot.
    EXPECT_NEAR(guest.Parts()[static_cast<std::size_t>(guest.FindPart("Body"))].bounds.max.y, 1.75f, 0.01f);
    // 2.85 tall without the hat.
    const Bounds& head = guest.Parts()[static_cast<std::size_t>(guest.FindPart("Head"))].bounds;
    EXPECT_GT(head.max.y, 2.85f);
    EXPECT_NEAR(guest.GetBounds().min.y, 0, 0.02f);
}

}  // namespace
}  // namespace engine
