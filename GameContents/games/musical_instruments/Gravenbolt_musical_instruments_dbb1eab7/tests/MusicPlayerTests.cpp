// The music player in a scene made in code: choosing a piece, pause and resume from where it
// stood, restart, leaving the piece; the speeds and their sign; the volume bar under a finger;
// the equaliser frozen while stopped; and where the idle hand points.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_dbb1eab7/MusicPlayer.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_dbb1eab7/Register.h"
#include "GameContents/kits/instrument_kit/tests/ModuleTest.h"

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::Gravenbolt_musical_instruments_dbb1eab7::test {
namespace {

// Seconds per step, so Step(40, kDt) lets two seconds pass.
constexpr float kDt = 0.05f;

// Two half-second animations that turn opposite ways. The names matter more than the motion: the
// tests look up which one is current by its name.
const std::string kPlayerSkeleton = BoardGameKit::test::RootSkeleton({
    {"start", R"({"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 30}]})"},
    {"stop", R"({"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -30}]})"},
});

// Builds the player by hand and keeps raw pointers to the parts that the tests press and read.
// Each test calls MakePlayer itself, because SetUp only makes the empty screen.
class MusicPlayerTest : public InstrumentKit::test::InstrumentModuleFixture<&kTypePrefix, &Register> {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        root = MakeScreen()->GetTransform();
    }
    ToggleGroup* Group(const std::string& name, int count, float y)
    {
        return ToggleRow(*Ui(name, root, {0, y}), name, count, -200, 200);
    }
    engine::SkeletonGraphic* Skeleton(const std::string& name) { return AddSkeleton(Ui(name, root), kPlayerSkeleton); }
    void MakePlayer()
    {
        // The object stays inactive while its references are filled in, so that Start finds them
        // all when the object is activated at the end.
        auto* obj = Ui("Player", root);
        obj->SetActive(false);
        obj->AddComponent<engine::AudioSource>();
        game = Make<Game>("Game", *obj);
        game->buttonsGroup = music = Group("Music", 2, 300);
        game->speedToggleGroup = speed = Group("Speed", 2, 100);
        game->playPauseGroup = playPause = Group("PlayPause", 3, -100);
        // Marks play as the initial button, which the first test expects to become selected once a
        // piece is chosen, not before.
        playPause->initiallySelectedButton = playPause->buttons[0];
        auto* restartObj = Ui("Restart", root, {400, -100});
        restartObj->AddComponent<engine::Image>();
        game->restartButton = restartObj->AddComponent<engine::Button>();
        // Starts disabled, so finding it enabled later proves that the player did it.
        game->restartButton->SetInteractable(false);
        // Ten seconds is longer than any stretch the tests play, so looping never wraps the
        // position they compare.
        for (int i = 0; i < 2; ++i) game->musics.push_back(Clip("piece" + std::to_string(i), 10));
        game->soundAnim = Skeleton("Sound");
        game->tunesAnim = Skeleton("Tunes");
        game->equalizerAnim = Skeleton("Equalizer");
        game->hintController = hint = MakeHint<HintTapController>(root);
        obj->SetActive(true);
        // One step runs Start, after which the player's own reference to its audio source can be
        // read.
        Step(1, kDt);
        source = game->audioSource.Get();
        // A failed ASSERT leaves only the function it stands in, and that function must return
        // void, as this one does.
        ASSERT_NE(source, nullptr);
    }
    // Raises the click directly, without a touch or a hit test, so the layout of the buttons plays
    // no part in these tests.
    static void Click(ToggleGroup* group, int i) { group->buttons[size_t(i)]->button->OnClick().Invoke(); }
    static bool Interactable(ToggleGroup* group, int i) { return group->buttons[size_t(i)]->button->Interactable(); }
    static bool Shown(ToggleGroup* group, int i) { return group->buttons[size_t(i)]->GetSceneObject()->ActiveSelf(); }
    static bool Selected(ToggleGroup* group, int i) { return group->buttons[size_t(i)]->isSelected; }

    engine::Transform* root = nullptr;
    Game* game = nullptr;
    ToggleGroup* music = nullptr;
    ToggleGroup* speed = nullptr;
    ToggleGroup* playPause = nullptr;
    HintTapController* hint = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(MusicPlayerTest, APieceLoopsPausesResumesWhereItStoodAndStopsWhenLeft)
{
    MakePlayer();
    EXPECT_FALSE(Interactable(playPause, 0)) << "nothing to play yet";
    EXPECT_FALSE(Shown(playPause, Game::Resume));
    EXPECT_FALSE(game->tunesAnim->GetSceneObject()->ActiveSelf());

    // Choosing a piece is enough to start it; play is not pressed, yet ends up selected.
    Click(music, 1);
    EXPECT_EQ(source->Clip(), game->musics[1]);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(Interactable(playPause, 0));
    EXPECT_TRUE(game->restartButton->Interactable());
    EXPECT_TRUE(Selected(playPause, Game::Play)) << "the initial play button is selected";
    EXPECT_TRUE(game->tunesAnim->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(game->soundAnim->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "start");

    // Two seconds of playing should leave the position near 2, so the bound of 1.5 below has room
    // to spare.
    Step(40, kDt);
    Click(playPause, Game::Pause);
    // Read after the pause and compared right after the resume, so a position that crept on during
    // the half second between them would show.
    const float stood = source->Time();
    EXPECT_GT(stood, 1.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Shown(playPause, Game::Resume));
    EXPECT_FALSE(Shown(playPause, Game::Pause));
    EXPECT_FALSE(game->tunesAnim->GetSceneObject()->ActiveSelf());
    Step(10, kDt);
    EXPECT_FLOAT_EQ(game->equalizerAnim->TimeScale(), 0) << "the equaliser stands while stopped";

    // Resume is only a passing choice: the selection moves back to play, and the pause button
    // takes the place of the resume button again.
    Click(playPause, Game::Resume);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), stood, 1e-3f) << "resume goes on from where the piece stood";
    EXPECT_TRUE(Selected(playPause, Game::Play));
    EXPECT_FALSE(Selected(playPause, Game::Resume));
    EXPECT_FALSE(Shown(playPause, Game::Resume));
    EXPECT_TRUE(Shown(playPause, Game::Pause));
    EXPECT_FLOAT_EQ(game->equalizerAnim->TimeScale(), 1);

    // Moves the piece on by half a second first, to about 2.5, so that a restart to 0 can be told
    // from a resume.
    Step(10, kDt);
    game->OnRestartClicked();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0, 1e-3f) << "restart plays from the beginning";

    // A second press on the selected button deselects it, which is how a piece is left. The clip
    // is dropped as well, so nothing remains to resume.
    Click(music, 1);
    EXPECT_FALSE(source->IsPlaying()) << "leaving the piece stops it";
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_FALSE(Interactable(playPause, 0));
    EXPECT_FALSE(Selected(playPause, Game::Play));
    EXPECT_FALSE(game->restartButton->Interactable());
}

