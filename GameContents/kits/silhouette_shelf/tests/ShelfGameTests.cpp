// The silhouette shelf game in its three forms, played in the frame loop with simulated drags:
// the opening's timing, the drop rules in play, placements, the second batch, the closing and
// the repetition button.
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"
#include "GameContents/kits/silhouette_shelf/GameController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GameContents::SilhouetteShelf {
namespace {

// Make takes names by index, so a scene can have at most six pictures; the two-batch form uses all
// six.
const char* const kNames[] = {"Apple", "Pear", "Plum", "Fig", "Kiwi", "Lime"};

// Holds the scene builder and the lookups the tests share. Pictures and silhouettes are paired by
// name and not by index, so a test may reorder the silhouette list and still find the right one.
class ShelfGameTest : public FillTheRowBase::testing::RowGameTest {
protected:
    // A scene of `items` pictures with their silhouettes (named "<picture> shadow") below and
    // `slots` shelf slots above; the controller stands at the origin, its pictures under it.
    GameController* Make(ShelfForm form, size_t items, size_t slots, bool borders = true)
    {
        MakeView();
        auto* root = engine::SceneObject::Create("Game");
        // The root is inactive while the fields and lists are filled and is switched on as the
        // last step, so the controller does not come to life with half a scene.
        root->SetActive(false);
        game = root->AddComponent<GameController>();
        game->SetForm(form);
        game->_eventSystem = events;
        game->bgMusic = Clip("bgMusic", 5);
        for (auto* clip : {&game->putSound, &game->getSound, &game->wrongSound, &game->appearSound})
            *clip = Clip("effect", 0.1f);
        // The three voices differ in length (1, 2 and 1.5 s), and the tests derive their expected
        // times from these numbers. Changing one means changing the sums in the opening, closing
        // and repetition tests.
        game->intro = Clip("intro", 1.0f);
        game->task = Clip("task", 2.0f);
        game->outro = Clip("outro", 1.5f);
        // The width of 6 enters the opening test's expected shelf position.
        game->_shelf = Sprite("Shelf", nullptr, {6, 2});
        for (size_t i = 0; i < items; ++i) {
            auto* item = Sprite(kNames[i], root->GetTransform(), {1.2f, 1.2f});
            // The 0.8 here is the shelf scale that the tests expect again after a miss and after a
            // pick-up.
            item->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
            if (borders) {
                Sprite("outline", item->GetTransform(), {1.3f, 1.3f});
                // The shadow child starts inactive, so Shadowed can tell a placed picture from one
                // that still waits.
                Sprite("shadow", item->GetTransform(), {1.2f, 1.2f})->SetActive(false);
            }
            game->_gameItems.push_back(item);
            auto* silhouette = Sprite(std::string(kNames[i]) + " shadow", nullptr, {1.2f, 1.2f});
            // Silhouettes stand 2.4 apart in a row at y -2.5: the first at x -6, the sixth at -6 +
            // 2.4 * 5 = 6.
            silhouette->GetTransform()->SetPosition({-6.0f + 2.4f * float(i), -2.5f, 0});
            game->_silhouettes.push_back(silhouette);
        }
        for (size_t i = 0; i < slots; ++i) {
            auto* slot = engine::SceneObject::Create("Slot" + std::to_string(i));
            // Slots stand 3 apart at y 3: three of them at x -5, -2 and 1, a fourth and fifth at 4
            // and 7.
            slot->GetTransform()->SetPosition({-5.0f + 3.0f * float(i), 3, 0});
            game->_shelfPositions.push_back(slot->GetTransform());
        }
        root->SetActive(true);
        return game;
    }

