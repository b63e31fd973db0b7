#include "content/testing/BlankPictures.h"

#include "content/testing/DrawnSkeletons.h"
#include "content/testing/FramePlaces.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ThingsInPlace.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace velmora::content::testing {

namespace {

bool MadeOut(engine::RectInt r)
{
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    return 30 * std::min(r.width, r.height) >= engine::Screen::Height() && engine::testing::Overlap(r, screen);
}

const engine::Image* ShownImage(const engine::SceneObject* object)
{
    const auto* image = object->GetComponent<engine::Image>();
    return image && image->IsDrawn() && image->DrawColor().a > 0.05f ? image : nullptr;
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
            if (!shown.count(inner)) continue;
            if (const engine::Image* image = ShownImage(inner); image && image->GetSprite()) return true;
            if (const auto* renderer = inner->GetComponent<engine::SpriteRenderer>();
                renderer && renderer->IsActiveAndEnabled() && renderer->GetSprite() && renderer->GetColor().a > 0.05f)
                return true;
            if (const auto skeleton = DrawnSkeletonOf(inner); skeleton && HasDrawnSlot(*skeleton->skeleton)) return true;
            if (holdsAPicture(inner)) return true;
        }
        return false;
    };
    // Whether its parent shows a picture of its own: what is blank on it is a part of that thing (a
    // pattern left for a ball, a rig that times or moves it).
    const auto onAPicture = [&](const engine::SceneObject* object) {
        const engine::Transform* parent = object->GetTransform()->Parent();
        if (!parent) return false;
        const engine::SceneObject* holder = parent->GetSceneObject();
        const engine::Image* image = shown.count(holder) ? ShownImage(holder) : nullptr;
        const auto* renderer = holder->GetComponent<engine::SpriteRenderer>();
        return (image && image->GetSprite()) || (renderer && renderer->IsActiveAndEnabled() && renderer->GetSprite());
    };
    std::vector<std::string> faults;
    for (const engine::SceneObject* object : objects) {
        if (const engine::Image* image = ShownImage(object)) {
            const engine::Color c = image->Color();
            // An opaque white square: a veil of white (a tray's glass) or a mask's shape is meant.
            if (image->GetSprite() || c.r < 0.99f || c.g < 0.99f || c.b < 0.99f || image->DrawColor().a < 0.95f ||
                object->GetComponent<engine::Mask>() || holdsAPicture(object) || onAPicture(object))
                continue;
            // A plain white curtain over the screen is a fade, not a picture.
            const auto rect = engine::testing::ScreenRectOf(object, false);
            if (!rect || !MadeOut(*rect) || IsBackdrop(*rect)) continue;
            faults.push_back(engine::ObjectPath(object) + " at " + engine::testing::RectText(*rect) +
                             " is an image with no picture, drawn as a plain white square");
            continue;
        }
        // An interface character (a world rig's things are drawn by the world's pictures).
        const auto skeleton = DrawnSkeletonOf(object);
        if (!skeleton || !dynamic_cast<const engine::SkeletonGraphic*>(skeleton->skeleton) || HasDrawnSlot(*skeleton->skeleton) ||
            holdsAPicture(object) || onAPicture(object))
            continue;
        // Where it stands: a rig of bones whose thing another picture draws there is no blank.
        const auto rect = engine::testing::ScreenRectOf(object, false);
        if (!rect || !engine::testing::Overlap(*rect, {0, 0, engine::Screen::Width(), engine::Screen::Height()})) continue;
        const int cx = rect->x + rect->width / 2, cy = rect->y + rect->height / 2;
        const bool drawnThere = std::any_of(objects.begin(), objects.end(), [&](const engine::SceneObject* other) {
            if (other == object) return false;
            const engine::Image* image = ShownImage(other);
            const auto* renderer = other->GetComponent<engine::SpriteRenderer>();
            const auto rig = DrawnSkeletonOf(other);
            const bool pictured = (image && image->GetSprite()) ||
                                  (renderer && renderer->IsActiveAndEnabled() && renderer->GetSprite() && renderer->GetColor().a > 0.05f) ||
                                  (rig && HasDrawnSlot(*rig->skeleton));
            const auto at = pictured ? engine::testing::ScreenRectOf(other, false) : std::nullopt;
            return at && !IsBackdrop(*at) && cx >= at->x && cx < at->x + at->width && cy >= at->y && cy < at->y + at->height;
        });
        if (drawnThere) continue;
        const engine::SkeletonData* data = skeleton->skeleton->GetSkeletonData();
        faults.push_back(engine::ObjectPath(object) + " (the skeleton " + (data ? data->Name() : std::string("?")) +
                         ") is shown but has no slot to draw: it paints nothing");
    }
    return faults;
}

} // namespace velmora::content::testing