TEST_F(MusicPlayerTest, SlowAndFastKeepTheSignAndHoldAcrossPieces)
{
    MakePlayer();
    Click(speed, 0);
    EXPECT_FLOAT_EQ(source->Pitch(), Game::SLOW_PITCH);
    Click(speed, 1);
    EXPECT_FLOAT_EQ(source->Pitch(), Game::FAST_PITCH);
    // Moves from no piece to the first and then to the second, with the fast button still selected
    // throughout.
    Click(music, 0);
    Click(music, 1);
    EXPECT_FLOAT_EQ(source->Pitch(), Game::FAST_PITCH) << "the speed holds across pieces";
    // Pressing the selected speed again clears it, leaving neither button selected.
    Click(speed, 1);
    EXPECT_FLOAT_EQ(source->Pitch(), 1) << "no speed button: normal speed";
    // Sets a backwards pitch by hand, since no button gives one. Slowing it must yield -0.7, not
    // 0.7.
    source->SetPitch(-1);
    Click(speed, 0);
    EXPECT_FLOAT_EQ(source->Pitch(), -Game::SLOW_PITCH) << "a backwards pitch stays backwards";
}

TEST_F(MusicPlayerTest, TheVolumeFollowsTheFingerAlongTheBar)
{
    MakePlayer();
    // The bar is 400 wide and centred on the screen's middle, so under the touches below it spans
    // x from 600 to 1000, with 800 as its middle.
    auto* barObj = Ui("Volume", root, {0, -350}, {400, 40});
    auto* fill = barObj->AddComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    auto* volume = Make<VolumeController>("VolumeController", *barObj);
    volume->barImage = fill;
    volume->audio = source;
    volume->hintTapController = hint;
    Step(1, kDt);
    // Converts the bar's height to touch coordinates: its centre lies 350 below the middle of the
    // screen, which is at 500.
    const float y = 500 - 350;
    engine::InputSimulator::TouchDown(1, {600, y});
    Step(1, kDt);
    EXPECT_NEAR(source->Volume(), 0, 0.01f) << "the left edge is silent";
    std::vector<float> heard;
    // Ten positions, 50 apart. The first gives 50 / 400 = 0.125, the fourth (x = 800) gives 0.5,
    // the eighth (x = 1000) gives 1, and the last two lie past the right edge.
    for (float x = 650; x <= 1100; x += 50) {
        engine::InputSimulator::TouchMove(1, {x, y});
        Step(1, kDt);
        heard.push_back(source->Volume());
        EXPECT_NEAR(fill->FillAmount(), source->Volume(), 1e-4f);
    }
    engine::InputSimulator::TouchUp(1);
    Step(1, kDt);
    EXPECT_NEAR(heard[3], 0.5f, 0.01f) << "the middle is half";
    EXPECT_FLOAT_EQ(heard.back(), 1) << "beyond the right end holds full";
    // The volume may stay level, as it does past the end, but must not drop while the finger moves
    // right.
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_GE(heard[i], heard[i - 1]);
}

TEST_F(MusicPlayerTest, TheHandPointsAtTheMusicButtonsOnlyWhileSilent)
{
    MakePlayer();
    // Collects the transforms of a group's buttons, since the hint answers with a transform and
    // not with a button.
    auto members = [](ToggleGroup* group) {
        std::set<engine::Transform*> out;
        for (auto& b : group->buttons) out.insert(b->GetTransform());
        return out;
    };
    const auto musicButtons = members(music);
    auto playing = members(playPause);
    for (auto* t : members(speed)) playing.insert(t);
    // A fixed seed makes the random draws the same on every run.
    engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(musicButtons.count(game->OnHintShouldBeShown()));
    Click(music, 0);
    std::set<engine::Transform*> seen;
    for (int i = 0; i < 40; ++i) {
        auto* target = game->OnHintShouldBeShown();
        EXPECT_TRUE(playing.count(target));
        seen.insert(target);
    }
    // The play/pause group has three buttons and the speed group two, so more than three different
    // targets cannot come from one group alone.
    EXPECT_GT(seen.size(), 3u) << "both groups are drawn from";
    // A little over eight seconds without input is long enough for the idle hand to appear.
    Step(int(8.2f / kDt), kDt);
    EXPECT_TRUE(hint->isHintActive);
    Click(speed, 0);
    EXPECT_FALSE(hint->isHintActive) << "a change of speed sends the hand away";
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_dbb1eab7::test
