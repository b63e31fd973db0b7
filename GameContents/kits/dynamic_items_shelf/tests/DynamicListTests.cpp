// The shelf controller's long-list form in the frame loop: twelve pictures, a shelf of three
// slots and a waiting place below a grid of silhouettes of the pictures' names; touches by the
// input simulator.
#include "GameContents/kits/dynamic_items_shelf/GameControllerDynamicItems.h"
#include "GameContents/kits/dynamic_items_shelf/ShelfRegistration.h"
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"

#include <gmock/gmock.h>

#include <set>

namespace GameContents::DynamicItemsShelf::test {
namespace {

// Index i gives picture i and silhouette i the same name, and the name decides whether a drop is
// right. Names must stay unique, as the lookups below return the first match.
const char* const kNames[] = {"apple", "pear", "plum", "fig", "kiwi", "lime", "lemon", "peach", "melon", "grape", "mango", "cherry"};

// Builds a whole game in code and reads it back between frames. Make must run before the helpers,
// as they read game; a second Make in the same test needs the earlier game destroyed and all
// emptied, because all holds plain pointers to objects that die with it.
class DynamicListTest : public FillTheRowBase::testing::RowGameTest {
protected:
    // The bordered form's pictures carry an "outline" and the game ends at their count.
    GameControllerDynamicItems* Make(size_t items = 12, ShelfForm form = ShelfForm::DynamicList)
    {
        MakeView();
        auto* root = engine::SceneObject::Create("Game");
        // The root stays inactive while the controller's fields are filled, so the controller
        // cannot start on half-built content; activating it is the last step.
        root->SetActive(false);
        game = root->AddComponent<GameControllerDynamicItems>();
        game->SetForm(form);
        const bool bordered = form == ShelfForm::DynamicItems;
        if (bordered) {
            // The bordered game ends after this many placements, so Make(3, ...) gives a game of
            // three rounds. The long list is held to twelve placements whatever items says.
            game->roundsCount = int(items);
            game->table = Sprite("Table", nullptr, {6, 1});
        }
        game->eventSystem = events;
        game->cam = camera;
        game->bgMusic = Clip("bgMusic", 5);
        game->putSound = Clip("put", 0.05f);
        game->getSound = Clip("get", 0.05f);
        game->wrongSound = Clip("wrong", 0.05f);
        game->appearSound = Clip("appear", 0.08f);
        game->clockSound = Clip("clock", 0.5f);
        game->intro = Clip("intro", 1.0f);
        game->task = Clip("task", 2.0f);
        game->outro = Clip("outro", 1.5f);
        // Three shelf slots 3 units apart, then the waiting place at x = 6, where the pictures
        // beyond the third stand.
        const float slotsX[] = {-5, -2, 1, 6};
        for (float x : slotsX) {
            auto* slot = engine::SceneObject::Create("Slot");
            slot->GetTransform()->SetPosition({x, -2.5f, 0});
            game->_shelfPositions.push_back(slot->GetTransform());
        }
        for (size_t i = 0; i < items; ++i) {
            auto* item = Sprite(kNames[i], root->GetTransform(), {1.2f, 1.2f});
            // The second picture is narrower than the rest (0.7 against 0.8), so a check can tell
            // a picture's own size being restored from one size shared by all.
            item->GetTransform()->SetLocalScale({i == 1 ? 0.7f : 0.8f, 0.8f, 1});
            if (bordered) Sprite("outline", item->GetTransform(), {1.3f, 1.3f});
            game->_gameItems.push_back(item);
            all.push_back(item);
        }
        // All twelve silhouettes are made even when items is smaller, so a short scene lacks
        // pictures but not targets.
        for (size_t i = 0; i < 12; ++i) {
            auto* silhouette = Sprite(kNames[i], nullptr, {1.2f, 1.2f});
            // Six columns and two rows: i / 6 divides as integers before the conversion, so i = 7
            // gives column 1 and row 1, at x = -6.5 + 2.6 = -3.9 and y = 3.8 - 3.2 = 0.6.
            silhouette->GetTransform()->SetPosition({-6.5f + 2.6f * float(i % 6), 3.8f - 3.2f * float(i / 6), 0});
            game->_silhouettes.push_back(silhouette);
        }
        game->_cursor = MakeCursor();
        auto* clock = engine::SceneObject::Create("Clock");
        // Inactive until the skeleton data is set, so the animation component becomes active with
        // its skeleton in place.
        clock->SetActive(false);
        clock->AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "clock"));
        clock->SetActive(true);
        game->_mainAnim = clock;
        root->SetActive(true);
        return game;
    }