    engine::SceneObject* Item(size_t i) const { return game->_gameItems[i].Get(); }
    engine::SceneObject* SilhouetteOf(const engine::SceneObject* item) const
    {
        for (auto& s : game->_silhouettes)
            if (s->Name() == item->Name() + " shadow") return s.Get();
        return nullptr;
    }
    // Gives the first silhouette in list order that belongs to another picture and is still
    // active. Those of placed pictures are inactive and are passed over, so late in a game the
    // answer is a silhouette still open; null if there is none.
    engine::SceneObject* OtherSilhouette(const engine::SceneObject* item) const
    {
        for (auto& s : game->_silhouettes)
            if (s->Name() != item->Name() + " shadow" && s->ActiveSelf()) return s.Get();
        return nullptr;
    }
    engine::Vector3 Slot(size_t i) const { return game->_shelfPositions[i]->Position(); }
    // Drops the picture exactly on its own silhouette, then waits half a second for the placement
    // to play out before the caller goes on.
    void Place(size_t i)
    {
        Carry(Item(i), At(SilhouetteOf(Item(i))));
        Step(Frames(0.5f));
    }
    // Also false for a picture built without borders, which has no shadow child to find.
    static bool Shadowed(const engine::SceneObject* item)
    {
        auto* shadow = item->GetTransform()->Find("shadow");
        return shadow && shadow->GetSceneObject()->ActiveSelf();
    }
    // A clip for which the manager has no audio counts as not playing.
    bool UiVoicePlaying(const engine::AudioClipPtr& clip) const
    {
        auto audio = engine::SoundManager::GetUISoundAudio(clip);
        return audio && audio->IsPlaying();
    }

    // Set anew by each Make. It is a plain pointer, so it must not be used once the controller's
    // object has been destroyed.
    GameController* game = nullptr;
};

// Plays the whole opening once per form. With a 1 s intro and a 2 s task voice, the three-item and
// ocean forms start the task at 0.5 + 1.2 = 1.7 s and hide the megafone at 0.8 + 1 + 2.4 = 4.2 s;
// the two-batch form has no task voice and hides it at 0.8 + 1.2 = 2 s.
TEST_F(ShelfGameTest, TheOpeningKeepsItsTimesInEachForm)
{
    struct Case {
        ShelfForm form;
        size_t items, slots;
        float taskAt;       // the task voice's start, or below 0 for none
        float megafoneGone; // after the scene starts
        size_t risen;
    } cases[] = {
        {ShelfForm::ThreeItems, 3, 3, 0.5f + 1.2f * 1.0f, 0.8f + 1.0f + 1.2f * 2.0f, 3},
        {ShelfForm::TwoBatches, 6, 3, -1, 0.8f + 1.2f * 1.0f, 3},
        {ShelfForm::Ocean, 5, 5, 0.5f + 1.2f * 1.0f, 0.8f + 1.0f + 1.2f * 2.0f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.form));
        Make(c.form, c.items, c.slots);
        const int start = engine::Time::FrameCount();
        Step();
        EXPECT_FALSE(events->ActiveSelf()) << "no input until the first item has risen";
        // With the shelf 6 wide the centre is expected at 8 - 2.7 = 5.3, which puts its right edge
        // at 8.3.
        EXPECT_NEAR(At(game->_shelf.Get()).x, 8.0f - 0.45f * 6.0f, 1e-4f) << "the shelf's right edge beyond the screen";
        // The waits add up from here: 0.45 s is just before the megafone is due at 0.5 s, and the
        // next 0.1 s carries the clock just past it.
        Step(Frames(0.45f));
        EXPECT_EQ(hub->Count("showMegafone"), 0);
        Step(Frames(0.1f));
        EXPECT_EQ(hub->Count("showMegafone"), 1);
        EXPECT_TRUE(UiVoicePlaying(game->intro));
        Step(Frames(0.4f)); // 0.95 s: the first item still rising
        EXPECT_FALSE(events->ActiveSelf());
        Step(Frames(0.1f));
        EXPECT_TRUE(events->ActiveSelf()) << "input from 1.0 s";
        // Only the first three pictures have a collider at this point, in each form; the others
        // cannot be touched yet.
        for (size_t i = 0; i < c.items; ++i) {
            const bool risen = i < c.risen;
            EXPECT_EQ(Item(i)->GetComponent<engine::BoxCollider2D>() != nullptr, risen) << i;
        }
        Step(Frames(0.25f));
        for (size_t i = 0; i < c.risen; ++i) EXPECT_LT(Near(At(Item(i)), Slot(i)), 1e-3f);
        // The frame limit ends the wait 6 s after the start, which is how the form without a task
        // voice gets out of it.
        StepUntil([&] { return UiVoicePlaying(game->task) || engine::Time::FrameCount() - start > Frames(6); });
        if (c.taskAt < 0) EXPECT_FALSE(UiVoicePlaying(game->task)) << "no task voice in the opening";
        else EXPECT_NEAR(float(engine::Time::FrameCount() - start) / 60.0f, c.taskAt, 0.05f);
        // The event may already have happened during the wait above. Its time is therefore taken
        // from the recorded frame and not from the moment this wait ends.
        StepUntil([&] { return hub->Count("hideMegafone") > 0; }, Frames(8));
        EXPECT_NEAR(float(hub->FrameOf("hideMegafone") - start) / 60.0f, c.megafoneGone, 0.05f);
        // Both events must fall in the same frame and in this order.
        EXPECT_EQ(hub->At(hub->FrameOf("hideMegafone")), (std::vector<std::string>{"hideMegafone", "showRepeat"}));
        // The next form needs a clean start: with old entries left in the hub, its check that no
        // megafone has been shown by 0.45 s would fail.
        engine::SceneObject::DestroyImmediate(game->GetSceneObject());
        hub->entries.clear();
        Step();
    }
}

