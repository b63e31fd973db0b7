// The drag-and-drop base with a game of the tests' own that records its hooks: the defaults,
// the grab, the install while dragging, the release rule as a table, the wobble and the flight
// home, the closest slot, slot sizes and the blocking of installed pieces.
#include "GameContents/kits/color_sort_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"

namespace GameContents::ColorSortKit::test {
namespace {

class RecordingGame : public DragAndDropBase {
public:
    SlotList slots;
    std::vector<std::string> hooks;
    int starts = 0;
    bool inputAllowed = true;

protected:
    void StartDragDrop() override { ++starts; }
    bool IsInputAllowed() const override { return inputAllowed; }
    void CustomActionWhenObjectOnEmptyPlace(engine::SceneObject* o) override { hooks.push_back("empty " + o->Name()); }
    void CustomActionWhenPointerDown() override { hooks.push_back("down"); }
    void CustomActionWhenDrag() override { hooks.push_back("drag"); }
    void CustomActionWhenPointerUp() override
    {
        hooks.push_back("up");
        CheckPositionActionWhenPointerUp(touchedObject.Get(), slots);
    }
    void CustomActionWhenReturnToBackCompleted(engine::SceneObject* o) override { hooks.push_back("home " + o->Name()); }
    void CustomActionWhenWrong(engine::SceneObject* slot) override { hooks.push_back("wrong " + slot->Name()); }
    void CustomActionWhenObjectPutInPlace(engine::SceneObject* o, engine::SceneObject* slot) override
    {
        hooks.push_back("installed " + o->Name() + " " + slot->Name());
    }
};

class DragAndDropTest : public KitTest {
protected:
    // Two 200 x 100 slots at (-400, 200) and (400, 200); the piece at (0, -300) accepts the first.
    void MakeGame(DragDropForm form = DragDropForm::Kit())
    {
        MakeStage();
        auto* obj = Rect("Game", canvas, {0, 0}, {1600, 1000})->GetSceneObject();
        obj->SetActive(false);
        game = obj->AddComponent<RecordingGame>();
        game->form = form;
        game->_camera = camera;
        right = Rect("Right", canvas, {-400, 200}, {200, 100})->GetSceneObject();
        other = Rect("Other", canvas, {400, 200}, {200, 100})->GetSceneObject();
        game->slots = {right, other};
        auto* p = Rect("Piece", obj->GetTransform(), {0, -300}, {80, 80})->GetSceneObject();
        p->AddComponent<engine::Image>();
        piece = p->AddComponent<DraggableElement>();
        piece->slotObjects = {right};
        piece->addsBoxCollider = form.farReleaseLooksForTwin;
        obj->SetActive(true);
        Step();
    }
    void Grab(engine::Vector2 at)
    {
        auto data = Pointer(at, piece->GetSceneObject());
        game->OnPointerDown(data);
    }
    // The piece's turn about z in (-180, 180].
    float Turn() const
    {
        const float z = piece->GetTransform()->LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    void DragTo(engine::Vector2 at)
    {
        auto data = Pointer(at, piece->GetSceneObject());
        game->OnDrag(data);
    }
    void Release(engine::Vector2 at)
    {
        auto data = Pointer(at, piece->GetSceneObject());
        game->OnPointerUp(data);
    }
    // Grab at the piece's centre, carry it to `to` (without the install while dragging) and let go.
    void DropAt(engine::Vector2 to)
    {
        game->autoInstallWhenDragging = false;
        const auto p = piece->GetTransform()->Position();
        Grab({p.x, p.y});
        DragTo(to);
        Release(to);
    }
    engine::Vector3 PiecePos() const { return piece->GetTransform()->Position(); }
    // A point given from the canvas's centre, in world units (screen pixels).
    engine::Vector2 W(float x, float y) const { return {canvas->Position().x + x, canvas->Position().y + y}; }

    RecordingGame* game = nullptr;
    DraggableElement* piece = nullptr;
    engine::SceneObject* right = nullptr;
    engine::SceneObject* other = nullptr;
};

// The defaults (the scales' z is 0); the start step: multi-touch off, a 2D raycaster added to the
// camera with its size set to 5.4, "START BASE", then the game's own start.
TEST_F(DragAndDropTest, DefaultsAndStart)
{
    engine::Input::SetMultiTouchEnabled(true);
    MakeStage();
    camera->SetOrthographicSize(3.0f);
    auto* obj = engine::SceneObject::Create("Game");
    obj->SetActive(false);
    auto* g = obj->AddComponent<RecordingGame>();
    g->_camera = camera;
    EXPECT_EQ(g->initScaleValue, engine::Vector3(1, 1, 0));
    EXPECT_EQ(g->peakScaleValueWhenTouch, engine::Vector3(1.05f, 1.05f, 0));
    EXPECT_EQ(g->peakScaleValueWhenPutInPlace, engine::Vector3(0.95f, 0.95f, 0));
    EXPECT_EQ(g->finalScaleValueWhenPutInPlaceEnd, engine::Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(g->initScaleValue.z, 0.0f);
    EXPECT_EQ(g->moveAnimTypeWhenPutInPlace, engine::Ease::OutSine);
    EXPECT_EQ(g->moveAnimTypeWhenReturnBack, engine::Ease::OutBack);
    EXPECT_FLOAT_EQ(g->moveSpeed, 200.0f);
    EXPECT_TRUE(g->autoInstallWhenDragging && g->returnBackWhenNotInstalled && g->blockItemsWhenInstalled);
    obj->SetActive(true);
    Step();
    EXPECT_TRUE(log->Contains("START BASE"));
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_NE(g->PhysicsRaycaster(), nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
    EXPECT_EQ(g->starts, 1);
    // A camera that already has one keeps its size.
    camera->SetOrthographicSize(3.0f);
    auto* second = engine::SceneObject::Create("Second")->AddComponent<RecordingGame>();
    second->_camera = camera;
    Step();
    EXPECT_EQ(second->PhysicsRaycaster(), g->PhysicsRaycaster());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f);
}

// The grab: the piece upright, its offset kept, the pulse, drawn in front, then the hook; the drag
// follows the pointer plus the offset at the grab's z.
TEST_F(DragAndDropTest, GrabAndDrag)
{
    MakeGame();
    piece->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    const auto p = PiecePos();
    Grab({p.x + 10, p.y - 5});
    EXPECT_EQ(game->touchedObject.Get(), piece->GetSceneObject());
    EXPECT_NEAR(game->deltaPoint.x, -10, 1e-3);
    EXPECT_NEAR(game->deltaPoint.y, 5, 1e-3);
    EXPECT_EQ(piece->GetTransform()->GetSiblingIndex(), piece->GetTransform()->Parent()->ChildCount() - 1);
    EXPECT_THAT(game->hooks, ::testing::ElementsAre("down"));
    Seconds(0.1f);
    EXPECT_GT(piece->GetTransform()->LocalScale().x, 1.0f) << "the press pulse";
    Seconds(0.1f);
    EXPECT_NEAR(Turn(), 0.0f, 0.01f);
    DragTo({100, 0});
    EXPECT_NEAR(PiecePos().x, 90, 1e-3);
    EXPECT_NEAR(PiecePos().y, 5, 1e-3);
    EXPECT_THAT(game->hooks, ::testing::ElementsAre("down", "drag"));
}

// A piece without a draggable element is said and ignored; a touch piece only pulses.
TEST_F(DragAndDropTest, NoElementAndTouchPieces)
{
    MakeGame();
    auto data = Pointer({0, 0}, right);
    game->OnPointerDown(data);
    EXPECT_TRUE(log->Contains("DRAGGABLE ELEMENT IS NULL"));
    EXPECT_EQ(game->touchedObject.Get(), nullptr);
    piece->objectDragType = ObjectDragType::Touch;
    const auto before = PiecePos();
    Grab({before.x, before.y});
    EXPECT_EQ(game->touchedObject.Get(), nullptr);
    EXPECT_TRUE(game->hooks.empty());
    Seconds(0.1f);
    EXPECT_GT(piece->GetTransform()->LocalScale().x, 1.0f);
    DragTo({500, 500});
    EXPECT_EQ(PiecePos(), before);
}

// Dragged within a tenth of its slot's larger side (200: 20) it installs during the drag; the
// release after runs no hook.
TEST_F(DragAndDropTest, InstallWhileDragging)
{
    struct Case {
        float dx;
        bool installs;
    };
    for (Case c : {Case{19.0f, true}, Case{20.0f, false}, Case{25.0f, false}}) {
        SCOPED_TRACE(c.dx);
        MakeGame();
        const auto p = PiecePos();
        Grab({p.x, p.y});
        DragTo(W(-400 + c.dx, 200));
        EXPECT_EQ(piece->IsInstalled(), c.installs);
        Release(W(-400 + c.dx, 200));
        if (c.installs) {
            EXPECT_THAT(game->hooks, ::testing::ElementsAre("down", "installed Piece Right", "drag"));
            Seconds(0.5f);
            EXPECT_NEAR(PiecePos().x, W(-400, 0).x, 0.5f) << "moved into the slot";
        } else {
            EXPECT_EQ(game->hooks.back(), "installed Piece Right") << "the release installs it";
        }
        TearDown();
        SetUp();
    }
}

// The release rule: strictly inside half the slot's larger side of the closest slot; its own
// slot installs, another is wrong and wobbles before the flight home, farther flies home quietly.
TEST_F(DragAndDropTest, ReleaseRule)
{
    struct Case {
        const char* what;
        engine::Vector2 at;
        std::vector<std::string> hooks; // after "down", "drag", "up"
        bool wobbles;
    };
    const std::vector<Case> cases = {
        {"own slot", {-400 + 99, 200}, {"installed Piece Right"}, false},
        {"exactly half away", {-400 + 100, 200}, {}, false},
        {"other slot", {400 - 50, 200 + 20}, {"wrong Other"}, true},
        {"far away", {0, -100}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeGame();
        const auto home = PiecePos();
        DropAt(W(c.at.x, c.at.y));
        std::vector<std::string> expected = {"down", "drag", "up"};
        expected.insert(expected.end(), c.hooks.begin(), c.hooks.end());
        EXPECT_EQ(game->hooks, expected);
        Seconds(0.075f);
        if (c.wobbles) {
            EXPECT_LT(Turn(), -2.0f) << "the wobble runs first";
            Seconds(0.55f);
            EXPECT_NE(PiecePos(), home) << "the flight starts after 0.6 s";
        }
        Seconds(2.0f);
        if (c.hooks.size() == 1 && c.hooks[0].starts_with("installed")) {
            EXPECT_NEAR(PiecePos().x, W(-400, 0).x, 0.5f);
        } else {
            EXPECT_NEAR(PiecePos().x, home.x, 0.5f);
            EXPECT_NEAR(PiecePos().y, home.y, 0.5f);
            EXPECT_EQ(game->hooks.back(), "home Piece");
        }
        TearDown();
        SetUp();
    }
}

// Dropped on its own home slot that does not accept it: the wrong hook, then straight home.
TEST_F(DragAndDropTest, WrongOnItsOwnHomeSkipsTheWobble)
{
    MakeGame();
    piece->SetInitPositionTransform(other->GetTransform());
    DropAt(W(400, 200));
    EXPECT_EQ(game->hooks.back(), "wrong Other");
    Seconds(0.075f);
    EXPECT_NEAR(Turn(), 0.0f, 0.01f);
}

// With the flight home off, a released piece stays where it was dropped and only shrinks back.
TEST_F(DragAndDropTest, NoFlightHome)
{
    MakeGame();
    game->returnBackWhenNotInstalled = false;
    piece->GetTransform()->SetLocalScale({2, 2, 1});
    DropAt({0, 0});
    Seconds(1.0f);
    EXPECT_NEAR(PiecePos().x, 0, 1e-3);
    EXPECT_NEAR(piece->GetTransform()->LocalScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(piece->GetTransform()->LocalScale().z, 0.0f, 1e-3) << "the default scale's z";
}

// The flight home takes distance ÷ the corner's y ÷ (speed × world scale): 540 px in 0.5 s.
TEST_F(DragAndDropTest, FlightDuration)
{
    MakeGame();
    DropAt(W(0, -300 + 540));
    Seconds(0.45f);
    EXPECT_GT(std::abs(PiecePos().y - W(0, -300).y), 1.0f) << "still on the way (out-back overshoots)";
    Seconds(0.1f);
    EXPECT_NEAR(PiecePos().y, W(0, -300).y, 0.5f);
}

// Installed pieces ignore the pointer while blocking is on and can be dragged out when it is off.
TEST_F(DragAndDropTest, InstalledPiecesBlocked)
{
    MakeGame();
    DropAt(W(-400, 200));
    ASSERT_TRUE(piece->IsInstalled());
    Seconds(1.0f);
    game->hooks.clear();
    Grab(W(-400, 200));
    EXPECT_TRUE(game->hooks.empty());
    game->blockItemsWhenInstalled = false;
    Grab(W(-400, 200));
    DragTo({0, 0});
    EXPECT_NEAR(PiecePos().x, 0, 1e-3);
}

// Grabbing a piece on its wobble or flight stops that motion and turns it upright in 0.15 s.
TEST_F(DragAndDropTest, GrabStopsTheFlight)
{
    MakeGame();
    DropAt(W(350, 220));
    Seconds(0.1f);
    const auto p = PiecePos();
    Grab({p.x, p.y});
    Seconds(1.0f);
    EXPECT_NEAR(PiecePos().x, p.x, 1e-3);
    EXPECT_NEAR(Turn(), 0.0f, 0.01f);
}

// The closest slot: the first of equally close wins; none for an empty list. Slot sizes come from
// the world corners; a slot without a rectangle is said and counts 0.
TEST_F(DragAndDropTest, ClosestSlotAndSizes)
{
    MakeGame();
    piece->GetTransform()->SetPosition({W(0, 200).x, W(0, 200).y, 0});
    EXPECT_EQ(game->FindClosestSlot({right, other}, piece->GetSceneObject()), right);
    EXPECT_EQ(game->FindClosestSlot({other, right}, piece->GetSceneObject()), other);
    EXPECT_EQ(game->FindClosestSlot({}, piece->GetSceneObject()), nullptr);
    EXPECT_EQ(game->GetSlotSize(right), engine::Vector2(200, 100));
    EXPECT_FLOAT_EQ(game->GetSlotMaxSideSize(right), 200.0f);
    auto* plain = engine::SceneObject::Create("Plain");
    EXPECT_EQ(game->GetSlotSize(plain), engine::Vector2(0, 0));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Cannot calculate slot size - RectTransform is missing"));
    // An empty list leaves a released piece where it is.
    game->slots.clear();
    DropAt({100, 100});
    Seconds(1.0f);
    EXPECT_NEAR(PiecePos().x, 100, 1e-3);
    // Marking installed adds an element where there is none.
    game->SetAsInstalled(plain);
    ASSERT_NE(plain->GetComponent<DraggableElement>(), nullptr);
    EXPECT_TRUE(plain->GetComponent<DraggableElement>()->IsInstalled());
}

// The drawing order: in front while held, back to the recorded index after.
TEST_F(DragAndDropTest, SiblingIndex)
{
    MakeGame();
    auto* parent = piece->GetTransform()->Parent();
    auto* extra = Rect("Extra", parent, {0, 0})->GetSceneObject();
    (void)extra;
    piece->ChangeObjectLayerToFront();
    EXPECT_EQ(piece->GetTransform()->GetSiblingIndex(), parent->ChildCount() - 1);
    piece->ChangeObjectLayerToDefault();
    EXPECT_EQ(piece->GetTransform()->GetSiblingIndex(), 0);
}

} // namespace
} // namespace GameContents::ColorSortKit::test

namespace GameContents::ColorSortKit::test {
namespace {

// The shelves game's revision: snapping under a tenth of the slot's width, a release near under
// 0.7 widths (the slots are 200 wide, 100 high), and a far release over a twin of the held piece
// wrong with a shake and "Hit UI object: ", over anything else a drop on an empty place.
TEST_F(DragAndDropTest, TheShelvesRevisionMeasuresByWidthAndTellsTwinsFromEmptyPlaces)
{
    struct Case {
        const char* what;
        engine::Vector2 at;
        bool twinUnder;
        std::vector<std::string> hooks; // after "down", "drag", "up"
        bool logsTwin;
    };
    const std::vector<Case> cases = {
        {"own slot, 139 away", {-400 + 139, 200}, false, {"installed Piece Right"}, false},
        {"exactly 0.7 widths away", {-400 + 140, 200}, false, {"empty Piece"}, false},
        {"other slot, near", {400 - 120, 200}, false, {"wrong Other"}, false},
        {"far, over its twin", {0, 400}, true, {"wrong Right"}, true},
        {"far, over nothing", {0, 400}, false, {"empty Piece"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        MakeGame(DragDropForm::ShelvesRevision());
        if (c.twinUnder) {
            auto* twin = Rect("Piece", canvas, {c.at.x, c.at.y}, {120, 120})->GetSceneObject();
            twin->AddComponent<engine::Image>();
        }
        engine::InputSimulator::MouseMove(W(c.at.x, c.at.y));
        Step();
        DropAt(W(c.at.x, c.at.y));
        std::vector<std::string> expected = {"down", "drag", "up"};
        expected.insert(expected.end(), c.hooks.begin(), c.hooks.end());
        EXPECT_EQ(game->hooks, expected);
        EXPECT_EQ(log.Contains("Hit UI object: Piece"), c.logsTwin);
        TearDown();
        SetUp();
    }
    // While dragging: 19 from the slot snaps, 20 (a tenth of the width) does not.
    for (const float dx : {19.0f, 20.0f}) {
        MakeGame(DragDropForm::ShelvesRevision());
        const auto p = PiecePos();
        Grab({p.x, p.y});
        DragTo(W(-400 + dx, 200));
        EXPECT_EQ(piece->IsInstalled(), dx < 20.0f) << dx;
        TearDown();
        SetUp();
    }
}

// A press while a piece is held, or while the game refuses input, is ignored and runs no hook;
// the element brings its box collider; multi-touch comes back when the game goes, and the camera
// keeps its size without a 2D raycaster of its own.
TEST_F(DragAndDropTest, TheShelvesRevisionTakesOnePressAtATimeAndLeavesNoMultiTouchOff)
{
    engine::Input::SetMultiTouchEnabled(true);
    MakeGame(DragDropForm::ShelvesRevision());
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_NE(piece->GetSceneObject()->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(camera->GetSceneObject()->GetComponent<engine::Physics2DRaycaster>(), nullptr);
    const auto p = PiecePos();
    Grab({p.x, p.y});
    Grab({p.x, p.y});
    EXPECT_EQ(game->hooks, std::vector<std::string>{"down"});
    Release({p.x, p.y});
    game->hooks.clear();
    game->inputAllowed = false;
    Grab({p.x, p.y});
    EXPECT_TRUE(game->hooks.empty());
    EXPECT_FALSE(game->touchedObject);
    engine::Object::Destroy(game->GetSceneObject());
    Step();
    EXPECT_TRUE(engine::Input::MultiTouchEnabled()) << "restored with the scene";
}

} // namespace
} // namespace GameContents::ColorSortKit::test
