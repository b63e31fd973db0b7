// Spot the difference in the frame loop: a scene made in code (a 10-unit-high view), taps by the
// input simulator, the hub's events recorded.
#include "GameContents/games/spot_the_difference/ZentrimCompany_spot_the_difference_2bf5f661/GameController.h"

#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661::test {
namespace {

// Fixture that builds the whole game in code. MakeScene only assembles it, with the game's root
// inactive; a test then calls Start to set it going, so fields can still be changed between the
// two.
class SpotTheDifferenceTest : public FillTheRowBase::testing::RowGameTest {
protected:
    // `count` differences, each an area at x = -4 and its twin at x = 4, at a y of its own.
    void MakeScene(int count)
    {
        MakeView();
        auto* sounds = engine::SceneObject::Create("Sounds");
        // Inactive while the rows are added, so the component is switched on with a full table.
        sounds->SetActive(false);
        audio = sounds->AddComponent<NamedSoundTable::AudioManagerInGame>();
        auto row = [&](const std::string& name, float seconds, float volume = 1.0f) {
            NamedSoundTable::Sound sound{name, Clip(name, seconds), {}, false};
            sound.volume = volume;
            audio->sounds.push_back(sound);
        };
        // Has to stay the first row: the controller takes the length of its intro wait from row 0,
        // here 2 s.
        row("intro", 2.0f);
        for (int k = 1; k <= 6; ++k) row("round-" + std::to_string(k), 1.0f);
        for (int k = 1; k <= 5; ++k) row("compliment-" + std::to_string(k), 0.5f);
        row("right", 0.3f);
        row("tap", 0.2f);
        row("outro", 1.5f);
        row("bg", 5.0f, 0.4f);
        sounds->SetActive(true);

        root = engine::SceneObject::Create("Game");
        root->SetActive(false);
        auto* behind = root->AddComponent<engine::SpriteRenderer>();
        behind->SetDrawMode(engine::SpriteDrawMode::Sliced);
        behind->SetSize({16, 9});
        behind->SetSortingOrder(-5);
        // Covers the 16 by 9 background, so a press that misses the areas lands on the
        // controller's own handler.
        root->AddComponent<engine::BoxCollider2D>()->SetSize({16, 9});
        controller = root->AddComponent<GameController>();
        controller->differencesCount = count;
        controller->_audioManager = audio;
        controller->_eventSystem = events;
        auto* templates = engine::SceneObject::Create("Templates");
        // The templates sit under an inactive parent and so stay unseen; the game switches on the
        // copies it makes.
        templates->SetActive(false);
        auto* tick = Sprite("tick", templates->GetTransform(), {1, 1});
        controller->dot = Sprite("dot", templates->GetTransform(), {0.5f, 0.5f});
        for (int k = 0; k < count; ++k) {
            // Computed once for both twins, because the game pairs them by exactly equal y. Six
            // differences give 3, 1.8, 0.6, -0.6, -1.8 and -3, so the unit-high areas never
            // overlap.
            const float y = 3.0f - 1.2f * float(k);
            for (float x : {-4.0f, 4.0f}) {
                auto* area = Sprite("Spot" + std::to_string(k), root->GetTransform(), {1, 1});
                area->GetComponent<engine::SpriteRenderer>()->SetSortingOrder(5);
                area->GetTransform()->SetPosition({x, y, 0});
                area->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
                area->AddComponent<Spot>()->tick = tick;
                // Twins are added one after the other, so difference k holds indices 2k and 2k +
                // 1; the first test relies on that.
                controller->spotsList.emplace_back(area);
            }
            auto* place = engine::SceneObject::Create("Dot" + std::to_string(k));
            place->GetTransform()->SetPosition({-2.0f + float(k), -4.2f, 0});
            controller->dotsList.emplace_back(place);
        }
        controller->_cursor = MakeCursor();
    }
    void Start()
    {
        root->SetActive(true);
        Step();
    }
    // The area in the left picture; a tap on it must find its twin at x = 4 as well.
    engine::Vector3 Difference(int k) const { return {-4, 3.0f - 1.2f * float(k), 0}; }
    // An unknown name yields the first row, so the names used in the tests have to match the table
    // exactly.
    NamedSoundTable::Sound& Row(const std::string& name)
    {
        for (auto& row : audio->sounds)
            if (row.name == name) return row;
        return audio->sounds.front();
    }

