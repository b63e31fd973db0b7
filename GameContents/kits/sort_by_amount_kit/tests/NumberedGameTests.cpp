// The sort-by-amount kit's third type on a scene made in code on an overlay canvas (world units
// are screen pixels), its content delivered by key from files; touches by the input simulator.
#include "GameContents/kits/sort_by_amount_kit/tests/AmountTest.h"
#include "GameContents/kits/sort_by_amount_kit/ItemDrag.h"
#include "GameContents/kits/sort_by_amount_kit/RigboneItem.h"

#include "GameContents/kits/tap_kit/tests/KitContent.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace GameContents::SortByAmountKit::test {
namespace {

using TapKit::test::KeyedFiles;
using TapKit::test::KitContent;

// A hand that taps for 1.6 s and releases in 0.3 s.
constexpr const char* kHand = R"({"skeleton": {}, "bones": [{"name": "root"}], "slots": [],
  "animations": {"tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1.6, "x": 1, "y": 1}]}}},
                 "release": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}}}}})";

// A skeletal item: its number in "num" (attachments "1" to "5"), its place in "flag"
// ("flag_1" to "flag_3"); "fun" lasts 0.5 s.
std::string RigSkeleton()
{
    // Each entry after the first brings its own leading comma, so the joined lists stay valid
    // JSON: n = 1 gives `"1": {...}` and n = 2 gives `,"2": {...}`. The skeletal test builds the
    // same names from an item's type plus one and its row index plus one, so a renamed attachment
    // has to change there too.
    std::string nums, flags;
    for (int n = 1; n <= 5; ++n) nums += std::string(n > 1 ? "," : "") + "\"" + std::to_string(n) + "\": {\"width\": 40, \"height\": 40}";
    for (int f = 1; f <= 3; ++f) flags += std::string(f > 1 ? "," : "") + "\"flag_" + std::to_string(f) + "\": {\"width\": 20, \"height\": 20}";
    // Both slots start on their first attachment, so an item of another number or place shows the
    // right one only if the game has changed it. The keys of each animation hold the same angle:
    // they give it a length (30 frames for "fun" at 60 a second) without moving the item.
    return R"({"skeleton": {}, "bones": [{"name": "root"}],
      "slots": [{"name": "num", "bone": "root", "attachment": "1"}, {"name": "flag", "bone": "root", "attachment": "flag_1"}],
      "skins": [{"name": "default", "attachments": {"num": {)" +
           nums + R"(}, "flag": {)" + flags + R"(}}}],
      "animations": {"fun": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 0}]}}},
                     "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 0}]}}}}})";
}

// Runs a whole game from files to touches: MakeGame writes the content, builds the scene and wakes
// the controller, WaitForRow steps until the row can be played, then Picks, Drag and SortRow act
// on it. The content is written inside MakeGame, so a test that wants it different sets withIntro
// before that call.
class NumberedGameTest : public AmountTest {
protected:
    NumberedGameTest() : AmountTest(7) {}

    void SetUp() override
    {
        AmountTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
        // These two names also stand in WriteContent, as the type of the added file and as "type"
        // inside its JSON; all of them have to agree for the assets to be read as these classes.
        engine::AssetTypes::RegisterDataAsset<CommonData>("SortByAmount.CommonData");
        engine::AssetTypes::RegisterDataAsset<MiniGameConfig>("SortByAmount.MiniGameConfig");
    }

