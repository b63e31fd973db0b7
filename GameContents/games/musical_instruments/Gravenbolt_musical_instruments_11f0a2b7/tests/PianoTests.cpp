// The free piano in a scene made in code, under real touches: a finger sliding along the keys
// sounds each and sends a note 3 units up from each, presses beyond the pool still sound, the
// idle hand is kept away by play, and the melody buttons start and stop one melody at a time.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_11f0a2b7/Piano.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_11f0a2b7/Register.h"
#include "GameContents/kits/board_game_kit/ObjectsPool.h"
#include "GameContents/kits/instrument_kit/tests/ModuleTest.h"
#include "GameContents/kits/instrument_kit/TuneFX.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_11f0a2b7::test {
namespace {

// An eighth of a second is exact in binary, so frame counts add up to exact times: 8 frames make
// one second and 64 make eight.
constexpr float kDt = 0.125f;

// The base takes this module's prefix and Register function, so kit parts can be made by their
// registered names and in the forms chosen there.
class PianoTest : public InstrumentKit::test::InstrumentModuleFixture<&kTypePrefix, &Register> {
protected:
    static std::shared_ptr<engine::Sprite> SpriteOf(const std::string& name)
    {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(10, 20), engine::Rect{0, 0, 10, 20},
                                             {0.5f, 0.5f}, 100.0f);
        sprite->SetName(name);
        return sprite;
    }
    static engine::AudioClipPtr Clip(const std::string& name) { return BoardGameTest::Clip(name, 2); }

    // Four keys 200 px wide across the screen's middle, a pool of `effects` notes, two melodies.
    void MakeScene(int effects)
    {
        // The root sleeps while the scene is put together, so that nothing starts with its
        // references still empty; it is woken once everything is linked.
        auto* root = SleepingRoot(MakeScreen()->GetTransform());
        piano = root->AddComponent<Piano>();
        piano->tuneSprites = {SpriteOf("n0"), SpriteOf("n1")};
        piano->outlineSprites = {SpriteOf("o0"), SpriteOf("o1")};
        piano->colors = {{1, 0, 0}, {0, 0, 1}};
        for (int i = 0; i < 4; ++i) {
            // The centres lie at -300, -100, 100 and 300 and each key is 200 wide, so neighbours
            // touch and a sliding finger meets no gap.
            auto* obj = Ui("Key" + std::to_string(i), root->GetTransform(), {-300.0f + 200.0f * float(i), -200}, {200, 300});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::AudioSource>();
            auto* key = Make<PianoTuneButton>("PianoTuneButton", *obj);
            key->currentAudioClip = Clip("note" + std::to_string(i));
            key->KeyIndex = i;
            // A second listener beside the piano's own. It records the key itself, so a press can
            // be checked even when no note effect was free for it.
            key->OnTunePlayed.Add([this](PianoTuneButton* k) { sounded.push_back(k->KeyIndex); });
            piano->tuneButtons.emplace_back(key);
        }
        auto* templ = Ui("Note", root->GetTransform());
        auto* fx = Make<InstrumentKit::TuneFX>("TuneFX", *templ);
        fx->imageRT = static_cast<engine::RectTransform*>(Ui("Pic", templ->GetTransform(), {}, {40, 60})->GetTransform());
        fx->tuneImage = fx->imageRT->GetSceneObject()->AddComponent<engine::Image>();
        fx->outlineImage = Ui("Outline", templ->GetTransform())->AddComponent<engine::Image>();
        auto* ps = engine::SceneObject::Create("Burst", templ->GetTransform())->AddComponent<engine::ParticleSystem>();
        // The half-second burst sets how long the tests must wait for a note to return to the
        // pool.
        ps->Main().duration = 0.5f;
        fx->particles = ps;
        // The template is only there to be copied, so it is hidden and does not show as a note
        // itself.
        templ->SetActive(false);
        auto* poolObj = engine::SceneObject::Create("Pool", root->GetTransform());
        pool = Make<BoardGameKit::ObjectsPool>("ObjectsPool", *poolObj);
        pool->objectToPool = templ;
        pool->amountToPool = effects;

        auto* hand = MakeHand();
        // The hand may lie over a key, and must not catch the touches meant for it.
        hand->SetRaycastTarget(false);
        hint = Make<HintShowController>("HintShowController", *engine::SceneObject::Create("Hint", root->GetTransform()));
        hint->handAnim = hand;
        hint->targetPositions = {piano->tuneButtons[1]->GetTransform()};
        piano->hintShowController = hint;

        auto* melodiesObj = Ui("Melodies", root->GetTransform(), {0, 300});
        melodiesObj->AddComponent<engine::AudioSource>();
        melodies = melodiesObj->AddComponent<MelodiesPlayController>();
        group = ToggleRow(*melodiesObj, "Melody", 2, -100, 200);
        for (int i = 0; i < 2; ++i) melodies->audioClips.push_back(Clip("melody" + std::to_string(i)));
        melodies->toggleGroup = group;
        melodies->hintShowController = hint;
        root->SetActive(true);
        // One frame lets Start run, which subscribes the piano to its keys and the controller to
        // its group before a test sends any input.
        Step(1, kDt);
    }
    // Repeats the key offsets of MakeScene, counted from 800 across: key 0 is at 500 and key 3 at
    // 1100. A change to the layout has to be made in both places.
    static engine::Vector2 OverKey(int i) { return {800.0f - 300.0f + 200.0f * float(i), 300}; }
    // Lists the active effects in pool order rather than in the order the keys were struck.
    std::vector<InstrumentKit::TuneFX*> Running() const
    {
        std::vector<InstrumentKit::TuneFX*> out;
        for (auto& obj : pool->pooledObjects)
            if (obj->ActiveSelf()) out.push_back(obj->GetComponent<InstrumentKit::TuneFX>());
        return out;
    }

