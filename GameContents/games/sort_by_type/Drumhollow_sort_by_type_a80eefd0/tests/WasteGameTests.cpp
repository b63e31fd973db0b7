// The waste game in the frame loop: the draw of three kinds, the tap stage's grid and taps, the
// drag stage's drops and batches, and the one finish, on an overlay canvas of 1920 x 1080.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/FirstStage.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/Register.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/SecondStage.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/testing/SortByTypeTest.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace GameContents::Drumhollow_sort_by_type_a80eefd0::test {
namespace {

using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;

// Builds the whole game in code and plays it with simulated touches. Build fills the settings, the
// pools with their blueprints, both stages and the root; CollectAll and SortAll then play one
// stage each, so a test of the drag stage has to call CollectAll first. The helpers look pieces
// and containers up in the pools' active objects each time they are asked, because pieces come and
// go as the frames run. Waits are given in seconds and rest on the clip lengths set in Build.
class WasteGameTest : public SortByTypeKit::testing::SortByTypeTest {
protected:
    // The module is started after the base set-up, so the types that Add asks for by name are
    // registered before a test builds its scene.
    void SetUp() override
    {
        SortByTypeTest::SetUp();
        StartModule(kTypePrefix, Register);
    }
    template <class T>
    T* Add(engine::SceneObject* object)
    {
        // The base class finds a component by its registered name, which TypeName supplies. A type
        // without a specialisation below still compiles here but fails at link time, since the
        // general template has no body.
        return SortByTypeTest::Add<T>(object, TypeName<T>());
    }
    template <class T>
    static std::string TypeName();

