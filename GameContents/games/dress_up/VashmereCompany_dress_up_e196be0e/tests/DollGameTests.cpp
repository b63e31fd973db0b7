// The colours doll game on a scene made in code, played with simulated drags: two dolls dressed
// pants, shirt, boots; a right piece on another slot of its doll; a wrong piece's voice, wobble
// and flight home; the doll's tap; the finish after both the outro and the fun animation.
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/DressUpController.h"
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/Register.h"

#include "GameContents/kits/color_sort_kit/tests/KitTest.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/testing/SceneParts.h"

namespace GameContents::VashmereCompany_dress_up_e196be0e::test {
namespace {

using ColorSortKit::HintController;
using ColorSortKit::HintTrigger;
using ColorSortKit::SoundsManager;

// Idle 1 s, correct, wrong and tap 0.5 s, fun `fun` s, the clothes 0.1 s.
std::string DollSkeleton(float fun)
{
    auto anim = [](const char* name, float t) {
        return std::string("\"") + name + "\":{\"bones\":{\"root\":{\"scale\":[{\"time\":0,\"x\":1,\"y\":1},{\"time\":" +
               std::to_string(t) + ",\"x\":1,\"y\":1}]}}}";
    };
    return R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[],"animations":{)" + anim("idle", 1.0f) +
           "," + anim("correct", 0.5f) + "," + anim("wrong", 0.5f) + "," + anim("tap", 0.5f) + "," + anim("fun", fun) +
           "," + anim("pants", 0.1f) + "," + anim("shirt", 0.1f) + "," + anim("boots", 0.1f) + "}}";
}

class DollGameTest : public ColorSortKit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Register(engine->GetRegistry());
    }
    // `dolls` dolls on the left, each with a right piece and two wrong ones per part, laid out
    // on three places at the bottom; the task 1 s, compliments 0.3 s, the outro `outro` s.
    void MakeGame(int dollCount = 2, float outro = 1.0f, float fun = 1.5f)
    {
        MakeStage();
        auto* root = Rect("Game", canvas, {0, 0}, {1600, 1000})->GetSceneObject();
        root->SetActive(false);
        game = root->AddComponent<DressUpController>();
        game->_camera = camera;
        game->_graphicRaycaster = raycaster;
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundsManager>();
        sounds->intro = Clip("intro", 1.0f);
        sounds->outro = Clip("outro", outro);
        sounds->compliments = {Clip("c0", 0.3f), Clip("c1", 0.3f)};
        game->_sounds = sounds;
        auto* handObj = Rect("Hand", canvas, {0, 0}, {80, 80})->GetSceneObject();
        hand = handObj->AddComponent<HintController>();
        hand->_hintImage = handObj->AddComponent<engine::Image>();
        hand->_hintImage->SetRaycastTarget(false);
        hand->_hintImage->SetEnabled(false);
        hint = engine::SceneObject::Create("Hint")->AddComponent<HintTrigger>();
        hint->_hintObj = hand;
        game->_hint = hint;
        shown = Rect("Shown", canvas, {-400, 150});
        hidden = Rect("Hidden", canvas, {-1400, 150});
        for (int k = 0; k < 3; ++k) game->_itemsSlots.push_back(Rect("Place" + std::to_string(k), canvas, {float(-300 + 300 * k), -350}));
        for (int d = 0; d < dollCount; ++d) {
            auto* rt = Rect("Doll" + std::to_string(d), canvas, {-1400, 150}, {300, 500});
            auto* doll = rt->GetSceneObject()->AddComponent<Doll>();
            rt->GetSceneObject()->AddComponent<engine::Image>();
            auto* rig = Rect("Rig", rt, {0, 0})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
            rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(DollSkeleton(fun), "doll"));
            rig->Initialize(true);
            rig->SetRaycastTarget(false);
            doll->_skeletonGraphic = rig;
            doll->_idleAnimationName = "idle";
            doll->_correctAnimation = "correct";
            doll->_wrongAnimation = "wrong";
            doll->_tapAnimation = "tap";
            doll->_funAnimation = "fun";
            doll->_pantsAnimation = "pants";
            doll->_shirtAnimation = "shirt";
            doll->_bootsAnimation = "boots";
            doll->_correctSoudns = {Clip("yes", 0.2f)};
            doll->_wrongSoudns = {Clip("no", 0.2f)};
            doll->_tapAnimationSounds = {{0.0f, {Clip("giggle", 0.1f)}, false}, {0.3f, {Clip("hop", 0.1f)}, false}};
            doll->_shownPosition = shown;
            doll->_hiddenPosition = hidden;
            doll->shirtSlot = Rect("Shirt", rt, {0, 100}, {160, 120})->GetSceneObject();
            doll->pantsSlot = Rect("Pants", rt, {0, -40}, {160, 120})->GetSceneObject();
            doll->bootsSlot = Rect("Boots", rt, {0, -180}, {160, 120})->GetSceneObject();
            for (auto* list : {&doll->pantsItems, &doll->shirtsItems, &doll->bootItems}) {
                for (int i = 0; i < 3; ++i) {
                    auto* it = Rect("Item", root->GetTransform(), {0, -350}, {120, 120})->GetSceneObject();
                    auto* item = it->AddComponent<Item>();
                    item->_image = it->AddComponent<engine::Image>();
                    item->_isCorrect = i == 0;
                    list->push_back(item);
                }
            }
            game->dolls.push_back(doll);
        }
        root->SetActive(true);
    }
    // Steps until the child can play a step.
    void UntilInput()
    {
        Step();
        ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled() && !game->EndIterationRunning(); }, 1200));
    }
    Item* Piece(bool correct) const
    {
        for (auto& item : game->GetActiveStepItems())
            if (item->IsCorrect() == correct) return item.Get();
        return nullptr;
    }
    static engine::Vector2 At(engine::Transform* t) { return {t->Position().x, t->Position().y}; }
    // A finger carries `from` to `to` in ten moves and lifts.
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        engine::test::TouchCarry(*engine, from, to, 10);
        engine::test::TouchLift(*engine);
    }
    void Tap(engine::Vector2 at)
    {
        engine::InputSimulator::TouchDown(0, at);
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    DressUpController* game = nullptr;
    SoundsManager* sounds = nullptr;
    HintTrigger* hint = nullptr;
    HintController* hand = nullptr;
    engine::Transform* shown = nullptr;
    engine::Transform* hidden = nullptr;
};

