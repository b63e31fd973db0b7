/*
 * Plays the boxes lesson frame by frame on small scenes built in code and checks what a child
 * would meet: the order of tasks, the timing of voices and movements, which taps and repeats
 * count, when hints are allowed, and a single finish. The fixture registers the module, wakes the
 * settings and sets up the voices before a test builds its templates and objects and passes them
 * to Game, which wakes the lesson last. Tests then step until a condition holds, within a limit of
 * frames, and read the lesson's own fields. Messages to the hub are counted by a recorder that
 * lives as long as the test.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/GameMain.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/Register.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/SkeletonData.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>

namespace GameContents::QuillonCompany_introduction_d90d920c::test {
namespace {

// A box whose appear animation lasts 0.5 s.
constexpr const char* kBox = R"({
  "skeleton": {"width": 100, "height": 100},
  "bones": [{"name": "root"}],
  "animations": {
    "appear": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}},
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "open": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}}
  }
})";

class BoxesTest : public LessonTemplate::test::LessonTest {
protected:
    // Register comes before any of the module's components is made. The settings are made asleep
    // and woken only once filled, so they never wake without their fade time.
    void SetUp() override
    {
        LessonTest::SetUp();
        QuillonCompany_introduction_d90d920c::Register(engine->GetRegistry());
        auto* settings = MakeAsleep<Settings>("Settings");
        settings->Object = std::make_shared<ObjectSettings>();
        settings->Object->_fadeOutTime = 0.2f;
        Wake(settings);
        spec = std::make_shared<LessonTemplate::SoundsSpec>();
        spec->intro1 = Clip("intro1", 0.2f);
        spec->finishClip1 = Clip("finish1", 0.2f);
        auto gen = std::make_shared<LessonTemplate::SoundsGen>();
        gen->_finishTaskMagic = Clip("magic", 0.1f);
        voice = MakeVoices(spec, gen);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    // The recorder goes before the base fixture takes down what it set up.
    void TearDown() override
    {
        hub.reset();
        LessonTest::TearDown();
    }
    // Builds a box the lesson can copy. With an opening time of 2 s and a fade delay of 0.25, the
    // box begins to fade 0.5 s after the tap, and the timing checks rest on that.
    Box* Template(const std::string& name, float x)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->GetTransform()->SetPosition({x, -1, 0});
        auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kBox, name));
        auto* box = obj->AddComponent<Box>();
        box->_skeletonA = skeleton;
        box->_appearAN = "appear";
        box->_idlAN = "idle";
        box->_openAN = "open";
        box->_openAnimTime = 2;
        box->_fadeDelayPerc = 0.25f;
        auto* high = engine::SceneObject::Create(name + "High")->GetTransform();
        high->SetParent(obj->GetTransform(), false);
        // Local to the box: with the box at y -1, the high place stands at y 2.
        high->SetLocalPosition({0, 3, 0});
        box->_highPlaceTrans = high;
        return box;
    }
    // `own` is the box the object brings along; when it is null, the lesson takes one from its
    // list.
    SingleObject* Object(const std::string& name, Box* own = nullptr)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->AddComponent<engine::SpriteRenderer>();
        auto* o = obj->AddComponent<SingleObject>();
        o->_taskSound = Clip(name + "_task", 0.3f);
        o->_finishSound = Clip(name + "_finish", 0.3f);
        o->_goToTopTime = 0.5f;
        o->_goToBottomTime = 0.5f;
        o->_minimalScale = 0.5f;
        o->_delayBeforeBoxDrops = 1;
        o->_myBox = own;
        // Hidden from the start, as an object must stay out of sight until its box is opened.
        obj->SetActive(false);
        return o;
    }
    // Fills the lists while the lesson is asleep, because its start reads them. `first` is the
    // index of the opening task and is passed on unchecked, so that tests can give one out of
    // range.
    GameMain* Game(std::vector<Box*> boxes, std::vector<SingleObject*> objects, int first = 0)
    {
        auto* game = MakeAsleep<GameMain>("GameMain");
        for (auto* b : boxes) game->_boxList.emplace_back(b);
        for (auto* o : objects) game->_objectsList.emplace_back(o);
        game->_testObjectIndex = first;
        Wake(game);
        return game;
    }
    // True once the question has ended and the box accepts a tap. The box is checked first, as
    // there is none before the first task.
    bool Asking(GameMain* game) { return game->_currentBox && game->_currentBox->_allowToOpen; }

    LessonTemplate::VoiceOver* voice = nullptr;
    std::shared_ptr<LessonTemplate::SoundsSpec> spec;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

TEST_F(BoxesTest, ObjectsInSceneOrderRiseOutOfTheirBoxesOneOpeningPerTaskToOneFinish)
{
    auto* a = Template("BoxA", -3);
    auto* b = Template("BoxB", 3);
    b->_talkRelativeToBoxAppearPerc = 0.5f;
    // Listed Y, X but placed X, Y; X brings its own box.
    auto* x = Object("X", b);
    auto* y = Object("Y");
    auto* game = Game({a}, {y, x});
    // The limits are in frames of 1/60 s, so 300 allows 5 s; a lesson that hangs fails here rather
    // than blocking the run.
    ASSERT_TRUE(StepUntil([&] { return bool(game->_currentBox); }, 300));
    EXPECT_EQ(game->_currentObject.Get(), x) << "the scene's order";
    auto* box = game->_currentBox.Get();
    EXPECT_NEAR(box->GetTransform()->Position().x, 3, 1e-4) << "a copy of its own box, where its box stands";
    EXPECT_EQ(box->GetTransform()->Parent(), nullptr);
    // The question starts half-way through the appear animation, and the box waits for its end.
    int frames = 0;
    // The predicate runs once a frame and so counts the frames. Half of the 0.5 s appear animation
    // is 0.25 s, or 15 frames, and the check allows 3 either way.
    ASSERT_TRUE(StepUntil([&] { ++frames; return voice->IsSoundPlaying(); }, 120));
    EXPECT_NEAR(frames * kFrame, 0.25f, 3 * kFrame);
    box->Clicked();
    EXPECT_FALSE(x->GetSceneObject()->ActiveSelf()) << "no opening during the question";
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 120));
    EXPECT_TRUE(voice->ShowHintButtonAfterMegaphone);
    // Read before the tap, because opening sets the object to its minimal scale, half of this one,
    // and it must grow back to exactly this size.
    const float scale = x->GetTransform()->LocalScale().x;
    // No frame passes between the two taps, so the first must close the box to further taps by
    // itself, without waiting for a routine to run.
    box->Clicked();
    box->Clicked();
    EXPECT_TRUE(game->RepetitionButtonLocked);
    EXPECT_FALSE(box->_allowToOpen) << "one opening for two taps";
    EXPECT_GE(hub->Count("hideRepeat"), 1);
    EXPECT_TRUE(x->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(x->GetTransform()->LocalScale().x, scale * 0.5f, 1e-4) << "from its smallest";
    const float startY = x->GetTransform()->Position().y;
    Step(27); // 0.45 s: still waiting for the box's fade to begin (0.25 of 2 s)
    EXPECT_NEAR(x->GetTransform()->Position().y, startY, 1e-4);
    // 39 frames, or 0.65 s, after the tap: 0.15 s past the start of the fade, so the object is
    // already on its way up.
    Step(12);
    EXPECT_GT(x->GetTransform()->Position().y, startY + 0.05f) << "rising once the box starts to fade";
    // Both conditions are needed, as the object can change before its box has been made.
    ASSERT_TRUE(StepUntil([&] { return game->_currentObject.Get() == y && game->_currentBox; }, 600));
    EXPECT_NEAR(x->GetTransform()->LocalScale().x, scale, 1e-3) << "back to its scene scale";
    EXPECT_FALSE(x->GetSceneObject()->ActiveSelf()) << "faded away after its name";
    EXPECT_NEAR(game->_currentBox->GetTransform()->Position().x, -3, 1e-4) << "a box of the list for Y";
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 300));
    game->_currentBox->Clicked();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 900));
    // One more second, in which a second finish would show up in the count.
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(engine::SceneObject::Find("BoxA")) << "the templates stay";
}

TEST_F(BoxesTest, TheQuestionIsRepeatedOnlyBetweenItsEndAndTheTap)
{
    auto* a = Template("BoxA", 0);
    auto* x = Object("X");
    auto* game = Game({a}, {x});
    // Sent before a single frame has run, so the lesson has no question to repeat yet.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "no task yet";
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 300));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_TRUE(voice->IsSoundPlaying());
    GameEventManager::TriggerButtonRepetitionClick(); // while repeating: nothing more
    // Tapped while the repeat is still sounding: the tap must be accepted, stop the voice and free
    // the repeat button's flag.
    game->_currentBox->Clicked();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "the tap cut the repeat";
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "locked after the tap";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 900));
}

TEST_F(BoxesTest, AnAcceptedTapForbidsTheHintUntilTheNextQuestionHasEnded)
{
    auto* hints = Make<LessonTemplate::HintsManager>("Hints");
    // Far longer than the test can run, so no hint comes up on its own and the flags change only
    // through the lesson.
    hints->_hintTimeOut = 100;
    auto* a = Template("BoxA", 0);
    auto* game = Game({a}, {Object("X"), Object("Y")});
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 300));
    EXPECT_TRUE(hints->_hintShowingAllowed);
    game->_currentBox->Clicked();
    EXPECT_FALSE(hints->_hintShowingAllowed);
    EXPECT_TRUE(hints->_paused);
    // The index alone may change before the voice starts; waiting for the sound as well places the
    // check inside the second question.
    ASSERT_TRUE(StepUntil([&] { return game->_currentObjectIndex == 1 && voice->IsSoundPlaying(); }, 600));
    EXPECT_FALSE(hints->_hintShowingAllowed) << "not while the next question is asked";
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 300));
    EXPECT_TRUE(hints->_hintShowingAllowed);
}

// One row of the table below: how many boxes and objects to build, and the index of the first
// task.
struct BrokenData {
    const char* what;
    int boxes, objects, first;
};

// Each row leaves the lesson without a usable first task: an empty list, or an index outside it.
// With one object only index 0 is valid, so both 1 and -1 must lead to the closing.
TEST_F(BoxesTest, DataWithoutATaskIsLoggedAndGoesToTheClosing)
{
    for (const auto& c : {BrokenData{"no objects", 1, 0, 0}, BrokenData{"no boxes", 0, 1, 0},
                          BrokenData{"first task past the list", 1, 1, 1}, BrokenData{"first task below 0", 1, 1, -1}}) {
        SCOPED_TRACE(c.what);
        std::vector<Box*> boxes;
        std::vector<SingleObject*> objects;
        for (int i = 0; i < c.boxes; ++i) boxes.push_back(Template("Box" + std::to_string(i), 0));
        for (int i = 0; i < c.objects; ++i) objects.push_back(Object("O" + std::to_string(i)));
        // The recorder is shared by all rows, so a finish counts only if it comes on top of those
        // already recorded.
        const int before = hub->Count("finish");
        auto* game = Game(boxes, objects, c.first);
        ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > before; }, 600));
        EXPECT_TRUE(log->Contains("no task to give"));
        EXPECT_FALSE(game->_currentBox);
        // Each row starts from an empty scene; a lesson left over could answer the events of the
        // next.
        for (auto* b : boxes) engine::Object::Destroy(b->GetSceneObject());
        for (auto* o : objects) engine::Object::Destroy(o->GetSceneObject());
        engine::Object::Destroy(game->GetSceneObject());
        Step();
    }
}

TEST_F(BoxesTest, TheClosingKeepsTheMegaphoneOnlyIntoAVoiceThatFollows)
{
    spec->finishClip2 = Clip("finish2", 0.2f);
    spec->finishClip3 = Clip("finish3", 0.2f);
    // With no objects there are no task voices, whose own megaphone messages would add to the
    // count. One hide follows the intro and one the third closing voice, as the first two hand the
    // megaphone on.
    Game({Template("BoxA", 0)}, {});
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 900));
    // Intro voice, then three closing voices shown as one megaphone.
    EXPECT_EQ(hub->Count("hideMegafone"), 2);
}

} // namespace
} // namespace GameContents::QuillonCompany_introduction_d90d920c::test