    // The scene: the two stages over the whole screen, their pools and anchors, the drag layer on
    // top and the hint hand's controller. `perKind` pictures for each of `kinds`.
    void Build(std::vector<TrashType> kinds, int perKind = 3, std::vector<TrashType> listed = {})
    {
        // The test keeps this pointer and hands the same object to the root, so a test can still
        // change the kinds or their pictures after Build, as long as it does so before the draw.
        settings = std::make_shared<TrashSettings>();
        for (TrashType kind : kinds) {
            TrashPair pair;
            pair.type = kind;
            // The tap stage gets one piece per picture: three kinds with the default of three
            // pictures make nine pieces, two kinds with two make four.
            for (int i = 0; i < perKind; ++i)
                pair.data.Sprite.push_back(Picture("kind" + std::to_string(int(kind)) + "_" + std::to_string(i)));
            pair.data.ContainerSprite = Picture("bin" + std::to_string(int(kind)), 200);
            settings->items.push_back(pair);
        }
        canvas = MakeCanvas();

        auto* templates = Rect("Templates", canvas);
        // The blueprints hang under an inactive parent, which keeps the originals out of play; the
        // pools and the hint controller are handed them below.
        templates->GetSceneObject()->SetActive(false);
        // The tap piece.
        auto* tapPiece = Rect("TapPiece", templates);
        auto* tapImage = tapPiece->GetSceneObject()->AddComponent<engine::Image>();
        auto* tapGroup = tapPiece->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        auto* tapView = Add<ItemTapView>(tapPiece->GetSceneObject());
        tapView->image = tapImage;
        tapView->group = tapGroup;
        tapView->onTapClick = Clip("tap", 0.1f);
        // The container.
        auto* bin = Rect("Bin", templates, {200, 200});
        auto* binImage = bin->GetSceneObject()->AddComponent<engine::Image>();
        auto* binView = Add<SlotView>(bin->GetSceneObject());
        binView->image = binImage;
        binView->successAudio = Clip("right", 0.2f);
        binView->errorAudio = Clip("wrong", 0.2f);
        // The drag piece.
        auto* dragPiece = Rect("Piece", templates);
        dragPiece->GetSceneObject()->AddComponent<engine::Image>();
        dragPiece->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        Add<ItemDragView>(dragPiece->GetSceneObject())->getItemClip = Clip("pick", 0.1f);
        // The hand.
        auto* hand = MakeHand(templates)->GetTransform();

        auto* firstObj = Rect("FirstStage", canvas, {1920, 1080});
        auto* tapPool = Rect("TapPool", firstObj);
        auto* tapPoolC = Add<CatchBase::Pool>(tapPool->GetSceneObject());
        tapPoolC->blueprint = tapPiece->GetSceneObject();
        first = Add<FirstStage>(firstObj->GetSceneObject());
        first->pool = tapPoolC;
        // The spoken clips of both stages last 1.0 s each. The waits in the tests are sums of
        // these lengths plus a small margin, so a new length here means new waits there.
        first->startClip = Clip("start1", 1.0f);
        first->taskClip = Clip("task1", 1.0f);
        first->stopClip = Clip("stop1", 1.0f);

        auto* secondObj = Rect("SecondStage", canvas, {1920, 1080});
        auto* backT = Rect("Back", secondObj);
        auto* slotPoolT = Rect("SlotPool", secondObj);
        auto* itemPoolT = Rect("ItemPool", secondObj);
        second = Add<SecondStage>(secondObj->GetSceneObject());
        auto* slotPool = Add<CatchBase::Pool>(slotPoolT->GetSceneObject());
        slotPool->blueprint = bin->GetSceneObject();
        auto* itemPool = Add<CatchBase::Pool>(itemPoolT->GetSceneObject());
        itemPool->blueprint = dragPiece->GetSceneObject();
        second->slotPool = slotPool;
        second->itemPool = itemPool;
        second->back = backT;
        second->startClip = Clip("start2", 1.0f);
        second->taskClip = Clip("task2", 1.0f);
        second->stopClip = Clip("stop2", 1.0f);
        second->audioAppear = Clip("appear", 0.1f);
        // Three anchors of each sort, as a batch holds at most three pieces and the tests draw at
        // most three kinds. They stand at x = -500, 0 and 500, with the containers at y = 250 and
        // the pieces at y = -300.
        for (int i = 0; i < 3; ++i) {
            auto* a = Rect("SlotAnchor" + std::to_string(i), secondObj);
            a->SetAnchoredPosition({-500.0f + 500.0f * float(i), 250});
            second->positionsSlots.emplace_back(a);
            auto* b = Rect("ItemAnchor" + std::to_string(i), secondObj);
            b->SetAnchoredPosition({-500.0f + 500.0f * float(i), -300});
            second->positionsItems.emplace_back(b);
        }
        auto* layer = Rect("DragLayer", canvas, {10, 10});
        Add<Toolkit::ZOrderHandler>(layer->GetSceneObject());
        auto* hints = Rect("Hints", canvas, {10, 10});
        auto* hintC = Add<CatchBase::HintController>(hints->GetSceneObject());
        hintC->hintBlueprints = hand->GetSceneObject();
        first->hint = hintC;
        // Both stages drive one and the same hint controller, so there is a single hand to look
        // for.
        second->hint = hintC;

        auto* rootObj = engine::SceneObject::Create("Root");
        root = Add<Root>(rootObj);
        root->settings = settings;
        // With no list given, every kind in the settings is open to the draw. A shorter list
        // leaves kinds in the settings that must not be drawn.
        root->trashTypes = listed.empty() ? kinds : listed;
        root->first = first;
        root->second = second;
    }

