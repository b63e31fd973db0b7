// The jungle game on a scene made in code: the bag of start points, the card draws, the wrong
// taps' cycle across iterations, the 0.5 s cool-down, the hint on the moved card and one finish.
#include "GameContents/games/counting/TaskelCompany_counting_4cda62fe/JungleController.h"
#include "GameContents/games/counting/TaskelCompany_counting_4cda62fe/Register.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <set>

namespace GameContents::TaskelCompany_counting_4cda62fe::test {
namespace {

class JungleTest : public CountingKit::test::ModuleTest {
protected:
    JungleTest() : ModuleTest(&Register, 1600, 1000) {}
    // Voices of 0.5 s but the three questions (1 s); the counts 3, 5 and 7.
    void MakeGame(int points = 4, bool randomize = false)
    {
        MakeCanvas();
        MakeKit(CountingKit::KitForm::Jungle);
        sound->voices.clear();
        for (int i = 0; i < 12; ++i) sound->voices.push_back(Clip("v" + std::to_string(i), i % 4 == 2 ? 1.0f : 0.5f));
        sound->sounds = Clips("s", {0.1f, 0.5f, 0.2f, 0.2f});
        sound->numbers.clear();
        for (int i = 0; i < 12; ++i) sound->numbers.push_back(Clip("n" + std::to_string(i), 0.3f));
        hint = Rect("Hints", canvas, {0, 0}, {120, 120})->GetSceneObject()->AddComponent<CountingKit::HintTapController>();

        auto* obj = engine::SceneObject::Create("Jungle");
        obj->SetActive(false);
        jungle = obj->AddComponent<JungleController>();
        jungle->soundController = sound;
        jungle->megaphoneController = megaphone;
        jungle->hintController = hint;
        jungle->randomizeObjects = randomize;
        jungle->removableNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int k = 1; k <= 9; ++k) jungle->numbersImages.push_back(Picture(std::to_string(k)));
        for (int p = 0; p < points; ++p) jungle->transforms.push_back(Rect("Start" + std::to_string(p), canvas, {-900, float(100 * p)}, {120, 120}));
        for (int i = 0; i < 9; ++i) {
            auto* bird = Rect("Bird" + std::to_string(i), canvas, {-900, 0}, {120, 120})->GetSceneObject();
            auto* flying = bird->AddComponent<FlyingObjects>();
            flying->gameController = jungle;
            flying->speed = i % 2 ? SpeedType::max : SpeedType::min;
            bird->SetActive(false);
            jungle->sceneObjects.push_back(bird);
        }
        for (int k = 0; k < 4; ++k) {
            auto* rt = Rect("Card" + std::to_string(k), canvas, {float(-450 + 300 * k), -300}, {120, 120});
            rt->GetSceneObject()->AddComponent<engine::Image>();
            Rect("Face", rt, {0, 0}, {120, 120})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
            auto* card = rt->GetSceneObject()->AddComponent<Number>();
            card->index = k;
            card->gameController = jungle;
            card->soundController = sound;
            rt->SetLocalScale({0, 0, 0});
            jungle->numbers.push_back(card);
        }
        obj->SetActive(true);
    }
    Number* RightCard() const
    {
        for (auto& c : jungle->numbers)
            if (c->number == jungle->currentIteration) return c.Get();
        return nullptr;
    }
    Number* WrongCard() const
    {
        for (auto& c : jungle->numbers)
            if (c->number != jungle->currentIteration) return c.Get();
        return nullptr;
    }
    // Steps until the cards of the current iteration take taps.
    void UntilCards(int count)
    {
        ASSERT_TRUE(StepUntil([&] { return jungle->isClickable && jungle->currentIteration == count; }, 1200));
        Step(40);
    }

    CountingKit::HintTapController* hint = nullptr;
    JungleController* jungle = nullptr;
};

// The bag hands out every start point before any repeats, the last in the list always last.
TEST_F(JungleTest, StartPointBag)
{
    MakeGame(5);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        jungle->compliteTransforms.clear();
        std::set<engine::Transform*> seen;
        engine::Transform* last = nullptr;
        for (int i = 0; i < 5; ++i) {
            last = jungle->GetTransform();
            seen.insert(last);
        }
        EXPECT_EQ(seen.size(), 5u);
        EXPECT_EQ(last, jungle->transforms[4].Get());
    }
}

// The card draws: the count on one card, three different wrong numbers, never position 0 of
// what is left of the list; too short a list is said at start and leaves the card as it is.
TEST_F(JungleTest, CardDraws)
{
    MakeGame();
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        jungle->SetNumbersDigit(5);
        std::set<int> shown(jungle->numbersCounter.begin(), jungle->numbersCounter.end());
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(std::count(jungle->numbersCounter.begin(), jungle->numbersCounter.end(), 5), 1);
        EXPECT_EQ(shown.count(1), 0u); // the first entry other than the count never shows
    }
    jungle->removableNumbers = {1, 5, 2};
    jungle->numbersCounter = {0, 0, 0, 0};
    engine::Random::InitState(1);
    jungle->SetNumbersDigit(5);
    EXPECT_EQ(std::count(jungle->numbersCounter.begin(), jungle->numbersCounter.end(), 0), 2);
    EXPECT_GE(log->Count("no wrong number left"), 1);
}

// Counts stored with the scene are used; three wrong taps bring the cards home and the cycle
// runs on into the next iteration; taps within 0.5 s of a release are ignored; the hint follows
// the right card to its new place; three right answers finish once.
TEST_F(JungleTest, IterationsWrongCycleAndFinish)
{
    engine::Random::InitState(11);
    MakeGame();
    UntilCards(3);
    ASSERT_TRUE(hint->timerIsRunning);
    std::vector<engine::Vector3> home = jungle->numbersPositions;

    Tap(WrongCard());
    Tap(RightCard()); // within 0.5 s: ignored
    EXPECT_EQ(jungle->progress, 0);
    Step(100);
    EXPECT_EQ(jungle->wrongCounter, 1);
    EXPECT_EQ(jungle->numbers[0]->GetTransform()->LocalPosition(), home[2]);
    EXPECT_EQ(hint->from, RightCard()->GetTransform()->Position()); // the hint at the card's new place
    Tap(WrongCard());
    Step(100);
    Tap(WrongCard());
    Step(100);
    EXPECT_EQ(jungle->wrongCounter, 0);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(jungle->numbers[k]->GetTransform()->LocalPosition(), home[k]);
    Tap(WrongCard());
    Step(100);
    Tap(RightCard());
    EXPECT_EQ(jungle->progress, 1);

    UntilCards(5);
    Tap(WrongCard()); // the cycle goes on where it stood
    Step(100);
    EXPECT_EQ(jungle->wrongCounter, 2);
    EXPECT_EQ(jungle->numbers[0]->GetTransform()->LocalPosition(), home[1]);
    Tap(RightCard());
    UntilCards(7);
    Tap(RightCard());
    Step(60 + 40);
    EXPECT_EQ(hub->Count("finish"), 1);
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::TaskelCompany_counting_4cda62fe::test
