// The tap-to-count scenes on small scenes made in code: one parametrised run per scene row to
// its finish, with each scene's effect checked at the counts its table names; the nails' 2 s
// gate, the feathers' pillow, the hint's silence while the first object is off; the balloons'
// 1 s gate and the pump's seeded choice.
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/Balloons.h"
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/CountedTap.h"
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/Register.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace GameContents::TaskelCompany_counting_97ac2683::test {
namespace {

using CountingKit::test::ModuleTest;

const TapSceneRow& RowOf(const std::string& scene)
{
    for (auto& r : TapScenes())
        if (r.scene == scene) return r;
    throw std::runtime_error("no scene " + scene);
}

class TapSceneTest : public ModuleTest {
protected:
    TapSceneTest() : ModuleTest(&Register, 1600, 1000) {}

    void MakeStage()
    {
        MakeCanvas();
        MakeKit(CountingKit::KitForm::TapToCount);
        sound->voices = Clips("voice", {1, 2, 3});
        sound->numbers.clear();
        for (int i = 0; i < 21; ++i) sound->numbers.push_back(Clip("n" + std::to_string(i), 0.5f));
        sound->sounds = Clips("sound", {0.2f, 0.4f});
        hint = Rect("Hints", canvas, {0, 0})->GetSceneObject()->AddComponent<CountingKit::HintTapController>();
    }
    template <class C>
    C* MakeController(const TapSceneRow& sceneRow)
    {
        auto* obj = engine::SceneObject::Create("Controller");
        obj->SetActive(false);
        auto* c = obj->AddComponent<C>();
        c->row = &sceneRow;
        c->soundController = sound;
        c->megaPhoneController = megaphone;
        c->hintController = hint;
        for (int k = 0; k < sceneRow.target; ++k) {
            auto* image = Rect("Numeral" + std::to_string(k + 1), canvas, {700, 400})->GetSceneObject()->AddComponent<engine::Image>();
            image->SetColor({1, 1, 1, 0});
            image->SetRaycastTarget(false);
            c->numberImages.push_back(image);
        }
        return c;
    }
    // A scene of `row`: the controller, the holder and N objects in a row of two lines.
    void MakeScene(const TapSceneRow& sceneRow)
    {
        MakeStage();
        controller = MakeController<TapCountController>(sceneRow);
        holder = Rect("Holder", canvas, {0, -300}, {200, 200});
        Rect("Back", holder, {0, 0})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        Rect("Middle", holder, {0, 0});
        for (int i = 0; i < sceneRow.target; ++i) {
            auto* rt = Rect("Object" + std::to_string(i), canvas, {float(-700 + 70 * (i % 20)), float(200 - 100 * (i / 20))}, {60, 60});
            auto* obj = rt->GetSceneObject();
            if (sceneRow.effect == CountEffect::Shell) obj->AddComponent<engine::RawImage>();
            else obj->AddComponent<engine::Image>();
            Rect("Child0", rt, {0, 0}, {10, 10});
            Rect("Child1", rt, {0, 0}, {10, 10});
            auto* tap = obj->AddComponent<CountedTap>();
            tap->row = &sceneRow;
            tap->parent = holder;
            tap->controller = controller;
            tap->hintController = hint;
            tap->soundController = sound;
            if (sceneRow.effect == CountEffect::Nail) {
                auto* painted = Rect("Painted", rt, {0, 0}, {10, 10})->GetSceneObject();
                tap->coloredNail = painted->AddComponent<engine::Image>();
                tap->coloredNail->SetRaycastTarget(false);
                painted->SetActive(false);
            }
            controller->objects.push_back(obj);
            taps.push_back(tap);
        }
        controller->GetSceneObject()->SetActive(true);
    }
    // Steps over the task voice (and its second part) until taps count.
    void PassIntro() { Step(Frames(1) + 3); }

    engine::Transform* holder = nullptr;
    CountingKit::HintTapController* hint = nullptr;
    TapCountController* controller = nullptr;
    std::vector<CountedTap*> taps;
};

class TapSceneRowTest : public TapSceneTest, public ::testing::WithParamInterface<const char*> {};

// Each scene counts its N objects, one a word, each object once, and finishes once after the
// last word and its closing voice; the effect leaves the object where its table puts it.
TEST_P(TapSceneRowTest, CountsToItsTargetAndFinishesOnce)
{
    const TapSceneRow& row = RowOf(GetParam());
    engine::Random::InitState(7);
    MakeScene(row);
    Tap(taps[0]); // before the task voice has ended: nothing
    EXPECT_EQ(controller->progress, 0);
    PassIntro();
    std::vector<engine::Vector3> leafEnds;
    const bool nails = row.effect == CountEffect::Nail;
    for (int i = 0; i < row.target; ++i) {
        Tap(taps[size_t(i)]);
        if (nails) Step(8); // a nail counts 0.1 s after its release
        ASSERT_EQ(controller->progress, i + 1) << "count " << i + 1;
        if (i + 1 < row.target) {
            Tap(taps[size_t(i + 1)]); // while the word plays: nothing
            EXPECT_EQ(controller->progress, i + 1);
        }
        Tap(taps[size_t(i)]); // the same object again: nothing
        EXPECT_EQ(controller->progress, i + 1);
        Step(row.effect == CountEffect::Nail ? Frames(2) + 2 : Frames(0.5f) + 2);
        const int n = i + 1;
        auto* t = taps[size_t(i)]->GetTransform();
        switch (row.effect) {
        case CountEffect::Apple:
            if (n <= 8) {
                EXPECT_EQ(t->LocalPosition(), engine::Vector3(0, -60, 0)) << n;
            }
            if (n == 9) {
                EXPECT_EQ(t->GetSiblingIndex(), 2);
            }
            break;
        case CountEffect::Shell: {
            auto uv = taps[size_t(i)]->GetSceneObject()->GetComponent<engine::RawImage>()->UvRect();
            EXPECT_EQ(uv.width, n == 17 || n == 19 ? -1 : 1) << n;
            if (n <= 16) {
                EXPECT_EQ(t->LocalPosition(), engine::Vector3(0, -60, 0));
            }
            break;
        }
        case CountEffect::Leaf:
            leafEnds.push_back(t->LocalPosition());
            break;
        case CountEffect::Nail:
            EXPECT_TRUE(taps[size_t(i)]->coloredNail->GetSceneObject()->ActiveSelf());
            break;
        default:
            break;
        }
    }
    EXPECT_TRUE(controller->isGameEnded);
    for (size_t k = 0; k < leafEnds.size(); ++k) {
        const auto p = leafEnds[k];
        if (k < 4) {
            EXPECT_EQ(p.x, -1500);
        }
        if (k >= 12) {
            EXPECT_EQ(p.y, -1000);
        }
        const float r = k < 8 ? p.y : p.x;
        EXPECT_GE(r, -500);
        EXPECT_LE(r, 499);
    }
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(Frames(0.5f + 1 + 3 + 1));
    EXPECT_EQ(hub->Count("finish"), 1);
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TapSceneRowTest,
                         ::testing::Values("Numbers49", "Numbers54", "Numbers59", "Numbers64", "Numbers69", "Numbers74",
                                           "Numbers79", "Numbers84", "Numbers89", "Numbers94"),
                         [](const auto& info) { return std::string(info.param); });

// The closing voice and the finish come with the target's last tap, however long the child
// waits before it.
TEST_F(TapSceneTest, TheClosingStartsWithTheLastTapNeverOneEarly)
{
    const TapSceneRow& row = RowOf("Numbers54");
    MakeScene(row);
    PassIntro();
    for (int i = 0; i + 1 < row.target; ++i) {
        Tap(taps[size_t(i)]);
        Step(Frames(0.5f) + 2);
    }
    ASSERT_EQ(controller->progress, row.target - 1);
    Step(Frames(12));
    EXPECT_EQ(hub->Count("finish"), 0) << "one object is still to count";
    EXPECT_FALSE(controller->isGameEnded);
    Tap(taps[size_t(row.target - 1)]);
    EXPECT_EQ(controller->progress, row.target);
    EXPECT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(12)));
}

