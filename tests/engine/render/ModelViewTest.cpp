#include "engine/render/mesh/ModelView.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

TEST(ModelView, ShowsItsModelAndSwapsItAtRunTime) {
    Sandbox sandbox;
    ModelView& view = *sandbox.Spawn("ModelView: {model: props/Bed}\n").Get<ModelView>();
    ASSERT_NE(view.GetModel(), nullptr);
    EXPECT_EQ(view.PartPoses().size(), 1u);

    view.SetModel(Asset<Model>("people/Guest"));
    const int arm = view.GetModel()->FindPart("ArmLeft");
    ASSERT_GE(arm, 0);
    view.SetPartPose(arm, glm::rotate(Mat4{1}, 0.5f, kRight));
    EXPECT_NE(view.PartPose(arm), Mat4{1});

    view.SetModel(Asset<Model>("people/Guest"));  // the same model again starts at rest
    EXPECT_EQ(view.PartPoses(), std::vector<Mat4>(6, Mat4{1}));

    view.SetModel({});
    EXPECT_EQ(view.GetModel(), nullptr);
    EXPECT_TRUE(view.PartPoses().empty());
}

TEST(ModelView, RefusesAFaultyModelOrPartAndKeepsWhatItShows) {
    Sandbox sandbox{{{"models/Broken.yaml", "parts:\n  Body:\n    - {type: Box, size: 0}\n"}}};
    ModelView& view = *sandbox.Spawn("ModelView: {model: props/Bill}\n").Get<ModelView>();
    EXPECT_THROW(view.SetModel(Asset<Model>("Broken")), DataError);
    EXPECT_EQ(view.ModelAsset().Address(), "props/Bill");
    EXPECT_EQ(view.PartPoses().size(), 1u);
    EXPECT_THROW(view.SetPartPose(1, Mat4{1}), std::out_of_range);
    EXPECT_THROW(view.SetPartPose(-1, Mat4{1}), std::out_of_range);
}

TEST(ModelView, ReportsAnUnknownModelWhereItIsNamed) {
    Sandbox sandbox;
    try {
        sandbox.Spawn("ModelView: {model: Nowhere}\n");
        ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("model:"));
    }
}

}  // namespace
}  // namespace engine
