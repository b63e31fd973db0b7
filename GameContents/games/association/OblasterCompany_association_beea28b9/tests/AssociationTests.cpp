// Both association games in the frame loop: the rounds and the characters each shows, right and
// wrong taps, the busy guard, the idle hand, the repeat press and short lists.
#include "GameContents/games/association/OblasterCompany_association_beea28b9/Characters.h"
#include "GameContents/games/association/OblasterCompany_association_beea28b9/GameController.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "protocol/GameEventManager.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

namespace GameContents::OblasterCompany_association_beea28b9::test {
namespace {

using engine::SceneObject;

// Names and numbers line up in each test: X carries 1, Y carries 2 and Z carries 3. An item list
// of {2, 3, 1} therefore asks for Y, then Z, then X.
class AssociationTest : public CountingKit::test::CountingKitTest {
protected:
    // A game of design G with three characters numbered 1, 2, 3 ("X", "Y", "Z") and the items'
    // numbers given, voices of 1 s and praises of 0.5 s.
    template <class G>
    G* Make(std::vector<int> itemNumbers, bool withHand = false)
    {
        auto* obj = SceneObject::Create("Game");
        // Kept inactive while the references and lists are filled in, and switched on as the last
        // step, so that the game starts with everything in place.
        obj->SetActive(false);
        auto* game = obj->AddComponent<G>();
        game->bubble = SceneObject::Create("Bubble")->AddComponent<engine::SpriteRenderer>();
        game->bubble->GetTransform()->SetPosition({0, 2, 0});
        for (int n : itemNumbers) {
            auto* item = SceneObject::Create("item" + std::to_string(n))->AddComponent<NumberDragCondition>();
            item->number = n;
            game->items.push_back(item);
        }
        const char* names[] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            auto* character = SceneObject::Create(names[i]);
            // The characters wait at y = -20, well away from the spawn points at y = -1, so one
            // that has not been raised cannot be taken for a shown one.
            character->GetTransform()->SetPosition({float(i) * 10, -20, 0});
            character->AddComponent<NumberDragCondition>()->number = i + 1;
            // The game type decides which tap component the character gets; both kinds carry the
            // same numbers and names, so the tests can address them alike.
            if constexpr (std::is_same_v<G, GameController>) character->AddComponent<PickAnimal>();
            else character->AddComponent<PickWorker>();
            game->slots.push_back(character->GetTransform());
        }
        // The order matters to the expectations: index 0 is the left point at x = -3, index 1 the
        // right one at x = 3.
        for (float x : {-3.0f, 3.0f}) {
            auto* point = SceneObject::Create("Spawn");
            point->GetTransform()->SetPosition({x, -1, 0});
            game->slotSpawnPoints.push_back(point->GetTransform());
        }
        auto* hints = SceneObject::Create("Hints");
        game->hint = hints->AddComponent<HintController>();
        // The controller is added directly here and not through the registered factory, so the
        // flag that the factory would set has to be set by hand.
        game->hint->keepsLiveHand = true;
        // Without a blueprint the countdown can still be checked; a hand object is only needed by
        // the tests that look at it.
        if (withHand) {
            auto* hand = SceneObject::Create("Hand");
            hand->SetActive(false);
            hand->AddComponent<CountingKit::HintDrag>();
            game->hint->hintBlueprints = hand;
        }
        // One voice more than there are rounds: with four clips the list holds 3 when round one is
        // ready, 2 in round two and 1 in round three.
        game->taskSounds = Clips("task", {1, 1, 1, 1});
        // One praise for each of the three right answers, which is why the rounds test expects
        // this list to be empty at the finish.
        game->taskComplimentSounds = Clips("praise", {0.5f, 0.5f, 0.5f});
        game->complimentSounds = Clips("final", {0.5f});
        game->itemActionSounds.rightSound = Clip("right", 0.25f);
        game->itemActionSounds.commonSounds.wrongSound = Clip("wrong", 0.5f);
        obj->SetActive(true);
        return game;
    }

    // Steps until the round is set up and the hint armed (at most 20 s).
    template <class G>
    bool UntilReady(G* game)
    {
        for (int i = 0; i < 1200; ++i) {
            // All three must hold: the number is 0 until a round has picked its item, the busy
            // flag covers the running flows, and the countdown shows that the hint is armed.
            if (game->_currentNumber != 0 && !game->_isBusy && game->hint->timerIsRunning) return true;
            Step();
        }
        return false;
    }