    // Five numbers (each with two pictures); intro 2 s, tasks 1 s, compliments 0.5 s.
    void WriteContent(const std::string& id)
    {
        KeyedFiles files(dataDir / "content");
        std::string numbers, sets, records;
        // Numbers and picture sets are filled in one pass, so entry n of "_numbers" and entry n of
        // "_items" belong together. For the id "toys", n = 1 gives toys/Textures/n1.png with
        // toys/Textures/p1_0.png and toys/Textures/p1_1.png.
        for (int n = 0; n < 5; ++n) {
            const std::string number = id + "/Textures/n" + std::to_string(n) + ".png";
            files.Add(number, "Sprite", KitContent::Png(80, 80));
            numbers += std::string(n ? "," : "") + R"({"asset": ")" + number + R"("})";
            std::string pictures;
            for (int k = 0; k < 2; ++k) {
                const std::string picture = id + "/Textures/p" + std::to_string(n) + "_" + std::to_string(k) + ".png";
                files.Add(picture, "Sprite", KitContent::Png(100, 100));
                pictures += std::string(k ? "," : "") + R"({"asset": ")" + picture + R"("})";
            }
            sets += std::string(n ? "," : "") + R"({"_sprites": [)" + pictures + "]}";
        }
        // One record for each of the three iterations that the finish test plays, a task and a
        // compliment in each.
        for (int i = 0; i < 3; ++i) {
            const std::string task = id + "/Audio/task" + std::to_string(i) + ".mp3";
            const std::string compliment = id + "/Audio/compliment" + std::to_string(i) + ".mp3";
            files.Add(task, "AudioClip", KitContent::Wav(1.0f));
            files.Add(compliment, "AudioClip", KitContent::Wav(0.5f));
            records += std::string(i ? "," : "") + R"({"_task": {"asset": ")" + task + R"("}, "_compliment": {"asset": ")" +
                       compliment + R"("}})";
        }
        files.Add(id + "/MiniGameConfig.asset", "SortByAmount.MiniGameConfig",
                  R"({"type": "SortByAmount.MiniGameConfig", "fields": {"_numbers": [)" + numbers + R"(], "_items": [)" +
                      sets + R"(], "_itData": [)" + records + "]}}");
        // The config names no intro, so the game can reach it only by the key made from the id.
        // Leaving out this one file is therefore enough to test a game without it.
        if (withIntro) files.Add(id + "/Audio/intro.mp3", "AudioClip", KitContent::Wav(2.0f));
        files.Add("Common/put_in.mp3", "AudioClip", KitContent::Wav(0.2f));
        files.Add("Common/hand.json", "SkeletonData", kHand);
        // The hand is no raycast target, so that it does not catch presses meant for the item or
        // box under it.
        files.Add("Common/Cursor.prefab", "Prefab",
                  R"({"name": "Cursor", "objects": [{"id": "cursor", "name": "Cursor", "transform": {"type": "RectTransform"},
                      "components": [{"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": {"asset": "Common/hand.json"},
                      "raycastTarget": false}}]}]})");
        files.Add("Common/CommonData.asset", "SortByAmount.CommonData",
                  R"({"type": "SortByAmount.CommonData", "fields": {"_cursor": {"asset": "Common/Cursor.prefab"},
                      "_putInSound": {"asset": "Common/put_in.mp3"}}})");
        ASSERT_TRUE(files.Register("numbered-test"));
    }

    // Boxes at x 400, 960, 1520 (y 700), each a picture and a number; items along y 250. With
    // `nums` the scene's behaviour is a skeletal one with these lists.
    void MakeGame(const std::string& id, const std::vector<std::vector<int>>& nums = {}, engine::Vector2 offset = {})
    {
        WriteContent(id);
        // A failed ASSERT in WriteContent leaves only that function, so the failure has to be
        // asked for here before a scene is built on content that was not registered.
        if (HasFatalFailure()) return;
        auto* canvas = MakeCanvas("CanvasSortByAmountType3");
        auto* boxes = Rect("Boxes", canvas, {960, 540});
        for (int i = 0; i < 3; ++i) {
            const engine::Vector2 at{400.0f + 560 * i, 700};
            auto* box = Rect("Box" + std::to_string(i), boxes, at, {200, 200});
            // The picture has to be the box's first child and the number its second: the toys test
            // expects a falling item at sibling index 1, between the two. Neither takes raycasts.
            Rect("Picture", box, at, {200, 200})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
            Rect("Number", box, at, {80, 80})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        }
        itemsLayer = Rect("Items", canvas, {960, 540});
        // One skeleton data serves all three items; each gets its own SkeletonGraphic over it.
        const auto rig = engine::SkeletonData::FromJson(RigSkeleton(), "rig");
        for (int i = 0; i < 3; ++i) {
            auto* item = Rect("Item" + std::to_string(i), itemsLayer, {600.0f + 300 * i, 250})->GetSceneObject();
            // The same test of `nums` decides below whether the controller gets a behaviour, so
            // skeletal items and their number lists come together or not at all.
            if (nums.empty()) {
                item->AddComponent<engine::Image>();
            } else {
                auto* graphic = item->AddComponent<engine::SkeletonGraphic>();
                graphic->SetSkeletonDataAsset(rig);
            }
            item->AddComponent<ItemDrag>();
        }
        // A full-screen image made after the items would cover them for presses if it were a
        // raycast target.
        Rect("Blinds", canvas, {960, 540}, {1920, 1080})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);

        controller = AsleepGame<GameController>(id);
        controller->profile = &TypeThreeProfile();
        auto* obj = controller->GetSceneObject();
        if (!nums.empty()) {
            auto* behaviour = obj->AddComponent<RigboneBehaviour>();
            // One entry for each list, in the order given; the skeletal test finds the numbers of
            // the first list in the first row.
            for (const auto& list : nums) behaviour->_nums.push_back({list});
            behaviour->_offset = offset;
            controller->_behaviour = behaviour;
        }
        // Waking comes last, so that the profile and the behaviour are already set when the
        // controller starts.
        obj->SetActive(true);
    }

    // Until the row of the running iteration can be picked.
    bool WaitForRow()
    {
        // Gives up after 1200 frames, 20 s at 60 a second, and returns false for the caller to
        // assert on. The check for an empty row matters because all_of is true on an empty range,
        // which would report a row before its items exist.
        for (int i = 0; i < 1200; ++i) {
            const auto& items = controller->Items();
            if (controller->Running() && !items.empty() &&
                std::all_of(items.begin(), items.end(), [](Item* item) {
                    return item->View()->ActiveSelf() && !item->IsBlocked() && !item->IsActing();
                }))
                return true;
            Step();
        }
        return false;
    }
    // A press on the item: whether it became the dragged one.
    bool Picks(Item* item)
    {
        // The finger does not travel, so this tells only whether the press was accepted. A frame
        // passes after the press so that the input is handled, and IsMoving is read before the
        // lift, which ends the drag.
        const auto p = item->Position();
        engine::InputSimulator::TouchDown(0, {p.x, p.y});
        Step();
        const bool picked = controller->Input() && controller->Input()->IsMoving();
        engine::InputSimulator::TouchUp(0);
        Step();
        return picked;
    }
    // Each item of the row carried to the box of its number.
    void SortRow()
    {
        // Relies on a sorted item leaving Items(): front() is read afresh on each pass, and the 50
        // frames after a drag give the item time to go in. With a shorter wait the same item could
        // be chosen again.
        while (!controller->Items().empty()) {
            Item* item = controller->Items().front();
            Box* box = BoxOfType(item->Type());
            ASSERT_NE(box, nullptr) << "a box for number " << item->Type();
            Drag(item->Position(), box->Position(), 10);
            Step(50);
        }
    }

    engine::Transform* itemsLayer = nullptr;
    // Read by WriteContent; a change after MakeGame has no effect on the files.
    bool withIntro = true;
};