    // The index counts in the current shelf order, which is shuffled at the opening and closes up
    // after a placement. To follow one picture, keep the returned pointer and not the index, which
    // must be below Items().size().
    engine::SceneObject* OnShelf(size_t i) const { return game->Items()[i].item.Get(); }
    // Matches by name alone, so it also returns a silhouette already switched off by its
    // placement. Null if none has the name.
    engine::SceneObject* SilhouetteOf(const engine::SceneObject* item) const
    {
        for (auto& s : game->_silhouettes)
            if (s->Name() == item->Name()) return s.Get();
        return nullptr;
    }
    // Skips silhouettes already filled, so the result can still answer a drop, though under the
    // wrong name.
    engine::SceneObject* OtherSilhouette(const engine::SceneObject* item) const
    {
        for (auto& s : game->_silhouettes)
            if (s->Name() != item->Name() && s->ActiveSelf()) return s.Get();
        return nullptr;
    }
    engine::Vector3 Place(size_t i) const { return game->_shelfPositions[i]->Position(); }

    // Steps, counting the appear sound as it starts (each one is shorter than the gaps between).
    void Listen(int frames)
    {
        // One appear sound plays over several frames (0.08 s is about 5 frames at 60 a second), so
        // its audio id goes into a set and counts once. The look on each frame is needed, since a
        // sound that starts and ends between two looks would be missed.
        for (int i = 0; i < frames; ++i) {
            Step();
            auto audio = engine::SoundManager::GetSoundAudio(game->appearSound);
            if (audio && audio->IsPlaying()) appearIds.insert(audio->AudioID());
        }
    }
    // Adds up over the whole test, so the sounds of one step are the difference from an earlier
    // value.
    int Appears() const { return int(appearIds.size()); }
    // Uses Listen rather than Step so that the opening's sounds are already counted when a test
    // starts placing pictures.
    void Opening() { Listen(Frames(1.2f)); }
    // The picture in slot 0 carried onto its own silhouette and released there.
    void PlaceFirst()
    {
        // Fetched once before the carry, because slot 0 belongs to another picture as soon as this
        // one is placed.
        auto* item = OnShelf(0);
        Carry(item, At(SilhouetteOf(item)));
    }
    bool UiVoicePlaying(const engine::AudioClipPtr& clip) const
    {
        auto audio = engine::SoundManager::GetUISoundAudio(clip);
        return audio && audio->IsPlaying();
    }

    static float OutlineAlpha(const engine::SceneObject* item)
    {
        // Make gives this child to the bordered form's pictures only, so call it for that form
        // alone.
        return item->GetTransform()->Find("outline")->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->GetColor().a;
    }
    void Clear()
    {
        engine::SceneObject::DestroyImmediate(game->GetSceneObject());
        all.clear();
        log->Clear();
        Step();
    }

    GameControllerDynamicItems* game = nullptr;
    // In creation order, unlike game->_gameItems, which the controller shuffles.
    std::vector<engine::SceneObject*> all;
    std::set<int> appearIds;
};