// Two dolls, three steps each in the order pants, shirt, boots: six installs, each doll wearing
// its clothes on tracks 1 to 3, one finish.
TEST_F(DollGameTest, TwoDollsDressed)
{
    MakeGame(2);
    Step();
    EXPECT_THAT(game->AllBodyParts(), ::testing::ElementsAre(BodyPart::Pants, BodyPart::Shirt, BodyPart::Boots));
    EXPECT_EQ(game->dolls[0]->GetTransform()->Position(), shown->Position()) << "the first doll at once";
    EXPECT_EQ(game->dolls[1]->GetTransform()->Position(), hidden->Position());
    EXPECT_FALSE(raycaster->Enabled()) << "input off while the task plays";
    const char* parts[] = {"pants", "shirt", "boots"};
    for (int d = 0; d < 2; ++d) {
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(std::to_string(d) + " " + parts[s]);
            UntilInput();
            ASSERT_EQ(game->Iteration(), d);
            ASSERT_EQ(game->Step(), s);
            Doll* doll = game->CurrentDoll();
            EXPECT_EQ(game->Slots()[0].Get(), doll->bootsSlot.Get());
            auto* right = Piece(true);
            ASSERT_NE(right, nullptr);
            Drag(At(right->GetTransform()), At(doll->GetSlot(BodyPart(s))->GetTransform()));
            EXPECT_TRUE(right->IsInstalled());
            EXPECT_EQ(doll->AnimationOn(s + 1), parts[s]);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    Seconds(2.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(raycaster->Enabled()) << "the input stays off";
    EXPECT_FALSE(hint->GetSceneObject()->ActiveSelf());
    for (auto& doll : game->dolls)
        for (int t = 1; t <= 3; ++t) EXPECT_EQ(doll->AnimationOn(t), parts[t - 1]);
}

// A right shirt dropped on the boots slot is taken; at the step's end it slides to the shirt slot
// as it fades out.
TEST_F(DollGameTest, RightPieceOnAnotherSlot)
{
    MakeGame(1);
    UntilInput();
    Drag(At(Piece(true)->GetTransform()), At(game->CurrentDoll()->pantsSlot->GetTransform()));
    UntilInput();
    ASSERT_EQ(game->Step(), 1);
    Doll* doll = game->CurrentDoll();
    auto* shirt = Piece(true);
    Drag(At(shirt->GetTransform()), At(doll->bootsSlot->GetTransform()));
    EXPECT_TRUE(shirt->IsInstalled());
    Seconds(0.5f);
    EXPECT_NEAR(shirt->GetTransform()->Position().y, doll->shirtSlot->GetTransform()->Position().y, 2.0f);
    EXPECT_FALSE(shirt->GetSceneObject()->ActiveSelf());
}

// A wrong piece on the doll: the wrong animation, the wobble and the flight back to its place.
TEST_F(DollGameTest, WrongPiece)
{
    MakeGame(1);
    UntilInput();
    auto* wrong = Piece(false);
    const auto home = wrong->GetTransform()->Position();
    Drag(At(wrong->GetTransform()), At(game->CurrentDoll()->pantsSlot->GetTransform()));
    EXPECT_FALSE(wrong->IsInstalled());
    EXPECT_EQ(game->CurrentDoll()->AnimationOn(0), "wrong");
    EXPECT_TRUE(game->CurrentDoll()->IsMoveAnimationIsPlaying());
    Seconds(2.0f);
    EXPECT_NEAR(wrong->GetTransform()->Position().x, home.x, 1.0f);
    EXPECT_NEAR(wrong->GetTransform()->Position().y, home.y, 1.0f);
    EXPECT_EQ(game->Step(), 0);
    EXPECT_EQ(game->CurrentDoll()->AnimationOn(0), "idle") << "the idle follows";
}

// A tap on the doll while it moves does nothing; later it plays the tap and restarts the hint.
TEST_F(DollGameTest, DollTap)
{
    MakeGame(1);
    UntilInput();
    Doll* doll = game->CurrentDoll();
    doll->PlayCorrect();
    Tap(At(doll->GetTransform()));
    EXPECT_EQ(doll->AnimationOn(0), "correct");
    Seconds(0.6f);
    Seconds(7.0f); // the hint comes 8 s after the last reset, unless the tap resets it
    Tap(At(doll->GetTransform()));
    EXPECT_EQ(doll->AnimationOn(0), "tap");
    Seconds(1.5f);
    EXPECT_FALSE(hand->IsBusy()) << "the tap restarted the 8 s";
    Seconds(7.0f);
    EXPECT_TRUE(hand->IsBusy());
    EXPECT_NEAR(hand->GetTransform()->Position().x, Piece(true)->GetTransform()->Position().x, 300.0f);
}

// The finish waits for both the outro and the fun animation, whichever ends last.
TEST_F(DollGameTest, FinishAfterOutroAndFun)
{
    struct Case {
        float outro, fun;
    };
    for (Case c : {Case{0.5f, 2.0f}, Case{2.0f, 0.5f}}) {
        SCOPED_TRACE(c.outro);
        MakeGame(1, c.outro, c.fun);
        for (int s = 0; s < 3; ++s) {
            UntilInput();
            Drag(At(Piece(true)->GetTransform()), At(game->CurrentDoll()->GetSlot(BodyPart(s))->GetTransform()));
        }
        EXPECT_EQ(game->CurrentDoll()->AnimationOn(0), "fun");
        Seconds(std::max(c.outro, c.fun) - 0.2f);
        EXPECT_EQ(hub->Count("finish"), 0);
        Seconds(0.4f);
        EXPECT_EQ(hub->Count("finish"), 1);
        TearDown();
        SetUp();
    }
}

// Too few layout places: the items without one stay where they are, said; every order of a step's
// items turns up.
TEST_F(DollGameTest, LayoutShuffle)
{
    MakeGame(1);
    game->_itemsSlots.pop_back();
    Step();
    game->SetItemsOnInitialSlotsAndSuffle();
    EXPECT_TRUE(log->Contains("2 item places for 3 items"));
    game->_itemsSlots.push_back(Rect("Place2", canvas, {300, -350}));
    std::set<float> firstPlaceOwners;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        game->SetItemsOnInitialSlotsAndSuffle();
        const auto& items = game->GetActiveStepItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->GetTransform()->Position().x == game->_itemsSlots[0]->Position().x) firstPlaceOwners.insert(float(i));
    }
    EXPECT_EQ(firstPlaceOwners.size(), 3u);
}

} // namespace
} // namespace GameContents::VashmereCompany_dress_up_e196be0e::test
