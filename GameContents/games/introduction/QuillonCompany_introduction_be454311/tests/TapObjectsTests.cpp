/*
 * Plays the tap lesson frame by frame on a scene built in code and checks what the child would see
 * and hear. SetUp places the settings, layout points and clips; Object and Game then add the
 * tappable objects and the lesson on top of them. A hub recorder counts the finish events, which
 * mark the end of a run.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_be454311/GameMain.h"

#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>

namespace GameContents::QuillonCompany_introduction_be454311::test {
namespace {

using LessonTemplate::Layout;

class TapObjectsTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Filled while asleep and woken afterwards, so the component has its data by the time it
        // wakes.
        auto* settings = MakeAsleep<IntroductionKit::NumberSettings>("Settings");
        settings->Object = std::make_shared<ObjectSettings>();
        auto& o = *settings->Object;
        o._rolloutTime = 0.5f;
        o._upDist = 1;
        o._upTime = 0.2f;
        o._downTime = 0.2f;
        o._fallTime = 0.3f;
        o._fallZ = 180;
        o._fallZTime = 0.3f;
        o._fallScaleDownMult = 0.5f;
        Wake(settings);
        layout = Make<Layout>("Layout");
        // The start lies at x 12 and the nearest off-screen point at x 6, so the roll-in takes 0.5
        // * 12 / 6 = 1 second.
        layout->OutScreenTrans = PlacedAt("Out", {12, 1, 0});
        layout->ClosestOutScreenTrans = PlacedAt("Closest", {6, 1, 0});
        layout->OutScrrenDownTrans = PlacedAt("Down", {0, -8, 0});
        spec = std::make_shared<LessonTemplate::SoundsSpec>();
        spec->intro1 = Clip("intro1", 0.2f);
        spec->finishClip1 = Clip("finish1", 0.2f);
        voice = MakeVoices(spec);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        LessonTest::TearDown();
    }
    SingleObject* Object(const std::string& name)
    {
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        auto* s = o->AddComponent<SingleObject>();
        s->_objectImg = o->AddComponent<engine::Image>();
        auto* item = engine::SceneObject::CreateWith<engine::RectTransform>(name + "Item");
        // As a child, the item moves and turns together with its object.
        item->GetTransform()->SetParent(o->GetTransform(), false);
        s->_itemImg = item->AddComponent<engine::Image>();
        s->_voiceIntroduce = Clip(name + "_introduce", 0.3f);
        s->_voiceTap = Clip(name + "_tap", 0.3f);
        s->_voiceChangeItem = Clip(name + "_change", 0.3f);
        return s;
    }
    GameMain* Game(std::vector<SingleObject*> list)
    {
        auto* game = MakeAsleep<GameMain>("GameMain");
        for (auto* o : list) game->_objectsList.emplace_back(o);
        Wake(game);
        return game;
    }

    Layout* layout = nullptr;
    LessonTemplate::VoiceOver* voice = nullptr;
    std::shared_ptr<LessonTemplate::SoundsSpec> spec;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

TEST_F(TapObjectsTest, ObjectsComeInSceneOrderRollInByDistanceAndRevealOnOneTapToOneFinish)
{
    // Listed Y, X but placed X, Y.
    auto* x = Object("X");
    // Y is made second and so stands after X in the scene, whatever the list passed to Game says.
    auto* y = Object("Y");
    auto* game = Game({y, x});
    Step();
    EXPECT_EQ(game->_currentObject.Get(), x);
    EXPECT_FALSE(x->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(x->RollInTime(), 1.0f) << "twice as far out as the nearest point: twice the time";
    ASSERT_TRUE(StepUntil([&] { return x->GetSceneObject()->ActiveSelf(); }, 200));
    x->ClickMeBtn();
    EXPECT_FALSE(x->ItemImg()->GetSceneObject()->ActiveSelf()) << "no tap while it rolls in";
    // Taps open with the end of the request, not of the one-second roll-in, so the position is
    // read while the object is still under way.
    ASSERT_TRUE(StepUntil([&] { return x->interactable; }, 200));
    EXPECT_LT(x->GetTransform()->Position().x, -0.1f) << "still rolling in, past the middle, as the request ends";
    Step(30);
    EXPECT_NEAR(x->GetTransform()->Position().x, 0, 1e-3);
    EXPECT_NEAR(x->GetTransform()->LocalEulerAngles().z, 0, 1e-2) << "one whole turn";
    EXPECT_TRUE(voice->ShowHintButtonAfterMegaphone);
    // The request is over, since interactable is set, so a sound heard now must come from the
    // repeat.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->IsSoundPlaying()) << "the repeat replays the tap request";
    Step(20);
    x->ClickMeBtn();
    EXPECT_TRUE(game->RepetitionButtonLocked);
    EXPECT_TRUE(x->ItemImg()->GetSceneObject()->ActiveSelf());
    // A second tap on the same object must not start the reveal again; the single finish at the
    // end covers this too.
    x->ClickMeBtn();
    ASSERT_TRUE(StepUntil([&] { return y->GetSceneObject()->ActiveSelf(); }, 300));
    // The resting height is the y of the Down point from SetUp.
    EXPECT_NEAR(x->GetTransform()->Position().y, -8, 1e-3) << "fallen below the screen";
    EXPECT_TRUE(x->GetSceneObject()->ActiveSelf()) << "and left there";
    ASSERT_TRUE(StepUntil([&] { return y->interactable; }, 300));
    y->ClickMeBtn();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    // Extra frames give a doubled finish the time to show up.
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapObjectsTest, WithoutObjectsOrWithAClosestPointAtZeroTheLessonGoesOn)
{
    // A distance of 0 cannot serve as the divisor, so the time falls back to the plain 0.5 seconds
    // and the log reports it.
    layout->ClosestOutScreenTrans->SetPosition({0, 1, 0});
    auto* x = Object("X");
    EXPECT_FLOAT_EQ(x->RollInTime(), 0.5f);
    EXPECT_TRUE(log->Contains("lies at x 0"));
    // An empty list must still lead to the finish event instead of waiting for a tap that cannot
    // come.
    Game({});
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    EXPECT_TRUE(log->Contains("no objects to bring in"));
}

} // namespace
} // namespace GameContents::QuillonCompany_introduction_be454311::test