    // The pieces of the tap stage that are active now, in the order of the pool's container. A
    // collected piece can still be among them, so callers check Interact before they tap. Fetch
    // the list again after frames have run.
    std::vector<ItemTapView*> TapPieces()
    {
        std::vector<ItemTapView*> out;
        for (auto& [key, ref] : first->pool->SetPool().SetActiveObjects())
            if (auto* o = ref.Get()) out.push_back(o->GetComponent<ItemTapView>());
        return out;
    }
    std::vector<ItemDragView*> DragPieces()
    {
        std::vector<ItemDragView*> out;
        for (auto& [key, ref] : second->itemPool->SetPool().SetActiveObjects())
            if (auto* o = ref.Get()) out.push_back(o->GetComponent<ItemDragView>());
        return out;
    }
    std::vector<SlotView*> Bins()
    {
        std::vector<SlotView*> out;
        for (auto& [key, ref] : second->slotPool->SetPool().SetActiveObjects())
            if (auto* o = ref.Get()) out.push_back(o->GetComponent<SlotView>());
        return out;
    }
    // With `right` true this finds the container of the given kind; with false it finds the first
    // container of some other kind. For kinds 1, 3 and 5, BinOf(3, false) gives the container of 1
    // or of 5. Null when none fits.
    SlotView* BinOf(int id, bool right = true)
    {
        for (auto* bin : Bins())
            if ((bin->ID() == id) == right) return bin;
        return nullptr;
    }
    // Plays the tap stage to its end by tapping every piece.
    void CollectAll()
    {
        // The start and task clips take 1.0 s each and taps have no effect before they end, hence
        // 2.1 s.
        Run(2.1f);
        // One piece is tapped per pass. Ten pieces are the most the stage places, so twenty passes
        // leave room for a missed tap, and the limit keeps a stage that never ends from hanging
        // the test.
        for (int guard = 0; guard < 20 && !first->Ended(); ++guard) {
            auto pieces = TapPieces();
            for (auto* p : pieces)
                if (p->Interact) {
                    Tap(ScreenOf(p->GetTransform()));
                    break;
                }
            Run(1.1f);
        }
        // A failed ASSERT leaves only this helper, not the test that called it. That is why
        // callers check HasFatalFailure before they go on.
        ASSERT_TRUE(first->Ended());
        Run(1.2f); // the closing clip
    }
    // Drags every piece of the drag stage into its container until the stage ends.
    void SortAll()
    {
        // A pass drags one piece at most. When none can be taken, for instance while the next
        // batch is rising, the pass only lets 1.6 s go by. Running out of passes is not reported
        // here, so the caller has to check Ended.
        for (int guard = 0; guard < 40 && !second->Ended(); ++guard) {
            Run(0.5f);
            for (auto* piece : DragPieces())
                if (piece->Interactable()) {
                    auto* bin = BinOf(piece->Id());
                    ASSERT_TRUE(bin);
                    Drag(ScreenOf(piece->GetTransform()), ScreenOf(bin->GetTransform()));
                    break;
                }
            Run(1.1f);
        }
    }

    std::shared_ptr<TrashSettings> settings;
    // These point into the scene of the latest Build. After Clear they must not be used until
    // Build has set them again.
    engine::Transform* canvas = nullptr;
    FirstStage* first = nullptr;
    SecondStage* second = nullptr;
    Root* root = nullptr;
};

// The names must equal those the module registers its components under, as Add looks the types up
// by them.
template <>
std::string WasteGameTest::TypeName<ItemTapView>() { return "ItemTapView"; }
template <>
std::string WasteGameTest::TypeName<SlotView>() { return "SlotView"; }
template <>
std::string WasteGameTest::TypeName<ItemDragView>() { return "ItemDragView"; }
template <>
std::string WasteGameTest::TypeName<CatchBase::Pool>() { return "Pool"; }
template <>
std::string WasteGameTest::TypeName<CatchBase::HintController>() { return "HintController"; }
template <>
std::string WasteGameTest::TypeName<FirstStage>() { return "FirstStage"; }
template <>
std::string WasteGameTest::TypeName<SecondStage>() { return "SecondStage"; }
template <>
std::string WasteGameTest::TypeName<Toolkit::ZOrderHandler>() { return "ZOrderHandler"; }
template <>
std::string WasteGameTest::TypeName<Root>() { return "Root"; }

TEST_F(WasteGameTest, TheGridOfAFullHdStageAndItsCellNumbers)
{
    // The grid functions are static and need no scene. With five columns the centres run from -660
    // to 660 in steps of 330, and with four rows from -340 to 340 in steps of 226.67, so the grid
    // is centred on the stage.
    const auto grid = FirstStage::GridFor(1920, 1080);
    EXPECT_FLOAT_EQ(grid.u, 330);
    EXPECT_NEAR(grid.v, 226.67f, 0.01f);
    EXPECT_FLOAT_EQ(grid.x0, -660);
    EXPECT_FLOAT_EQ(grid.y0, -340);
    // Number 20 takes column 0, row 0; the twenty numbers fill the twenty cells one to one.
    EXPECT_EQ(FirstStage::Column(20), 0);
    EXPECT_EQ(FirstStage::Row(20), 0);
    std::set<std::pair<int, int>> cells;
    // A set drops equal pairs, so twenty entries mean that no two numbers share a cell.
    for (int n = 1; n <= 20; ++n) cells.insert({FirstStage::Column(n), FirstStage::Row(n)});
    EXPECT_EQ(cells.size(), 20u);
    // Fixed seeds make a failure repeatable. Each order must hold ten different numbers, because a
    // repeated number would put two pieces on one cell.
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        auto order = FirstStage::CellOrder(seed);
        ASSERT_EQ(order.size(), 10u);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 10u);
        for (int n : order) EXPECT_TRUE(n >= 1 && n <= 20) << n;
    }
}

