/*
 * Spawns ModelView components from YAML and swaps their model and part at run time. What a view
 * shows is read from its sections, whose index counts give the triangles, and from its origin,
 * which is the pivot of the part shown or zero for a whole model. Refused changes must throw and
 * leave the view as it was.
 */
#include "engine/render/mesh/ModelView.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

using testing::HasSubstr;

int TrianglesShown(const ModelView& view) {
    int indices = 0;
    for (const Model::Section& section : view.Sections()) indices += section.indexCount;
    return indices / 3;
}

TEST(ModelView, ShowsItsModelAndSwapsItAtRunTime) {
    Sandbox sandbox;
    ModelView& view = *sandbox.Spawn("ModelView: {model: props/Bill}\n").Get<ModelView>();
    ASSERT_NE(view.GetModel(), nullptr);
    EXPECT_EQ(TrianglesShown(view), 46);
    EXPECT_EQ(view.Origin(), Vec3{0});

    view.SetModel(Asset<Model>("props/Bed"));
    EXPECT_EQ(view.ModelAsset().Address(), "props/Bed");
    EXPECT_EQ(TrianglesShown(view), view.GetModel()->TriangleCount());

    view.SetModel({});
    EXPECT_EQ(view.GetModel(), nullptr);
    EXPECT_TRUE(view.Sections().empty());
}

TEST(ModelView, ShowsOnePartOfAFigureFromThatPartsPivot) {
    Sandbox sandbox;
    Object& guest = sandbox.Spawn(
        "ModelView: {model: people/Guest, part: Body}\n"
        "children:\n"
        "  Head: {at: [0, 2.2, 0], ModelView: {model: people/Guest, part: Head}}\n");
    const ModelView& body = *guest.Get<ModelView>();
    const ModelView& head = *guest.Find("Head")->Get<ModelView>();
    const Model& model = *body.GetModel();
    const Model::Part& headPart = model.Parts()[static_cast<std::size_t>(model.FindPart("Head"))];
    EXPECT_EQ(head.Origin(), headPart.pivot);
    // Comparing addresses shows that the view points into the model's own section array and holds
    // no copy.
    EXPECT_EQ(head.Sections().data(), &model.Sections()[static_cast<std::size_t>(headPart.firstSection)]);
    EXPECT_EQ(TrianglesShown(head), headPart.indexCount / 3);
    // The guest has further parts, so body and head together stay below the whole.
    EXPECT_LT(TrianglesShown(body) + TrianglesShown(head), model.TriangleCount());

    ModelView& swapped = *guest.Find("Head")->Get<ModelView>();
    swapped.SetModel(Asset<Model>("people/Guest"));  // no part: the whole figure again
    EXPECT_EQ(TrianglesShown(swapped), model.TriangleCount());
    EXPECT_EQ(swapped.Origin(), Vec3{0});
}

TEST(ModelView, RefusesAFaultyModelOrAMissingPartAndKeepsWhatItShows) {
    Sandbox sandbox{{{"models/Broken.yaml", "parts:\n  Body:\n    - {type: Box, size: 0}\n"}}};
    ModelView& view = *sandbox.Spawn("ModelView: {model: props/Bill}\n").Get<ModelView>();
    // The two calls fail in different ways: a faulty file is a DataError, a part name missing from
    // a sound model is an invalid_argument. Neither may touch the asset or sections already held.
    EXPECT_THROW(view.SetModel(Asset<Model>("Broken")), DataError);
    EXPECT_THROW(view.SetModel(Asset<Model>("people/Guest"), "Tail"), std::invalid_argument);
    EXPECT_EQ(view.ModelAsset().Address(), "props/Bill");
    EXPECT_EQ(TrianglesShown(view), 46);
}

TEST(ModelView, NamesTheKeyOfAnUnknownModelOrPart) {
    Sandbox sandbox;
    // Read from YAML, the same missing part is a DataError that names its key, not the
    // invalid_argument that SetModel throws.
    for (const auto& [yaml, key] : {std::pair{"ModelView: {model: Nowhere}\n", "model:"},
                                    std::pair{"ModelView: {model: people/Guest, part: Tail}\n", "part:"}}) {
        try {
            sandbox.Spawn(yaml);
            ADD_FAILURE() << yaml << ": no error";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(key)) << yaml;
        }
    }
}

}  // namespace
}  // namespace engine