// The nails: two releases on two nails within 2 s count only the first.
TEST_F(TapSceneTest, NailsCountOneEveryTwoSeconds)
{
    MakeScene(RowOf("Numbers49"));
    PassIntro();
    Tap(taps[0]);
    Step(Frames(0.6f));
    Tap(taps[1]);
    Step(Frames(0.2f));
    EXPECT_EQ(controller->progress, 1);
    Step(Frames(1.5f));
    Tap(taps[1]);
    Step(Frames(0.2f));
    EXPECT_EQ(controller->progress, 2);
}

// The feathers' ending closes the pillow before the closing voice.
TEST_F(TapSceneTest, FeathersCloseThePillow)
{
    MakeScene(RowOf("Numbers84"));
    auto pillowPart = [&](const char* name, float alpha) {
        auto* image = Rect(name, canvas, {600, -300})->GetSceneObject()->AddComponent<engine::Image>();
        image->SetColor({1, 1, 1, alpha});
        image->SetRaycastTarget(false);
        return image;
    };
    auto* open = pillowPart("Open", 1);
    auto* closed = pillowPart("Closed", 0);
    controller->openPilow = open->GetTransform();
    controller->closedPilow = closed->GetTransform();
    PassIntro();
    for (auto* tap : taps) {
        Tap(tap);
        Step(Frames(0.5f) + 2);
    }
    Step(Frames(1) + 2);
    EXPECT_FLOAT_EQ(open->Color().a, 0);
    EXPECT_FLOAT_EQ(closed->Color().a, 1);
}

// No hint while the list's first object is itself off; the next count tries again.
TEST_F(TapSceneTest, NoHintWhileFirstObjectIsOff)
{
    MakeScene(RowOf("Numbers54"));
    taps[0]->GetSceneObject()->SetActive(false);
    PassIntro();
    Step(Frames(1) + 2);
    EXPECT_FALSE(hint->timerIsRunning);
    Tap(taps[1]);
    EXPECT_FALSE(hint->timerIsRunning);
    taps[0]->GetSceneObject()->SetActive(true);
    Step(Frames(0.5f) + 2);
    Tap(taps[2]);
    EXPECT_TRUE(hint->timerIsRunning);
}