// Follows the opening along one timeline counted from start: nothing before 0.5 s, then megaphone,
// intro voice and input together, pictures in place by 1.55 s, the task voice at 1.7 s and the
// swap to the repeat button at 3.9 s.
TEST_F(DynamicListTest, TheOpeningRaisesThreePicturesOntoTheShelfAndKeepsTheRestWaiting)
{
    Make();
    const int start = engine::Time::FrameCount();
    // 0.45 s here and 0.1 s more below put the two looks on either side of the half-second mark.
    Listen(Frames(0.45f));
    EXPECT_EQ(hub->Count("showMegafone"), 0);
    EXPECT_FALSE(events->ActiveSelf()) << "no input before the shelf fills";
    Listen(Frames(0.1f));
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    EXPECT_TRUE(UiVoicePlaying(game->intro));
    EXPECT_TRUE(events->ActiveSelf()) << "input as the pictures start to move";
    Listen(Frames(1.0f));
    ASSERT_EQ(game->Items().size(), 12u);
    // Entries 0 to 2 belong on their own slots; entries 3 to 11 share the waiting place, so
    // std::min caps their index at 3.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_LT(Near(At(OnShelf(i)), Place(std::min<size_t>(i, 3))), 1e-3f) << i;
    EXPECT_EQ(Appears(), 3) << "one sound for each shelf slot, none for the waiting pictures";
    EXPECT_EQ(game->_gameItems.size(), 12u);
    EXPECT_EQ(game->_gameItems[0].Get(), OnShelf(0)) << "the scene's list in the shuffled order";
    StepUntil([&] { return UiVoicePlaying(game->task); }, Frames(3));
    // Half a second before the start plus 1.2 times the 1 s intro clip gives 1.7 s.
    EXPECT_NEAR(float(engine::Time::FrameCount() - start) / 60.0f, 0.5f + 1.2f * 1.0f, 0.05f);
    for (auto* item : all) EXPECT_NE(item->GetComponent<engine::BoxCollider2D>(), nullptr) << "waiting ones too";
    StepUntil([&] { return hub->Count("hideMegafone") > 0; }, Frames(5));
    // 0.5 + 1.0 + 1.2 * 2.0 = 3.9 s: the intro counts at its plain length here and the 2 s task
    // clip with the factor.
    EXPECT_NEAR(float(hub->FrameOf("hideMegafone") - start) / 60.0f, 0.5f + 1.0f + 1.2f * 2.0f, 0.05f);
    // Both events must fall in the same frame and in this order.
    EXPECT_EQ(hub->At(hub->FrameOf("hideMegafone")), (std::vector<std::string>{"hideMegafone", "showRepeat"}));
}

