/*
 * Exercises the sound service against a small sound table of its own, then checks the shipped
 * table and the separate SoundsManager. Tests in the fixture start sounds through a service built
 * on first use, keep the returned wrapper handles, and run sandbox frames to let fades and the
 * sweep happen. A handle that turns false is the sign that its wrapper was removed. The sound and
 * music switches live in stored preferences, so a test that wants them off from the start sets
 * them before it first asks for the service.
 */
#include "app/types/Types.h"
#include "core/audio/SoundService.h"
#include "core/audio/SoundWrapper.h"
#include "core/audio/SoundsManager.h"
#include "core/storage/PreferenceStore.h"
#include "core/time/TimeService.h"
#include "engine/camera/Camera.h"
#include "support/Sandbox.h"

namespace {

using testing::FloatNear;

// A short effect, a loop of music and a loop of effects, with limits small enough to reach.
const char* const kSounds = R"(
wrapper: sounds/SoundWrapper
infos:
  - {key: button, clip: button, maxSoundsCount: 3}
  - {key: reception_bell, clip: button, allowMultiple: false}
  - {key: bg_music, category: Music, clip: bg_music, volume: 0.5, isLoop: true}
  - {key: level_up, category: Music, clip: bg_music, volume: 0.1, isLoop: true}
  - {key: cleaning_process, clip: cleaning_process, isLoop: true}
)";

// The smallest session the service accepts: it has a camera but no hotel object, and the camera
// reads as null until a test sets it.
class FakeSession : public engine::Tracked, public IGameSession {
public:
    engine::Object* HotelObject() const override { return nullptr; }
    engine::Camera* HotelCamera() const override { return camera.Get(); }
    engine::Ref<engine::Camera> camera;
};

class SoundServiceTest : public testing::Test {
protected:
    SoundServiceTest() { AddAllTypes(sandbox.Types()); }

    // Built on the first call and not in the constructor, so that a test can change the stored
    // switches beforehand and the table is loaded after the types have been added.
    SoundService& Service() {
        if (!service) {
            service.emplace(time, engine::Asset<SoundData>("TestSounds").Shared(), root);
        }
        return *service;
    }
    // Reads the first playing wrapper of the type, so the test must have started one before.
    float VolumeOf(SoundType type) { return Service().Playing(type).at(0)->Volume(); }

    // The sandbox comes first among the members: the root object is created inside it, and members
    // are destroyed in reverse order, so the service goes before the world it plays in.
    Sandbox sandbox{{{"data/TestSounds.yaml", kSounds}}};
    TimeService time;
    engine::Object& root = engine::Object::Create("SoundsRoot");
    std::optional<SoundService> service;
};

TEST_F(SoundServiceTest, SwitchedOffEffectsAreRefusedWhileMusicPlaysSilently) {
    SoundService::SetIsSoundEnabled(false);
    SoundService::SetIsMusicEnabled(false);
    EXPECT_FALSE(Service().Play(SoundType::button));
    // The two switches differ: an effect that is off yields no wrapper, while music gets one that
    // plays at volume 0, so that switching music on later has something to make audible.
    auto music = Service().Play(SoundType::bg_music);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Volume(), 0);
    EXPECT_EQ(&*music->GetObject().Parent(), &root);
}

TEST_F(SoundServiceTest, LimitsCountWrappersUntilTheSweepAfterTheyEnd) {
    // The button entry allows three at once, so the fourth call is refused while the first three
    // wrappers still exist.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Service().Play(SoundType::button));
    EXPECT_FALSE(Service().Play(SoundType::button));

    auto bell = Service().Play(SoundType::reception_bell);
    EXPECT_FALSE(Service().Play(SoundType::reception_bell));
    ASSERT_TRUE(sandbox.RunUntil([&] { return !bell->IsPlaying(); }, 5));
    EXPECT_FALSE(Service().Play(SoundType::reception_bell)) << "ended, but not yet swept";
    // The limit is freed by the removal of the wrapper and not by the end of the clip, so the bell
    // can ring again only after these frames.
    sandbox.RunFrames(2);
    EXPECT_FALSE(bell);
    EXPECT_TRUE(Service().Play(SoundType::reception_bell));
}

