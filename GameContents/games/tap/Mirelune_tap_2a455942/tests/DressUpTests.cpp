// The dress-up game in a scene made in code on an overlay canvas: the wardrobe's parts, a piece
// tapped and flying back, wearing and taking off, the approve button, the boxing and the finish.
#include "GameContents/games/tap/Mirelune_tap_2a455942/DressUp.h"
#include "GameContents/games/tap/Mirelune_tap_2a455942/Register.h"

#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::Mirelune_tap_2a455942::test {
namespace {

using namespace TapType14;

// Plays the game through simulated touches of finger 0, stepping after every input so that the
// game handles it before the next one.
class DressUpTest : public TappableKit::test::ModuleKitTest {
protected:
    DressUpTest() : ModuleKitTest(&Register) {}
    // Fifteen pieces in five parts of three slots on the left; fifteen places on the doll on
    // the right, each place's picture a child the clips scale.
    void MakeScene(int maxDolls = 1, int itemsPerType = 3)
    {
        MakeStage(TappableKit::HintTravel::SmoothStep);
        root = Rect("Scene", canvas, {800, 500, 0}, {1600, 1000});
        // Inactive while the components are added and wired, so that they wake at the end of this
        // method with their references already set.
        root->GetSceneObject()->SetActive(false);
        auto* dollRt = Rect("Doll", root, {1100, 500, 0}, {400, 800});
        doll = dollRt->GetSceneObject()->AddComponent<Doll>();
        doll->skin = dollRt->GetSceneObject()->AddComponent<engine::Image>();
        // The doll's pictures must not catch touches meant for the pieces.
        doll->skin->SetRaycastTarget(false);
        doll->basicHair = Rect("Hair", dollRt, {1100, 800, 0}, {100, 100})->GetSceneObject()->AddComponent<engine::Image>();
        doll->leftBun = Rect("LeftBun", dollRt, {1040, 820, 0}, {40, 40})->GetSceneObject()->AddComponent<engine::Image>();
        doll->righbBun = Rect("RightBun", dollRt, {1160, 820, 0}, {40, 40})->GetSceneObject()->AddComponent<engine::Image>();
        for (auto* image : {doll->basicHair.Get(), doll->leftBun.Get(), doll->righbBun.Get()}) image->SetRaycastTarget(false);
        doll->body = Rect("Body", dollRt, {1100, 500, 0}, {200, 300})->GetSceneObject();
        doll->boxDoll = dollRt->GetSceneObject()->AddComponent<engine::Animation>();
        doll->box = AnimClip("box", 0.5f);
        doll->unbox = AnimClip("unbox", 0.5f);
        doll->cursor = cursor;
        doll->cursorPos1 = Rect("CursorPos1", root, {200, 200, 0}, {1, 1});
        doll->cursorPos2 = Rect("CursorPos2", root, {200, 700, 0}, {1, 1});
        auto* places = Rect("Places", dollRt, {1100, 500, 0}, {10, 10});
        for (int i = 0; i < 15; ++i) {
            // A grid of three columns and five rows, one row per stage: place 4 lies at x = 1000 +
            // 100 * 1 = 1100 and y = 850 - 150 * 1 = 700.
            auto* rt = Rect("Place" + std::to_string(i), places, {float(1000 + 100 * (i % 3)), float(850 - 150 * (i / 3)), 0}, {90, 90});
            auto* place = rt->GetSceneObject()->AddComponent<DollItem>();
            place->myEnum = ItemEnum(i);
            place->doll = doll;
            rt->GetSceneObject()->AddComponent<engine::Animation>();
            place->appear = AnimClip("appear", 0.2f);
            place->disappear = AnimClip("disappear", 0.2f);
            place->blink = AnimClip("blink", 0.2f);
            auto* trigger = rt->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
            trigger->SetSize({90, 90});
            trigger->SetIsTrigger(true);
            doll->dollItems.push_back(place);
        }
        auto* buttonRt = Rect("Approve", root, {1500, 100, 0}, {120, 120});
        buttonRt->GetSceneObject()->AddComponent<engine::Image>();
        doll->button = buttonRt->GetSceneObject()->AddComponent<engine::Button>();
        // Starts disabled, so that a test seeing it enabled knows the doll did it.
        doll->button->SetInteractable(false);
        auto* feedback = buttonRt->GetSceneObject()->AddComponent<ButtonApprove>();
        feedback->button = doll->button;

        auto* wardrobeRt = Rect("Wardrobe", root, {250, 500, 0}, {400, 900});
        wardrobe = wardrobeRt->GetSceneObject()->AddComponent<Wardrobe>();
        wardrobe->doll = doll;
        wardrobe->itemsPerType = itemsPerType;
        doll->wardrobe = wardrobe;
        for (int i = 0; i < 15; ++i) {
            // Pieces three apart share a slot, as only one part shows at a time: pieces 1, 4 and 7
            // all lie at y = 550.
            auto* rt = Rect("Piece" + std::to_string(i), wardrobeRt, {250, float(800 - 250 * (i % 3)), 0}, {150, 150});
            auto* obj = rt->GetSceneObject();
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::Animation>();
            auto* item = obj->AddComponent<DressItem>();
            item->myEnum = ItemEnum(i);
            item->appear = AnimClip("appear", 0.2f);
            item->disappear = AnimClip("disappear", 0.2f);
            item->dress = AnimClip("dress", 0.2f);
            item->appearClip = Clip("appearSound", 0.1f);
            item->pickupClip = Clip("pickup", 0.1f);
            // Small enough to pick out one place: a piece centred on a place reaches 30 units
            // sideways, while the next place's trigger begins 100 - 45 = 55 units away.
            obj->AddComponent<engine::BoxCollider2D>()->SetSize({60, 60});
            // Kinematic, so the drag and the flight move the piece and gravity does not.
            obj->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            // Hidden until the wardrobe brings out its part; the first test relies on this to see
            // the pieces come one by one.
            obj->SetActive(false);
            wardrobe->dressItems.push_back(item);
        }
        auto* gameObj = Rect("GameMng", root, {0, 0, 0}, {1, 1})->GetSceneObject();
        game = gameObj->AddComponent<GameMng>();
        game->maxDolls = maxDolls;
        game->intro = Clip("intro", 1);
        game->doll = doll;
        root->GetSceneObject()->SetActive(true);
    }
    DressItem* Piece(int i) const { return wardrobe->dressItems[size_t(i)].Get(); }
    DollItem* Place(int i) const { return doll->dollItems[size_t(i)].Get(); }
    // Drops z. On the overlay canvas the position doubles as a screen point, so the result can be
    // passed straight to a touch.
    static engine::Vector2 At(engine::Component* c)
    {
        const auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }
    void Press(engine::Vector2 at)
    {
        engine::InputSimulator::TouchDown(0, at);
        Step();
    }
    // The last step has a factor of exactly 1, so the finger ends on `to` without rounding drift.
    // Going from x = 250 to 1000 in eight steps moves it 93.75 units a frame.
    void MoveTo(engine::Vector2 from, engine::Vector2 to, int steps = 8)
    {
        for (int k = 1; k <= steps; ++k) {
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(k) / float(steps)));
            Step();
        }
    }
    void Release()
    {
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // Drags piece `i` onto place `p` and lets go; steps until it has landed.
    void Wear(int i, int p)
    {
        // Read before the press, because the piece follows the finger afterwards.
        const auto from = At(Piece(i));
        Press(from);
        MoveTo(from, At(Place(p)));
        Step(3); // the finger rests there for the physics' next step
        Release();
        // Also covers a miss: 0.3 seconds of flight and 0.1 of waiting fit into the half second.
        Step(Frames(0.5f));
    }
    // Waits for the third piece, which comes out last: for part 2 that is piece 8. A failed ASSERT
    // leaves only this helper, so the calling test carries on.
    void Spawned() { ASSERT_TRUE(StepUntil([&] { return Piece(wardrobe->currentPart * 3 + 2)->IsActive(); }, Frames(1))); }

    engine::RectTransform* root = nullptr;
    Doll* doll = nullptr;
    Wardrobe* wardrobe = nullptr;
    GameMng* game = nullptr;
};

