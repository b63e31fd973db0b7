// What a graphic keeps from its ancestors between frames (the masks' clip rectangle, its canvas,
// the canvas groups' alpha) against the same found afresh, after each kind of change.
#include "engine/ui/tests/UiTestHelpers.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

class KeptAncestryTest : public UiTest {};

// Compares the clip rectangle a graphic keeps (GetClipRect) with one searched for again
// (FindClipRect). A failed ASSERT leaves only this helper, so the calling loop still goes on to
// the next graphic and the next change.
void ExpectSameClip(const Graphic& g, const std::string& what)
{
    Rect kept, fresh;
    const bool hasKept = g.GetClipRect(kept);
    const bool hasFresh = g.FindClipRect(fresh);
    ASSERT_EQ(hasKept, hasFresh) << what << ": " << g.GetSceneObject()->Name();
    // Both agree that nothing clips the graphic, so there are no rectangles to compare.
    if (!hasFresh) return;
    EXPECT_FLOAT_EQ(kept.x, fresh.x) << what;
    EXPECT_FLOAT_EQ(kept.y, fresh.y) << what;
    EXPECT_FLOAT_EQ(kept.width, fresh.width) << what;
    EXPECT_FLOAT_EQ(kept.height, fresh.height) << what;
}

TEST_F(KeptAncestryTest, ClipRectanglesFollowParentsMasksActiveFlagsAndMovedRects)
{
    SceneObject* canvas = MakeCanvas();
    // Centred 100 left of the canvas centre, the clipper spans x 250..550 and y 300..500 on the
    // 1000 by 800 screen.
    SceneObject* clipper = MakeRect("Clipper", canvas, {-100, 0}, {300, 200});
    auto* rectMask = clipper->AddComponent<RectMask2D>();
    SceneObject* shaped = MakeImage("Shaped", clipper, {20, 0}, {120, 120});
    auto* mask = shaped->AddComponent<Mask>();
    // The icon is meant to stick out of its mask. Seen from the centre of "Shaped", the mask
    // reaches 60 each way while the icon spans -20..80, so the mask really cuts it on the right
    // and at the top.
    SceneObject* icon = MakeImage("Icon", shaped, {30, 30}, {100, 100});
    SceneObject* outside = MakeRect("Outside", canvas, {250, 0}, {200, 200});
    SceneObject* free = MakeImage("Free", outside, {0, 0}, {50, 50});
    std::vector<const Graphic*> graphics{icon->GetComponent<Image>(), shaped->GetComponent<Image>(),
                                         free->GetComponent<Image>()};
    Rect start;
    // If the icon started unclipped, many of the changes below would compare "no clip" with "no
    // clip" and prove nothing.
    ASSERT_TRUE(graphics[0]->GetClipRect(start)) << "the icon starts clipped by both masks";

    struct Case {
        std::string what;
        std::function<void()> change;
    };
    // The changes run in this order on one scene and add up, so most that switch something off are
    // followed by one that switches it back on. The `mask` pointer is dead once the shaped mask is
    // removed; the case after that adds a new component and doesn't touch the pointer. A new case
    // has to fit the state left by those before it.
    const std::vector<Case> cases = {
        {"the rect mask moves", [&] { RectOf(clipper)->SetAnchoredPosition({-80, 10}); }},
        {"the rect mask is resized", [&] { RectOf(clipper)->SetSizeDelta({140, 100}); }},
        {"the rect mask's padding changes", [&] { rectMask->SetPadding({5, 6, 7, 8}); }},
        {"the shaped mask moves by its transform", [&] { shaped->GetTransform()->SetLocalPosition({-15, 4, 0}); }},
        {"the rect mask is disabled", [&] { rectMask->SetEnabled(false); }},
        {"the rect mask is enabled again", [&] { rectMask->SetEnabled(true); }},
        {"the shaped mask's graphic is disabled", [&] { shaped->GetComponent<Image>()->SetEnabled(false); }},
        {"the shaped mask's graphic is enabled again", [&] { shaped->GetComponent<Image>()->SetEnabled(true); }},
        {"the icon moves out of the masks", [&] { icon->GetTransform()->SetParent(outside->GetTransform()); }},
        {"the icon moves back under the shaped mask", [&] { icon->GetTransform()->SetParent(shaped->GetTransform()); }},
        {"the shaped mask's object goes inactive", [&] { shaped->SetActive(false); }},
        {"it comes back", [&] { shaped->SetActive(true); }},
        {"the rect mask's ancestor goes inactive", [&] { clipper->SetActive(false); }},
        {"the rect mask's ancestor comes back", [&] { clipper->SetActive(true); }},
        {"a mask is added above a free graphic", [&] { outside->AddComponent<RectMask2D>(); }},
        {"the mask above it moves", [&] { RectOf(outside)->SetAnchoredPosition({260, -30}); }},
        {"the shaped mask is removed", [&] { Object::DestroyImmediate(mask); }},
        {"a new shaped mask takes its place", [&] { shaped->AddComponent<Mask>(); }},
        {"the canvas is scaled", [&] { canvas->GetComponent<Canvas>()->SetScaleFactor(2); }},
        {"the icon stops being maskable", [&] { icon->GetComponent<Image>()->SetMaskable(false); }},
        {"it is maskable again", [&] { icon->GetComponent<Image>()->SetMaskable(true); }},
    };
    for (const Case& k : cases) {
        // Reads each clip before the change so that there is a kept value which could go stale.
        // Without this a first read after the change might simply work out the right answer and
        // hide a missed update.
        for (const Graphic* g : graphics) {
            Rect warm;
            (void)g->GetClipRect(warm);
        }
        k.change();
        // Clips are compared after a whole frame, unlike canvas and alpha in the next test, which
        // are compared straight after the change.
        Step();
        // All three graphics are checked after each change, including those it shouldn't affect,
        // so an update that reaches too far or not far enough shows up too.
        for (const Graphic* g : graphics) ExpectSameClip(*g, k.what);
    }
}