TEST_F(NumberedGameTest, TheKeysAndTheTypeFollowTheTemplateIdAsItIs)
{
    WriteContent("toys");
    GameTemplateData toys;
    toys.id = "toys";
    toys.mechanics = "sort_by_amount";
    ContentLoader loader(toys);
    // Loading may take up to 120 frames; the loop ends as soon as the loader is done.
    for (int i = 0; i < 120 && !loader.Completed(); ++i) Step();
    ASSERT_TRUE(loader.Completed());
    EXPECT_THAT(loader.SoundPaths(), ::testing::ElementsAre("toys/Audio/intro.mp3"));
    ASSERT_NE(loader.ItemData(), nullptr);
    EXPECT_EQ(loader.ItemData()->GameType(), MiniGameData::Type::Toys);
    EXPECT_NE(loader.ItemData()->GetIntro(), nullptr);
    EXPECT_EQ(loader.HandleCount(), 3);

    GameTemplateData capital;
    // Only keys under "toys/" are registered, so this load has to fail; the point is the capital J
    // kept in the logged key. The type is matched by case as well: "Jungle" ends as Food, "jungle"
    // as Jungle.
    capital.id = "Jungle";
    capital.mechanics = "sort_by_amount";
    ContentLoader other(capital);
    Step(10);
    EXPECT_TRUE(log->Contains("\"Jungle/MiniGameConfig.asset\" did not load")) << "the id is used unchanged";
    EXPECT_EQ(MiniGameData::TypeOf("Jungle"), MiniGameData::Type::Food);
    EXPECT_EQ(MiniGameData::TypeOf("jungle"), MiniGameData::Type::Jungle);
    EXPECT_FALSE(other.Completed());
}