// Releases one picture four times around the edge of the drop radius. The successful drop comes
// last in the table because a placed picture can no longer be picked up.
TEST_F(ShelfGameTest, ReleasesFollowTheRadiusAndTheNameRule)
{
    Make(ShelfForm::ThreeItems, 3, 3);
    Step(Frames(2));
    engine::SceneObject* item = Item(0);
    const engine::Vector3 own = At(SilhouetteOf(item));
    // The radius follows the controller's own height value, so the cases stay 0.02 or 0.05 away
    // from the edge whatever the view's size.
    const float radius = 0.15f * game->_height;
    struct Case {
        const char* what;
        engine::Vector3 to;
        const char* logged;
        bool placed;
    } cases[] = {
        {"just beyond the radius of its own", own + engine::Vector3{0, radius + 0.02f, 0}, "Move Back", false},
        {"within the radius of another", At(OtherSilhouette(item)) + engine::Vector3{0, radius - 0.05f, 0}, "Wrong", false},
        {"nowhere near", {0, 1, 0}, "Move Back", false},
        {"just within its own", own + engine::Vector3{0, -(radius - 0.02f), 0}, "Put", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two rows expect the same message, so each compares with the count before its own release
        // and not with a fixed number.
        const int before = log->Count(c.logged);
        Carry(item, c.to);
        EXPECT_EQ(log->Count(c.logged), before + 1);
        Step(Frames(2));
        // The round is -1 until something is placed and 0 after the first placement, so a miss
        // must leave it at -1.
        EXPECT_EQ(game->_round, c.placed ? 0 : -1);
        if (c.placed) {
            EXPECT_LT(Near(At(item), own), 1e-3f);
            EXPECT_FALSE(item->GetComponent<engine::BoxCollider2D>()->Enabled()) << "a placed item is final";
            EXPECT_FALSE(SilhouetteOf(item)->ActiveSelf());
            EXPECT_TRUE(Shadowed(item));
        } else {
            EXPECT_LT(Near(At(item), Slot(0)), 1e-3f) << "back in its slot";
            EXPECT_NEAR(item->GetTransform()->LocalScale().x, 0.8f, 1e-3f) << "at its shelf scale";
            EXPECT_NEAR(item->GetTransform()->EulerAngles().z, 0.0f, 1e-2f) << "the wiggle ends level";
        }
    }
}

// Pins down that list order, not distance, picks the silhouette a release is judged by.
TEST_F(ShelfGameTest, TheEarlierSilhouetteInTheListDecidesAndAnEmptyListDoesNothing)
{
    Make(ShelfForm::ThreeItems, 3, 3);
    Step(Frames(2));
    engine::SceneObject* item = Item(0);
    // A wrong silhouette first in the list and the right one, nearer, after it.
    engine::SceneObject* wrong = OtherSilhouette(item);
    wrong->GetTransform()->SetPosition({0, -1, 0});
    SilhouetteOf(item)->GetTransform()->SetPosition({0.5f, -1, 0});
    // Moves the wrong silhouette to the front of the list. The release at x 0.6 is then 0.6 from
    // the wrong one at 0 and only 0.1 from the right one at 0.5, and still has to count as wrong.
    std::erase_if(game->_silhouettes, [&](auto& s) { return s.Get() == wrong; });
    game->_silhouettes.insert(game->_silhouettes.begin(), wrong);
    Carry(item, {0.6f, -1, 0});
    EXPECT_EQ(log->Count("Wrong"), 1);
    Step(Frames(2));
    EXPECT_EQ(game->_round, -1);

    game->_silhouettes.clear();
    Carry(item, {2, 0, 0});
    Step(Frames(1));
    EXPECT_LT(Near(At(item), {2, 0, 0}), 1e-3f) << "with no silhouettes a release leaves the item where it is";
    EXPECT_EQ(log->Count("Move Back"), 0);
}

// A picture turned 180 degrees about y keeps that turn and ignores the silhouette's 30 degrees
// about z, while an unturned picture takes them over.
TEST_F(ShelfGameTest, AMirroredItemKeepsItsTurnAndAnUnturnedOneTakesTheSilhouettes)
{
    Make(ShelfForm::ThreeItems, 3, 3);
    Step(Frames(2));
    Item(0)->GetTransform()->SetEulerAngles({0, 180, 0});
    SilhouetteOf(Item(0))->GetTransform()->SetEulerAngles({0, 0, 30});
    SilhouetteOf(Item(1))->GetTransform()->SetEulerAngles({0, 0, 30});
    Place(0);
    Place(1);
    // The absolute value accepts a half turn reported as either 180 or -180.
    EXPECT_NEAR(std::fabs(Item(0)->GetTransform()->EulerAngles().y), 180.0f, 0.1f);
    EXPECT_NEAR(std::fabs(Item(0)->GetTransform()->EulerAngles().z), 0.0f, 0.1f);
    EXPECT_NEAR(Item(1)->GetTransform()->EulerAngles().z, 30.0f, 0.1f);
}

// The end of a placement must act on the picture that was placed, even if another one has become
// the held picture in the meantime.
TEST_F(ShelfGameTest, APickUpDuringAPlacementLeavesThePlacementToThePlacedItem)
{
    Make(ShelfForm::ThreeItems, 3, 3);
    Step(Frames(2));
    engine::SceneObject* first = Item(0);
    engine::SceneObject* second = Item(1);
    Carry(first, At(SilhouetteOf(first)));
    // The next item is grasped at once and held while the placement ends.
    Carry(second, {0, 1, 0}, 4, false);
    Step(Frames(0.6f));
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, GameController::kPlacedScale, 1e-3f);
    EXPECT_TRUE(Shadowed(first));
    EXPECT_FALSE(Shadowed(second));
    EXPECT_NEAR(second->GetTransform()->LocalScale().x, 0.8f, 1e-3f) << "the held item ends its own pop";
    // The second Carry was told not to let go, so the finger is still down and has to be lifted
    // here.
    engine::InputSimulator::TouchUp(0);
    Step(Frames(1));
}