TEST_F(DressUpTest, TheFirstPartShowsItsThreePiecesATenthOfASecondApartWhileTheTaskSpeaks)
{
    MakeScene();
    Step();
    EXPECT_EQ(audio->voiceSource->Clip(), game->intro);
    EXPECT_TRUE(cursor->IsActive());
    EXPECT_TRUE(Piece(0)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Piece(1)->GetSceneObject()->ActiveSelf());
    // The second piece is due a tenth of a second after the first, which was out after a single
    // step.
    Step(Frames(0.1f));
    EXPECT_TRUE(Piece(1)->GetSceneObject()->ActiveSelf());
    Spawned();
    EXPECT_FALSE(Piece(3)->GetSceneObject()->ActiveSelf()) << "the next part waits";
}

TEST_F(DressUpTest, ATapWithoutMovingPicksThePieceUpAndItFliesBackAndIsActiveAgainATenthAfter)
{
    MakeScene();
    Spawned();
    auto* piece = Piece(1);
    const auto slot = At(piece);
    Press(slot);
    EXPECT_TRUE(piece->_beingDragged);
    Release();
    EXPECT_FALSE(piece->IsActive());
    // The extra frame absorbs rounding at the end of the flight. The piece is then home but still
    // inactive, which separates the landing from the wait that follows.
    Step(Frames(0.3f) + 1);
    EXPECT_EQ(At(piece), slot);
    EXPECT_FALSE(piece->IsActive());
    Step(Frames(0.1f) + 1);
    EXPECT_TRUE(piece->IsActive());
    EXPECT_EQ(piece->myRect->SizeDelta(), (engine::Vector2{150, 150})) << "back to its own size";
}

