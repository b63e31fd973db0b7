// The ocean and farm scenes on a scene made in code: the task voice and the overlay, the shelf
// in and out, found objects and their shelf pictures, compliments that do not repeat, the
// closing sound or voice, the idle hand, scenes without compliments and one finish.
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanTap.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/Register.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <set>

namespace GameContents::TaskelCompany_puzzles_b25aabac::test {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using CountingKit::ClipList;

class FindObjectsTest : public CountingKit::test::ModuleTest {
protected:
    FindObjectsTest() : ModuleTest(&Register, 1920, 1080) {}
    void SetUp() override
    {
        ModuleTest::SetUp();
        engine::Random::InitState(11);
    }

    static engine::Image* Picture(engine::Transform* rt)
    {
        return rt->GetSceneObject()->AddComponent<engine::Image>();
    }

    // Voices of 1 s but the farm's opening (2 s); sounds of 0.2 s; `compliments` clips of 0.6 s
    // for the first, 0.4 s for the others. Five objects in a row, the first two showable in the
    // ocean; the shelf below the view with a grey picture of each.
    void MakeScene(SceneDesign design, int compliments = 5)
    {
        MakeCanvas();
        MakeKit(design == SceneDesign::Ocean ? CountingKit::KitForm::Ocean : CountingKit::KitForm::Farm);
        sound->voices = Clips("voice", {1, 2, 1});
        sound->sounds = Clips("sound", {0.2f, 0.2f});
        sound->compliments.clear();
        for (int i = 0; i < compliments; ++i) sound->compliments.push_back(Clip("praise" + std::to_string(i), i ? 0.4f : 0.6f));
        allCompliments = sound->compliments;
        auto* obj = engine::SceneObject::Create("Scene");
        obj->SetActive(false);
        controller = obj->AddComponent<OceanController>();
        controller->design = design;
        controller->soundController = sound;
        controller->megaphoneController = megaphone;
        hint = MakeCanvasHint<CountingKit::HintTapController, CountingKit::HintTap>("Hints");
        controller->hintController = hint;
        shelf = Rect("Shelf", canvas, {0, -705}, {1500, 200});
        controller->shelf = shelf;
        for (int i = 0; i < 5; ++i) {
            auto* picture = Rect("Picture" + std::to_string(i), shelf, {float(-600 + 300 * i), 0}, {150, 150});
            Picture(picture)->SetColor({0.5f, 0.5f, 0.5f, 1});
            Rect("Shade", picture, {0, 0}, {150, 150});
            Picture(Rect("Mark", picture, {0, 0}, {50, 50}))->SetColor({0.5f, 0.5f, 0.5f, 1});
            auto* rt = Rect("Object" + std::to_string(i), canvas, {float(-600 + 300 * i), 200}, {150, 150});
            Picture(rt);
            auto* item = rt->GetSceneObject()->AddComponent<OceanTap>();
            item->design = design;
            item->shelf = picture->GetSceneObject()->GetComponent<engine::Image>();
            item->soundController = sound;
            item->gameController = controller;
            item->hintController = hint;
            item->newScale = {1.2f, 1.2f, 1};
            item->newColor = {1, 0.8f, 0.2f, 0.5f};
            if (design == SceneDesign::Ocean) {
                item->interactable = true;
                if (i < 2) {
                    item->_myType = OceanTap::SearchObjectType::Showable;
                    item->_myShowableOutline = Picture(Rect("Outline", rt, {0, 0}, {170, 170}));
                    item->_myShowableOutline->SetRaycastTarget(false);
                }
            } else {
                item->SetEnabled(false);
            }
            controller->items.push_back(item);
        }
        CountFinishes();
        obj->SetActive(true);
    }
    OceanTap* Item(int i) const { return controller->items[size_t(i)].Get(); }
    // The compliment a find has just drawn: the one gone from the list, or the first when none went.
    engine::AudioClipPtr Drawn(const ClipList& before) const
    {
        for (auto& clip : before)
            if (std::find(sound->compliments.begin(), sound->compliments.end(), clip) == sound->compliments.end())
                return clip;
        return before.empty() ? nullptr : before.front();
    }
    OceanController* controller = nullptr;
    CountingKit::HintTapController* hint = nullptr;
    engine::RectTransform* shelf = nullptr;
    ClipList allCompliments;
};

// The ocean without a closing sound: the task voice hides the button and shows the icon at
// once, the shelf slides in after 1 s, five finds with five different compliments, the shelf
// leaves after the first compliment still listed and finish comes as soon as it is away.
TEST_F(FindObjectsTest, OceanToOneFinish)
{
    MakeScene(SceneDesign::Ocean);
    Step();
    EXPECT_THAT(FreshEvents(), ElementsAre("hideRepeat", "showMegafone"));
    Step(Frames(1.0f) + 1);
    EXPECT_THAT(FreshEvents(), ElementsAre("showRepeat", "hideMegafone"));
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(shelf->LocalPosition(), Vector3(0, -378, 0));

    std::set<engine::AudioClip*> heard;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const ClipList before = sound->compliments;
        Tap(Item(i));
        Tap(Item(i)); // the second tap on one object counts nothing
        EXPECT_EQ(controller->Progress(), i + 1);
        EXPECT_TRUE(Item(i)->IsPressed());
        heard.insert(Drawn(before).get());
        Step(Frames(0.5f) + 1);
        EXPECT_EQ(Item(i)->shelf->GetTransform()->LocalScale(), Vector3(1.2f, 1.2f, 1));
        EXPECT_EQ(Item(i)->shelf->Color(), engine::Color(1, 0.8f, 0.2f, 1)) << "found: full colour";
        EXPECT_EQ(Item(i)->shelf->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>()->Color(),
                  engine::Color(1, 0.8f, 0.2f, 1));
        if (i < 2) {
            EXPECT_TRUE(Item(i)->GetSceneObject()->ActiveSelf());
            EXPECT_FLOAT_EQ(Item(i)->_myShowableOutline->Color().a, 1.0f);
        } else if (i < 4) {
            EXPECT_FALSE(Item(i)->GetSceneObject()->ActiveSelf());
        }
    }
    EXPECT_EQ(heard.size(), 5u) << "no compliment repeats";
    EXPECT_THAT(FreshEvents(), ElementsAre("hideRepeat"));
    EXPECT_TRUE(megaphone->isMegaPhoneOn);
    EXPECT_FALSE(megaphone->isRepetitionOn);
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(2.0f)));
    EXPECT_EQ(shelf->LocalPosition(), Vector3(0, -705, 0));
    EXPECT_THAT(FreshEvents(), ElementsAre("finish"));
    Step(120);
    EXPECT_EQ(finishes, 1);
}