TEST_F(SoundServiceTest, StoppedWrappersPlayOnUntilTheSweepAndGoOnce) {
    auto loop = Service().Play(SoundType::cleaning_process);
    auto other = Service().Play(SoundType::cleaning_process);
    // The first wrapper is asked to stop three times, twice by handle and once through its type.
    // The sweep must still remove it a single time, and the other wrapper along with it.
    Service().Stop(loop);
    Service().Stop(loop);
    Service().Stop(SoundType::cleaning_process);
    EXPECT_TRUE(loop->IsPlaying());
    sandbox.RunFrames(2);
    EXPECT_FALSE(loop);
    EXPECT_FALSE(other);
    EXPECT_TRUE(Service().Playing(SoundType::cleaning_process).empty());
    Service().Stop(loop);  // already gone: nothing happens
    sandbox.RunFrames(1);
}

TEST_F(SoundServiceTest, ALoopEndsWithItsOwnerAndWhenAllAreStopped) {
    auto owner = std::make_unique<engine::Tracked>();
    auto owned = Service().Play(SoundType::cleaning_process, owner.get());
    auto music = Service().Play(SoundType::bg_music);
    // Frames with the owner alive come first, to show that the loop ends because of the owner's
    // destruction and not by itself.
    sandbox.RunFrames(2);
    ASSERT_TRUE(owned);
    owner.reset();
    sandbox.RunFrames(2);
    EXPECT_FALSE(owned);

    auto loop = Service().Play(SoundType::cleaning_process);
    // The cleaning_process entry names no category, yet this call reaches it, so an entry without
    // one counts as Sound.
    Service().StopAll(SoundCategory::Sound);
    sandbox.RunFrames(2);
    EXPECT_FALSE(loop);
    EXPECT_TRUE(music);
    Service().StopAll();
    sandbox.RunFrames(2);
    EXPECT_FALSE(music);
}

TEST_F(SoundServiceTest, MusicSwitchAndLevelsFollowTheSettingsRules) {
    Service().Play(SoundType::bg_music);
    Service().Play(SoundType::level_up);  // a music entry quieter than the level below

    // While music is on, the level works as a ceiling on the entry's volume: bg_music goes from
    // 0.5 down to 0.2, but level_up stays at its own 0.1.
    Service().UpdateCategotyLevel(SoundCategory::Music, 0.2f);
    EXPECT_EQ(VolumeOf(SoundType::bg_music), 0.5f) << "a fade, not a jump";
    sandbox.Run(0.4f);
    EXPECT_THAT(VolumeOf(SoundType::bg_music), FloatNear(0.2f, 1e-4f));
    EXPECT_THAT(VolumeOf(SoundType::level_up), FloatNear(0.1f, 1e-4f));

    Service().ChangeMusicAvailability(false);
    EXPECT_EQ(VolumeOf(SoundType::bg_music), 0);
    EXPECT_EQ(PreferenceStore::GetInt(SoundService::kMusicPreference), 0);
    // A level set while music is off must not start a fade that would make it heard; it is kept
    // for the next switching on.
    Service().UpdateCategotyLevel(SoundCategory::Music, 1);
    sandbox.Run(0.4f);
    EXPECT_EQ(VolumeOf(SoundType::bg_music), 0) << "off stays off; only the level is kept";

    // Switching on applies the remembered level directly, without the entry's volume as a ceiling,
    // so both tracks go to 1 although their entries say 0.5 and 0.1.
    Service().ChangeMusicAvailability(true);
    EXPECT_EQ(VolumeOf(SoundType::bg_music), 1) << "the remembered level, above the entry's volume";
    EXPECT_EQ(VolumeOf(SoundType::level_up), 1);
}

