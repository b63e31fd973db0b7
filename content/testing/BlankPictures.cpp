#include "content/testing/BlankPictures.h"

#include "content/testing/DrawnSkeletons.h"
#include "content/testing/FramePlaces.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ThingsInPlace.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace velmora::content::testing {

namespace {

engine::RectInt ScreenRect() { return {0, 0, engine::Screen::Width(), engine::Screen::Height()}; }

bool MadeOut(engine::RectInt r)
{
    return 30 * std::min(r.width, r.height) >= engine::Screen::Height() && engine::testing::Overlap(r, ScreenRect());
}

bool Within(engine::Vector2 p, engine::RectInt r)
{
    return p.x >= float(r.x) && p.x < float(r.x + r.width) && p.y >= float(r.y) && p.y < float(r.y + r.height);
}

const engine::Image* ShownImage(const engine::SceneObject* object)
{
    const auto* image = object->GetComponent<engine::Image>();
    return image && image->IsDrawn() && image->DrawColor().a > 0.05f ? image : nullptr;
}

// Whether the object itself draws a picture now: an image with its sprite, a sprite renderer's
// sprite, a skeleton with a slot to draw.
bool DrawsAPicture(const engine::SceneObject* object)
{
    if (const engine::Image* image = ShownImage(object); image && image->GetSprite()) return true;
    if (const auto* renderer = object->GetComponent<engine::SpriteRenderer>();
        renderer && renderer->IsActiveAndEnabled() && renderer->GetSprite() && renderer->GetColor().a > 0.05f)
        return true;
    const auto skeleton = DrawnSkeletonOf(object);
    return skeleton && HasDrawnSlot(*skeleton->skeleton);
}

// Whether an image is drawn by the interface over the world.
bool OverTheWorld(const engine::SceneObject* object)
{
    const engine::Image* image = ShownImage(object);
    const engine::Canvas* canvas = image ? image->GetCanvas() : nullptr;
    return canvas && canvas->DrawnOverTheWorld();
}

// Where a skeleton stands on the screen: its rect's middle for an interface character, and the
// place of each of its bones, where what a rig of bones moves is drawn.
std::vector<engine::Vector2> PlacesOf(const engine::SceneObject* object, const DrawnSkeleton& skeleton)
{
    std::vector<engine::Vector2> places;
    if (dynamic_cast<const engine::SkeletonGraphic*>(skeleton.skeleton)) {
        const auto rect = engine::testing::ScreenRectOf(object, false);
        if (!rect || !engine::testing::Overlap(*rect, ScreenRect())) return {};
        places.push_back({float(rect->x) + float(rect->width) / 2, float(rect->y) + float(rect->height) / 2});
    }
    if (const engine::Skeleton* live = skeleton.skeleton->GetSkeleton())
        for (const auto& bone : live->Bones()) places.push_back(skeleton.toScreen({bone->WorldX(), bone->WorldY()}));
    else
        places.push_back(skeleton.toScreen({0, 0}));
    return places;
}

} // namespace

std::vector<std::string> BlankPicturesAmong(const std::vector<const engine::SceneObject*>& objects)
{
    const std::set<const engine::SceneObject*> shown(objects.begin(), objects.end());
    // Whether something under the object shows a picture of its own: a card's or a panel's, a rig's
    // (a skeleton of bones only, whose pictures follow them).
    const std::function<bool(const engine::SceneObject*)> holdsAPicture = [&](const engine::SceneObject* object) {
        for (const engine::Transform* child : object->GetTransform()->Children()) {
            const engine::SceneObject* inner = child->GetSceneObject();
            if (shown.count(inner) && (DrawsAPicture(inner) || holdsAPicture(inner))) return true;
        }
        return false;
    };
    // Whether its parent shows a picture of its own: a rig of bones on it times or moves that thing.
    const auto onAPicture = [&](const engine::SceneObject* object) {
        const engine::Transform* parent = object->GetTransform()->Parent();
        return parent && shown.count(parent->GetSceneObject()) && DrawsAPicture(parent->GetSceneObject());
    };
    std::vector<std::string> faults;
    for (const engine::SceneObject* object : objects) {
        if (const engine::Image* image = ShownImage(object)) {
            const engine::Color c = image->Color();
            // An opaque white square: a veil of white (a tray's glass) or a mask's shape is meant,
            // and so is a plain face that holds its picture. One on a pictured thing (a pattern
            // left blank on a ball) is no part of it: it covers it.
            if (image->GetSprite() || c.r < 0.99f || c.g < 0.99f || c.b < 0.99f || image->DrawColor().a < 0.95f ||
                object->GetComponent<engine::Mask>() || holdsAPicture(object))
                continue;
            // A plain white curtain over the screen is a fade, not a picture.
            const auto rect = engine::testing::ScreenRectOf(object, false);
            if (!rect || !MadeOut(*rect) || IsBackdrop(*rect)) continue;
            faults.push_back(engine::ObjectPath(object) + " at " + engine::testing::RectText(*rect) +
                             " is an image with no picture, drawn as a plain white square");
            continue;
        }
        // A character of the interface or of the world alike.
        const auto skeleton = DrawnSkeletonOf(object);
        if (!skeleton || HasDrawnSlot(*skeleton->skeleton) || holdsAPicture(object) || onAPicture(object)) continue;
        const std::vector<engine::Vector2> places = PlacesOf(object, *skeleton);
        if (std::none_of(places.begin(), places.end(), [](engine::Vector2 p) { return Within(p, ScreenRect()); })) continue;
        // Where it stands: a rig of bones whose thing a picture draws there (its own object's,
        // one that follows its bones) is no blank, and one in the world the interface's backdrop
        // covers is not seen.
        const bool inTheWorld = !dynamic_cast<const engine::SkeletonGraphic*>(skeleton->skeleton);
        const bool drawnThere = std::any_of(objects.begin(), objects.end(), [&](const engine::SceneObject* other) {
            if (!DrawsAPicture(other)) return false;
            const auto at = engine::testing::ScreenRectOf(other, false);
            return at && (!IsBackdrop(*at) || (inTheWorld && OverTheWorld(other))) &&
                   std::any_of(places.begin(), places.end(), [&](engine::Vector2 p) { return Within(p, *at); });
        });
        if (drawnThere) continue;
        const engine::SkeletonData* data = skeleton->skeleton->GetSkeletonData();
        faults.push_back(engine::ObjectPath(object) + " (the skeleton " + (data ? data->Name() : std::string("?")) +
                         ") is shown but has no slot to draw: it paints nothing");
    }
    return faults;
}

} // namespace velmora::content::testing