// With a closing sound the icon shows while it plays and is hidden just before finish; the
// shelf leaves after the first listed compliment's length.
TEST_F(FindObjectsTest, OceanClosingSound)
{
    MakeScene(SceneDesign::Ocean);
    auto outro = Clip("outro", 1.0f);
    sound->SetFinalOutroSound(outro);
    Step(Frames(1.5f) + 2);
    for (int i = 0; i < 4; ++i) Tap(Item(i));
    const float firstListed = CountingKit::LengthOf(sound->compliments[0]);
    Tap(Item(4));
    FreshEvents();
    Step(Frames(firstListed + 0.5f) + 2);
    EXPECT_THAT(FreshEvents(), ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_EQ(sound->CurrentVoiceClip(), outro);
    EXPECT_EQ(finishes, 0);
    Step(Frames(1.0f) + 2);
    EXPECT_THAT(FreshEvents(), ElementsAre("hideMegafone", "finish"));
    EXPECT_EQ(finishes, 1);
}

// Compliments by the number of clips: with two, the first find draws one and the other then
// repeats; a find while the task voice speaks cuts it off.
TEST_F(FindObjectsTest, ComplimentsRepeatOnlyWhenOneIsLeft)
{
    MakeScene(SceneDesign::Ocean, 2);
    Step(2);
    EXPECT_TRUE(sound->VoicePlaying());
    const ClipList before = sound->compliments;
    Tap(Item(2));
    auto first = Drawn(before);
    ASSERT_EQ(sound->compliments.size(), 1u);
    EXPECT_NE(sound->compliments[0], first);
    Step(Frames(0.6f) + 1);
    EXPECT_FALSE(sound->VoicePlaying()) << "the task voice was cut off, not resumed";
    for (int i = 3; i < 5; ++i) {
        Tap(Item(i));
        EXPECT_EQ(sound->compliments.size(), 1u) << "the last one repeats";
    }
}

// No compliments: said at start; finds are not praised and the shelf leaves at once after the
// fifth, before finish.
TEST_F(FindObjectsTest, NoCompliments)
{
    MakeScene(SceneDesign::Ocean, 0);
    Step();
    EXPECT_EQ(log->Count("no compliments"), 1);
    Step(Frames(1.5f));
    for (int i = 0; i < 5; ++i) Tap(Item(i));
    Step(Frames(0.5f) + 3);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

// The farm: taps do nothing during the opening voice and no hand comes; after it the task
// voice plays with the icon up and the button after it; the hand comes 8 s after the task
// voice's length; after the fifth find with the button shown the closing voice shows neither
// icon nor button, and finish follows its length.
TEST_F(FindObjectsTest, FarmToOneFinish)
{
    MakeScene(SceneDesign::Farm);
    Step();
    EXPECT_THAT(FreshEvents(), ElementsAre("showMegafone"));
    EXPECT_EQ(sound->form, CountingKit::KitForm::Farm);
    Tap(Item(0));
    EXPECT_FALSE(Item(0)->IsPressed());
    ASSERT_TRUE(StepUntil([&] { return controller->isIntroPlayed; }, Frames(2.5f)));
    EXPECT_EQ(hint->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[0]);
    EXPECT_THAT(FreshEvents(), IsEmpty());
    Step(Frames(1.0f) + 2);
    EXPECT_THAT(FreshEvents(), ElementsAre("hideMegafone", "showRepeat"));
    ASSERT_TRUE(StepUntil([&] { return hint->GetTransform()->ChildCount() > 0; }, Frames(8.2f)));

    for (int i = 0; i < 5; ++i) {
        Tap(Item(i));
        EXPECT_TRUE(Item(i)->IsPressed());
    }
    Step(Frames(0.5f) + 1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Item(i)->GetSceneObject()->ActiveSelf()) << "every farm object fades away";
    EXPECT_THAT(FreshEvents(), ElementsAre("hideRepeat"));
    ASSERT_TRUE(StepUntil([&] { return sound->CurrentVoiceClip() == sound->voices[2]; }, Frames(1.5f)));
    Step(Frames(0.5f));
    EXPECT_EQ(finishes, 0);
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(1.0f)));
    EXPECT_THAT(FreshEvents(), ElementsAre("finish")) << "neither the icon nor the button during the closing voice";
}