// The closing hides both buttons in one frame, and the finish follows after the 1.5 s outro.
TEST_F(ShelfGameTest, TheThirdPlacementFinishesOnceAfterTheClosingVoice)
{
    Make(ShelfForm::ThreeItems, 3, 3);
    Step(Frames(2));
    Place(0);
    Place(1);
    EXPECT_EQ(finishes, 0);
    Carry(Item(2), At(SilhouetteOf(Item(2))));
    StepUntil([&] { return hub->Count("hideRepeat") > 0; }, Frames(2));
    const int closing = hub->FrameOf("hideRepeat");
    EXPECT_EQ(hub->At(closing), (std::vector<std::string>{"hideRepeat", "hideMegafone"}));
    StepUntil([&] { return finishes > 0; }, Frames(3));
    EXPECT_NEAR(float(hub->FrameOf("finish") - closing) / 60.0f, 1.5f, 0.05f) << "after the whole closing voice";
    // Two more seconds give a second finish the time to show itself before the count is checked.
    Step(Frames(2));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(RepeatAnswers()) << "the repetition ends with the game";
}

// Pictures 3 to 5 have no collider until the first three are placed, then rise into slots 0 to 2.
// The game ends at the sixth placement, when the round, counted from 0, is 5.
TEST_F(ShelfGameTest, TwoBatchesRaiseTheRestIntoTheEmptiedSlotsAndEndAtTheSixth)
{
    Make(ShelfForm::TwoBatches, 6, 3);
    Step(Frames(2));
    for (size_t i = 3; i < 6; ++i) EXPECT_EQ(Item(i)->GetComponent<engine::BoxCollider2D>(), nullptr);
    for (size_t i = 0; i < 3; ++i) Place(i);
    Step(Frames(1.0f));
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_LT(Near(At(Item(i)), Slot(i - 3)), 1e-3f) << i;
        EXPECT_NE(Item(i)->GetComponent<engine::BoxCollider2D>(), nullptr);
    }
    // A second-batch item missed slides back to the slot it rose into.
    Carry(Item(4), {0, 0.5f, 0});
    Step(Frames(1.5f));
    EXPECT_LT(Near(At(Item(4)), Slot(1)), 1e-3f);
    for (size_t i = 3; i < 5; ++i) Place(i);
    EXPECT_EQ(finishes, 0);
    Place(5);
    StepUntil([&] { return finishes > 0; }, Frames(3));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(game->_round, 5);
}