    Piano* piano = nullptr;
    BoardGameKit::ObjectsPool* pool = nullptr;
    HintShowController* hint = nullptr;
    MelodiesPlayController* melodies = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<int> sounded;
};

// Four keys share two effects: keys 0 and 1 use them up, so keys 2 and 3 find none free and must
// sound all the same.
TEST_F(PianoTest, ASlideSoundsEveryKeyAndNotesRiseWhileThePoolLasts)
{
    MakeScene(2);
    ASSERT_EQ(BoardGameKit::ObjectsPool::SharedInstance, pool);
    engine::InputSimulator::TouchDown(1, OverKey(0));
    Step(1, kDt);
    ASSERT_EQ(sounded, std::vector<int>{0}) << "a touch landing on a key strikes it once";
    ASSERT_EQ(Running().size(), 1u);
    const auto keyAt = piano->tuneButtons[0]->GetTransform()->Position();
    for (int i = 1; i < 4; ++i) {
        // The finger is never lifted between keys, so each strike comes from the move alone.
        engine::InputSimulator::TouchMove(1, OverKey(i));
        Step(1, kDt);
    }
    engine::InputSimulator::TouchUp(1);
    EXPECT_EQ(sounded, (std::vector<int>{0, 1, 2, 3})) << "every key sounds, effect or not";
    for (auto& key : piano->tuneButtons) EXPECT_TRUE(key->audioSource->IsPlaying());
    // With this frame the first note has had four frames, half a second, since its key was struck.
    // That is enough to complete the rise, so its height can be compared with the full 3 units.
    Step(1, kDt);
    auto running = Running();
    ASSERT_EQ(running.size(), 2u) << "no effect beyond the pool";
    EXPECT_FLOAT_EQ(running[0]->GetTransform()->Position().x, keyAt.x);
    EXPECT_FLOAT_EQ(running[0]->GetTransform()->Position().y, keyAt.y + Piano::RISE);
    // Eight frames are one second, twice the length of the burst.
    Step(8, kDt);
    EXPECT_TRUE(Running().empty()) << "notes go back to the pool after the burst";
}

TEST_F(PianoTest, PlayKeepsTheHandAwayAndItShowsAfterEightIdleSeconds)
{
    MakeScene(1);
    for (int n = 0; n < 3; ++n) {
        // Sixty frames are 7.5 seconds, just short of the eight after which the hand appears.
        // Three such rounds pass 22 seconds in total, so the hand stays hidden only if each touch
        // restarts the timer.
        Step(60, kDt);
        engine::InputSimulator::TouchDown(1, OverKey(n));
        Step(1, kDt);
        engine::InputSimulator::TouchUp(1);
        Step(1, kDt);
    }
    EXPECT_FALSE(hint->handAnim->GetSceneObject()->ActiveSelf());
    // The frame after the touch was lifted already counts as idle, so these 64 frames take the
    // timer past eight seconds.
    Step(64, kDt);
    EXPECT_TRUE(hint->handAnim->GetSceneObject()->ActiveSelf());
}

TEST_F(PianoTest, OneMelodyPlaysAtATime)
{
    MakeScene(1);
    // Invokes the button's click event directly, so this test depends on the toggle group and not
    // on touch positions.
    auto click = [&](int i) { group->buttons[size_t(i)]->button->OnClick().Invoke(); };
    // The controller fills this in during Start, so it can be read only after MakeScene has run
    // its frame.
    auto* source = melodies->audioSource.Get();
    ASSERT_NE(source, nullptr);
    click(0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), melodies->audioClips[0]);
    // Both melodies use the same source, so playing with the second clip shows that button 0 was
    // deselected before button 1 started its melody. The other order would leave the source
    // silent.
    click(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), melodies->audioClips[1]) << "the other melody stopped, the new one plays";
    EXPECT_FALSE(group->buttons[0]->isSelected);
    // Clicking the selected button again deselects it with no other taking its place, so the
    // source falls silent.
    click(1);
    EXPECT_FALSE(source->IsPlaying()) << "its own button stops it";
    EXPECT_FALSE(group->buttons[1]->isSelected);
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_11f0a2b7::test
