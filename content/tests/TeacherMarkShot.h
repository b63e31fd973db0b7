#pragma once
// The owl teacher's marks (a heart, a star, a "?"...): each lesson's test shoots the teacher once
// it stands at rest with a mark showing and checks the mark is drawn beside its head, clear of
// its face.
#include "content/tests/SampleFixture.h"

#include "app/cli/ScreenObjects.h"
#include "shell/scenes/WhiteScreenSceneTransitionView.h"

#include "engine/ui/CanvasGroup.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Cli::test::teacher_marks {

// The teacher's rig (the skeleton with a body and a face slot for its marks) at rest (neither
// scaling in or out nor half way through a flip) with a mark showing, or null.
inline engine::SkeletonGraphic* AtRestWithAMark(const std::string& slotName = "emotions")
{
    for (auto* rig : engine::SceneObject::FindObjectsOfType<engine::SkeletonGraphic>()) {
        if (!rig->IsActiveAndEnabled() || !rig->GetSkeleton()) continue;
        auto* skeleton = rig->GetSkeleton();
        const auto* slot = skeleton->FindSlot(slotName);
        const auto* body = skeleton->FindBone("body");
        if (!slot || !body) continue;
        if (!slot->GetAttachment()) return nullptr;
        if (std::abs(body->ScaleX() - 1) > 0.02f || std::abs(body->ScaleY() - 1) > 0.02f) return nullptr;
        return rig;
    }
    return nullptr;
}

// Screen rect of a skeleton-space box of the teacher's rig (skeleton units are its rect's units).
inline std::optional<engine::RectInt> OnScreen(const engine::SkeletonGraphic& rig, float x0, float y0, float x1, float y1)
{
    auto screen = engine::testing::ScreenRectOf(rig.GetSceneObject(), false);
    auto* rt = dynamic_cast<const engine::RectTransform*>(rig.GetTransform());
    if (!screen || !rt || rt->GetRect().width <= 0 || rt->GetRect().height <= 0) return std::nullopt;
    const auto local = rt->GetRect();
    const float sx = float(screen->width) / local.width, sy = float(screen->height) / local.height;
    const int left = screen->x + int(std::lround((x0 - local.x) * sx));
    const int bottom = screen->y + int(std::lround((y0 - local.y) * sy));
    return engine::RectInt{left, bottom, int(std::lround((x1 - x0) * sx)), int(std::lround((y1 - y0) * sy))};
}

// The owl's face: the middle of its picture's upper half, in skeleton space.
inline std::optional<engine::RectInt> FaceRect(const engine::SkeletonGraphic& rig)
{
    const auto* body = rig.GetSkeleton() ? rig.GetSkeleton()->FindBone("body") : nullptr;
    if (!body) return std::nullopt;
    const float cx = body->WorldX(), cy = body->WorldY();
    return OnScreen(rig, cx - 70, cy - 10, cx + 70, cy + 100);
}

// The teacher has walked in: its face lies inside the screen.
inline bool FaceOnScreen(const engine::SkeletonGraphic& rig)
{
    const auto face = FaceRect(rig);
    return face && bool(engine::testing::Inside(*face, {0, 0, engine::Screen::Width(), engine::Screen::Height()}));
}