// The draw: exactly the three listed kinds in a random order; two entries of one kind may both
// be drawn, and a piece of that kind is right in either container.
TEST_F(WasteGameTest, TheDrawTakesTheListedKindsAndKeepsDuplicates)
{
    // Organic is in the settings but not in the list, so it must never turn up in a draw.
    Build({TrashType::Metal, TrashType::Paper, TrashType::Glass, TrashType::Organic}, 1,
          {TrashType::Metal, TrashType::Paper, TrashType::Glass});
    std::set<std::vector<int>> orders;
    // Three kinds have six orders. With all orders equally likely, thirty draws would come out the
    // same with a chance of one in 6 to the power of 29, so the check below does not fail by luck.
    for (int i = 0; i < 30; ++i) {
        auto chosen = root->Choose();
        std::vector<int> order;
        for (auto& [type, data] : chosen) order.push_back(int(type));
        ASSERT_EQ(order.size(), 3u);
        // 1, 3 and 5 are the values of Metal, Paper and Glass.
        EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{1, 3, 5}));
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u) << "the order differs between games";

    // Two plastic entries and one paper: all three drawn, two containers of one value.
    settings->items.clear();
    for (TrashType kind : {TrashType::Plastic, TrashType::Plastic, TrashType::Paper}) {
        TrashPair pair;
        pair.type = kind;
        pair.data.Sprite = {Picture("p"), Picture("q"), Picture("r")};
        pair.data.ContainerSprite = Picture("bin", 200);
        settings->items.push_back(pair);
    }
    // The list names two kinds, yet three entries of the settings match it. The draw goes by
    // entries, so the result has three members and Plastic is there twice.
    root->trashTypes = {TrashType::Plastic, TrashType::Paper};
    auto chosen = root->Choose();
    ASSERT_EQ(chosen.size(), 3u);
    int plastic = 0;
    for (auto& [type, data] : chosen) plastic += type == TrashType::Plastic;
    EXPECT_EQ(plastic, 2);
}

TEST_F(WasteGameTest, NinePiecesLieOnNineCellsTiltedAndWaitForTheStartClip)
{
    Build({TrashType::Metal, TrashType::Paper, TrashType::Glass});
    // One frame is enough for the root to draw the kinds and for the tap stage to lay out its
    // pieces.
    Step();
    auto pieces = TapPieces();
    ASSERT_EQ(pieces.size(), 9u);
    const auto grid = FirstStage::GridFor(1920, 1080);
    std::set<std::pair<int, int>> cells;
    for (auto* p : pieces) {
        const auto at = p->GetTransform()->LocalPosition();
        // Rounding finds the cell a piece belongs to. This is unambiguous because a piece may lie
        // at most a sixth of a step off its centre, 55 across and about 37.8 up or down, well
        // under half a step.
        const int c = int(std::lround((at.x - grid.x0) / grid.u)), r = int(std::lround((at.y - grid.y0) / grid.v));
        EXPECT_LE(std::abs(at.x - (grid.x0 + grid.u * float(c))), grid.u / 6 + 0.01f);
        EXPECT_LE(std::abs(at.y - (grid.y0 + grid.v * float(r))), grid.v / 6 + 0.01f);
        cells.insert({c, r});
        float z = p->GetTransform()->LocalRotation().EulerAngles().z;
        // The angle is read as 0 to 360, so a tilt of -20 arrives as 340 and is turned back before
        // the comparison. The bounds allow -30 to 29 degrees with half a degree to spare.
        if (z > 180) z -= 360;
        EXPECT_GE(z, -30.5f);
        EXPECT_LE(z, 29.5f);
    }
    EXPECT_EQ(cells.size(), 9u) << "nine distinct cells";
    // A tap during the start clip does nothing.
    Tap(ScreenOf(pieces[0]->GetTransform()));
    // The wait outlasts the 1.0 s start clip, so a tap that was merely put off until its end would
    // show up too.
    Run(1.2f);
    EXPECT_EQ(first->Remaining(), 9);
    EXPECT_EQ(TapPieces().size(), 9u);
}