    engine::SceneObject* root = nullptr;
    GameController* controller = nullptr;
};

// Plays the smallest and the largest game, three and six differences, from the intro to the
// finish.
TEST_F(SpotTheDifferenceTest, TheDifferencesOneByOneEndInTheOutroAndOneFinish)
{
    struct Case {
        int count;
        int roundEnds;
    };
    for (const Case c : {Case{3, 2}, Case{6, 5}}) {
        SCOPED_TRACE(c.count);
        MakeScene(c.count);
        Start();
        EXPECT_TRUE(Row("bg").source->IsPlaying());
        EXPECT_FLOAT_EQ(Row("bg").source->Volume(), 0.4f) << "the row's own volume";
        // The intro takes 2 s and round-1 lasts 1 s, so at 2.5 s the first task is in the middle
        // of playing.
        Step(Frames(2.5f));
        EXPECT_TRUE(Row("round-1").source->IsPlaying());
        for (int k = 0; k < c.count; ++k) {
            Tap(Difference(k));
            EXPECT_EQ(controller->round, k + 1);
            EXPECT_EQ(controller->spotsList[size_t(2 * k)]->GetComponent<Spot>() == nullptr ||
                          controller->spotsList[size_t(2 * k)]->GetComponent<Spot>()->IsDestroying(),
                      true);
            // The next task starts 2 s after the find and lasts 1 s, so 2.2 s falls inside it.
            // After the last find the same step covers the 1.5 s outro.
            Step(Frames(2.2f));
            if (k + 1 < c.count) { EXPECT_TRUE(Row("round-" + std::to_string(k + 2)).source->IsPlaying()) << k; }
        }
        EXPECT_EQ(controller->tempCount, 6);
        ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(3)));
        EXPECT_TRUE(log->Contains("You win!"));
        EXPECT_EQ(finishes, 1);
        // The log holds the count before the find, so the last of three differences reads "2 and
        // 2".
        EXPECT_TRUE(log->Contains(std::to_string(c.count - 1) + " and " + std::to_string(c.count - 1)));
        // Clears the scene and the finish count so that the second case starts afresh.
        for (auto* object : engine::SceneManager::GetActiveScene()->GetRootSceneObjects()) engine::Object::Destroy(object);
        Step();
        finishes = 0;
    }
}

// Counted from the first tap, the second comes at 0.5 s and the check at 2.7 s. An uncancelled
// round-2 would play from 2 to 3 s and be caught; round-3 starts at 2.5 s.
TEST_F(SpotTheDifferenceTest, TwoDifferencesWithinTwoSecondsSpeakOnlyTheLatestTask)
{
    MakeScene(4);
    Start();
    Step(Frames(2.5f));
    Tap(Difference(0));
    Step(Frames(0.5f));
    Tap(Difference(1));
    Step(Frames(2.2f));
    EXPECT_FALSE(Row("round-2").source->IsPlaying()) << "the first difference's task was overtaken";
    EXPECT_TRUE(Row("round-3").source->IsPlaying());
    // A found area found again: no tick, no count.
    Tap(Difference(0));
    EXPECT_EQ(controller->round, 2);
}

// A tap on the background is a press, which stops the waiting round end, and a release, which logs
// "UP" and starts the hint anew.
TEST_F(SpotTheDifferenceTest, ABackgroundPressStopsTheRoundEndAndTheTaskIconsFollowTheNewestTask)
{
    MakeScene(4);
    Start();
    Step(Frames(2.5f));
    Tap(Difference(0));
    Tap(engine::Vector3{0, -3, 0}); // the area behind the differences
    EXPECT_TRUE(log->Contains("UP"));
    // Without the press, round-2 would play from 2 to 3 s after the find, so silence at about 2.5
    // s shows that it was cancelled.
    Step(Frames(2.5f));
    EXPECT_FALSE(Row("round-2").source->IsPlaying()) << "the stopped round end speaks no task";
    const int shown = hub->Count("showRepeat");
    audio->PlayTask("round-2");
    audio->PlayTask("round-3");
    // Each task lasts 1 s, so 1.1 s outlasts both, and a second button event would have been
    // counted by then.
    Step(Frames(1.1f));
    EXPECT_EQ(hub->Count("showRepeat"), shown + 1) << "only the newest task shows the repeat button";
    audio->PlayTask("nothing");
    EXPECT_TRUE(log->Contains("Sound: nothing not found!"));
}

TEST_F(SpotTheDifferenceTest, TheHintPointsAtADifferenceNotFoundAndTheRepeatWaitEndsWithTheGame)
{
    MakeScene(3);
    Start();
    // The hint is due at about 10 s: 2 s of intro, then the 8 s wait. The limit of 11 s leaves
    // room for a few frames.
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(11)));
    const engine::Vector3 at = At(cursor);
    // Areas stand at x = -4 or 4, so the square is 16 for either picture; the fallback target at
    // 100 would fail.
    EXPECT_NEAR(at.x * at.x, 16.0f, 1e-3f) << "on one of the areas";
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(controller->RepeatSubscribed());
    Step(Frames(2.1f));
    EXPECT_TRUE(controller->RepeatSubscribed());
    GameEventManager::TriggerButtonRepetitionClick();
    // Destroyed inside the 2 s wait that the second click began, so the delayed subscription falls
    // due with no controller left.
    engine::Object::Destroy(root);
    Step(Frames(2.5f));
    const int hides = hub->Count("hideRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), hides) << "no handler comes back for a game that is gone";
}

} // namespace
} // namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661::test
