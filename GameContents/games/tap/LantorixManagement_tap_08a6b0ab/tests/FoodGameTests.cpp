// The food game in a scene made in code: the girl's voices and the taps they allow, ingredients
// flying into the dish as its colour fills, the dish to the table, the boy eating it, the next
// dish, one finish; the hand on a missing ingredient; a second tap on a flying ingredient.
#include "GameContents/games/tap/LantorixManagement_tap_08a6b0ab/FoodGame.h"
#include "GameContents/games/tap/LantorixManagement_tap_08a6b0ab/Register.h"

#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>

namespace GameContents::LantorixManagement_tap_08a6b0ab::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// The boy: idle, happy and one eating animation a dish (1 s each); the table dish eats in 1 s.
constexpr const char* kBoySkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {
    "idle": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.05, "y": 1}]}}},
    "fun": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.2, "y": 1.2}]}}},
    "eat0": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 0.9}]}}},
    "eat1": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 0.9, "y": 1}]}}},
    "eat": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 0.5, "y": 0.5}]}}}}})";

// Tests call MakeScene first, because game and hand stay null until it runs and the helpers below
// read the scene it builds. Objects are found by names that join the dish and ingredient numbers
// without a separator, so Ingredient01 is ingredient 1 of dish 0; keep both numbers to one digit
// or names can collide.
class FoodGameTest : public LantorixKit::test::ModuleTest {
protected:
    FoodGameTest() : ModuleTest(&Register) {}

