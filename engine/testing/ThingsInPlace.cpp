/*
 * Compares the screen rects of a drawn frame with each other and returns one line of text for each
 * fault found. PanelsAmong reduces scene objects, such as those ActiveObjectsNow collects, to
 * names and rects; ThingsOutOfPlace works on such plain values and the screen's size, without
 * touching the scene. Nothing is kept between calls, so the rects handed in must belong to the
 * same frame and screen size. y grows upwards: a rect's y is its foot.
 */
#include "engine/testing/ThingsInPlace.h"

#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cstdlib>

namespace engine::testing {

std::string RectText(RectInt r)
{
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height) + ")";
}

// One axis is enough. A dx of 3 against 2 still counts as moving together, 3 against 1 does not;
// compared with {} it asks whether a thing moves at all.
bool MoveApart(ScreenMotion a, ScreenMotion b) { return std::abs(a.dx - b.dx) > 1 || std::abs(a.dy - b.dy) > 1; }

std::vector<std::string> ThingsOutOfPlace(const std::string& shot, const std::vector<GroundOnScreen>& grounds,
                                          const std::vector<PlacedOnScreen>& things, const std::vector<PanelOnScreen>& panels)
{
    // A smoothed edge, a picture pixel stretched over a few of the screen's.
    constexpr int kSlack = 4;
    std::vector<std::string> faults;
    const int screenWidth = Screen::Width();
    for (const auto& g : grounds) {
        // Only a land picture at rest can be told as floating; a moving one is still a ground for
        // the things below.
        if (!g.land || g.surface || MoveApart(g.moved, {})) continue;
        const RectInt& land = *g.land;
        const int middle = land.x + land.width / 2;
        // It lies on another ground: one whose line under its middle is at its foot or higher.
        const bool onGround = std::any_of(grounds.begin(), grounds.end(), [&](const GroundOnScreen& other) {
            // The ground itself is left out, or its own line could hold it up. With a foot at y
            // 100, another ground's line at 96 carries it and one at 95 does not.
            return &other != &g && !other.surface && middle >= other.left && middle < other.right && other.line >= land.y - kSlack;
        });
        if (onGround) continue;
        // The sides matter only once the foot reaches the screen's bottom, so a land gets one line
        // at most. On a screen 1000 wide, a land from 0 to 990 ends short of 996 and is told with
        // 10 px on its right.
        if (land.y > kSlack)
            faults.push_back(shot + ": " + g.name + " at " + RectText(land) + " is a ground floating in the sky: it ends at y " +
                             std::to_string(land.y) + ", sky under it down to the screen's bottom");
        else if (land.x > kSlack || land.x + land.width < screenWidth - kSlack)
            faults.push_back(shot + ": " + g.name + " at " + RectText(land) + " is a ground floating in the sky: " +
                             std::to_string(std::max(0, land.x)) + " px of sky on its left and " +
                             std::to_string(std::max(0, screenWidth - land.x - land.width)) +
                             " px on its right, where the ground runs on to the screen's sides");
    }
    for (const auto& thing : things) {
        // Laid off the screen (a quest's next stop, until the camera goes there): no one sees it.
        if (thing.rect.x >= screenWidth || thing.rect.x + thing.rect.width <= 0 || thing.rect.y >= Screen::Height() ||
            thing.rect.y + thing.rect.height <= 0)
            continue;
        // Its middle as seen: of its part on the screen (a tree half off the side stands on what is under that).
        const int seenLeft = std::max(0, thing.rect.x), seenRight = std::min(screenWidth, thing.rect.x + thing.rect.width);
        // A thing at x -60, 100 wide, is seen from 0 to 40, so its middle is 20; the whole rect's
        // middle, -10, would miss a ground that begins at 0.
        const int bottom = thing.rect.y, middle = (seenLeft + seenRight) / 2;
        // The grounds under its middle: a thing by the side of a strip stands on none of it.
        std::vector<const GroundOnScreen*> under;
        // Kept in the caller's order, so under.front() is the first ground given, not the highest.
        // The right end is exclusive: of two grounds that meet at x 500, only the second holds a
        // middle of 500.
        for (const auto& g : grounds)
            if (middle >= g.left && middle < g.right) under.push_back(&g);
        if (!thing.said) {
            if (!under.empty())
                faults.push_back(shot + ": " + thing.name + " at " + RectText(thing.rect) + " is drawn over " + under.front()->name +
                                 " but says not where it belongs (\"on\": \"ground\", \"surface\", \"sky\" or \"wall\" in its description)");
            continue;
        }
        // In passing: it moves with no ground under it, or otherwise than a ground under it.
        if (under.empty() ? MoveApart(thing.moved, {})
                          : std::any_of(under.begin(), under.end(), [&](const GroundOnScreen* g) { return MoveApart(g->moved, thing.moved); }))
            continue;
        const GroundOnScreen* line = nullptr; // the highest ground line under it
        // Surfaces are passed over, so a sky thing above nothing but a table leaves this null and
        // is not told.
        for (const auto* g : under)
            if (!g->surface && (!line || g->line > line->line)) line = g;
        if (thing.sky) {
            // With the line at y 200, a foot at 196 passes and one at 195 is told as 5 px below.
            if (line && bottom < line->line - kSlack)
                faults.push_back(shot + ": " + thing.name + " at " + RectText(thing.rect) + " belongs in the sky but reaches down to y " +
                                 std::to_string(bottom) + ", " + std::to_string(line->line - bottom) + " px below " + line->name +
                                 "'s ground line at y " + std::to_string(line->line));
            continue;
        }
        if (under.empty()) {
            if (thing.byWhatItIs) continue;
            // Drawn standing with nothing to stand on: a stage without a ground holds nothing up.
            faults.push_back(shot + ": " + thing.name + " at " + RectText(thing.rect) +
                             " stands on the ground but no ground or surface is under it: sky under it");
            continue;
        }
        // One match is enough. A plain ground holds any foot up to 4 px above its line, however
        // far below it; a surface from 260 to 300 holds feet from 256 to 304 only.
        const bool rests = std::any_of(under.begin(), under.end(), [&](const GroundOnScreen* g) {
            return bottom <= g->line + kSlack && (!g->surface || bottom >= g->bottom - kSlack);
        });
        if (rests) continue;
        // Told against the nearest ground or surface below its foot.
        const GroundOnScreen* nearest = nullptr;
        // Nothing under the thing holds it by now. For a foot at 250 over a ground line at 200 and
        // a table top at 230, the table is chosen and the gap told is 20 px.
        for (const auto* g : under)
            if (g->line < bottom && (!nearest || g->line > nearest->line)) nearest = g;
        // Null only when everything under it is a surface: a plain ground with its line at or
        // above the foot would have counted as resting.
        if (!nearest) {
            // Its foot is inside a surface, under the top that holds things.
            faults.push_back(shot + ": " + thing.name + " at " + RectText(thing.rect) + " stands on the ground but ends at y " +
                             std::to_string(bottom) + ", sunk into " + under.front()->name + " (y " + std::to_string(under.front()->bottom) +
                             " to " + std::to_string(under.front()->line) + "), which holds things on its top");
            continue;
        }
        faults.push_back(shot + ": " + thing.name + " at " + RectText(thing.rect) + " stands on the ground but ends at y " +
                         std::to_string(bottom) + ", " + std::to_string(bottom - nearest->line) + " px above " + nearest->name +
                         (nearest->surface ? "'s top" : "'s ground line") + " at y " + std::to_string(nearest->line) +
                         ": sky under it");
    }
    for (const auto& panel : panels)
        for (const auto& [control, r] : panel.controls) {
            const RectInt& p = panel.rect;
            // The largest of the four overhangs, negative when the control lies wholly inside. A
            // panel from x 100 to 300 with a control from 250 to 310 gives 10.
            const int out = std::max({p.x - r.x, r.x + r.width - (p.x + p.width), p.y - r.y, r.y + r.height - (p.y + p.height)});
            // Tighter than for grounds: 2 px pass, 3 are told.
            if (out <= kSlack / 2) continue;
            std::string side = r.y < p.y - kSlack / 2 ? "bottom" : r.y + r.height > p.y + p.height + kSlack / 2 ? "top"
                               : r.x < p.x - kSlack / 2                                         ? "left"
                                                                                                : "right";
            faults.push_back(shot + ": " + control + " at " + RectText(r) + " reaches " + std::to_string(out) + " px past the " +
                             side + " edge of the panel " + panel.name + " at " + RectText(p) + " that holds it");
        }
    return faults;
}

