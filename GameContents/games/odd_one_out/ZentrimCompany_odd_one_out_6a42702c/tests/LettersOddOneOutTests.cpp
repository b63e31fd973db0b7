// Odd one out with letters and pictures in the frame loop: a scene made in code (a 10-unit-high
// view), taps by the input simulator, the hub's events recorded.
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_6a42702c/GameController.h"

#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::ZentrimCompany_odd_one_out_6a42702c::test {
namespace {

// Each test builds its own scene with MakeScene and only then calls Start. The round helpers read
// controller without a null check, so they too depend on MakeScene having run.
class LettersOddOneOutTest : public FillTheRowBase::testing::RowGameTest {
protected:
    engine::SceneObject* Letter(const std::string& name, engine::Transform* parent)
    {
        auto* obj = Sprite(name, parent, {2, 2});
        // The child's name matters: the letter-mode test finds it with Find("image") to compare
        // its colour with the letter's own.
        Sprite("image", obj->GetTransform(), {1.6f, 1.6f});
        return obj;
    }
    void MakeScene(const std::string& name, int roundA = 7, int roundB = 7)
    {
        MakeView();
        auto* sounds = engine::SceneObject::Create("Sounds");
        // The sound object stays off until every row is in the table, so the manager is not
        // switched on with a half-filled list.
        sounds->SetActive(false);
        audio = sounds->AddComponent<NamedSoundTable::AudioManagerInGame>();
        auto row = [&](const std::string& n, float seconds) { audio->sounds.push_back({n, Clip(n, seconds), {}, false}); };
        for (int k = 1; k <= 3; ++k) row("intro-" + std::to_string(k), 1.5f);
        row("round-task", 1.0f);
        for (const char* n : {"appear", "right", "wrong", "leave"}) row(n, 0.2f);
        for (int k = 1; k <= 3; ++k) row("compliment-" + std::to_string(k), 0.5f);
        row("bg", 5.0f);
        sounds->SetActive(true);
        controller = MakeRoot<GameController>("Game");
        controller->gameName = name;
        controller->a = roundA;
        controller->b = roundB;
        controller->_bgFade = Sprite("Cover", nullptr, {20, 12});
        auto* templates = engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        // The first character of a name tells the topic: L for the current one, O for the other, M
        // for the third. The picture test relies on this when it checks only substr(0, 1).
        for (const char* n : {"L0", "L1", "L2", "L3"}) controller->_currentTopicItems.emplace_back(Letter(n, templates->GetTransform()));
        for (const char* n : {"O0", "O1"}) controller->_otherTopicItems.emplace_back(Letter(n, templates->GetTransform()));
        for (const char* n : {"M0", "M1"}) controller->_oneMoreTopicItems.emplace_back(Letter(n, templates->GetTransform()));
        // Red, green, blue and yellow: four colours for four slots, so each item of a round can
        // have one to itself.
        controller->myColor = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
        for (int j = 0; j < 4; ++j) {
            // The slots stand at x = -4.5, -1.5, 1.5 and 4.5, three units apart and even about the
            // centre.
            controller->_positions.emplace_back(Place("Slot" + std::to_string(j), {-4.5f + 3.0f * float(j), 0, 0})->GetTransform());
        }
        controller->_cursor = MakeCursor();
    }
    bool ReachRound(int round)
    {
        // The round number alone is not enough: input must be on and all four items present before
        // a test may tap. The extra frames afterwards let the items settle, and the result tells
        // only whether the wait succeeded.
        const bool ok = StepUntil([&] { return controller->_round == round && events->ActiveSelf() && controller->_roundItems.size() == 4; },
                                  Frames(12));
        Step(Frames(0.6f));
        return ok;
    }
    engine::SceneObject* Odd()
    {
        // Items are matched by name with the controller's chosen one, so this works for a copy
        // that keeps its template's name. Null means that no item of the round matches.
        for (auto& o : controller->_roundItems)
            if (o->Name() == controller->_randomItem->Name()) return o.Get();
        return nullptr;
    }
    engine::SceneObject* Same()
    {
        // Gives the first of the items that do not match; which of the equal ones it is makes no
        // difference to a tap.
        for (auto& o : controller->_roundItems)
            if (o->Name() != controller->_randomItem->Name()) return o.Get();
        return nullptr;
    }

