/*
 * Plays the whole lesson with the kit's own components, short clips and quick animations. SetUp
 * builds the settings, places, voices and numeral prefabs, and Game(n) adds a presenter, n objects
 * and the lesson itself. The tests then step frames until a condition holds, tap through ClickMe,
 * and read the outcome from the tracker, the voice, the objects and the recorded hub events.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_19c4a1ea/GameMain.h"

#include "GameContents/kits/introduction_kit/core/CountTracker.h"
#include "GameContents/kits/introduction_kit/core/Register.h"
#include "GameContents/kits/introduction_kit/tests/Presenter.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/SkeletonData.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>

namespace GameContents::QuillonCompany_introduction_19c4a1ea::test {
namespace {

using namespace IntroductionKit;
using LessonTemplate::Layout;
using LessonTemplate::VoiceOver;

// A one-bone presenter with just the animations the lesson asks for. "flip" and "move" keep the
// angle at 0 but still last 0.2 seconds, so they end and the lesson's waits on them can finish.
constexpr const char* kPresenter = R"({
  "skeleton": {"width": 100, "height": 100}, "bones": [{"name": "root"}],
  "slots": [{"name": "emotions", "bone": "root", "attachment": "idle"}],
  "skins": [{"name": "default", "attachments": {"emotions": {"idle": {"width": 10, "height": 10}}}}],
  "animations": {
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "talk": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 3}]}}},
    "flip": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 0}]}}},
    "move": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 0}]}}}
  }})";

class CountingLessonTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        IntroductionKit::Register(engine->GetRegistry());
        engine::Screen::SetResolution(1000, 800);
        // Made asleep so that its fields are filled before it wakes; Mover and Game follow the
        // same order.
        settings = MakeAsleep<NumberSettings>("Settings");
        settings->CountedObj = std::make_shared<CountedObjectSettings>();
        settings->CountedObj->_fadeInTime = 0.1f;
        settings->CountedObj->_scaleAppearTime = 0.1f;
        settings->CountedObj->_unCountedScale = 0.8f;
        settings->CountedObj->_clickZoomTime = 0.1f;
        settings->CountedObj->_hideScaleTime = 0.1f;
        settings->BigNum = std::make_shared<BigNumberSettings>();
        settings->BigNum->_appearSpeed = 0.2f;
        settings->BigNum->_fallTime = 0.2f;
        settings->BigNum->_fallZTime = 0.2f;
        settings->MediumNum = std::make_shared<MediumNumberSettings>();
        Wake(settings);
        layout = Make<Layout>("Layout");
        layout->ObjectsLayout = engine::SceneObject::Create("Places")->GetTransform();
        // The places lie at x = 0, 2, 4 and 6, so the third object is expected at 4.
        for (int i = 0; i < 4; ++i) {
            auto* place = engine::SceneObject::Create("Place" + std::to_string(i))->GetTransform();
            place->SetParent(layout->ObjectsLayout.Get(), false);
            place->SetPosition({float(i) * 2, 0, 0});
        }
        layout->SmallNumbersCont = engine::SceneObject::Create("SmallNumbers")->GetTransform();
        layout->CountedObjectCont = engine::SceneObject::Create("Objects")->GetTransform();
        // Needed for the lesson to end: without a tracker the count stays at 0 and never reaches
        // N().
        Make<CountTracker>("CountTracker");

        // intro2, the count conclusion, finishClip2 and finishClip3 stay unset, so these tests
        // take the paths that skip the optional lines.
        spec = std::make_shared<LessonTemplate::SoundsSpec>();
        spec->intro1 = Clip("intro1", 0.2f);
        spec->_voiceIntroduceNumber = Clip("introduce", 0.2f);
        spec->_voiceCallToCount = Clip("call", 0.3f);
        spec->finishClip1 = Clip("finish1", 0.2f);
        voice = MakeVoices(spec);
        hub = std::make_unique<HubTesting::HubRecorder>();

        prefs = std::make_shared<NumberPrefsSO>();
        // There are numerals and names for 1 to 3 only, so Game should be given no more than three
        // objects.
        for (int n = 1; n <= 3; ++n) {
            prefs->_bigNumbersList.push_back(Blueprint<BigNumber>("Big" + std::to_string(n)));
            prefs->_mediumNumbersList.push_back(Blueprint<MediumNumber>("Medium" + std::to_string(n)));
            prefs->_smallNumbersList.push_back(Blueprint<SmallNumber>("Small" + std::to_string(n)));
            prefs->_numberSounds.push_back(Clip("name" + std::to_string(n), 0.3f));
        }
    }
    void TearDown() override
    {
        hub.reset();
        LessonTest::TearDown();
    }
    // Builds a live object, stores it as a prefab and destroys it at once, so that only the clones
    // made by the lesson appear in the scene.
    template <class T>
    std::shared_ptr<engine::Prefab> Blueprint(const std::string& name)
    {
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        auto* p = o->AddComponent<T>();
        p->_myImage = o->AddComponent<engine::Image>();
        auto prefab = engine::Prefab::FromObject(o);
        engine::Object::DestroyImmediate(o);
        return prefab;
    }
    CountedObject* Counted(const std::string& name)
    {
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        o->GetTransform()->SetParent(layout->CountedObjectCont.Get(), false);
        auto* c = o->AddComponent<CountedObject>();
        c->_myImage = o->AddComponent<engine::Image>();
        auto* holder = engine::SceneObject::CreateWith<engine::RectTransform>(name + "Holder");
        holder->GetTransform()->SetParent(o->GetTransform(), false);
        // The object starts with a placeholder numeral, which the tap replaces with a clone from
        // the preferences. This is why the name of the numeral tells whether and as what the
        // object was counted.
        auto* placeholder = engine::SceneObject::CreateWith<engine::RectTransform>(name + "Placeholder");
        placeholder->GetTransform()->SetParent(holder->GetTransform(), false);
        c->_smallNumber = placeholder->AddComponent<SmallNumber>();
        return c;
    }
    LessonTemplate::LineAppearDemo* Mover(const std::string& name)
    {
        auto* demo = MakeAsleep<LessonTemplate::LineAppearDemo>(name);
        demo->_activateBySettings = true;
        demo->_showSettings = std::make_shared<LessonTemplate::LineAppearDemoSettings>();
        // Only the row count is set here; the lesson sets horizontalCount to fit the number of
        // elements.
        demo->_showSettings->verticalCount = 1;
        demo->_showSettings->moveTime = 0.1f;
        demo->_showSettings->delayBetweenElementsMove = 0.1f;
        // Showing and hiding share one settings object, so a horizontalCount set for one also
        // holds for the other.
        demo->_hideSettings = demo->_showSettings;
        Wake(demo);
        return demo;
    }
    GameMain* Game(int n)
    {
        auto* game = MakeAsleep<GameMain>("GameMain");
        game->NumberPrefs = prefs;
        auto* c = IntroductionKit::test::TestPresenter(engine::SkeletonData::FromJson(kPresenter, "presenter"));
        // All four corner and centre moves use the same short animation, because the tests need
        // them to end, not to look right.
        c->_toCornerAN = c->_toMiddleAN = c->_inCornerAN = c->_outCornerAN = "move";
        c->_moveToCenterMoves = false;
        game->_character = c;
        for (int i = 0; i < n; ++i) objects.push_back(Counted("Object" + std::to_string(i)));
        for (auto* obj : objects) game->_objectsList.emplace_back(obj);
        game->_lsApearDemoObjects = Mover("ObjectsMover");
        game->_lsAppearDemoSmallNumbers = Mover("NumbersMover");
        // Woken last, because Start filters, places and hides the objects of the list, which must
        // be complete by then.
        Wake(game);
        return game;
    }
    // The numeral a counted object shows ("Small2(Clone)" is 2).
    static std::string NumeralOn(CountedObject* o)
    {
        // Empty when the object has no numeral.
        return o->SmallNumber() ? o->SmallNumber()->Name() : std::string();
    }

    NumberSettings* settings = nullptr;
    Layout* layout = nullptr;
    VoiceOver* voice = nullptr;
    std::shared_ptr<LessonTemplate::SoundsSpec> spec;
    std::shared_ptr<NumberPrefsSO> prefs;
    std::unique_ptr<HubTesting::HubRecorder> hub;
    // In scene order, the same order as the lesson's _objectsList.
    std::vector<CountedObject*> objects;
};

// Tapping from last to first sets tap order against scene order: numerals chosen by position in
// the list would read 3, 2, 1 here, not 1, 2, 3.
TEST_F(CountingLessonTest, TapsInReverseOrderShowTheNumbersInTapOrderOneAtATimeToOneFinish)
{
    auto* game = Game(3);
    Step();
    EXPECT_FALSE(objects[0]->GetSceneObject()->ActiveSelf()) << "hidden until they come in";
    EXPECT_NEAR(objects[2]->GetTransform()->Position().x, 4, 1e-4) << "on the third place";
    // The object is not yet interactable, so this tap must leave the count alone.
    objects[0]->ClickMe();
    EXPECT_EQ(CountTracker::Inst()->CurrentNumber(), 0) << "not countable before the call to count";
    // interactable turns true only after the call to count has ended and the presenter has hidden,
    // so this one condition waits for the whole introduction.
    ASSERT_TRUE(StepUntil([&] { return objects[2]->interactable; }, 600));
    EXPECT_TRUE(objects[0]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(game->_mediumNumber);
    EXPECT_TRUE(voice->ShowHintButtonAfterMegaphone) << "the repeat button comes after the call";

    // The repeat replays the call; pressed again during the replay it does nothing.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    // Four spoken lines so far: intro1, the number's introduction, the call to count and its
    // replay. The ignored second press must not make it five.
    EXPECT_EQ(hub->Count("showMegafone"), 4);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 4);
    ASSERT_TRUE(StepUntil([&] { return !voice->RepetitionButtonDoesNothing; }, 60));

    engine::Vector2 start, end;
    engine::SceneObject* on = nullptr;
    game->GetHintPositions(start, end, on);
    EXPECT_EQ(on, objects[0]->GetSceneObject());
    objects[2]->ClickMe();
    EXPECT_TRUE(game->IsClicked());
    // isClicked is still up from the tap before, until the 0.3 second name of the number has
    // played. The same object is therefore tapped again below, once the lock is down.
    objects[1]->ClickMe();
    EXPECT_FALSE(objects[1]->_clicked) << "locked while the first count is answered";
    game->GetHintPositions(start, end, on);
    EXPECT_EQ(on, objects[0]->GetSceneObject()) << "the hint stays on the first uncounted in scene order";
    ASSERT_TRUE(StepUntil([&] { return !game->IsClicked(); }, 120));
    objects[1]->ClickMe();
    ASSERT_TRUE(StepUntil([&] { return !game->IsClicked(); }, 120));
    // Two of three are counted, and 2 is below N(), so the repeat button still works.
    EXPECT_FALSE(game->RepetitionButtonLocked);
    objects[0]->ClickMe();
    EXPECT_TRUE(game->RepetitionButtonLocked) << "locked by the last tap";
    EXPECT_GE(hub->Count("hideRepeat"), 1);
    EXPECT_EQ(NumeralOn(objects[2]), "Small1(Clone)");
    EXPECT_EQ(NumeralOn(objects[1]), "Small2(Clone)");
    EXPECT_EQ(NumeralOn(objects[0]), "Small3(Clone)");
    // A locked handler returns before it touches the voice, so the flag staying false shows that
    // no replay began.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "no repeat after the last tap";

    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 900));
    for (auto* o : objects) EXPECT_FALSE(o->GetSceneObject()->ActiveSelf());
    // The numerals are not destroyed on leaving; they stay in the list, shrunk to scale 0.
    for (auto& n : game->_smallNumbersList) EXPECT_NEAR(n->GetTransform()->LocalScale().x, 0, 1e-3);
    EXPECT_TRUE(log->Contains("L"));
    // Steps on well past the finish, so that a second finish event would be noticed.
    Step(180);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// With N() equal to 1 the first tap is also the last: the count of 1 locks the repeat button at
// once and then sends CheckCount into the closing.
TEST_F(CountingLessonTest, WithOneObjectTheFirstTapLocksTheRepeatAndEndsTheCounting)
{
    auto* game = Game(1);
    // Changed after Game but before the first step. The lesson shares this spec and has not spoken
    // yet, so it runs without a call.
    spec->_voiceCallToCount = nullptr;
    Step();
    ASSERT_TRUE(StepUntil([&] { return objects[0]->interactable; }, 600));
    // With no clip StartGameCrtn never asks for the button, and the flag keeps the false set at
    // the start.
    EXPECT_FALSE(voice->ShowHintButtonAfterMegaphone) << "no call, no repeat button";
    objects[0]->ClickMe();
    EXPECT_TRUE(game->RepetitionButtonLocked);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    EXPECT_EQ(NumeralOn(objects[0]), "Small1(Clone)");
}

} // namespace
} // namespace GameContents::QuillonCompany_introduction_19c4a1ea::test