TEST_F(WasteGameTest, TheWholeGameEndsInOneFinishWhileTheClosingClipSpeaks)
{
    Build({TrashType::Metal, TrashType::Paper, TrashType::Glass});
    CollectAll();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(log->Contains("First end"));
    EXPECT_TRUE(log->Contains("!!!!!!!!!!!!!"));
    EXPECT_EQ(Bins().size(), 3u);
    // The two clips account for 2.0 s; the rest is room for the containers to drop in and the
    // first pieces to rise.
    Run(5.0f); // entrances and both clips
    SortAll();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(second->Ended());
    // One more frame lets the finish reach the hub after the stage has ended.
    Step();
    EXPECT_EQ(hub->Count("finish"), 1);
    // The closing clip still speaks: its megaphone goes off after the finish.
    const int finish = hub->FrameOf("finish");
    // Longer than the 1.0 s closing clip, so its end falls within this wait. Counting the finish
    // again afterwards shows that the end of the clip does not send a second one.
    Run(1.5f);
    const auto events = hub->Events();
    EXPECT_EQ(events.back(), "hideMegafone");
    EXPECT_GT(hub->entries.back().frame, finish);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(second->Queued(), 0u);
}

// Each drop case of the drag piece, one row each.
TEST_F(WasteGameTest, DropCasesOfTheDragPiece)
{
    // `backAfter` has no meaning for a piece that is taken, so that row holds 0. A wrong container
    // takes a second longer than empty space before the piece is back and can be dragged again.
    struct Case {
        const char* name;
        enum { OwnBinHeld, OtherBinReleased, EmptySpace } how;
        bool taken;        // the piece went into its container
        float backAfter;   // seconds after the release until it stands at its anchor again
    };
    const Case cases[] = {{"dragged over its own container", Case::OwnBinHeld, true, 0},
                          {"released over another container", Case::OtherBinReleased, false, 1.6f},
                          {"released over empty space", Case::EmptySpace, false, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row plays a new game from the start, so no row depends on what the one before it
        // moved or used up.
        Build({TrashType::Metal, TrashType::Paper, TrashType::Glass});
        CollectAll();
        if (HasFatalFailure()) return;
        Run(5.0f);
        auto pieces = DragPieces();
        ASSERT_EQ(pieces.size(), 3u);
        ItemDragView* piece = pieces[0];
        ASSERT_TRUE(piece->Interactable());
        // The anchor and the position are noted before the drag, as the piece may hang under
        // another parent while it is held.
        auto* anchor = piece->GetTransform()->Parent();
        const auto start = piece->GetTransform()->Position();
        const int wrongsBefore = log->Count("wrong");
        if (c.how == Case::OwnBinHeld) {
            // The last argument keeps the finger down at the end of the drag. The own container
            // must take the piece at that moment, before the TouchUp below.
            Drag(ScreenOf(piece->GetTransform()), ScreenOf(BinOf(piece->Id())->GetTransform()), false);
            EXPECT_FALSE(piece->Interactable()) << "taken while still held";
            engine::InputSimulator::TouchUp(0);
            Step();
            Run(1.2f);
            EXPECT_FALSE(piece->GetSceneObject()->ActiveSelf()) << "back in the pool";
        } else {
            // The point 960, 540 is the middle of the screen. The containers are 200 high around y
            // = 250 and so end at 150 above the middle, which leaves this point clear of them.
            const engine::Vector2 to = c.how == Case::OtherBinReleased ? ScreenOf(BinOf(piece->Id(), false)->GetTransform())
                                                                      : engine::Vector2{960, 540};
            Drag(ScreenOf(piece->GetTransform()), to, false);
            EXPECT_TRUE(piece->Interactable()) << "nothing happens before the release";
            engine::InputSimulator::TouchUp(0);
            Step();
            Run(c.backAfter);
            EXPECT_TRUE(piece->GetSceneObject()->ActiveSelf());
            EXPECT_NEAR(piece->GetTransform()->Position().x, start.x, 1.0f);
            EXPECT_NEAR(piece->GetTransform()->Position().y, start.y, 1.0f);
            EXPECT_TRUE(piece->Interactable());
            float z = piece->GetTransform()->LocalRotation().EulerAngles().z;
            if (z > 180) z -= 360;
            EXPECT_NEAR(z, 0, 0.5f) << "the wobble ends upright";
            if (c.how == Case::EmptySpace) { EXPECT_EQ(piece->GetTransform()->Parent(), anchor) << "back under its anchor"; }
        }
        (void)wrongsBefore;
        EXPECT_EQ(c.taken, !piece->GetSceneObject()->ActiveSelf());
        // The old scene has to go before the next Build, or two canvases and two roots would run
        // side by side.
        Clear({"Canvas", "EventSystem", "Root"});
    }
}

// The hand: after 8 s without a collect it points at a piece still to collect, never at one
// already gone.
TEST_F(WasteGameTest, TheHandComesAfterEightIdleSecondsCountedFromTheTaskClip)
{
    Build({TrashType::Metal, TrashType::Paper, TrashType::Glass});
    Run(2.1f); // start and task clips
    // The task clip ends at about 2.0 s, so the hand is due at about 10.0 s. At 9.6 s it must
    // still be absent, which also rules out a count from the start of that clip, as this would
    // bring it at 9.0 s. At 10.3 s it must be there.
    Run(7.5f);
    EXPECT_FALSE(engine::SceneObject::Find("Hand(Clone)") || first->hint->hintObject.Get());
    Run(0.7f);
    auto* hand = first->hint->hintObject.Get();
    ASSERT_TRUE(hand);
    bool onAPiece = false;
    // Which piece the hand picks is left open; it only has to stand within one unit of some active
    // piece.
    for (auto* p : TapPieces())
        onAPiece |= (hand->GetTransform()->Position() - p->GetTransform()->Position()).Magnitude() < 1.0f;
    EXPECT_TRUE(onAPiece);
}

// Faults of the editor data: more than ten pictures place ten (logged) and the stage still
// ends; a count not a multiple of three still ends the drag stage.
TEST_F(WasteGameTest, ElevenPicturesPlaceTenAndFourPiecesStillEnd)
{
    Build({TrashType::Metal, TrashType::Paper, TrashType::Glass}, 4);
    // Three kinds with four pictures make twelve; cutting the last kind to three leaves eleven,
    // one more than there are places. No frame has run since Build, so the stage sees the shorter
    // list.
    settings->items[2].data.Sprite.resize(3);
    Step();
    EXPECT_EQ(TapPieces().size(), 10u);
    EXPECT_TRUE(log->Contains("11 pictures for 10 places"));
    CollectAll();
    if (HasFatalFailure()) return;
    Clear({"Canvas", "EventSystem", "Root"});

    // Two kinds with two pictures give four pieces and two containers. The first game was cleared
    // before its drag stage was played, so the single finish counted at the end belongs to this
    // one.
    Build({TrashType::Metal, TrashType::Paper}, 2);
    CollectAll();
    if (HasFatalFailure()) return;
    Run(5.0f);
    SortAll();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(second->Ended()) << "four pieces: a batch of three and one of one";
    Step();
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(WasteGameTest, ARepeatPressDuringTheRepeatIsIgnoredAndTheButtonComesBack)
{
    Build({TrashType::Metal, TrashType::Paper, TrashType::Glass});
    CollectAll();
    if (HasFatalFailure()) return;
    Run(5.0f);
    // The clips spoken so far have shown the megaphone too, so only the increase counts.
    const int voicesBefore = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    // The frame between the two presses lets the first repeat begin, so that the second press
    // falls into it.
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    // Every spoken clip lasts 1.0 s, so one repeat is over by now and the repeat button has been
    // shown again as the last event.
    Run(1.2f);
    EXPECT_EQ(hub->Count("showMegafone"), voicesBefore + 1);
    EXPECT_EQ(hub->Events().back(), "showRepeat");
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0::test