// The scene is built without outline and shadow children, so the form must play through without
// them. Pictures 3 and 4 rise into slots 0 and 1, but a miss sends each to the slot with its own
// index.
TEST_F(ShelfGameTest, TheOceanSendsEachItemToItsOwnSlotAndTouchesNoBorder)
{
    Make(ShelfForm::Ocean, 5, 5, false);
    Step(Frames(2));
    for (size_t i = 0; i < 3; ++i) Place(i);
    Step(Frames(0.5f));
    EXPECT_LT(Near(At(Item(3)), Slot(0)), 1e-3f);
    EXPECT_LT(Near(At(Item(4)), Slot(1)), 1e-3f);
    // Silhouettes 0 to 2 are inactive by now, so the other silhouette found here is that of
    // picture 4.
    Carry(Item(3), At(OtherSilhouette(Item(3))));
    EXPECT_EQ(log->Count("Wrong"), 1);
    StepUntil([&] { return Near(At(Item(3)), Slot(3)) < 1e-3f; }, Frames(3));
    EXPECT_LT(Near(At(Item(3)), Slot(3)), 1e-3f) << "its own slot";
    Place(3);
    EXPECT_EQ(finishes, 0);
    Place(4);
    StepUntil([&] { return finishes > 0; }, Frames(3));
    EXPECT_EQ(finishes, 1);
}

TEST_F(ShelfGameTest, ARepetitionReplaysTheTaskAndAPlacementCutsIt)
{
    Make(ShelfForm::ThreeItems, 3, 3);
    // Five seconds lie beyond the 4.2 s opening, so the events counted from here on belong to the
    // repetition.
    Step(Frames(5));
    hub->entries.clear();
    EXPECT_TRUE(RepeatAnswers());
    EXPECT_EQ(hub->Events(), (std::vector<std::string>{"hideRepeat", "showMegafone"}));
    EXPECT_TRUE(UiVoicePlaying(game->task));
    // Just longer than the 2 s task voice, so the repetition has run to its end by itself.
    Step(Frames(2.05f));
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    EXPECT_EQ(hub->Count("showRepeat"), 1);

    hub->entries.clear();
    EXPECT_TRUE(RepeatAnswers());
    Step(Frames(0.3f));
    Place(0);
    EXPECT_FALSE(UiVoicePlaying(game->task)) << "a placement stops the voice";
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    // Together with the time already spent this exceeds the 2 s voice, so a timer still running
    // would have hidden the megafone a second time.
    Step(Frames(2.5f));
    EXPECT_EQ(hub->Count("hideMegafone"), 1) << "the repetition's timer was cancelled";
}

// The button is asked one frame after Destroy and must find nobody to answer it.
TEST_F(ShelfGameTest, ADestroyedControllerNoLongerAnswersTheRepetitionButton)
{
    Make(ShelfForm::ThreeItems, 3, 3);
    Step(Frames(5));
    engine::SceneObject::Destroy(game->GetSceneObject());
    Step();
    EXPECT_FALSE(RepeatAnswers());
}

// Two pictures and one slot where the form wants six placements: both pictures can still be
// placed, but the sixth placement never comes and neither does the finish.
TEST_F(ShelfGameTest, AShortSceneIsLoggedAndPlaysWhatItHas)
{
    Make(ShelfForm::TwoBatches, 2, 1);
    Step(Frames(2));
    EXPECT_TRUE(log->Contains("the scene has 2 items for 6 placements: the game cannot end"));
    EXPECT_TRUE(log->Contains("shelf slots"));
    Place(0);
    Place(1);
    Step(Frames(3));
    EXPECT_EQ(finishes, 0);
}

} // namespace
} // namespace GameContents::SilhouetteShelf