// The mark shows in colours of its own where its slot draws it, and that place is clear of the
// owl's face (the middle of its head: eyes and beak).
inline void ExpectMarkBesideTheFace(const engine::RenderTexture& screen, engine::SkeletonGraphic& teacher,
                                    const std::string& slotName = "emotions")
{
    auto* rig = &teacher;
    ASSERT_TRUE(rig->GetSkeleton());
    auto* skeleton = rig->GetSkeleton();
    std::vector<engine::SkeletonDrawItem> items;
    skeleton->GetDrawItems(items);
    const auto mark = std::find_if(items.begin(), items.end(), [&](const engine::SkeletonDrawItem& i) {
        return i.slot && i.slot->Name() == slotName;
    });
    ASSERT_NE(mark, items.end()) << "the face slot draws nothing";
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float u : {-0.5f, 0.5f})
        for (float v : {-0.5f, 0.5f}) {
            const float px = mark->a * u * mark->width + mark->b * v * mark->height + mark->tx;
            const float py = mark->c * u * mark->width + mark->d * v * mark->height + mark->ty;
            x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
        }
    auto markRect = OnScreen(*rig, x0, y0, x1, y1);
    auto faceRect = FaceRect(*rig);
    ASSERT_TRUE(markRect && faceRect);
    EXPECT_TRUE(engine::testing::Shows(screen, *faceRect, "the teacher's face"));
    EXPECT_FALSE(engine::testing::Overlap(*markRect, *faceRect)) << "the mark " << mark->region << " covers the face";

    // The background just beside the mark, on the side away from the owl.
    const int bx = std::clamp(markRect->x + markRect->width + 6, 0, screen.Width() - 1);
    const int by = std::clamp(markRect->y + markRect->height / 2, 0, screen.Height() - 1);
    const auto bg = screen.Texel(bx, by);
    // A pixel counts as the mark's where it stands apart from that ground as a white disc does
    // on a cream page.
    int drawn = 0, all = 0;
    for (int y = std::max(0, markRect->y); y < std::min(screen.Height(), markRect->y + markRect->height); ++y)
        for (int x = std::max(0, markRect->x); x < std::min(screen.Width(), markRect->x + markRect->width); ++x) {
            const auto c = screen.Texel(x, y);
            ++all;
            drawn += std::abs(int(c.r) - int(bg.r)) + std::abs(int(c.g) - int(bg.g)) + std::abs(int(c.b) - int(bg.b)) > 40;
        }
    ASSERT_GT(all, 100) << "the mark " << mark->region << " lies off the screen";
    EXPECT_GT(drawn * 100, all * 8) << "the mark " << mark->region << " is drawn (" << drawn << " of " << all << " pixels)";
}

// The page the teacher stands on is a place of its lesson, not an empty sheet: away from the
// owl (on the left three fifths of the screen) the frame holds things of several colours.
inline void ExpectScenery(const engine::RenderTexture& screen)
{
    std::vector<int> colours;
    for (int gy = 1; gy < 18; ++gy)
        for (int gx = 1; gx < 20; ++gx) {
            const auto c = screen.Texel(screen.Width() * 3 / 5 * gx / 20, screen.Height() * gy / 18);
            const int key = (c.r / 32) * 64 + (c.g / 32) * 8 + c.b / 32;
            if (std::find(colours.begin(), colours.end(), key) == colours.end()) colours.push_back(key);
        }
    EXPECT_GE(colours.size(), 6u) << "the page around the teacher is nearly empty";
}

// Whether the app's white cover for scene changes is still over the screen, wholly or fading.
inline bool Covered()
{
    auto* cover = engine::SceneObject::Find(Scenes::WhiteScreenSceneTransitionView::ObjectName);
    if (!cover || !cover->ActiveInHierarchy()) return false;
    auto* group = cover->GetComponent<engine::CanvasGroup>();
    return group && group->Alpha() > 0.001f;
}

// Shoots `file` once the teacher has stood at rest with a mark for a few frames, and checks it.
struct MarkShot {
    std::string file;
    bool scenery = false; // the page also shows its place (ExpectScenery)
    std::function<void(const engine::RenderTexture&)> place = {}; // checks of the place's own pictures
    bool taken = false;
    int atRest = 0;

    template <class ShootFn> void Step(ShootFn&& shoot)
    {
        if (taken) return;
        auto* teacher = AtRestWithAMark();
        // Seen as a child sees it: the white cover of the scene change gone and nothing in front
        // of the owl.
        const bool seen = teacher && FaceOnScreen(*teacher) && !Covered() &&
                          ScreenObjects::Inspect(teacher->GetSceneObject()).ready;
        atRest = seen ? atRest + 1 : 0;
        if (atRest < 10) return;
        taken = true;
        const auto& screen = shoot(file);
        ExpectMarkBesideTheFace(screen, *teacher);
        if (scenery) ExpectScenery(screen);
        if (place) place(screen);
    }
};

} // namespace Velmora::Cli::test::teacher_marks
