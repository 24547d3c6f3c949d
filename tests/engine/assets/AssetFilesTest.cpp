/*
 * Tests how addresses turn into files across several asset folders, and how long a loaded asset is
 * shared. The fixture writes its files into temporary folders first and then starts an Application
 * over them. A test that adds files calls Start again, since a new run is what picks up the
 * change. Faults are compared by the text that DataErrorOf catches.
 */
#include <gmock/gmock.h>

#include "Probes.h"

using engine::AssetFiles::Exists;
using engine::AssetFiles::Locate;
using engine::AssetFiles::ReadText;
using probes::DataErrorOf;
using testing::HasSubstr;

namespace {

/// A data asset that reads itself through another asset, as a careless FromFile could.
struct Circular {
    static std::shared_ptr<Circular> FromFile(const std::filesystem::path& file) {
        // Asks for the next asset before this one is finished, so two files that name each other
        // lead back to one still being read.
        engine::Asset<Circular>(Node::Load(file)["next"].Text()).Get();
        return std::make_shared<Circular>();
    }
    using Node = engine::Node;
};

struct Note {
    std::string text;
    DESIGNER_FIELDS(text)
};

/// Two asset folders, the first laid over the second, as a test's files lie over the shipped ones.
class AssetFiles : public testing::Test {
protected:
    // Note exists in both folders to show which one wins, while Puff exists under three different
    // paths. The link makes a folder inside the shipped assets lead to a file outside them.
    AssetFiles() {
        overlay.Write("data/Note.yaml", "text: overlay");
        overlay.Write("textures/a/Puff.svg", "<svg/>");
        shipped.Write("data/Note.yaml", "text: shipped");
        shipped.Write("data/deep/Only.yaml", "text: only");
        shipped.Write("textures/b/Puff.svg", "<svg/>");
        shipped.Write("textures/Puff.svg", "<svg/>");
        outside.Write("secret.txt", "secret");
        std::filesystem::create_directory_symlink(outside.Path(), shipped.Path() / "linked");
        Start();
    }

    // Ends the old application before the new one is made, so two never exist at once. Assets
    // loaded in the earlier run are read again after this.
    void Start() {
        application.reset();
        application.emplace(engine::ApplicationSettings{.assetFolders = {overlay.Path(), shipped.Path()}});
    }

    // The folders are declared before the application, so they are destroyed after it and outlast
    // its use of them.
    TempFolder overlay;
    TempFolder shipped;
    TempFolder outside;
    std::optional<engine::Application> application;
};

}  // namespace

TEST_F(AssetFiles, EarlierFoldersHideLaterOnesAndShortAddressesFindOneFile) {
    EXPECT_EQ(Locate("data", "Note"), overlay.Path() / "data/Note.yaml");
    EXPECT_EQ(Locate("data", "Only"), shipped.Path() / "data/deep/Only.yaml");
    // Three files end in Puff, yet the address is not ambiguous: the one whose whole path matches
    // wins, even over a/Puff in the earlier folder.
    EXPECT_EQ(Locate("textures", "Puff"), shipped.Path() / "textures/Puff.svg");
    EXPECT_EQ(Locate("textures", "b/Puff"), shipped.Path() / "textures/b/Puff.svg");
    EXPECT_THAT(engine::AssetFiles::List("textures"), testing::ElementsAre("Puff", "a/Puff", "b/Puff"));
    EXPECT_FALSE(Exists("data", "Missing"));
    // A short address has to begin at a whole folder name; eep/Only is merely the tail of the text
    // deep/Only.
    EXPECT_FALSE(Exists("data", "eep/Only"));
}

TEST_F(AssetFiles, AnAddressOfSeveralFilesNamesThem) {
    shipped.Write("data/other/Only.yaml", "text: second");
    Start();
    // An address that fits two files counts as not existing, since it cannot be resolved to one.
    EXPECT_FALSE(Exists("data", "Only"));
    EXPECT_THAT(DataErrorOf([] { Locate("data", "Only"); }), HasSubstr("'Only' could be any of deep/Only, other/Only"));
    EXPECT_THAT(DataErrorOf([] {
                    engine::AssetFiles::CheckAddress("data", engine::Node::Parse("note: Only", "x.yaml")["note"]);
                }),
                HasSubstr("x.yaml:1: note: 'Only' could be any of"));
}

TEST_F(AssetFiles, ReadTextStaysInsideTheAssetFolders) {
    EXPECT_EQ(ReadText("data/Note.yaml"), "text: overlay");
    // Climbing with .. is accepted as long as the path ends up inside an asset folder.
    EXPECT_EQ(ReadText("data/deep/../deep/Only.yaml"), "text: only");
    // Two of these climb out with .., one leaves through the link, and data/Missing.yaml lies
    // inside but has no file.
    for (const std::string path :
         {"../secret.txt", "data/../../secret.txt", "linked/secret.txt", "data/Missing.yaml", ""}) {
        EXPECT_FALSE(ReadText(path)) << path;
    }
    EXPECT_FALSE(ReadText((outside.Path() / "secret.txt").string()));
}

TEST_F(AssetFiles, AssetsAreSharedForARunAndReadAfreshInTheNext) {
    const engine::Asset<Note> note("Note");
    EXPECT_EQ(note->text, "overlay");
    // Compares pointers: both handles lead to the same object.
    EXPECT_EQ(engine::Asset<Note>("Note").Get(), note.Get());
    overlay.Write("data/Note.yaml", "text: changed");
    // The file has changed on disk, but the run keeps what it read first.
    EXPECT_EQ(engine::Asset<Note>("Note")->text, "overlay");
    Start();
    EXPECT_EQ(engine::Asset<Note>("Note")->text, "changed");
}

TEST_F(AssetFiles, AnAssetThatNeedsItselfIsAnError) {
    overlay.Write("data/First.yaml", "next: Second");
    overlay.Write("data/Second.yaml", "next: First");
    Start();
    EXPECT_THAT(DataErrorOf([] { engine::Asset<Circular>("First").Get(); }), HasSubstr("'First' needs itself"));
    // Asked twice because the first failure must not leave a mark that turns the second into some
    // other answer.
    EXPECT_THAT(DataErrorOf([] { engine::Asset<Circular>("First").Get(); }), HasSubstr("needs itself"));
}

TEST_F(AssetFiles, LoadAssetAnswersOnALaterFrame) {
    engine::Task<std::shared_ptr<Note>> load = engine::LoadAsset<Note>("Note");
    EXPECT_TRUE(load.IsRunning());
    // Gives up after three frames, so a load that never finishes fails at the next line instead of
    // hanging the test.
    for (int frame = 0; frame < 3 && load.IsRunning(); ++frame) application->RunFrame(1.0f / 30);
    ASSERT_FALSE(load.IsRunning());
    EXPECT_EQ(load.await_resume()->text, "overlay");
}