TEST_F(NumberedGameTest, ThreeIterationsDealNumbersMoveEveryBoxAndEndInOneFinish)
{
    MakeGame("food");
    ASSERT_TRUE(WaitForRow());
    std::vector<int> boxTypes;
    for (Box* box : controller->Boxes()) boxTypes.push_back(box->Type());
    EXPECT_THAT(boxTypes, ::testing::ElementsAre(0, 1, 2)) << "every number picture, the first ones in child order";
    // A set leaves the shuffled order out of the comparison, and its three members also show that
    // no number was dealt twice.
    std::set<int> itemTypes;
    for (Item* item : controller->Items()) itemTypes.insert(item->Type());
    EXPECT_EQ(itemTypes, (std::set<int>{0, 1, 2})) << "the first three numbers, shuffled";

    // Keyed by the box objects, which stay the same from one iteration to the next while their
    // positions change.
    std::map<Box*, engine::Vector3> before;
    for (int it = 0; it < 3; ++it) {
        ASSERT_TRUE(WaitForRow()) << "iteration " << it;
        ASSERT_EQ(controller->CurrentIteration(), it);
        // The first iteration has no earlier places to compare with; `before` would give zero
        // vectors for its boxes.
        if (it > 0) {
            for (Box* box : controller->Boxes()) EXPECT_NE(box->Position(), before[box]) << "every box leaves its place";
            for (size_t i = 0; i < controller->Items().size(); ++i)
                EXPECT_NE(BoxOfType(controller->Items()[i]->Type())->Position(), controller->Positions()[i])
                    << "no item's box stands at its own place";
        }
        // Stored only after the comparison above, so the next pass compares with this iteration's
        // places.
        for (Box* box : controller->Boxes()) before[box] = box->Position();
        SortRow();
        if (HasFatalFailure()) return;
    }
    Step(240);
    EXPECT_EQ(log->Count("[Next Iteration]"), 3);
    EXPECT_EQ(hub->Count("finish"), 1);
    // Another 4 s, so that a second finish sent late would be counted.
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1) << "nothing follows the finish";
}

struct Opening {
    const char* id;
    float seconds; // of the 2 s intro
};

// Adds a parameter to the fixture, so its cases use the same scene and helpers as the plain tests.
class NumberedOpeningTest : public NumberedGameTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(NumberedOpeningTest, TheRowStaysBlockedUntilTheOpeningVoiceIsOver)
{
    MakeGame(GetParam().id);
    for (int i = 0; i < 600 && hub->Count("showMegafone") == 0; ++i) Step();
    ASSERT_EQ(hub->Count("showMegafone"), 1) << "the intro begins";
    // Counted from the frame of the message itself, not from the frame on which the loop above
    // noticed it.
    const int start = hub->FrameOf("showMegafone");
    // Shorter than both openings, 84 frames for jungle and 120 for food, even with the two frames
    // that Picks takes: the item is already visible but still blocked.
    Step(50);
    ASSERT_TRUE(controller->Items()[0]->View()->ActiveSelf()) << "shown";
    EXPECT_FALSE(Picks(controller->Items()[0])) << "a press before the opening wait is over picks nothing";
    while (controller->Items()[0]->IsBlocked() && engine::Time::FrameCount() - start < 600) Step();
    // Food expects 2.0 * 60 = 120 frames and jungle 1.4 * 60 = 84, with 3 frames of margin either
    // way.
    EXPECT_NEAR(engine::Time::FrameCount() - start, GetParam().seconds * 60, 3);
    Step(2);
    EXPECT_TRUE(Picks(controller->Items()[0]));
}