TEST_F(DressUpTest, AWornHatHidesTheHairEnablesApproveAfterHalfASecondAndAnotherHatTakesItOff)
{
    MakeScene();
    Spawned();
    Wear(0, 0);
    EXPECT_EQ(doll->activeDressItem.Get(), Piece(0));
    EXPECT_EQ(doll->activeItem, 0);
    EXPECT_FALSE(doll->basicHair->Enabled()) << "stage 1 covers the doll's own hair";
    EXPECT_EQ(cursor->startTransform.Get(), doll->cursorPos2.Get());
    ASSERT_TRUE(StepUntil([&] { return doll->button->Interactable(); }, Frames(0.6f)));
    // A worn piece cannot be picked up.
    Press(At(Place(0)));
    Release();
    EXPECT_EQ(doll->activeDressItem.Get(), Piece(0));
    // Picking up the second hat: at the end of that frame the first is back in the wardrobe.
    const auto from = At(Piece(1));
    Press(from);
    // The button goes off with the pick-up itself, before the first hat is back, so a half-changed
    // doll cannot be approved.
    EXPECT_FALSE(doll->button->Interactable());
    Step();
    EXPECT_EQ(doll->activeDressItem.Get(), nullptr);
    EXPECT_TRUE(Piece(0)->IsActive());
    EXPECT_EQ(At(Piece(0)), Piece(0)->myPos);
    EXPECT_TRUE(doll->basicHair->Enabled());
    // Let go away from its place: it flies back and nothing is worn.
    MoveTo(from, {700, 500});
    Release();
    Step(Frames(0.5f));
    // Both the touched place and the button must be back at rest; a stale index here would let the
    // next release count as a hit.
    EXPECT_EQ(doll->draggingDollItem, -1);
    EXPECT_FALSE(doll->button->Interactable());
    EXPECT_EQ(At(Piece(1)), Piece(1)->myPos);
}