std::vector<PanelOnScreen> PanelsAmong(const std::vector<const SceneObject*>& objects)
{
    // An image almost wholly transparent, its alpha 0.05 or less, counts as not drawn.
    const auto drawnImage = [](const SceneObject* object) -> const Image* {
        auto* image = object->GetComponent<Image>();
        return image && image->IsDrawn() && image->DrawColor().a > 0.05f ? image : nullptr;
    };
    // The cast finds classes derived from Selectable too; a disabled one does not make its object
    // a control.
    const auto control = [](const SceneObject* object) {
        for (const auto& component : object->Components())
            if (auto* selectable = dynamic_cast<const Selectable*>(component.get()); selectable && selectable->IsActiveAndEnabled())
                return true;
        return false;
    };
    // Widened before multiplying, so the area is not computed in int.
    const long screen = long(Screen::Width()) * Screen::Height();
    std::vector<PanelOnScreen> panels;
    for (const SceneObject* object : objects) {
        const Image* image = drawnImage(object);
        Rect clip;
        // Only whether a clip applies matters here; the rect written to clip is never read.
        if (!image || image->GetClipRect(clip)) continue;
        // Exactly a quarter is already a backdrop: on 1000x600, an image of 500x300 is skipped.
        const auto rect = ScreenRectOf(object, false);
        // A backdrop is the stage, not a panel.
        if (!rect || rect->width <= 0 || rect->height <= 0 || 4L * rect->width * rect->height >= screen) continue;
        PanelOnScreen panel{ObjectPath(object), *rect, {}};
        bool holdsControls = false;
        const Transform* transform = object->GetTransform();
        // Direct children only: what lies deeper is measured against its own parent, if that is a
        // panel among the objects.
        for (int i = 0; i < transform->ChildCount(); ++i) {
            const SceneObject* child = transform->GetChild(i)->GetSceneObject();
            if (!child->ActiveInHierarchy()) continue;
            const bool isControl = control(child);
            const Image* picture = drawnImage(child);
            if (!isControl && !picture) continue;
            if (picture && picture->GetClipRect(clip)) continue;
            const auto r = ScreenRectOf(child, false);
            if (!r || r->width <= 0 || r->height <= 0) continue;
            // Set after the skips above, so a control with no rect or an empty one does not turn a
            // plain image into a panel.
            holdsControls = holdsControls || isControl;
            panel.controls.emplace_back(ObjectPath(child), *r);
        }
        // An image holding only pictures is dropped here, with the rects gathered for it.
        if (holdsControls) panels.push_back(std::move(panel));
    }
    return panels;
}

// The pointers are borrowed from the scene: use them before objects are destroyed.
std::vector<const SceneObject*> ActiveObjectsNow()
{
    std::vector<const SceneObject*> out;
    for (auto* transform : SceneObject::FindObjectsOfType<Transform>())
        if (transform->GetSceneObject()->ActiveInHierarchy()) out.push_back(transform->GetSceneObject());
    return out;
}

} // namespace engine::testing