// A jungle game frees its row when 0.7 of the intro has played.
using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Types, NumberedOpeningTest,
                         ::testing::Values(Opening{"food", 2.0f}, Opening{"jungle", 1.4f}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(NumberedGameTest, AnItemIsTakenDuringTheDragAndAWrongReleaseSendsItHomeBlocked)
{
    MakeGame("food");
    ASSERT_TRUE(WaitForRow());
    Item* item = controller->Items()[0];
    Box* own = BoxOfType(item->Type());
    // The finger stays down at the end, so whatever has happened to the item by the next line was
    // caused by the drag and not by a release.
    Drag(item->Position(), own->Position(), 10, false);
    EXPECT_TRUE(item->IsActing()) << "taken while the finger is still down";
    EXPECT_FALSE(controller->Input()->IsMoving()) << "the drag is over";
    engine::InputSimulator::TouchUp(0);
    Step(60);
    EXPECT_EQ(controller->Items().size(), 2u);
    EXPECT_FALSE(item->View()->ActiveSelf()) << "a picture item hides in its box";

    Item* next = controller->Items()[0];
    // Any box of another number will do; the loop keeps the last one.
    Box* wrong = nullptr;
    for (Box* box : controller->Boxes())
        if (box->Type() != next->Type()) wrong = box;
    const auto home = next->StaticPosition();
    // A single step puts the finger straight on the wrong box. A slower carry could cross the
    // item's own box, which takes it during the drag.
    Drag(home, wrong->Position(), 1);
    EXPECT_TRUE(next->IsBlocked()) << "blocked from the release";
    Step(20);
    EXPECT_FALSE(Picks(next)) << "not picked while it sways and flies home";
    Step(90);
    EXPECT_NEAR(next->Position().x, home.x, 1.0f);
    EXPECT_FALSE(next->IsBlocked()) << "home again";
    EXPECT_EQ(controller->Items().size(), 2u) << "a wrong release keeps it in play";

    // The item's centre ends at y 370 and its upper edge at 420, well below the boxes, whose lower
    // edge is at 600.
    Drag(home, {home.x, home.y + 120}, 10);
    Step(40);
    EXPECT_NEAR(next->Position().y, home.y, 1.0f) << "released away from every box, it flies home";
}

TEST_F(NumberedGameTest, WithoutItsIntroTheGameStartsAndTheOpeningTakesNoTime)
{
    withIntro = false;
    MakeGame("food");
    ASSERT_TRUE(WaitForRow()) << "the row can be played";
    EXPECT_TRUE(log->Contains("\"food/Audio/intro.mp3\" did not load"));
    // With an intro the row would wait up to 120 frames here; two are allowed for the messages to
    // follow each other.
    EXPECT_LE(hub->FrameOf("showRepeat") - hub->FrameOf("showMegafone"), 2) << "the opening is over at once";
    Item* item = controller->Items()[0];
    Drag(item->Position(), BoxOfType(item->Type())->Position(), 10);
    EXPECT_TRUE(item->IsActing());
}

TEST_F(NumberedGameTest, AnItemGoingIntoItsBoxCannotBePickedAgain)
{
    MakeGame("food");
    ASSERT_TRUE(WaitForRow());
    Item* item = controller->Items()[0];
    Drag(item->Position(), BoxOfType(item->Type())->Position(), 10);
    ASSERT_TRUE(item->IsActing());
    // Picks reads the position at the moment of the press, so it touches the item in flight and
    // not at its old place.
    EXPECT_FALSE(Picks(item)) << "pressed where it flies, it is not taken again";
    Step(60);
    EXPECT_EQ(controller->Items().size(), 2u) << "the item is counted once";
    EXPECT_EQ(log->Count("[Next Iteration]"), 0);
}

TEST_F(NumberedGameTest, AToysItemFallsInsideItsBoxAndEndsUnderItsOwnLayer)
{
    MakeGame("toys");
    ASSERT_TRUE(WaitForRow());
    Item* item = controller->Items()[0];
    Box* box = BoxOfType(item->Type());
    Drag(item->Position(), box->Position(), 10);
    // Timed to fall within the drop: 22 frames in, the item is a child of the box, and after 40
    // more it is hidden and back under the layer it came from.
    Step(22);
    EXPECT_EQ(item->View()->GetTransform()->Parent(), box->View()->GetTransform()) << "falling inside the box";
    EXPECT_EQ(item->View()->GetTransform()->GetSiblingIndex(), 1) << "between the box's back and the rest of it";
    Step(40);
    EXPECT_EQ(item->View()->GetTransform()->Parent(), itemsLayer);
    EXPECT_FALSE(item->View()->ActiveSelf());
}

TEST_F(NumberedGameTest, ASkeletalItemWearsItsNumberAndPlaceAndStaysInItsBox)
{
    // The first list has four numbers for three boxes, so 4, 1 and 0 are dealt and 2 is left over.
    // Numbers count from zero: an item of type 4 wears the attachment "5".
    MakeGame("jungle", {{4, 1, 0, 2}, {2, 4, 1}, {0, 3, 2}}, {10, 20});
    ASSERT_TRUE(WaitForRow());
    std::vector<int> boxTypes;
    for (Box* box : controller->Boxes()) boxTypes.push_back(box->Type());
    EXPECT_THAT(boxTypes, ::testing::ElementsAre(4, 1, 0)) << "the behaviour's first numbers, in child order";
    for (size_t i = 0; i < controller->Items().size(); ++i) {
        auto* rig = dynamic_cast<RigboneItem*>(controller->Items()[i]);
        ASSERT_NE(rig, nullptr);
        auto* skeleton = rig->Animation()->GetSkeleton();
        // The number follows the item's type and the flag its place in the row, so the second item
        // wears "flag_2" whatever its number is.
        EXPECT_EQ(skeleton->FindSlot("num")->GetAttachment()->name, std::to_string(rig->Type() + 1));
        EXPECT_EQ(skeleton->FindSlot("flag")->GetAttachment()->name, "flag_" + std::to_string(i + 1));
    }
    Item* item = controller->Items()[0];
    Box* box = BoxOfType(item->Type());
    Drag(item->Position(), box->Position(), 10);
    Step(20);
    const auto at = item->Position();
    // The offset is subtracted: with {10, 20}, a box at (400, 700) holds its item at (390, 680).
    EXPECT_NEAR(at.x, box->Position().x - 10, 1.0f) << "shifted by the offset";
    EXPECT_NEAR(at.y, box->Position().y - 20, 1.0f);
    EXPECT_EQ(controller->Items().size(), 3u) << "in until \"fun\" has played";
    // "fun" takes 30 frames; 60 after the drag it is over, the item has left the row and "idle"
    // plays on track 0.
    Step(40);
    EXPECT_EQ(controller->Items().size(), 2u);
    EXPECT_TRUE(item->View()->ActiveInHierarchy()) << "it stays in its box";
    EXPECT_EQ(item->View()->GetTransform()->Parent(), box->View()->GetTransform());
    auto track = dynamic_cast<RigboneItem*>(item)->Animation()->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->Animation(), nullptr);
    EXPECT_EQ(track->Animation()->Name(), "idle");
}

