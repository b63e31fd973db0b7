#include "content/testing/BlankPictures.h"

#include "content/testing/DrawnSkeletons.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ThingsInPlace.h"
#include "engine/ui/Image.h"

#include <algorithm>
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
    std::vector<std::string> faults;
    for (const engine::SceneObject* object : objects) {
        if (const engine::Image* image = ShownImage(object)) {
            const engine::Color c = image->Color();
            if (image->GetSprite() || c.r < 0.99f || c.g < 0.99f || c.b < 0.99f) continue;
            // A plain face that holds its own picture is a card or a panel.
            bool holds = false;
            for (const engine::Transform* child : object->GetTransform()->Children())
                if (const engine::Image* inner = shown.count(child->GetSceneObject()) ? ShownImage(child->GetSceneObject()) : nullptr)
                    holds = holds || inner->GetSprite();
            const auto rect = engine::testing::ScreenRectOf(object, false);
            if (holds || !rect || !MadeOut(*rect)) continue;
            faults.push_back(engine::ObjectPath(object) + " at " + engine::testing::RectText(*rect) +
                             " is an image with no picture, drawn as a plain white square");
            continue;
        }
        const auto skeleton = DrawnSkeletonOf(object);
        if (!skeleton || HasDrawnSlot(*skeleton->skeleton)) continue;
        const auto rect = engine::testing::ScreenRectOf(object, false);
        if (rect && !engine::testing::Overlap(*rect, {0, 0, engine::Screen::Width(), engine::Screen::Height()})) continue;
        const engine::SkeletonData* data = skeleton->skeleton->GetSkeletonData();
        faults.push_back(engine::ObjectPath(object) + " (the skeleton " + (data ? data->Name() : std::string("?")) +
                         ") is shown but has no slot to draw: it paints nothing");
    }
    return faults;
}

} // namespace velmora::content::testing