    // The boy and the table dishes share one skeleton, which has eat0 and eat1 but no eat2. A
    // scene whose third dish should be eaten with an animation needs another entry in the JSON.
    static engine::SkeletonGraphic* Rig(engine::SceneObject* obj)
    {
        auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kBoySkeleton, "boy"));
        rig->Initialize();
        return rig;
    }

    // One dish per entry of `dishes` (its ingredient count); voices of 2 s (intro) and 1 s (task).
    // `before` changes the scene before its first frame.
    void MakeScene(const std::vector<int>& dishes, const std::function<void()>& before = {})
    {
        auto* gameObj = Node("Game", {0, 0, 0});
        gameObj->SetActive(false); // as a scene document does: fields first, then life
        game = gameObj->AddComponent<TapNineGameScenario>();
        game->graphicRaycaster = raycaster;
        game->girlAudioSource = Node("Girl", {0, 0, 0})->AddComponent<engine::AudioSource>();
        game->boyAudioSource = Node("BoyVoice", {0, 0, 0})->AddComponent<engine::AudioSource>();
        game->complimentAudioClips = {TestClip("well done", 1.5f), TestClip("great", 1.5f)};
        auto* boyObj = Node("Boy", {1500, 400, 0});
        game->boyAnimator = Rig(boyObj);
        game->foodAnimationName = "eat";
        game->funAnimationName = "fun";
        game->idleAnimationName = "idle";
        hand = Hand<Helper>();
        game->helper = hand;
        for (size_t d = 0; d < dishes.size(); ++d) {
            const std::string n = std::to_string(d);
            game->introAudios.push_back(TestClip("intro" + n, 2.0f));
            game->taskAudios.push_back(TestClip("task" + n, 1.0f));
            game->actionAudios.push_back(TestClip("yum" + n, 0.5f));
            game->actionAnimNames.push_back("eat" + n);
            auto* tableObj = Node("Table" + n, {1500, 200, 0});
            tableObj->SetActive(false);
            auto* table = Rig(tableObj);
            // The table dish starts inactive and transparent, so a test can see the game bring it
            // in.
            table->SetColor({1, 1, 1, 0});
            game->foodAnimators.push_back(table);

            auto* dishObj = Node("Dish" + n, {900, 500, 0});
            // Inactive until its round, so that activating the dish is the game's doing; the first
            // test checks that dish 1 is still off while dish 0 is played.
            dishObj->SetActive(false);
            auto* food = dishObj->AddComponent<Food>();
            food->outlineImage = dishObj->AddComponent<engine::Image>();
            auto* colour = Node("Colour" + n, {900, 500, 0}, dishObj->GetTransform())->AddComponent<engine::Image>();
            colour->SetType(engine::Image::Type::Filled);
            colour->SetFillAmount(0);
            food->colorImage = colour;
            food->placeholder = Node("Place" + n, {1500, 200, 0})->GetTransform();
            food->audioSource = dishObj->AddComponent<engine::AudioSource>();
            food->spawnAudio = TestClip("ask", 0.2f);
            for (int i = 0; i < dishes[d]; ++i) {
                // An ingredient flies into its parent, so each gets a slot of its own as landing
                // point. Slots are 20 apart inside the dish, at 880, 900 and so on, while the
                // ingredients wait 250 apart.
                auto* slot = Node("Slot" + n + std::to_string(i), {880.0f + 20 * float(i), 500, 0}, dishObj->GetTransform());
                auto* obj = Node("Ingredient" + n + std::to_string(i), {300.0f + 250 * float(i), 200, 0}, slot->GetTransform());
                // With a width of 150 and a spacing of 250, neighbours leave a gap of 100, so a
                // tap lands on one ingredient only.
                obj->GetComponent<engine::RectTransform>()->SetSizeDelta({150, 150});
                // Starts transparent; the tests read an alpha of 1 as proof that the ingredient
                // was shown.
                obj->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
                obj->AddComponent<engine::Button>();
                auto* ingredient = obj->AddComponent<Ingredient>();
                ingredient->audioSource = obj->AddComponent<engine::AudioSource>();
                ingredient->activateAudio = TestClip("show", 0.1f);
                ingredient->deactivateAudio = TestClip("tap", 0.1f);
                food->ingredients.push_back(ingredient);
            }
            game->foods.push_back(food);
        }
        // Runs once the lists are filled but while the game object is still inactive, so a
        // shortened list is already in place when the controller starts.
        if (before) before();
        gameObj->SetActive(true);
        Step(); // the game's first frame: taps stay off until the task voice
    }

    // Gives null when no object has that name. TapOn checks for it, but tests that call straight
    // through the result must name an ingredient they have made.
    Ingredient* Named(int dish, int i) const
    {
        auto* obj = engine::SceneObject::Find("Ingredient" + std::to_string(dish) + std::to_string(i));
        return obj ? obj->GetComponent<Ingredient>() : nullptr;
    }

    // A press and release at the ingredient, through the canvas.
    void TapOn(Ingredient* ingredient)
    {
        // A fatal assertion in a helper leaves only the helper; the calling test carries on after
        // the failure.
        ASSERT_NE(ingredient, nullptr);
        // The position is read at the moment of the tap, so an ingredient in flight is pressed
        // where it is now, not where it started.
        const auto p = ingredient->GetTransform()->Position();
        engine::InputSimulator::MouseMove({p.x, p.y});
        engine::InputSimulator::MouseDown(0);
        // Press and release fall in separate frames, so one tap costs two frames, which add to the
        // waits written in the tests.
        Step();
        engine::InputSimulator::MouseUp(0);
        Step();
    }

    float Fill(int dish) const { return game->foods[size_t(dish)]->colorImage->FillAmount(); }
    bool TapsOn() const { return raycaster->Enabled(); }

    // Reads track 0 and gives an empty name when nothing plays there, so a comparison fails
    // plainly instead of reading through null.
    static std::string Playing(engine::SkeletonGraphic* rig)
    {
        auto entry = rig->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    TapNineGameScenario* game = nullptr;
    Helper* hand = nullptr;
};