TEST_F(NumberedGameTest, TheHintLeadsFromTheFirstItemToTheBoxOfItsNumberAfterEightSeconds)
{
    MakeGame("food");
    ASSERT_TRUE(WaitForRow());
    Step(60); // the task voice
    ASSERT_NE(controller->HintHand(), nullptr);
    // Seven seconds without a touch are still too few; the 62 frames after them reach eight
    // seconds with two frames to spare.
    Step(7 * 60);
    EXPECT_FALSE(controller->HintHand()->IsShown());
    Step(62);
    ASSERT_TRUE(controller->HintHand()->IsShown());
    // Reads the hand's position anew on each call, so the same lambda serves for the start and the
    // end of its path.
    const auto cursor = [&] { return controller->HintHand()->Cursor()->GetTransform()->Position(); };
    EXPECT_NEAR(cursor().x, controller->Items()[0]->Position().x, 1.0f);
    // The hand has 1.5 s, 90 frames and two spare, to get from the item to the box.
    Step(int(1.5f * 60) + 2);
    const auto target = BoxOfType(controller->Items()[0]->Type())->Position();
    EXPECT_NEAR(cursor().x, target.x, 1.0f);
    EXPECT_NEAR(cursor().y, target.y, 1.0f);
}

} // namespace
} // namespace GameContents::SortByAmountKit::test