// The offsets bracket each limit from both sides: the long list takes a release at 0.09 of the
// view's height but not at 0.101, the bordered form one at 0.12 but not at 0.151. A release near
// another name is wrong in both, while a drag to 0.04 from its own silhouette places the picture
// before the finger lifts.
TEST_F(DynamicListTest, ReleasesAndDragsAnswerByTheNameAndTheirRadii)
{
    struct Case {
        const char* name;
        ShelfForm form;
        bool own;      // carried to its own silhouette, else to another
        float offset;  // below its centre, in shares of the view's height
        bool lift;
        const char* logged;
        bool placed;
    };
    const ShelfForm list = ShelfForm::DynamicList, bordered = ShelfForm::DynamicItems;
    const Case cases[] = {
        {"released just inside the smaller radius of its own", list, true, 0.09f, true, "Put", true},
        {"released just beyond the radius of its own: away", list, true, 0.101f, true, "Move Back", false},
        {"released between the two radii of its own: away", list, true, 0.12f, true, "Move Back", false},
        {"bordered: released between the two radii of its own: taken", bordered, true, 0.12f, true, "Put", true},
        {"bordered: released just beyond the larger radius: away", bordered, true, 0.151f, true, "Move Back", false},
        {"released inside the radius of another name: wrong", list, false, 0.05f, true, "Wrong", false},
        {"bordered: released inside the radius of another name: wrong", bordered, false, 0.05f, true, "Wrong", false},
        {"dragged inside the magnet of its own: taken in the drag", list, true, 0.04f, false, "Put", true},
        {"bordered: dragged inside the magnet of its own: taken in the drag", bordered, true, 0.04f, false, "Put", true},
        {"dragged inside the magnet of another name: nothing yet", list, false, 0.04f, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        Make(12, c.form);
        Opening();
        auto* item = OnShelf(0);
        auto* target = c.own ? SilhouetteOf(item) : OtherSilhouette(item);
        // With a view 10 units high, 0.101 means 1.01 units below the centre. The picture comes up
        // from the shelf, so the end of the carry is also its nearest point to the silhouette.
        Carry(item, At(target) - engine::Vector3(0, c.offset * game->_height, 0), 8, c.lift);
        // Only the named line may appear. When logged is null the && stops before the string
        // comparison, and all three lines must be absent.
        for (const char* line : {"Put", "Wrong", "Move Back"})
            EXPECT_EQ(log->Contains(line), c.logged && std::string(line) == c.logged) << line;
        // Read before a drag case lifts its touch, so a disabled collider proves that the drag
        // itself placed the picture.
        const bool taken = !item->GetComponent<engine::BoxCollider2D>()->Enabled();
        EXPECT_EQ(taken, c.placed);
        // Ends the touch that Carry left down; only then does the picture held over a wrong
        // silhouette go back to its slot.
        if (!c.lift) {
            engine::InputSimulator::TouchUp(0);
            Step();
        }
        Step(Frames(1.5f));
        EXPECT_EQ(game->Items().size(), c.placed ? 11u : 12u);
        if (c.placed) {
            EXPECT_LT(Near(At(item), At(target)), 1e-3f);
            // Each form has its own scale for a placed picture, which replaces the size it had on
            // the shelf.
            EXPECT_NEAR(item->GetTransform()->LocalScale().x,
                        c.form == list ? GameControllerDynamicItems::kListPlacedScale : GameControllerDynamicItems::kItemsPlacedScale,
                        1e-3f);
            EXPECT_FALSE(target->ActiveSelf()) << "its silhouette went";
        } else {
            EXPECT_LT(Near(At(item), Place(0)), 1e-2f) << "back on its slot";
            EXPECT_TRUE(target->ActiveSelf());
        }
        // Each case gets a fresh game, and the pointers in all are dead once the old one is
        // destroyed.
        engine::SceneObject::DestroyImmediate(game->GetSceneObject());
        all.clear();
        Step();
    }
}

// The second and third pictures each travel 3 units, so at 0.3 s only the later start can leave
// the third one further from its slot. The waiting picture goes 5 units, from x = 6 to x = 1, and
// starts last.
TEST_F(DynamicListTest, APlacementClosesTheShelfUpAndTheWaitingPictureMovesInAfterTheOthers)
{
    Make();
    Opening();
    // Taken before the placement, since indexes 1, 2 and 3 become 0, 1 and 2 after it.
    auto* second = OnShelf(1);
    auto* third = OnShelf(2);
    auto* waiting = OnShelf(3);
    PlaceFirst();
    // The pictures follow one another 0.1 s apart, each moving for 0.5 s.
    Step(Frames(0.3f));
    EXPECT_LT(Near(At(second), Place(0)), Near(At(third), Place(1)));
    EXPECT_GT(Near(At(waiting), Place(2)), 0.5f) << "still on its way from the waiting place";
    // 0.9 s in all: the last picture starts 0.2 s after the first and moves for 0.5 s, so all
    // three have arrived.
    Step(Frames(0.6f));
    EXPECT_LT(Near(At(second), Place(0)), 1e-3f);
    EXPECT_LT(Near(At(third), Place(1)), 1e-3f);
    EXPECT_LT(Near(At(waiting), Place(2)), 1e-3f);
    EXPECT_EQ(game->index, 0) << "the list place the placed picture had";
    EXPECT_EQ(game->_gameItems.size(), 11u);
    // Each picture left goes back to its own shelf size, not to the placed one's (one of them
    // is smaller than the rest).
    for (const auto& left : game->_gameItems)
        EXPECT_NEAR(left->GetTransform()->LocalScale().x, game->ScaleOf(left.Get()), 1e-3f) << left->Name();
}

// Nine of the twelve pictures wait at the start, so the first nine placements each bring one onto
// the shelf with a sound and the last three bring none. The second between placements lets the
// shelf settle, so the next PlaceFirst picks up a picture at rest.
TEST_F(DynamicListTest, TwelvePlacementsSoundTheRefillsWhilePicturesWaitAndEndWithTheClockOnce)
{
    Make();
    Opening();
    ASSERT_EQ(Appears(), 3);
    std::vector<int> heard;
    for (int placement = 1; placement <= 12; ++placement) {
        SCOPED_TRACE(placement);
        const int before = Appears();
        PlaceFirst();
        Listen(Frames(1.0f));
        heard.push_back(Appears() - before);
        // The twelfth placement is left out, because the game is then on its way to the finish.
        if (placement < 12) { EXPECT_EQ(finishes, 0); }
    }
    EXPECT_THAT(heard, ::testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0));
    auto* clock = game->_mainAnim->GetComponent<engine::SkeletonAnimation>();
    // The clock plays its animation on track 1, the same track that the bordered form must leave
    // empty.
    auto entry = clock->GetAnimationState()->GetCurrent(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Animation()->Name(), "idle");
    EXPECT_TRUE(UiVoicePlaying(game->outro));
    // Count - 1 picks the latest hideRepeat, in case earlier ones are on record.
    const int last = hub->FrameOf("hideRepeat", hub->Count("hideRepeat") - 1);
    EXPECT_EQ(hub->At(last), (std::vector<std::string>{"hideRepeat", "hideMegafone"}));
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(3)));
    // 1.5 s is the length of the outro clip, counted from the frame of the closing events.
    EXPECT_NEAR(float(engine::Time::FrameCount() - last) / 60.0f, 1.5f, 0.05f) << "after the closing voice";
    EXPECT_FALSE(RepeatAnswers()) << "the repeat press is gone with the finish";
    // Runs on past the finish to show that it is not sent twice.
    Step(Frames(2));
    EXPECT_EQ(finishes, 1);
}

