/*
 * Checks that pointer input given in screen pixels reaches 2D colliders by way of the event
 * system, and in which order overlapping targets are hit. SetUp builds the camera, its ray caster
 * and the input module. A test then adds pieces and either simulates input and steps frames, or
 * asks the event system directly through HitsAt. Pieces write the handler calls they hear into the
 * fixture's journal, so that both the order and the absence of events can be compared.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class PointerJournal : public Behaviour, public IPointerDownHandler, public IPointerUpHandler,
                       public IPointerClickHandler, public IDragHandler {
public:
    // Must be set before a pointer event arrives, as the handlers write straight through it; Piece
    // does so. The fixture owns the vector.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { journal->push_back(GetSceneObject()->Name() + ".Down"); }
    void OnPointerUp(PointerEventData&) override { journal->push_back(GetSceneObject()->Name() + ".Up"); }
    void OnPointerClick(PointerEventData&) override { journal->push_back(GetSceneObject()->Name() + ".Click"); }
    void OnDrag(PointerEventData&) override { journal->push_back(GetSceneObject()->Name() + ".Drag"); }
};

// 200 x 100 pixels, ten per unit, world (0, 0) at the centre; an event system whose camera
// has a 2D physics ray caster.
class Physics2DRaycasterTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The camera's size of 5 gives 10 units over 100 pixels of height, so pixel (130, 50) is
        // world (3, 0).
        Screen::SetResolution(200, 100);
        caster = test::MakeMainCamera({0, 0, -10}, 5)->GetSceneObject()->AddComponent<Physics2DRaycaster>();
        SceneObject* es = SceneObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
    }
    SceneObject* Piece(const char* name, Vector3 at)
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        obj->AddComponent<PointerJournal>()->journal = &journal;
        return obj;
    }
    // Asks the ray casters at once, without input or a frame step, and keeps their order: the
    // first name is the front hit.
    std::vector<std::string> HitsAt(Vector2 p)
    {
        PointerEventData data(EventSystem::Current());
        data.position = p;
        std::vector<RaycastResult> results;
        EventSystem::Current()->RaycastAll(data, results);
        std::vector<std::string> names;
        for (auto& r : results) names.push_back(r.sceneObject->Name());
        return names;
    }

    Physics2DRaycaster* caster = nullptr;
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(Physics2DRaycasterTest, PointerEventsReachCollidersThroughTheEventSystem)
{
    Piece("piece", {0, 0, 0})->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    Step(1);
    // The drag ends at world x = 3, outside the box, whose side is at x = 1; the piece still has
    // to hear Up.
    InputSimulator::Drag({100, 50}, {130, 50}, 3);
    Step(6);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "piece.Down");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "piece.Drag"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "piece.Up"), journal.end());
    // Without this the drag's lines would spoil the exact comparison below.
    journal.clear();
    // World (-0.5, -0.5), inside the box.
    InputSimulator::Tap({95, 45});
    Step(3);
    EXPECT_EQ(journal, (Lines{"piece.Down", "piece.Up", "piece.Click"}));
}

TEST_F(Physics2DRaycasterTest, HitsOrderBySortingThenDistanceAndCanvasesStayInFront)
{
    SceneObject* far = Piece("far", {0, 0, 5});
    far->AddComponent<BoxCollider2D>()->SetSize({4, 4});
    Piece("near", {0, 0, 1})->AddComponent<CircleCollider2D>();
    // From the camera at z = -10, near is 11 away and far 15; with no sorting order set, distance
    // decides.
    EXPECT_EQ(HitsAt({100, 50}), (Lines{"near", "far"}));
    far->AddComponent<SpriteRenderer>()->SetSortingOrder(3); // drawn on top: hit first
    EXPECT_EQ(HitsAt({100, 50}), (Lines{"far", "near"}));
    // ~1 clears bit 0, the layer the pieces were left on; -1 sets every bit again.
    caster->SetEventMask(~1);
    EXPECT_TRUE(HitsAt({100, 50}).empty());
    caster->SetEventMask(-1);

    SceneObject* canvas = SceneObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    SceneObject* button = SceneObject::CreateWith<RectTransform>("Button", canvas->GetTransform());
    // A 20 x 20 rectangle about the canvas centre, so pixel (100, 50) lies on it as well as on
    // both pieces.
    static_cast<RectTransform*>(button->GetTransform())->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {20, 20});
    button->AddComponent<Image>();
    EXPECT_EQ(HitsAt({100, 50}).front(), "Button");
}

} // namespace
} // namespace engine
