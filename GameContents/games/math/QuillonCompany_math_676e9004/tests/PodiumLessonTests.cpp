// The podium lesson played from its packed sample with simulated touches.
#include "GameContents/games/math/QuillonCompany_math_676e9004/GameMain.h"
#include "GameContents/kits/lesson_template/hint/HintObject.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/testing/MathLessonTest.h"

#include "GameContents/games/math/QuillonCompany_math_676e9004/Shelf.h"

#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ThingsInPlace.h"

#include <algorithm>
#include <string>
#include <utility>

namespace GameContents::QuillonCompany_math_676e9004 {
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_676e9004::test {
namespace {

using LessonTemplate::VoiceOver;

class PodiumLessonTest : public MathKit::test::ModuleLessonTest<MathKit::test::MathLessonTest, GameMain, &Register> {
protected:
    PodiumLessonTest() : ModuleLessonTest("math_676e9004") {}

    // The task voice has ended, the shelf stands still and the characters take touches.
    bool WaitUntilReady(GameMain* gm, int frames = 900)
    {
        return StepUntil(
            [&] {
                if (!gm->TaskSoundPlayed() || !gm->_movablesParentCg->BlocksRaycasts() || gm->_lineAppearDemo->IsRunning())
                    return false;
                for (const auto& m : gm->_movablesList)
                    if (m->IsInFreeMove()) return false;
                // Every shelf character stands in its slot.
                for (auto* m : gm->FindRelevantMovables())
                    if (engine::Vector3::Distance(m->GetTransform()->Position(), m->InMo->MyBasePosRt->Position()) > 1e-3f)
                        return false;
                return true;
            },
            frames);
    }
    static std::vector<int> ShelfNumbers(GameMain* gm)
    {
        std::vector<int> numbers;
        for (auto* m : gm->FindRelevantMovables()) numbers.push_back(m->MyNumber());
        return numbers;
    }
    static Podium* PodiumOf(GameMain* gm, int result)
    {
        for (const auto& p : gm->_podiumsList)
            if (p->Result() == float(result)) return p.Get();
        return nullptr;
    }
};

// Each effect plays on an object of its own under the sound manager's object.
TEST_F(PodiumLessonTest, EffectsPlayOnChildrenOfTheSoundManager)
{
    ExpectEffectSourcesParented<GameMain>("math_676e9004", true);
}

TEST_F(PodiumLessonTest, EveryCharacterReachesItsPodiumAndTheLessonFinishesOnce)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    // This lesson's voice helper and hand stop only their own waits when interrupted.
    ASSERT_TRUE(LessonTemplate::VoiceOver::Inst());
    EXPECT_TRUE(LessonTemplate::VoiceOver::Inst()->_interruptStopsOnlyCotask);
    auto* hand = engine::SceneObject::FindObjectOfType<LessonTemplate::HintObject>(true);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->_interruptStopsOwnRoutinesOnly);
    ASSERT_TRUE(WaitUntilReady(gm));
    Screenshot("math-676e9004-shelf", gm->_movablesList.at(0).Get());
    // The three tallest stand on the shelf first.
    EXPECT_EQ(ShelfNumbers(gm), (std::vector<int>{5, 4, 3}));

    // A wrong podium: the refusal, the character home, the podium still free.
    auto* first = gm->FindRelevantMovables()[0];
    const auto home = first->GetTransform()->Position();
    DragWorld(home, PodiumOf(gm, 1)->GetTransform()->Position());
    EXPECT_TRUE(HearsWithin("wrong", 60));
    ASSERT_TRUE(ComesHome(first, home));
    EXPECT_FALSE(PodiumOf(gm, 1)->IsDone());

    const std::vector<std::vector<int>> shelves{{4, 3, 2}, {3, 2, 1}, {2, 1}, {1}};
    for (int answer = 0; answer < 5; ++answer) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(WaitUntilReady(gm));
        engine::Vector2 start, end;
        engine::SceneObject* onHint = nullptr;
        ASSERT_TRUE(gm->GetHintPositions(start, end, onHint));
        auto* character = onHint->GetComponent<Movable>();
        auto* podium = PodiumOf(gm, character->MyNumber());
        DragWorld(character->GetTransform()->Position(), podium->GetTransform()->Position());
        ASSERT_TRUE(StepUntil([&] { return podium->IsDone(); }, 120));
        // The repeat press is locked from the first right answer on.
        EXPECT_TRUE(gm->RepetitionButtonLocked());
        if (answer < 4) {
            ASSERT_TRUE(WaitUntilReady(gm));
            EXPECT_EQ(ShelfNumbers(gm), shelves[std::size_t(answer)]) << "the shelf refills in order";
        }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 900));
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1);
    ExpectNoErrorLogged();
}