// The ocean's hand comes 8 s after the task voice's length, on an object not yet found; a
// find stops it and re-arms it a frame later; with every object found no hand is armed.
TEST_F(FindObjectsTest, OceanIdleHand)
{
    MakeScene(SceneDesign::Ocean);
    Step(Frames(1.0f) + Frames(8.0f) - 2);
    EXPECT_EQ(hint->GetTransform()->ChildCount(), 0);
    Step(4);
    ASSERT_EQ(hint->GetTransform()->ChildCount(), 1);
    Tap(Item(0));
    Step(2);
    EXPECT_TRUE(hint->timerIsRunning);
    EXPECT_NEAR(hint->timeRemaining, 8.0f, 0.05f);
    EXPECT_NE(hint->from, Item(0)->GetTransform()->Position());
    for (int i = 1; i < 5; ++i) Tap(Item(i));
    Step(2);
    EXPECT_FALSE(hint->timerIsRunning);
}

// Each scene's names make the one controller and object class in that scene's design.
TEST_F(FindObjectsTest, EachNameMakesItsDesign)
{
    struct Row {
        const char* name;
        SceneDesign design;
    };
    const Row rows[] = {{"OceanController", SceneDesign::Ocean}, {"FarmController", SceneDesign::Farm},
                        {"OceanTap", SceneDesign::Ocean},        {"FarmTap", SceneDesign::Farm}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* obj = engine::SceneObject::Create(row.name);
        auto* made = engine->GetRegistry().CreateComponent(kTypePrefix + "." + row.name, *obj);
        ASSERT_NE(made, nullptr);
        if (auto* c = dynamic_cast<OceanController*>(made))
            EXPECT_EQ(c->design, row.design);
        else if (auto* t = dynamic_cast<OceanTap*>(made))
            EXPECT_EQ(t->design, row.design);
        else
            ADD_FAILURE() << "another class";
    }
}

} // namespace
} // namespace GameContents::TaskelCompany_puzzles_b25aabac::test