// Covers two gaps in the content: four pictures cannot make twelve placements, which is an error,
// while a lost silhouette with all twelve pictures present gets a line naming the picture that has
// no target.
TEST_F(DynamicListTest, ShortScenesAndMissingSilhouettesAreToldAtTheStart)
{
    Make(4);
    Step();
    // A game that cannot end is a fault of its content: one line, and the app takes the child back.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "_gameItems: the scene has 4 items for 12 placements: the game cannot end"));
    log->Clear();
    engine::SceneObject::DestroyImmediate(game->GetSceneObject());
    all.clear();
    Step();
    Make();
    // Removes cherry, the last name. The controller checks its lists in the step that follows, so
    // a change made after Make still counts.
    game->_silhouettes.pop_back();
    Step();
    EXPECT_TRUE(log->Contains("no silhouette is named cherry: it can never be placed"));
}

TEST_F(DynamicListTest, AShelfWithAMissingItemEntryIsRefusedWithOneLineAndNeverStarts)
{
    // Twelve entries for twelve placements, one of them missing: eleven pictures can never make
    // the twelve placements the game ends at.
    Make();
    // The list keeps its length of twelve, so the 11 in the expected message shows that a missing
    // entry is not counted as an item.
    game->_gameItems[5] = nullptr;
    Step(2);
    const auto entries = log->Entries();
    std::vector<std::string> errors;
    for (const auto& entry : entries)
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("GameControllerWithDynamicList"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("_gameItems: the scene has 11 items for 12 placements: the game cannot end"));
    EXPECT_TRUE(game->Items().empty()) << "the game started with a shelf it cannot end";
}

TEST_F(DynamicListTest, AfterEightIdleSecondsTheHandGoesFromTheFirstPictureToItsSilhouette)
{
    Make();
    Opening();
    StepUntil([&] { return log->Contains("ShowHint"); }, Frames(10));
    auto* item = OnShelf(0);
    // The line holds the picture's name and then the silhouette's, which are equal because the
    // hint pairs them by name.
    EXPECT_TRUE(log->Contains(item->Name() + " " + item->Name()));
    EXPECT_TRUE(cursor->ActiveSelf());
    EXPECT_LT(Near(At(cursor), At(item)), 1e-3f);
    Step(Frames(1.0f) + 2);
    // Distance over speed times 60 frames: 6 units take 36 frames. The cast drops any fraction,
    // and the 2 extra frames make up for it.
    Step(int(Near(At(item), At(SilhouetteOf(item))) / 10.0f * 60.0f) + 2);
    EXPECT_LT(Near(At(cursor), At(SilhouetteOf(item))), 1e-2f);
    Step(Frames(0.3f));
    EXPECT_FALSE(cursor->ActiveSelf());
    // A press hides the hand at once and the next comes 8 s after the last touch.
    const int hints = log->Count("ShowHint");
    Tap(item);
    // 7.5 s is short of the 8 s wait and the next second passes it, so the new hint must fall
    // between the two looks.
    Step(Frames(7.5f));
    EXPECT_EQ(log->Count("ShowHint"), hints);
    Step(Frames(1.0f));
    EXPECT_EQ(log->Count("ShowHint"), hints + 1);
}

