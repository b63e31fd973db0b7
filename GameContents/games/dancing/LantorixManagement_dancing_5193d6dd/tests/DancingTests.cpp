// The dancing toy in a scene made in code: pairs of elements every 2.3 s that drift for 50 s
// (never more than 44 at once), a tapped element that pops with its sound and starts its dance
// on the character, a second tap during the shrink, what played before the scene stopping,
// the spawning ending with the spawner, and scene data short of lanes or dances.
#include "GameContents/games/dancing/LantorixManagement_dancing_5193d6dd/PopElements.h"
#include "GameContents/games/dancing/LantorixManagement_dancing_5193d6dd/Register.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest.h>

namespace GameContents::LantorixManagement_dancing_5193d6dd::test {
namespace {

// One spawn interval of 2.3 s is 23 of these frames.
constexpr float kDt = 0.1f;

// A one-bone skeleton with four animations. Three carry the default dance names of MakeScene; idle
// is not among them, so a test can tell whether a pop has changed the animation.
constexpr const char* kDancer = R"({
 "skeleton": {"version": "3.8"},
 "bones": [{"name": "root"}],
 "slots": [],
 "animations": {
  "idle": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.05, "y": 1.05}]}}},
  "sway": {"bones": {"root": {"rotate": [{"time": 0, "angle": -10}, {"time": 1, "angle": 10}]}}},
  "hop": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 40}]}}},
  "spin": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 360}]}}}
 }
})";

class DancingTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
        engine::RegisterAudio(engine->GetRegistry());
        Register(engine->GetRegistry());
        // Nothing is played aloud; the recording started below lets tests count by clip name how
        // often a sound began.
        engine::AudioSystem::SetOutputAllowed(false);
        engine::AudioSystem::Get().StartRecording();
        engine::Screen::SetResolution(1600, 1000);
        // Dances are drawn at random, so a fixed seed makes each run draw the same ones.
        engine::Random::InitState(11);
    }
    void TearDown() override
    {
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    template <class T>
    T* Make(const std::string& name, engine::SceneObject& obj)
    {
        // The cast gives null when the name is registered for a different type than T.
        return dynamic_cast<T*>(engine->GetRegistry().CreateComponent(kTypePrefix + "." + name, obj));
    }
    static engine::SceneObject* Ui(const std::string& name, engine::Transform* parent, engine::Vector2 at = {},
                                   engine::Vector2 size = {100, 100})
    {
        return engine::test::UiRect(name, parent, at, size)->GetSceneObject();
    }
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& name) { return engine::test::BlankPicture(name); }
    // Two lanes across the screen, left to right low and right to left high, on an overlay
    // canvas (world units are pixels).
    void MakeScene(int lanes = 2, std::vector<std::string> dances = {"sway", "hop", "spin"})
    {
        auto* canvas = engine::test::OverlayCanvasWithEvents();

        auto* dancer = Ui("Dancer", canvas, {0, 0}, {300, 300})->AddComponent<engine::SkeletonGraphic>();
        dancer->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kDancer, "dancer"));
        dancer->Initialize(true);
        dancer->GetAnimationState()->SetAnimation(0, "idle", true);

        auto* spawnerObj = Ui("Spawner", canvas, {}, {1600, 1000});
        // Inactive until its fields are filled: if Start ran now it would find no dances and no
        // template, log a warning and never begin to spawn.
        spawnerObj->SetActive(false);
        spawner = Make<PopElmntsSpawner>("PopElmntsSpawner", *spawnerObj);
        spawner->characterRigVisual = dancer;
        spawner->animationsName = std::move(dances);
        const engine::Vector2 starts[] = {{-900, -300}, {900, 300}};
        const engine::Vector2 ends[] = {{900, -300}, {-900, 300}};
        for (int k = 0; k < lanes; ++k) {
            spawner->spawnPoints.emplace_back(Ui("Start" + std::to_string(k), canvas, starts[k])->GetTransform());
            spawner->targets.emplace_back(Ui("End" + std::to_string(k), canvas, ends[k])->GetTransform());
        }
        // The template sits under the spawner, where the copies are put as well, so it has to stay
        // inactive to be told apart from them.
        auto* templ = Ui("Element", spawnerObj->GetTransform(), {}, {120, 120});
        templ->AddComponent<engine::AudioSource>();
        auto* element = Make<PopElmnt>("PopElmnt", *templ);
        element->img = templ->AddComponent<engine::Image>();
        element->_audioSource = templ->GetComponent<engine::AudioSource>();
        element->_audioClipLeft = engine::AudioClip::Create("pop", 500, 1, 1000);
        // The pictures follow the order of the default dances, because a single index selects
        // both.
        for (const char* s : {"swayPic", "hopPic", "spinPic"}) element->sprites.push_back(Sprite(s));
        auto* button = templ->AddComponent<engine::Button>();
        // The button holds Pop as a target and a method name, so a tap in these tests also depends
        // on the name given in Register.
        engine::PersistentCall tap;
        tap.target = element;
        tap.method = "Pop";
        button->OnClick().PersistentCalls().push_back(tap);
        templ->SetActive(false);
        spawner->_popElmntBlueprint = element;
        spawnerObj->SetActive(true);
        // This frame runs Start and the first wave, so elements are already there when a test
        // begins.
        Step(1, kDt);
    }
    std::vector<PopElmnt*> Elements() const
    {
        std::vector<PopElmnt*> out;
        for (auto* child : spawner->GetTransform()->Children()) {
            auto* obj = child->GetSceneObject();
            // Skips the inactive template, and also an element that Vanish has hidden but that may
            // not be destroyed yet.
            if (obj->ActiveSelf())
                if (auto* e = obj->GetComponent<PopElmnt>()) out.push_back(e);
        }
        return out;
    }
    std::string Dance() const
    {
        // The track may have no entry or the entry no animation; both give an empty string.
        auto entry = spawner->characterRigVisual->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
    void Tap(PopElmnt* element)
    {
        // On the overlay canvas a world position is a pixel position, so the element's own
        // position serves as the touch point.
        const auto at = element->GetTransform()->Position();
        engine::InputSimulator::TouchDown(1, {at.x, at.y});
        Step(1, kDt);
        engine::InputSimulator::TouchUp(1);
        Step(1, kDt);
    }

    PopElmntsSpawner* spawner = nullptr;
};