TEST_F(KeptAncestryTest, CanvasAndGroupAlphaFollowParentsAndGroups)
{
    SceneObject* first = MakeCanvas("First");
    SceneObject* second = MakeCanvas("Second", 1);
    SceneObject* faded = MakeRect("Faded", first);
    // The outer group sits on the canvas object itself and the inner one on "Faded", so the image
    // starts with two groups above it, at 0.5 and 0.8.
    auto* outer = first->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    auto* inner = faded->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.8f);
    SceneObject* obj = MakeImage("Image", faded);
    // The same component is followed through every move, so what it kept under one parent must be
    // dropped under the next.
    const Graphic* g = obj->GetComponent<Image>();

    struct Case {
        std::string what;
        std::function<void()> change;
    };
    // Order matters here as well: the outer group stays disabled once switched off, "Nested" must
    // exist before the image can be moved under it by name, and the inner group is destroyed last
    // because earlier cases and the move back under "Faded" still count on it.
    const std::vector<Case> cases = {
        {"a group's alpha changes", [&] { inner->SetAlpha(0.25f); }},
        {"the inner group ignores its parents", [&] { inner->SetIgnoreParentGroups(true); }},
        {"it stops ignoring them", [&] { inner->SetIgnoreParentGroups(false); }},
        {"the outer group is disabled", [&] { outer->SetEnabled(false); }},
        {"a group is added on the image", [&] { obj->AddComponent<CanvasGroup>()->SetAlpha(0.4f); }},
        {"the image moves to the other canvas", [&] { obj->GetTransform()->SetParent(second->GetTransform()); }},
        {"a nested canvas is added above it", [&] { MakeRect("Nested", second)->AddComponent<Canvas>(); }},
        {"it moves under the nested canvas", [&] {
             obj->GetTransform()->SetParent(second->GetTransform()->Find("Nested"));
         }},
        {"it moves back under the groups", [&] { obj->GetTransform()->SetParent(faded->GetTransform()); }},
        {"the inner group is destroyed", [&] { Object::DestroyImmediate(inner); }},
    };
    for (const Case& k : cases) {
        (void)g->GetCanvas();
        (void)g->InheritedAlpha();
        // No Step follows, so the kept canvas and alpha must already be right at the first read
        // after the change.
        k.change();
        // CanvasOf and GroupAlpha start from the transform and serve as the reference for what the
        // graphic answers.
        EXPECT_EQ(g->GetCanvas(), Canvas::CanvasOf(obj->GetTransform())) << k.what;
        EXPECT_FLOAT_EQ(g->InheritedAlpha(), CanvasGroup::GroupAlpha(obj->GetTransform())) << k.what;
    }
}

} // namespace
} // namespace engine::test