TEST_F(DynamicListTest, TheRepeatReplaysTheTaskAndAPlacementCancelsItsWait)
{
    Make();
    Opening();
    // Waits for the opening to send its own showRepeat, so that it cannot be mistaken for one from
    // the replay or the placement.
    StepUntil([&] { return hub->Count("showRepeat") > 0; }, Frames(5));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Events().back(), "showMegafone");
    EXPECT_TRUE(UiVoicePlaying(game->task));
    // Taken after the press, so the rise to shown + 1 comes from the placement.
    const int shown = hub->Count("showRepeat");
    PlaceFirst();
    EXPECT_FALSE(UiVoicePlaying(game->task)) << "a placement cuts the voice";
    EXPECT_EQ(hub->Count("showRepeat"), shown + 1) << "and brings the button back at once";
    // 2.5 s outlasts the 2 s task clip, so a wait still running would have sent another showRepeat
    // by now.
    Step(Frames(2.5f));
    EXPECT_EQ(hub->Count("showRepeat"), shown + 1) << "the replay's own wait was cancelled";
}

// The name GameControllerDynamicItems is registered in both modules but gives different forms:
// Stages under Puzzles and DynamicItems under Shelf. Only the module prefix keeps them apart.
TEST_F(DynamicListTest, EachModuleNamesItsForms)
{
    engine::Registry registry;
    auto puzzles = registry.ForModule("Puzzles");
    RegisterShelf(puzzles);
    auto shelf = registry.ForModule("Shelf");
    RegisterShelfLists(shelf);
    struct Row {
        const char* name;
        ShelfForm form;
    };
    for (const Row& row : {Row{"Puzzles.GameControllerDynamicItems", ShelfForm::Stages},
                           Row{"Shelf.GameControllerWithDynamicList", ShelfForm::DynamicList},
                           Row{"Shelf.GameControllerDynamicItems", ShelfForm::DynamicItems}}) {
        SCOPED_TRACE(row.name);
        auto* obj = engine::SceneObject::Create("Controller");
        // Inactive, so the bare controller does not start without any content.
        obj->SetActive(false);
        // The cast gives null both when nothing was created and when the type is another one, so
        // one assertion covers both.
        auto* made = dynamic_cast<GameControllerDynamicItems*>(registry.CreateComponent(row.name, *obj));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Form(), row.form);
    }
}

TEST_F(DynamicListTest, TheBorderedListStandsItsLastTwoAboveAndBelowTheMiddleSlotAndItsLastOneThere)
{
    Make(4, ShelfForm::DynamicItems);
    Opening();
    // Two of the four pictures are placed, which leaves the pair.
    for (int k = 0; k < 2; ++k) {
        PlaceFirst();
        Step(Frames(1.0f));
    }
    ASSERT_EQ(game->Items().size(), 2u);
    const engine::Vector3 middle = Place(1);
    // The middle slot is at (-2, -2.5), so the pair stands at (-2, -1) and (-2, -4.5).
    const engine::Vector3 pair[] = {middle + engine::Vector3(0, 1.5f, 0), middle + engine::Vector3(0, -2.0f, 0)};
    for (size_t i = 0; i < 2; ++i) EXPECT_LT(Near(At(OnShelf(i)), pair[i]), 1e-3f) << i;
    EXPECT_NEAR(Near(pair[0], pair[1]), 3.5f, 1e-4f);
    // A far drop returns the lower one to its spot in the pair.
    auto* lower = OnShelf(1);
    // The nearest silhouette is at (6.5, 0.6), about 3.7 units away and well outside the release
    // radius.
    Carry(lower, {7.5f, -3.0f, 0});
    EXPECT_TRUE(log->Contains("Move Back"));
    Step(Frames(1.5f));
    EXPECT_LT(Near(At(lower), pair[1]), 1e-2f);
    EXPECT_TRUE(log->Contains("Move it"));
    EXPECT_NEAR(OutlineAlpha(lower), 1.0f, 1e-3f) << "its border back";
    // Entry 0 is the upper picture, so the lower one is left and becomes entry 0.
    PlaceFirst();
    Step(Frames(1.0f));
    ASSERT_EQ(game->Items().size(), 1u);
    EXPECT_LT(Near(At(OnShelf(0)), middle), 1e-3f) << "the last one on the middle slot";
}