// Times the waves and one element's whole drift, then checks how many elements are alive at once.
TEST_F(DancingTest, PairsComeEvery2_3SecondsAndDriftFor50)
{
    MakeScene();
    auto first = Elements();
    ASSERT_EQ(first.size(), 2u) << "two elements at once";
    // The canvas centre lies at x = 800 and the first start point 900 to its left. The tolerance
    // of 20 covers the little drift of the first frame.
    EXPECT_NEAR(first[0]->GetTransform()->Position().x, 800 - 900, 20) << "on the first start point";
    EXPECT_NEAR(first[1]->GetTransform()->Position().x, 800 + 900, 20);
    // The scene was stepped once already, so this reaches frame 23, the edge of the interval; two
    // more frames are surely past it.
    Step(22, kDt);
    EXPECT_EQ(Elements().size(), 2u);
    Step(2, kDt);
    EXPECT_EQ(Elements().size(), 4u) << "the next pair after 2.3 s";
    EXPECT_GT(first[0]->GetTransform()->Position().x, 800 - 900) << "drifting to its end point";
    size_t most = 0;
    engine::Ref<PopElmnt> oldest(first[0]);
    // The Ref turns empty when the element is destroyed, which ends the loop. The time check
    // inside keeps a stuck element from looping forever.
    while (oldest) {
        most = std::max(most, Elements().size());
        Step(1, kDt);
        ASSERT_LT(engine::Time::TimeSinceStart(), 51) << "the first element never left";
    }
    EXPECT_GT(engine::Time::TimeSinceStart(), 49.9f) << "it left when it reached its end point";
    Step(100, kDt);
    most = std::max(most, Elements().size());
    // 50 / 2.3 is about 21.7, so at most 22 waves of two are drifting at the same time, which
    // makes 44; with 21 waves there are 42.
    EXPECT_LE(most, 44u) << "at most 44 elements at once";
    EXPECT_GE(most, 42u);
}