TEST_F(PodiumLessonTest, ARepeatBeforeTheFirstAnswerPlaysTheFirstTaskVoice)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilReady(gm));
    const int megaphones = hub->Count("showMegafone");
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(VoiceOver::Inst()->RepetitionButtonDoesNothing);
    EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1);
    EXPECT_TRUE(HearsWithin("task1", 10));
}

TEST_F(PodiumLessonTest, OnePodiumSpeaksAtATimeAndALessonLeftMidSpeechLeavesNoneMute)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilReady(gm));
    auto* one = PodiumOf(gm, 1);
    auto* two = PodiumOf(gm, 2);
    one->PlayMySoundsButton();
    EXPECT_TRUE(Podium::PlayingSounds());
    EXPECT_TRUE(HearsWithin("n1", 5));
    two->PlayMySoundsButton();
    Step(2);
    EXPECT_FALSE(HearsWithin("n2", 3)) << "a second podium waits its turn";
    // The podium goes with its scene while it speaks; the next lesson's podiums may speak.
    ASSERT_TRUE(Podium::PlayingSounds());
    engine::Object::Destroy(one->GetSceneObject());
    Step(2);
    EXPECT_FALSE(Podium::PlayingSounds());
}

TEST_F(PodiumLessonTest, TheShelfTakesItsWidePlacesOnlyBeyondElevenBySix)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    auto shelves = engine::SceneObject::FindObjectsOfType<Shelf>();
    ASSERT_EQ(shelves.size(), 1u);
    auto* shelf = shelves[0];
    struct Case {
        float aspect;
        bool wide;
    } cases[] = {{4.0f / 3, false}, {16.0f / 9, false}, {11.0f / 6, false}, {2.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        engine::Camera::Main()->SetAspect(c.aspect);
        shelf->Adjust();
        EXPECT_EQ(shelf->_myRt->AnchoredPosition().x, c.wide ? shelf->_xForWide : shelf->_xForThin);
        EXPECT_EQ(shelf->_vlgRt->AnchoredPosition().x, c.wide ? shelf->_vlgXForWide : shelf->_vlgXFromThin);
    }
}

// The characters waiting for a place on the shelf wait off the screen on every landscape screen
// the lesson is shown on (a tablet's 4:3, a phone's 16:9 and 20:9): none stands cut by its edge,
// its number half gone, until its place frees.
TEST_F(PodiumLessonTest, TheWaitingCharactersWaitOffEveryLandscapeScreen)
{
    for (const auto& [width, height] : {std::pair{1440, 1080}, std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetResolution(width, height);
        auto* gm = Load();
        ASSERT_TRUE(gm);
        ASSERT_TRUE(WaitUntilReady(gm));
        engine::SoftwareRenderer::Get().RenderFrame();
        const auto shelf = gm->FindRelevantMovables();
        const engine::RectInt screen{0, 0, width, height};
        int waiting = 0;
        for (const auto& m : gm->_movablesList) {
            if (!m || std::find(shelf.begin(), shelf.end(), m.Get()) != shelf.end()) continue;
            ++waiting;
            const auto rect = engine::testing::ScreenRectOf(m->GetSceneObject());
            ASSERT_TRUE(rect) << m->GetSceneObject()->Name();
            EXPECT_FALSE(engine::testing::Overlap(*rect, screen))
                << m->GetSceneObject()->Name() << " waits at " << engine::testing::RectText(*rect) << ", on the screen";
        }
        EXPECT_GT(waiting, 0) << "characters wait for a place";
    }
}

} // namespace
} // namespace GameContents::QuillonCompany_math_676e9004::test