TEST_F(FoodGameTest, EachDishIsIntroducedAskedForFilledByItsIngredientsEatenAndThePlayFinishesOnce)
{
    // The counter has to exist before MakeScene, whose first frame already raises the
    // introduction's megaphone signal; made later, it would miss that one.
    HubCounter hub;
    MakeScene({2, 1});
    EXPECT_EQ(hub.megaphoneShown, 1) << "the introduction";
    EXPECT_FALSE(TapsOn()) << "no taps while the girl introduces the dish";
    EXPECT_TRUE(game->foods[0]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(game->foods[1]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(game->foodAnimators[0]->GetSceneObject()->ActiveSelf()) << "the table dish comes in";
    EXPECT_EQ(Playing(game->boyAnimator.Get()), "idle");
    // Two ingredients appear 0.1 s apart, so half a second is enough for both to be fully visible.
    Step(Frames(0.5f));
    EXPECT_NEAR(Named(0, 0)->image->Color().a, 1.0f, 0.01f) << "every ingredient shown one by one";
    EXPECT_NEAR(Named(0, 1)->image->Color().a, 1.0f, 0.01f);
    // 0.5 s and 1.6 s make 2.1 s, just past the 2 s introduction and early in the 1 s task voice.
    Step(Frames(1.6f));
    EXPECT_EQ(hub.megaphoneHidden, 1) << "the task voice";
    EXPECT_TRUE(TapsOn());
    EXPECT_EQ(game->RepeatListeners(), 0);
    // Now about 3.2 s in, past the end of the task voice at 3 s; the repetition press is listened
    // to only from here.
    Step(Frames(1.1f));
    EXPECT_EQ(hub.repeatShown, 1) << "the task has been said";
    EXPECT_EQ(game->RepeatListeners(), 1);

    TapOn(Named(0, 0));
    EXPECT_FALSE(Named(0, 0)->IsAdded) << "still flying";
    // The default flight takes 0.5 s from the release, so the ingredient counts as added only now.
    Step(Frames(0.5f));
    EXPECT_TRUE(Named(0, 0)->IsAdded);
    // The colour step starts on arrival and takes 0.2 s; 0.25 s lets it settle at 1 of 2
    // ingredients, a fill of 0.5.
    Step(Frames(0.25f));
    EXPECT_NEAR(Fill(0), 0.5f, 0.01f) << "half of the dish in colour";
    EXPECT_EQ(hand->GetTransform()->Parent(), Named(0, 1)->GetTransform()) << "the hand waits on the missing one";
    TapOn(Named(0, 1));
    // One wait for both parts: 0.5 s of flight and 0.2 s of filling, with 0.05 s to spare.
    Step(Frames(0.75f));
    EXPECT_NEAR(Fill(0), 1.0f, 0.01f);
    EXPECT_FALSE(TapsOn()) << "the dish is complete";
    EXPECT_EQ(game->RepeatListeners(), 0);
    EXPECT_EQ(hub.repeatHidden, 1);
    EXPECT_EQ(Playing(game->boyAnimator.Get()), "fun");
    Step(Frames(0.75f));
    EXPECT_FALSE(game->foods[0]->GetSceneObject()->ActiveSelf()) << "the dish has flown to the table";
    EXPECT_EQ(Playing(game->boyAnimator.Get()), "eat0");
    EXPECT_EQ(Playing(game->foodAnimators[0].Get()), "eat");
    EXPECT_FLOAT_EQ(Fill(0), 0.0f) << "reset for the table";
    // The eating animation lasts 1 s, so this point lies after its end but before the round moves
    // on.
    Step(Frames(1.2f));
    EXPECT_EQ(game->currentFoodId, 0) << "the table dish fades out first";
    Step(Frames(0.5f));
    EXPECT_EQ(game->currentFoodId, 1) << "the next dish";
    EXPECT_FALSE(game->foodAnimators[0]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(game->foods[1]->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hub.megaphoneShown, 2);
    EXPECT_FALSE(TapsOn());

    ASSERT_TRUE(StepUntil([&] { return TapsOn(); }, Frames(3)));
    // The hand went with the first dish; the second takes it back onto its own ingredient.
    EXPECT_EQ(hand->GetTransform()->Parent(), Named(1, 0)->GetTransform());
    EXPECT_TRUE(hand->GetSceneObject()->ActiveInHierarchy());
    // Waiting for taps has used up the 2 s introduction, so 6.2 s more brings the total to about
    // 8.2 s, just past the hint's delay.
    Step(Frames(6.2f));
    EXPECT_TRUE(hand->IsShowing()) << "8 s after the second dish asked for its ingredient (2 s of it the introduction)";
    EXPECT_FLOAT_EQ(hand->GetTransform()->LocalScale().x, 1.0f);
    TapOn(Named(1, 0));
    // The round number goes back to 0 after the last dish. It was 1 here, so reaching 0 marks the
    // end of the second dish.
    ASSERT_TRUE(StepUntil([&] { return game->currentFoodId == 0; }, Frames(5))) << "the last dish eaten";
    EXPECT_EQ(Playing(game->boyAnimator.Get()), "fun") << "the boy cheers";
    // 3.9 s and then 0.2 s bracket the 4 s between cheer and finish: none at 3.9 s, one at 4.1 s.
    Step(Frames(3.9f));
    EXPECT_EQ(hub.finishes, 0);
    Step(Frames(0.2f));
    EXPECT_EQ(hub.finishes, 1) << "4 s after the cheer";
    // A long extra wait, so that a second finish would show up in the count.
    Step(Frames(10));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_TRUE(game->Finished());
}

TEST_F(FoodGameTest, ASecondTapOnAFlyingIngredientIsIgnored)
{
    HubCounter hub;
    MakeScene({2});
    int completed = 0, moved = 0;
    game->foods[0]->OnIngredientChooseCompleted.Add([&] { ++completed; });
    game->foods[0]->OnMoveCompleted.Add([&] { ++moved; });
    ASSERT_TRUE(StepUntil([&] { return TapsOn(); }, Frames(3)));
    auto* first = Named(0, 0);
    TapOn(first);
    // 0.1 s of the 0.5 s flight, so the next tap meets a moving ingredient.
    Step(Frames(0.1f));
    ASSERT_TRUE(first->IsFlying());
    TapOn(first);
    // Calling the handler directly bypasses the button, so the ingredient itself has to refuse the
    // repeat whatever the button does.
    first->OnButtonClicked();
    Step(Frames(0.6f));
    EXPECT_NEAR(Fill(0), 0.5f, 0.01f) << "counted once";
    EXPECT_EQ(completed, 0);
    first->OnButtonClicked(); // an ingredient in the dish stays there
    // Longer than a whole flight: if the call had sent the ingredient off again, its second
    // arrival would have changed the fill by now.
    Step(Frames(0.7f));
    EXPECT_NEAR(Fill(0), 0.5f, 0.01f);
    EXPECT_TRUE(TapsOn()) << "the dish still waits for its second ingredient";

    TapOn(Named(0, 1));
    Named(0, 1)->OnButtonClicked();
    // Leaves time for the last flight, the end of the dish and its 0.5 s move to the table, so
    // both counters have their final value.
    Step(Frames(2.0f));
    EXPECT_EQ(completed, 1) << "one end of the dish";
    EXPECT_EQ(moved, 1);
}

// Two ingredients tapped together arrive in one frame: the fill follows how many are in, so the
// two overlapping steps still end with the whole dish in colour, and the dish ends once.
TEST_F(FoodGameTest, IngredientsArrivingTogetherStillFillTheWholeDish)
{
    MakeScene({2});
    int completed = 0;
    game->foods[0]->OnIngredientChooseCompleted.Add([&] { ++completed; });
    ASSERT_TRUE(StepUntil([&] { return TapsOn(); }, Frames(3)));
    // The direct calls start both flights in the same frame; two uses of TapOn would set them two
    // frames apart and the arrivals would not coincide.
    Named(0, 0)->OnButtonClicked();
    Named(0, 1)->OnButtonClicked();
    Step(Frames(0.75f));
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Fill(0), 1.0f, 0.01f);
}

TEST_F(FoodGameTest, TheHandTapsOnTheMissingIngredientEightSecondsAfterEachArrivalAndStaysUpright)
{
    MakeScene({3});
    ASSERT_TRUE(StepUntil([&] { return TapsOn(); }, Frames(3)));
    game->GetTransform()->SetEulerAngles({0, 0, 0});
    Named(0, 0)->OnButtonClicked();
    // One frame more than the flight, so the arrival has been handled before the next ingredient
    // is sent off.
    Step(Frames(0.5f) + 1);
    Named(0, 1)->OnButtonClicked();
    Step(Frames(0.5f) + 1);
    Ingredient* missing = Named(0, 2);
    ASSERT_FALSE(missing->IsAdded);
    EXPECT_EQ(hand->GetTransform()->Parent(), missing->GetTransform()) << "always the missing one";
    // A hand that simply inherited this turn would have a rotation w of cos 15 degrees, about
    // 0.966, far outside the tolerance of 0.0001 below.
    missing->GetTransform()->SetEulerAngles({0, 0, 30});
    // The delay runs from the latest arrival, not from the start of the dish: hidden after 7.8 s,
    // shown by 8.2 s.
    Step(Frames(7.8f));
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(0.4f));
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_NEAR(hand->GetTransform()->Position().x, missing->GetTransform()->Position().x, 0.5f);
    EXPECT_NEAR(hand->GetTransform()->Rotation().w, 1.0f, 1e-4f) << "upright on a turned ingredient";
    Step(Frames(0.5f));
    EXPECT_EQ(CurrentAnimation(hand), "tap");
    missing->OnButtonClicked();
    Step(Frames(0.5f) + 1);
    EXPECT_FALSE(hand->IsShowing()) << "off from the last arrival";
    // Longer than the 8 s delay, so a hint left pending by the completed dish would have appeared.
    Step(Frames(12));
    EXPECT_FALSE(hand->IsShowing());
}

TEST_F(FoodGameTest, ADishOfOneIngredientEndsAtTheFirstTapAndItsHandPointsAtIt)
{
    HubCounter hub;
    MakeScene({1});
    Step();
    // With a single ingredient the shuffle has one possible result, so the target can be named
    // exactly.
    EXPECT_EQ(hand->GetTransform()->Parent(), Named(0, 0)->GetTransform());
    ASSERT_TRUE(StepUntil([&] { return TapsOn(); }, Frames(3)));
    TapOn(Named(0, 0));
    Step(Frames(0.5f));
    EXPECT_FALSE(TapsOn());
    // The limit has to cover the move to the table, 1 s of eating, the fade and the 4 s cheer.
    ASSERT_TRUE(StepUntil([&] { return hub.finishes == 1; }, Frames(12)));
}

TEST_F(FoodGameTest, TheRepetitionPressReplaysTheTaskUnlessAVoiceIsPlayingAndACompletionDuringTheTaskStillListens)
{
    HubCounter hub;
    MakeScene({2});
    // Halfway through the 2 s introduction, before the task has been said.
    Step(Frames(1.0f));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(game->RepeatListeners(), 0) << "nothing listens before the task";
    ASSERT_TRUE(StepUntil([&] { return game->RepeatListeners() == 1; }, Frames(3)));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(game->isPlaying) << "the task again";
    EXPECT_TRUE(game->girlAudioSource->IsPlaying());
    GameEventManager::TriggerButtonRepetitionClick(); // ignored while she speaks
    // Long enough for one 1 s task voice but not for two, so a second press that had been queued
    // would still be heard here.
    Step(Frames(1.1f));
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(game->girlAudioSource->IsPlaying()) << "said once, not twice";
    // Called directly to end the dish without tapping; the listener added after the task must be
    // taken off again.
    game->OnFoodComplete();
    EXPECT_EQ(game->RepeatListeners(), 0);
}

TEST_F(FoodGameTest, ADishCompletedWhileTheTaskIsSaidEndsTheTaskAndListensAfterTheCompliment)
{
    HubCounter hub;
    MakeScene({1, 1});
    ASSERT_TRUE(StepUntil([&] { return TapsOn(); }, Frames(3)));
    // Sent off as soon as taps are allowed, the ingredient lands after 0.5 s, while the 1 s task
    // voice is only half said.
    Named(0, 0)->OnButtonClicked();
    Step(Frames(0.55f));
    EXPECT_EQ(hub.repeatShown, 0);
    EXPECT_TRUE(game->isPlaying) << "the compliment";
    // The compliment clips last 1.5 s, so 2 s is a sufficient limit.
    ASSERT_TRUE(StepUntil([&] { return !game->girlAudioSource->IsPlaying(); }, Frames(2)));
    // The waiting routine needs a frame to notice that the voice has stopped before it shows the
    // repetition button.
    Step();
    EXPECT_EQ(hub.repeatShown, 1) << "the waiting task routine ends after the compliment";
    EXPECT_EQ(game->RepeatListeners(), 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(game->isPlaying) << "the dish's task again, while the boy eats";
}

TEST_F(FoodGameTest, ShortSceneListsAreLoggedAndTheirDishesSkippedOrSilent)
{
    HubCounter hub;
    // Dish 0 keeps its introduction and eating animation, dish 1 has nothing to tap, and dish 2
    // can be played but has neither introduction nor animation.
    MakeScene({2, 0, 1}, [&] {
        game->introAudios.resize(1);
        game->actionAnimNames.resize(1);
        game->complimentAudioClips.clear();
    });
    EXPECT_TRUE(log->Contains("[TapNineGameScenario] 1 introAudios for 3 dishes"));
    EXPECT_TRUE(log->Contains("[TapNineGameScenario] 1 actionAnimNames for 3 dishes"));
    EXPECT_TRUE(log->Contains("[TapNineGameScenario] no compliments"));
    EXPECT_TRUE(log->Contains("[TapNineGameScenario] dish 1 has no ingredients; it is skipped"));
    // In the second pass taps are still on, because the dish lacks its other ingredient, so the
    // wait ends at once.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(StepUntil([&] { return TapsOn(); }, Frames(4)));
        Named(0, i)->OnButtonClicked();
        Step(Frames(0.6f));
    }
    ASSERT_TRUE(StepUntil([&] { return game->currentFoodId == 2; }, Frames(4))) << "the empty dish skipped";
    ASSERT_TRUE(StepUntil([&] { return TapsOn(); }, Frames(2))) << "no introduction: the task at once";
    Named(2, 0)->OnButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return hub.finishes == 1; }, Frames(8))) << "eaten at once without an animation";
    // Longer than the 4 s cheer, so a second ending started by the missing animation would be
    // counted.
    Step(Frames(5));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(FoodGameTest, WithoutDishesThePlayFinishesAndTheRotatorTurns)
{
    HubCounter hub;
    MakeScene({});
    auto* rotator = Node("Sun", {100, 100, 0})->AddComponent<Rotator>();
    Step();
    EXPECT_TRUE(log->Contains("[TapNineGameScenario] no dishes"));
    // The default speed of -10 degrees a second turns it to -10 after 1 s, which reads as 350; the
    // half degree of tolerance absorbs the extra frame before.
    Step(Frames(1.0f));
    EXPECT_NEAR(rotator->GetTransform()->LocalEulerAngles().z, 350.0f, 0.5f) << "10 degrees a second clockwise";
    ASSERT_TRUE(StepUntil([&] { return hub.finishes == 1; }, Frames(5)));
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_08a6b0ab::test