TEST_F(DancingTest, ATappedElementPopsAndTheCharacterDancesItsDance)
{
    MakeScene();
    EXPECT_EQ(Dance(), "idle") << "the character keeps its own animation until a pop";
    auto* element = Elements()[0];
    // The index is noted before the tap, because the element is soon destroyed and the dance is
    // checked against it.
    const int dance = element->currentAnimationId;
    EXPECT_EQ(element->img->GetSprite(), element->sprites[size_t(dance)]) << "the element shows its dance";
    Tap(element);
    EXPECT_EQ(engine::AudioSystem::Get().StartedCount("pop"), 1);
    EXPECT_EQ(Dance(), spawner->animationsName[size_t(dance)]);
    EXPECT_TRUE(spawner->characterRigVisual->GetAnimationState()->GetCurrent(0)->Loop());
    engine::Ref<PopElmnt> popped(element);
    EXPECT_LT(element->GetTransform()->LocalScale().x, 1) << "it shrinks";
    // The second pop sets the same dance, so its name would show no difference; a different track
    // entry does.
    auto entry = spawner->characterRigVisual->GetAnimationState()->GetCurrent(0);
    element->Pop();
    EXPECT_EQ(engine::AudioSystem::Get().StartedCount("pop"), 2) << "a second tap during the shrink sounds again";
    EXPECT_NE(spawner->characterRigVisual->GetAnimationState()->GetCurrent(0), entry) << "and sets its dance again";
    // These 0.4 s outlast the 0.3 s shrink. Two shrinks are under way by now, and the element goes
    // when the first one ends.
    Step(4, kDt);
    EXPECT_FALSE(popped) << "gone after its shrink";
}

// Starts a music track and a sound before the scene exists, then removes the spawner while its
// elements are still drifting.
TEST_F(DancingTest, WhatPlayedBeforeStopsAndNothingComesAfterTheSpawner)
{
    const int music = engine::SoundManager::PlayMusic(engine::AudioClip::Create("menu", 60000, 1, 1000), 1, true, false);
    const int sound = engine::SoundManager::PlaySound(engine::AudioClip::Create("chime", 60000, 1, 1000));
    Step(2, kDt);
    ASSERT_TRUE(engine::SoundManager::IsPlaying(music));
    MakeScene();
    Step(30, kDt);
    EXPECT_FALSE(engine::SoundManager::IsPlaying(music));
    EXPECT_FALSE(engine::SoundManager::IsPlaying(sound));

    const size_t before = Elements().size();
    auto* spawnerObj = spawner->GetSceneObject();
    // Only the spawner component is destroyed; its object stays, and so do the elements parented
    // to it.
    engine::Object::Destroy(spawner);
    // 5 s would have brought at least two more waves, while the drifting elements are still far
    // from the end of their 50 s.
    Step(50, kDt);
    size_t left = 0;
    // The children are counted through the object kept above, since Elements reads them through
    // the spawner, which is gone.
    for (auto* child : spawnerObj->GetTransform()->Children())
        if (child->GetSceneObject()->ActiveSelf()) ++left;
    EXPECT_EQ(left, before) << "no pair after the spawner went; the drifting ones drift on";
}

TEST_F(DancingTest, ScenesShortOfLanesOrDancesDoNotBreak)
{
    MakeScene(1);
    EXPECT_EQ(Elements().size(), 1u) << "one lane, one element a wave";
    EXPECT_TRUE(log->Contains("1 complete drift lanes instead of two"));
    // Together with the frame in MakeScene this is 24 frames, just past the interval, so the
    // single lane has had its second wave.
    Step(23, kDt);
    EXPECT_EQ(Elements().size(), 2u);
    // Only three dances exist, so 7 is out of range and has to end in a warning and not in a read
    // past the list.
    spawner->PlayAnimation(7);
    EXPECT_TRUE(log->Contains("no dance 7"));
}

// Both lanes are complete here, so the empty dance list alone makes Start return before it
// launches the routine.
TEST_F(DancingTest, NoDancesNoElements)
{
    MakeScene(2, {});
    EXPECT_TRUE(Elements().empty());
    EXPECT_TRUE(log->Contains("nothing drifts"));
}

} // namespace
} // namespace GameContents::LantorixManagement_dancing_5193d6dd::test