    // The spawn index counts from 0. The match is by position, within 0.01, so a character still
    // on its way to the point gives "none".
    static std::string Shown(AssociationGame* game, int spawn)
    {
        const auto at = game->slotSpawnPoints[std::size_t(spawn)]->Position();
        for (auto& slot : game->slots)
            if ((slot->Position() - at).Magnitude() < 0.01f) return slot->GetSceneObject()->Name();
        return "none";
    }
    // Looks the character up by name because the game can reorder the slot list, so an index would
    // not stay with one character.
    static SceneObject* Named(AssociationGame* game, const std::string& name)
    {
        for (auto& slot : game->slots)
            if (slot->GetSceneObject()->Name() == name) return slot->GetSceneObject();
        return nullptr;
    }
};

struct RoundsCase {
    const char* design;
    bool workers;
    std::vector<int> items;
    std::vector<std::pair<std::string, std::string>> shown; // per round: spawn point 1, 2
};

class AssociationRounds : public AssociationTest, public ::testing::WithParamInterface<RoundsCase> {};

TEST_P(AssociationRounds, EachRoundShowsItsPairAndTheRightTapLeadsOnToOneFinish)
{
    const auto& c = GetParam();
    // The first branch is cast to the base class so that both branches of the conditional agree on
    // one pointer type.
    AssociationGame* game = c.workers ? static_cast<AssociationGame*>(Make<GameController_Professions41>(c.items))
                                      : Make<GameController>(c.items);
    for (std::size_t round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_TRUE(c.workers ? UntilReady(static_cast<GameController_Professions41*>(game))
                              : UntilReady(static_cast<GameController*>(game)));
        EXPECT_EQ(game->_stage, int(round) + 1);
        EXPECT_EQ(game->_currentNumber, c.items[round]);
        EXPECT_EQ(Shown(game, 0), c.shown[round].first);
        EXPECT_EQ(Shown(game, 1), c.shown[round].second);
        EXPECT_EQ(game->taskSounds.size(), 3 - round) << "the round's voice leads the list";
        // The wrong one of the two shown keeps the round.
        const std::string wrong = Named(game, c.shown[round].first)->GetComponent<NumberDragCondition>()->number ==
                                          c.items[round]
                                      ? c.shown[round].second
                                      : c.shown[round].first;
        game->RemoveCurrentObject(Named(game, wrong));
        // A second outlasts the 0.5 s wrong sound, so by now the same round should be open again
        // with its stage and item list untouched.
        Step(60);
        EXPECT_FALSE(game->_isBusy);
        EXPECT_EQ(game->_stage, int(round) + 1);
        EXPECT_EQ(game->items.size(), 3 - round);
        EXPECT_TRUE(game->hint->timerIsRunning) << "the hint is armed again";
        const std::string right = wrong == c.shown[round].first ? c.shown[round].second : c.shown[round].first;
        game->RemoveCurrentObject(Named(game, right));
        // Busy has to be set inside the call itself, before any frame runs; otherwise the tap that
        // follows at once would still be handled.
        EXPECT_TRUE(game->_isBusy);
        game->RemoveCurrentObject(Named(game, wrong)); // ignored while busy
        // The stage moves by exactly one within the right tap: in the first pass it goes from 1 to
        // 2, and the ignored tap adds nothing.
        EXPECT_EQ(game->_stage, int(round) + 2);
        // The item is taken out by the running flow and not by the tap call, hence a few frames
        // before the count. In the last pass 2 - 2 leaves none.
        Step(10);
        EXPECT_EQ(game->items.size(), 2 - round) << "the answered item leaves the list";
    }
    for (int i = 0; i < 600 && hub->Count("finish") == 0; ++i) Step();
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(game->taskComplimentSounds.empty());
    // Two more seconds of frames would bring out a second finish if something still raised one.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1) << "one finish";
    EXPECT_NEAR(game->bubble->GetColor().a, 0.0f, 1e-3f) << "the bubble faded out";
}

using ::engine::testing::PrintTo; // cases print by their fields
// Both designs get the same items, so the pairs differ only through the reorder. In round two the
// item is 3 and Z is right in both: the animal game shows X and Z, the worker game Z and Y, which
// makes X the wrong tap in one and Y in the other.
INSTANTIATE_TEST_SUITE_P(
    Designs, AssociationRounds,
    ::testing::Values(RoundsCase{"Animals", false, {2, 3, 1}, {{"X", "Y"}, {"X", "Z"}, {"Y", "X"}}},
                      RoundsCase{"Workers", true, {2, 3, 1}, {{"X", "Y"}, {"Z", "Y"}, {"Z", "X"}}}),
    [](const auto& info) { return std::string(info.param.design); });

TEST_F(AssociationTest, TheIdleHandShowsOnTheRightCharacterAndATapRemovesIt)
{
    auto* game = Make<GameController>({2, 3, 1}, true);
    ASSERT_TRUE(UntilReady(game));
    // The countdown is 8 s; the five extra frames are a margin for rounding and for the hand to be
    // created.
    Step(int(8.0f / kFrame) + 5);
    auto* hand = game->hint->hintObject.Get();
    ASSERT_NE(hand, nullptr) << "8 s without a tap show the hand";
    // The first item is 2, so the hand belongs on Y and not on X, the other character shown.
    EXPECT_LT((hand->GetTransform()->Position() - Named(game, "Y")->GetTransform()->Position()).Magnitude(), 0.01f);
    game->RemoveCurrentObject(Named(game, "X"));
    Step();
    EXPECT_EQ(game->hint->hintObject.Get(), nullptr) << "a handled tap removes the hand";
    EXPECT_EQ(game->hint->GetTransform()->ChildCount(), 0);
    Step(30);
    EXPECT_TRUE(game->hint->timerIsRunning);
    // The first countdown had run out completely, so a value above 7 half a second after the tap
    // can only come from a new one.
    EXPECT_GT(game->hint->timeRemaining, 7.0f) << "the wrong flow arms a fresh 8 s";
}

TEST_F(AssociationTest, ATouchAnywhereRemovesTheWorkersHandAndRestartsTheCountdown)
{
    auto* game = Make<GameController_Professions41>({2, 3, 1}, true);
    ASSERT_TRUE(UntilReady(game));
    engine::InputSimulator::TouchDown(0, {5, 5}); // no hand yet: nothing changes
    Step();
    // The touch is lifted again so that the later one begins as a new touch.
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_LT(game->hint->timeRemaining, 8.0f);
    Step(int(8.0f / kFrame) + 5);
    ASSERT_EQ(game->hint->GetTransform()->ChildCount(), 1) << "the hand shows";
    engine::InputSimulator::TouchDown(0, {5, 5});
    Step();
    engine::InputSimulator::TouchUp(0);
    EXPECT_EQ(game->hint->hintObject.Get(), nullptr);
    EXPECT_TRUE(game->hint->timerIsRunning);
    // Two frames of tolerance, since the restarted countdown may already have run for the frame in
    // which the touch was seen.
    EXPECT_NEAR(game->hint->timeRemaining, 8.0f, 2 * kFrame);
    Step();
    EXPECT_EQ(game->hint->GetTransform()->ChildCount(), 0) << "the hand is gone";
}

TEST_F(AssociationTest, FewerItemsThanRoundsEndTheGameRatherThanStall)
{
    // One item for three rounds: after the single right answer the list is empty, and the finish
    // must still come within the 900 frames allowed.
    auto* game = Make<GameController>({2});
    ASSERT_TRUE(UntilReady(game));
    game->RemoveCurrentObject(Named(game, "Y"));
    for (int i = 0; i < 900 && hub->Count("finish") == 0; ++i) Step();
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(AssociationTest, TheWorkerRepeatShowsTheMegaphoneUntilTheVoiceEnds)
{
    auto* game = Make<GameController_Professions41>({2, 3, 1});
    EXPECT_TRUE(game->_isBusy) << "busy through the introduction";
    game->RemoveCurrentObject(Named(game, "Y"));
    // Y would be the right answer to item 2, so a stage still at 1 shows that the tap was dropped.
    EXPECT_EQ(game->_stage, 1);
    ASSERT_TRUE(UntilReady(game));
    // The introduction may already have raised these events, so the test compares against the
    // counts at this point.
    const int hides = hub->Count("hideRepeat"), shows = hub->Count("showRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), hides + 1);
    EXPECT_TRUE(game->RepeatRoutineRunning());
    Step(20);
    GameEventManager::TriggerButtonRepetitionClick(); // restarts the routine, not the voice
    // The 1 s voice began with the first press and has about 40 frames left at the second one, so
    // 60 more see it out. Two surviving routines would each show the button again and raise the
    // count by 2.
    Step(int(1.0f / kFrame));
    EXPECT_FALSE(game->RepeatRoutineRunning());
    EXPECT_EQ(hub->Count("showRepeat"), shows + 1) << "the first routine was stopped";
}

TEST_F(AssociationTest, TheAnimalRepeatReplaysTheRoundsVoiceOnly)
{
    auto* game = Make<GameController>({2, 3, 1});
    ASSERT_TRUE(UntilReady(game));
    const auto events = hub->Events().size();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(engine::SoundManager::GetSoundAudio(game->taskSounds.front()));
    // Comparing the total catches an event of any kind, not just those for the megaphone or the
    // button.
    EXPECT_EQ(hub->Events().size(), events) << "no megaphone events";
}

} // namespace
} // namespace GameContents::OblasterCompany_association_beea28b9::test