// The numeral display: the first count fades image 0 in, the second fades it out and image 1 in.
TEST_F(TapSceneTest, NumeralDisplay)
{
    MakeScene(RowOf("Numbers59"));
    PassIntro();
    Tap(taps[0]);
    Step(Frames(0.5f) + 2);
    EXPECT_FLOAT_EQ(controller->numberImages[0]->Color().a, 1);
    Tap(taps[1]);
    Step(Frames(0.5f) + 2);
    EXPECT_FLOAT_EQ(controller->numberImages[0]->Color().a, 0);
    EXPECT_FLOAT_EQ(controller->numberImages[1]->Color().a, 1);
}

class BalloonTest : public TapSceneTest {
protected:
    void MakeBalloons(int holders)
    {
        MakeStage();
        balloons = MakeController<BaloonController>(RowOf("Numbers99"));
        auto* lever = Rect("Lever", canvas, {0, -51}, {120, 120});
        lever->GetSceneObject()->AddComponent<engine::Image>();
        pump = lever->GetSceneObject()->AddComponent<Pumper>();
        pump->baloonController = balloons;
        balloons->pumper = lever->GetSceneObject();
        for (int i = 0; i < holders; ++i) {
            auto* h = Rect("Holder" + std::to_string(i), canvas, {0, 0}, {150, 150});
            h->SetLocalScale({0.2f, 0.2f, 0});
            Rect("String", h, {0, 0}, {10, 10});
            auto* b = Rect("Balloon", h, {0, 0}, {150, 150});
            b->GetSceneObject()->AddComponent<engine::Image>();
            b->SetLocalScale({0.5f, 0.5f, 0});
            auto* balloon = b->GetSceneObject()->AddComponent<Baloon>();
            balloon->baloonController = balloons;
            balloon->hintController = hint;
            balloon->levelArm = lever;
            balloon->soundController = sound;
            balloons->allBalloonObjects.push_back(balloon);
            balloons->objects.push_back(h->GetSceneObject());
            h->GetSceneObject()->SetActive(false);
        }
        balloons->GetSceneObject()->SetActive(true);
    }
    BaloonController* balloons = nullptr;
    Pumper* pump = nullptr;
};

// Two balloons wait at their places; a release before the task voice ends does nothing; two
// releases within 1 s count once; twenty counts finish once.
TEST_F(BalloonTest, PumpCountsToTwenty)
{
    engine::Random::InitState(3);
    MakeBalloons(21);
    Step();
    ASSERT_EQ(balloons->activeBalloons.size(), 2u);
    EXPECT_EQ(balloons->activeBalloons[0]->GetTransform()->LocalPosition(), engine::Vector3(-522.8f, 4.7f, 0));
    EXPECT_EQ(balloons->activeBalloons[1]->GetTransform()->LocalPosition(), engine::Vector3(519.2f, 4.7f, 0));
    Tap(pump);
    EXPECT_EQ(balloons->progress, 0);
    PassIntro();
    Step(Frames(2) + 2); // the hint is armed once the second part has had its length
    EXPECT_TRUE(hint->timerIsRunning);
    EXPECT_EQ(hint->from, pump->GetTransform()->Position());
    Tap(pump);
    EXPECT_EQ(balloons->progress, 1);
    Step(Frames(0.5f));
    Tap(pump);
    EXPECT_EQ(balloons->progress, 1);
    for (int k = 2; k <= 20; ++k) {
        Step(Frames(1.2f));
        Tap(pump);
        ASSERT_EQ(balloons->progress, k);
    }
    Step(Frames(1.2f));
    Tap(pump);
    EXPECT_EQ(balloons->progress, 20);
    Step(Frames(0.5f + 3 + 1) + 4);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(balloons->isGameEnded);
}

// The pump's choice between two waiting balloons is the seeded draw; under 21 holders a line says so.
TEST_F(BalloonTest, SeededChoiceAndTooFewHolders)
{
    MakeBalloons(21);
    PassIntro();
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        auto before = balloons->activeBalloons;
        ASSERT_EQ(before.size(), 2u);
        engine::Random::InitState(seed);
        const int predicted = engine::Random::Range(0, 2);
        engine::Random::InitState(seed);
        Tap(pump);
        Step(Frames(0.3f));
        ASSERT_EQ(balloons->activeBalloons.size(), 1u);
        EXPECT_NE(balloons->activeBalloons[0].Get(), before[size_t(predicted)].Get());
        Step(Frames(1.2f));
    }
    EXPECT_EQ(log->Count("the count cannot reach 20"), 0);
    MakeBalloons(5);
    EXPECT_EQ(log->Count("the count cannot reach 20"), 1);
}

} // namespace
} // namespace GameContents::TaskelCompany_counting_97ac2683::test
