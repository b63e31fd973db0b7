#include "UiTestHelpers.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <climits>

using namespace engine;
using Names = std::vector<std::string>;

namespace {

class RaycastTest : public test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas();
        a = MakeImage("A", canvas, {0, 0}, {400, 400});
        a1 = MakeImage("A1", a, {150, 0}, {200, 100}); // sticks out of A on the right
        b = MakeImage("B", canvas, {0, 0}, {100, 100});
    }
    SceneObject* canvas = nullptr;
    SceneObject* a = nullptr;
    SceneObject* a1 = nullptr;
    SceneObject* b = nullptr;
};

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreInFront)
{
    EXPECT_EQ(HitsAt({500, 400}), (Names{"B", "A"}));
    EXPECT_EQ(HitsAt({640, 400}), (Names{"A1", "A"}));
    EXPECT_EQ(HitsAt({50, 50}), Names{});
}

TEST_F(RaycastTest, RaycastTargetsAndInactiveOrDisabledGraphics)
{
    b->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitsAt({500, 400}), (Names{"A"}));
    a1->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({640, 400}), (Names{"A"}));
    a->SetActive(false);
    EXPECT_EQ(HitsAt({640, 400}), Names{});
}

TEST_F(RaycastTest, CanvasGroupsBlockOrLetThrough)
{
    auto* group = a->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({640, 400}), Names{});
    EXPECT_EQ(HitsAt({500, 400}), (Names{"B"}));
    // A group that ignores its parents is judged on its own.
    auto* inner = a1->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitsAt({640, 400}), (Names{"A1"}));
    // A disabled group has no say.
    group->SetEnabled(false);
    EXPECT_EQ(HitsAt({640, 400}), (Names{"A1", "A"}));
}

TEST_F(RaycastTest, MasksCutHitsToTheirRectangle)
{
    // A1 spans x 550..750; A ends at 700.
    EXPECT_EQ(HitsAt({720, 400}), (Names{"A1"}));
    auto* mask = a->AddComponent<Mask>();
    EXPECT_EQ(HitsAt({720, 400}), Names{});
    EXPECT_EQ(HitsAt({680, 400}), (Names{"A1", "A"}));
    mask->SetEnabled(false);
    auto* rectMask = a->AddComponent<RectMask2D>();
    rectMask->SetPadding({0, 0, 40, 0}); // clip 40 more on the right
    EXPECT_EQ(HitsAt({680, 400}), Names{});
    EXPECT_EQ(HitsAt({650, 400}), (Names{"A1", "A"}));

    Rect clip;
    ASSERT_TRUE(a1->GetComponent<Image>()->GetClipRect(clip));
    EXPECT_FLOAT_EQ(clip.XMax(), 660);
    EXPECT_FALSE(b->GetComponent<Image>()->GetClipRect(clip));
}

TEST_F(RaycastTest, CanvasOrderAndNestedOverrideSorting)
{
    SceneObject* top = MakeCanvas("Top", 5);
    MakeImage("T", top, {0, 0}, {50, 50});
    EXPECT_EQ(HitsAt({500, 400}), (Names{"T", "B", "A"}));
    // A nested canvas with its own order (and its own caster) draws above "Top".
    SceneObject* nested = MakeRect("Nested", canvas, {0, 0}, {20, 20});
    auto* nc = nested->AddComponent<Canvas>();
    nc->SetOverrideSorting(true);
    nc->SetSortingOrder(10);
    nested->AddComponent<GraphicRaycaster>();
    MakeImage("N", nested, {0, 0}, {20, 20});
    EXPECT_EQ(HitsAt({500, 400}), (Names{"N", "T", "B", "A"}));
    // Without override sorting it shares its parent's order.
    nc->SetOverrideSorting(false);
    EXPECT_EQ(HitsAt({500, 400}).front(), "T");
    // A disabled canvas hides its elements from hits. The nested canvas draws within its
    // parent, after "B": its own caster's hit is in front of the parent's.
    top->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({500, 400}), (Names{"N", "B", "A"}));
    // Drawn first, it is behind the parent's graphics.
    nested->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(HitsAt({500, 400}), (Names{"B", "A", "N"}));
    // Between "A" and "B".
    nested->GetTransform()->SetSiblingIndex(1);
    EXPECT_EQ(HitsAt({500, 400}), (Names{"B", "N", "A"}));
}

// A caster with fixed hits, standing in for the physics one.
class FakeRaycaster : public IRaycaster {
public:
    struct Hit {
        SceneObject* object;
        int layer;
        int order;
        float distance;
    };
    std::vector<Hit> hits;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override
    {
        for (auto& h : hits) {
            RaycastResult r;
            r.sceneObject = h.object;
            r.module = this;
            r.sortingLayer = h.layer;
            r.sortingOrder = h.order;
            r.distance = h.distance;
            r.screenPosition = data.position;
            r.index = float(results.size());
            results.push_back(r);
        }
    }
    bool IsRaycasterActive() const override { return true; }
};

TEST_F(RaycastTest, OtherCastersSortBySortingLayerOrderAndDistanceBehindOverlays)
{
    int front = SortingLayer::Add("Front");
    FakeRaycaster physics;
    SceneObject* p1 = SceneObject::Create("P1");
    SceneObject* p2 = SceneObject::Create("P2");
    SceneObject* p3 = SceneObject::Create("P3");
    SceneObject* p4 = SceneObject::Create("P4");
    physics.hits = {{p1, 0, 0, 5}, {p2, front, -3, 9}, {p3, 0, 2, 7}, {p4, 0, 0, 1}};
    RaycasterManager::Add(&physics);
    EXPECT_EQ(HitsAt({50, 50}), (Names{"P2", "P3", "P4", "P1"}));
    // Overlay canvases are in front of world casters.
    EXPECT_EQ(HitsAt({500, 400}), (Names{"B", "A", "P2", "P3", "P4", "P1"}));
    RaycasterManager::Remove(&physics);
    EXPECT_EQ(HitsAt({50, 50}), Names{});
}

} // namespace