// No level was ever set here, so there is none to remember and the volume comes from the entry:
// 0.5, then 0, then 0.5 again.
TEST_F(SoundServiceTest, SwitchingOnWithoutALevelRestoresTheEntryVolume) {
    Service().Play(SoundType::bg_music);
    Service().ChangeMusicAvailability(false);
    Service().ChangeMusicAvailability(true);
    EXPECT_EQ(VolumeOf(SoundType::bg_music), 0.5f);
}

TEST_F(SoundServiceTest, PlaysAtAPositionOnlyWhereTheHotelCameraSees) {
    FakeSession session;
    engine::Object& eye = engine::Object::Create("Camera");
    session.camera = eye.Add<engine::Camera>();
    // Both points are 10 deep, so only the sideways offset of 1000 puts the second one out of
    // view.
    const engine::Vec3 ahead{0, 0, 10}, behindTheEdge{1000, 0, 10};

    EXPECT_FALSE(Service().PlayAtPosition(SoundType::button, ahead)) << "between hotels";
    // Until a session is set there is no camera to ask, and a positioned sound is refused even at
    // a point that would be visible.
    Service().SetGameSession(&session);
    EXPECT_FALSE(Service().PlayAtPosition(SoundType::button, behindTheEdge));
    auto wrapper = Service().PlayAtPosition(SoundType::button, ahead);
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->GetObject().Position(), ahead);
}

TEST_F(SoundServiceTest, ATypeWithoutAnEntryIsAnError) {
    // The test table has no upgrade_worker entry; the call reports that and returns an empty
    // handle instead of throwing.
    ExpectError("No sound is set for upgrade_worker");
    EXPECT_FALSE(Service().Play(SoundType::upgrade_worker));
    EXPECT_FALSE(Service().Play(SoundType::None));
}

TEST(SoundData, EveryPlayedTypeHasAnEntryAndTheLoopsLoop) {
    Sandbox sandbox;
    AddAllTypes(sandbox.Types());
    const SoundData& data = *engine::Asset<SoundData>("SoundData");
    for (SoundType type : engine::EnumValues<SoundType>()) {
        if (type == SoundType::None) continue;
        const SoundInfo* info = data.GetAudio(type);
        // An assertion and not an expectation, because the lines below dereference the entry.
        ASSERT_TRUE(info) << engine::EnumName(type);
        EXPECT_TRUE(info->Clip().Get()) << engine::EnumName(type);
        // A new looping type has to be added to this list as well as to the data, since the flag
        // is compared in both directions.
        const bool loops =
            type == SoundType::bg_music || type == SoundType::depositing_money || type == SoundType::cleaning_process;
        EXPECT_EQ(info->IsLoop(), loops) << engine::EnumName(type);
    }
    EXPECT_EQ(data.GetAudio(SoundType::bg_music)->Category(), SoundCategory::Music);
    EXPECT_TRUE(data.Wrapper().Prototype().Get<SoundWrapper>());
}

TEST(SoundsManager, PlaysOnStartBehindItsSwitchAndRemembersIt) {
    Sandbox sandbox;
    AddAllTypes(sandbox.Types());
    engine::Object& player = sandbox.Spawn(R"(
AudioSource: {clip: bg_music, loop: true}
SoundsManager: {audioSource: .}
)");
    // The manager is reached through Instance only after a frame has run on the spawned object.
    sandbox.RunFrames(1);
    auto manager = tzk::SoundsManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->IsInit());
    EXPECT_TRUE(player.Get<engine::AudioSource>()->IsPlaying());
    // Switching off mutes the source. The preference is then read with a default of true, so a
    // false answer proves that the switch was really stored.
    manager->SetEnable(false);
    EXPECT_TRUE(player.Get<engine::AudioSource>()->mute);
    EXPECT_FALSE(PreferenceStore::GetBool(tzk::SoundsManager::kPreference, true));
}

}  // namespace