TEST_F(DynamicListTest, TheBorderedListHoldsInputWhileAPlacedPictureMovesAndATapPopsToNineTenths)
{
    Make(4, ShelfForm::DynamicItems);
    Opening();
    auto* first = OnShelf(0);
    auto* second = OnShelf(1);
    PlaceFirst();
    EXPECT_TRUE(game->isBlocked);
    // The touch comes while isBlocked is set, so it must change nothing: _dragItem still points at
    // the placed picture.
    Carry(second, At(second) + engine::Vector3(0, 2, 0), 4);
    EXPECT_EQ(game->_dragItem.Get(), first) << "no pick-up while the placed one moves";
    Step(Frames(0.3f));
    EXPECT_FALSE(game->isBlocked);
    EXPECT_NEAR(OutlineAlpha(first), 0.0f, 1e-3f) << "the placed picture's border faded";
    Step(Frames(1.0f));
    // A tap: down to 0.9 without its border, then back to its own size with it.
    auto* tapped = OnShelf(0);
    // The order is shuffled and one picture is smaller than the rest, so the size to return to has
    // to be asked for this very picture.
    const float own = game->ScaleOf(tapped);
    engine::InputSimulator::TouchDown(0, ScreenOf(At(tapped)));
    // The finger is still down here, so the border is seen gone before the lift brings it back.
    Step(Frames(0.1f));
    EXPECT_NEAR(tapped->GetTransform()->LocalScale().x, GameControllerDynamicItems::kItemsTapScale, 0.02f);
    EXPECT_LT(OutlineAlpha(tapped), 0.05f);
    engine::InputSimulator::TouchUp(0);
    Step(Frames(0.3f));
    EXPECT_NEAR(tapped->GetTransform()->LocalScale().x, own, 1e-3f);
    EXPECT_NEAR(OutlineAlpha(tapped), 1.0f, 1e-3f);
}

// Make sets roundsCount to 3, so the game ends after three placements although nine silhouettes
// are still unfilled.
TEST_F(DynamicListTest, TheBorderedListEndsAtItsRoundsCountWithTheTableFadedAndNoClock)
{
    Make(3, ShelfForm::DynamicItems);
    Opening();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(finishes, 0);
        PlaceFirst();
        Step(Frames(1.0f));
    }
    EXPECT_NEAR(game->table->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.0f, 1e-3f);
    EXPECT_TRUE(UiVoicePlaying(game->outro));
    EXPECT_EQ(game->_mainAnim->GetComponent<engine::SkeletonAnimation>()->GetAnimationState()->GetCurrent(1), nullptr);
    // The 1 s stepped after the last placement already counts towards the 1.5 s closing voice, so
    // 2 s more are enough.
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(2)));
    Step(Frames(1));
    EXPECT_EQ(finishes, 1);
}

TEST_F(DynamicListTest, TheBorderedListsReplayIgnoresAPressUntilTheTaskHasHadItsTime)
{
    Make(4, ShelfForm::DynamicItems);
    Opening();
    StepUntil([&] { return hub->Count("showRepeat") > 0; }, Frames(5));
    // This check presses the button itself, and that press starts the replay the next two checks
    // rely on.
    EXPECT_TRUE(RepeatAnswers());
    Step(Frames(1.0f));
    EXPECT_FALSE(RepeatAnswers()) << "unsubscribed while its voice plays";
    // 1.0 + 1.1 = 2.1 s, just past the 2 s task clip.
    Step(Frames(1.1f));
    EXPECT_TRUE(RepeatAnswers()) << "back after the task's length";
}

} // namespace
} // namespace GameContents::DynamicItemsShelf::test