TEST_F(DressUpTest, FiveApprovedStagesBoxTheDollForFourSecondsAndTheOneDollFinishes)
{
    MakeScene(1);
    for (int stage = 0; stage < 5; ++stage) {
        // The part number alone is not enough: the third piece must be active too, or the drag
        // could begin before the pieces can be picked up.
        ASSERT_TRUE(StepUntil([&] { return wardrobe->currentPart == stage && Piece(3 * stage + 2)->IsActive(); }, Frames(1.5f)));
        // Wears the middle choice of each stage: pieces 1, 4, 7, 10 and 13, each on the place with
        // its own index.
        Wear(3 * stage + 1, 3 * stage + 1);
        ASSERT_TRUE(StepUntil([&] { return doll->button->Interactable(); }, Frames(1))) << "stage " << stage + 1;
        if (stage == 2) { EXPECT_FALSE(doll->body->ActiveSelf()) << "stage 3 covers the body"; }
        // Invokes the click directly, so the pointer path and the button's press feedback play no
        // part in this test.
        doll->button->OnClick().Invoke();
        // Skipped after the last stage, where the index would be 3 * 5 = 15, one past the last
        // place.
        if (stage < 4) { EXPECT_EQ(cursor->endTransform.Get(), Place(3 * (stage + 1))->GetTransform()); }
    }
    EXPECT_FALSE(cursor->IsActive());
    // Stops just short of four seconds to show that the finish is not early; the wait below then
    // allows it until 4.2 seconds.
    Step(Frames(3.9f));
    EXPECT_EQ(hub->Count("finish"), 0);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(0.3f)));
    EXPECT_EQ(game->currDoll, 1);
}

// One restock: the pieces per type set on the wardrobe, the part it starts from and the part it
// must reach.
struct RestockCase {
    int itemsPerType;
    int fromPart;
    int toPart;
};

class RestockTest : public DressUpTest, public ::testing::WithParamInterface<RestockCase> {};

TEST_P(RestockTest, TheWardrobeWrapsAtThePiecesInThrees)
{
    MakeScene(1, GetParam().itemsPerType);
    // Lets the opening spawn finish, so that it does not overlap the restock started below.
    Step(Frames(1));
    // Set directly, so that any part can be the starting point without playing the stages before
    // it.
    wardrobe->currentPart = GetParam().fromPart;
    wardrobe->StartRoutine(wardrobe->Restock());
    Step(Frames(1));
    EXPECT_EQ(wardrobe->Parts(), 5);
    EXPECT_EQ(wardrobe->currentPart, GetParam().toPart);
}

using ::engine::testing::PrintTo; // cases print by their fields
// The cases with 2 pieces per type show that the wrap ignores that number: 15 / 2 would give seven
// parts and part 4 would go on to 5, yet it must return to 0.
INSTANTIATE_TEST_SUITE_P(Parts, RestockTest,
                         ::testing::Values(RestockCase{3, 4, 0}, RestockCase{3, 1, 2}, RestockCase{2, 4, 0}, RestockCase{2, 3, 4}), engine::testing::NamedByValue());

TEST_F(DressUpTest, TwoQuickRepeatPressesReplayTheTaskOnce)
{
    MakeScene();
    ExpectQuickPressesReplayOnce(*game);
}

TEST_F(DressUpTest, ShortPlaceAndHairListsAreLoggedAndTheMissingPlacesSkipped)
{
    canvas = MakeCanvas();
    audio = MakeAudio();
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Doll", canvas);
    // Held inactive until the lists are filled, because their lengths are checked once the doll
    // comes alive.
    obj->SetActive(false);
    auto* lone = obj->AddComponent<Doll>();
    // Two empty skins against one hair entry: only the lengths matter here, and skin 1 is the look
    // without hair.
    lone->skins = {nullptr, nullptr};
    lone->hairSkins = {nullptr};
    obj->SetActive(true);
    Step();
    EXPECT_TRUE(log->Contains("0 places for 5 stages of three"));
    EXPECT_TRUE(log->Contains("the hair lists are shorter than the skins"));
    // A new look with no hair of its own and no first place: nothing to point at, nothing fails.
    lone->StartRoutine(lone->Reset());
    Step(2);
    EXPECT_EQ(lone->currentSkin, 1);
    // Called with nothing worn and no wardrobe, button or cursor set; the stage must still go from
    // 1 to 2.
    lone->Approve();
    EXPECT_EQ(lone->currentIteration, 2);
}

} // namespace
} // namespace GameContents::Mirelune_tap_2a455942::test