    GameController* controller = nullptr;
};

TEST_F(LettersOddOneOutTest, LetterModeWalksTheListAndTintsEachLetterToOneFinish)
{
    // Rounds a and b stay at 7 here, beyond the three rounds played, so no topic change can
    // disturb the letter order.
    MakeScene("odd one out letters");
    Start();
    // Four letters make three neighbouring pairs: the odd letter of one round is the repeated
    // letter of the next.
    const char* pairs[3][2] = {{"L0", "L1"}, {"L1", "L2"}, {"L2", "L3"}};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ReachRound(round));
        EXPECT_EQ(controller->_sameItem->Name(), pairs[round][0]);
        EXPECT_EQ(controller->_randomItem->Name(), pairs[round][1]);
        std::set<int> colours;
        int odd = 0;
        for (auto& o : controller->_roundItems) {
            const engine::Color image = o->GetTransform()->Find("image")->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->GetColor();
            const engine::Color own = o->GetComponent<engine::SpriteRenderer>()->GetColor();
            EXPECT_NEAR(own.r, image.r * 0.5f, 1e-4f) << "the letter shows half its image's colour";
            // With channels of 0 or 1 this packs a colour into one number: red 4, green 2, blue 1,
            // yellow 6. Four different numbers in the set mean that no colour was used twice.
            colours.insert(int(image.r * 4 + image.g * 2 + image.b));
            if (o->Name() == pairs[round][1]) ++odd;
        }
        EXPECT_EQ(odd, 1);
        EXPECT_EQ(colours.size(), 4u) << "a colour of its own for each";
        auto* same = Same();
        // A wrong tap comes first, to show that it only blocks input for a while and leaves the
        // round open for the right tap.
        Tap(same);
        EXPECT_FALSE(events->ActiveSelf()) << "input is off during the wobble";
        Step(Frames(0.7f));
        EXPECT_TRUE(events->ActiveSelf());
        Tap(Odd());
        EXPECT_FALSE(events->ActiveSelf());
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(5)));
    EXPECT_TRUE(log->Contains("The End!"));
    // The extra time would bring out a second finish event, which the count of one rules out.
    Step(Frames(2));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(controller->RepeatSubscribed());
}

TEST_F(LettersOddOneOutTest, PictureModeTakesTheOtherTopicsInRoundsAAndB)
{
    // With a = 1 and b = 2, an ordinary round 0 is followed directly by both special rounds.
    MakeScene("odd one out pictures", 1, 2);
    Start();
    ASSERT_TRUE(ReachRound(0));
    EXPECT_EQ(controller->_sameItem->Name(), "L0");
    EXPECT_EQ(controller->_roundItems.size(), 4u);
    for (auto& o : controller->_roundItems) EXPECT_NEAR(o->GetTransform()->LocalScale().x, 0.5f, 1e-3f) << "no tint, half size";
    Tap(Odd());
    ASSERT_TRUE(ReachRound(1));
    EXPECT_EQ(controller->_randomItem->Name().substr(0, 1), "O") << "round a: the odd one from the other topic";
    Tap(Odd());
    ASSERT_TRUE(ReachRound(2));
    EXPECT_EQ(controller->_sameItem->Name().substr(0, 1), "M") << "round b: the same ones from the third topic";
    // In round b the roles turn round: the odd one now comes from the current topic, and is its
    // first item.
    EXPECT_EQ(controller->_randomItem->Name(), controller->_currentTopicItems[0]->Name());
}

TEST_F(LettersOddOneOutTest, TheOddObjectsSlotFollowsTheHalvingChances)
{
    std::vector<int> at(4);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // Fixed seeds make the 60 draws repeatable, so the counts below do not change from run to
        // run.
        engine::Random::InitState(seed);
        MakeScene("letters");
        Start();
        ASSERT_TRUE(ReachRound(0));
        for (size_t j = 0; j < 4; ++j)
            if (controller->_roundItems[j]->Name() == controller->_randomItem->Name()) ++at[j];
        // The old scene's roots are destroyed and a frame is stepped before the next seed builds
        // its own, so objects do not pile up over the 60 runs.
        for (auto* object : engine::SceneManager::GetActiveScene()->GetRootSceneObjects()) engine::Object::Destroy(object);
        Step();
    }
    // If slot 0 takes half the draws and slot 1 half of the rest, 60 runs give about 30 and 15.
    // Only the order is checked, as random counts need not match those numbers.
    EXPECT_GT(at[0], at[1]);
    EXPECT_GT(at[1], 0);
    EXPECT_EQ(at[0] + at[1] + at[2] + at[3], 60);
}

TEST_F(LettersOddOneOutTest, TheRepeatWaitEndsWithTheController)
{
    MakeScene("letters");
    Start();
    ASSERT_TRUE(ReachRound(0));
    GameEventManager::TriggerButtonRepetitionClick();
    // A press drops the subscription at once, and it is back within 3.1 seconds, so presses during
    // the wait do nothing.
    EXPECT_FALSE(controller->RepeatSubscribed());
    Step(Frames(3.1f));
    EXPECT_TRUE(controller->RepeatSubscribed());
    GameEventManager::TriggerButtonRepetitionClick();
    // The object is destroyed in the middle of the second wait. The following 3.5 seconds outlast
    // that wait, so a wait that had survived would have subscribed again by then.
    engine::Object::Destroy(root);
    Step(Frames(3.5f));
    // The count is taken just before the press, so any handler still attached would show up as a
    // difference.
    const int hides = hub->Count("hideRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), hides);
}

} // namespace
} // namespace GameContents::ZentrimCompany_odd_one_out_6a42702c::test
