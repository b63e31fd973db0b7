/*
 * Works out which objects a child can act on in the current frame and where on the screen each
 * takes the pointer. PlayedWithAmong gets a rect for each object through WherePointerTaken, drops
 * what is too large or too wide, then groups the rest by parent to drop the tiles of a big
 * surface. TakesPointer gives the yes or no that WherePointerTaken needs for an object without an
 * active collider. HeldBy then tests objects against the finished list. Camera and screen size are
 * read at call time, so a list fits only the frame it was made in.
 */
#include "content/testing/PlayedWith.h"

#include "content/testing/FramePlaces.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ThingsInPlace.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>

namespace velmora::content::testing {

std::vector<const engine::SceneObject*> GameObjectsNow()
{
    std::vector<const engine::SceneObject*> out;
    for (const engine::SceneObject* object : engine::testing::ActiveObjectsNow()) {
        // The name of the topmost ancestor decides, so an object is left out however deep it sits
        // under that canvas, and so is the canvas itself.
        const engine::Transform* root = object->GetTransform();
        while (root->Parent()) root = root->Parent();
        if (root->GetSceneObject()->Name() != "CanvasGames") out.push_back(object);
    }
    return out;
}

bool TakesPointer(const engine::SceneObject* object)
{
    for (auto* collider : object->GetComponents<engine::Collider2D>())
        if (collider->IsActiveAndEnabled()) return true;
    for (auto* collider : object->GetComponents<engine::Collider>())
        if (collider->IsActiveAndEnabled()) return true;
    for (const auto& component : object->Components()) {
        auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
        // A selectable counts by its interactable state alone. Skipping the handler test keeps a
        // disabled button from counting through a handler interface it also has; another component
        // on the object still can.
        if (auto* selectable = dynamic_cast<const engine::Selectable*>(behaviour)) {
            if (selectable->IsInteractable()) return true;
            continue;
        }
        if (dynamic_cast<const engine::IPointerDownHandler*>(behaviour) || dynamic_cast<const engine::IPointerClickHandler*>(behaviour) ||
            dynamic_cast<const engine::IBeginDragHandler*>(behaviour) || dynamic_cast<const engine::IDropHandler*>(behaviour))
            return true;
    }
    return false;
}

namespace {

std::optional<engine::RectInt> BoundsOnScreen(const engine::Camera* camera, const engine::Bounds& b)
{
    if (!camera) return std::nullopt;
    // Projection may swap the corners, hence the min and max below. Rounding goes outward: x from
    // 10.4 to 20.2 gives x 10 and width 11, which covers 10 to 21.
    const engine::Vector3 p0 = camera->WorldToScreenPoint(b.Min()), p1 = camera->WorldToScreenPoint(b.Max());
    const float x0 = std::min(p0.x, p1.x), y0 = std::min(p0.y, p1.y);
    const float x1 = std::max(p0.x, p1.x), y1 = std::max(p0.y, p1.y);
    return engine::RectInt{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - std::floor(x0))), int(std::ceil(y1 - std::floor(y0)))};
}

// Where the object takes the pointer: its first active collider's bounds, or, with none, its rect
// when something else takes it there (a button, a handler). Unset when it takes none.
std::optional<std::optional<engine::RectInt>> WherePointerTaken(const engine::SceneObject* object, const engine::Camera* camera)
{
    for (auto* collider : object->GetComponents<engine::Collider2D>())
        if (collider->IsActiveAndEnabled()) return BoundsOnScreen(camera, collider->GetBounds());
    for (auto* collider : object->GetComponents<engine::Collider>())
        if (collider->IsActiveAndEnabled()) return BoundsOnScreen(camera, collider->GetBounds());
    if (!dynamic_cast<const engine::RectTransform*>(object->GetTransform()) || !TakesPointer(object)) return std::nullopt;
    return engine::testing::ScreenRectOf(object, false);
}

} // namespace

std::vector<PlayedThing> PlayedWithAmong(const std::vector<const engine::SceneObject*>& objects)
{
    // The band test below stays in whole numbers: on a screen 1000 wide, a rect 900 wide is
    // dropped and one 899 wide is kept.
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    const engine::Camera* camera = engine::Camera::Main();
    std::vector<PlayedThing> out;
    for (const engine::SceneObject* object : objects) {
        const auto taken = WherePointerTaken(object, camera);
        // The outer optional is empty when the object takes no pointer, the inner one when it has
        // a collider but there is no main camera to measure it through.
        if (!taken || !*taken) continue;
        const engine::RectInt rect = **taken;
        if (rect.width <= 0 || rect.height <= 0 || IsBackdrop(rect)) continue;
        // Nor is a band across the whole stage (a lane, a palette strip).
        if (10 * rect.width >= 9 * w || 10 * rect.height >= 9 * h) continue;
        out.emplace_back(object, rect);
    }
    // Nor are the tiles of a surface laid in many pieces (a painting board of 64): together they
    // are a catcher over the stage.
    std::map<const engine::Transform*, std::vector<size_t>> byHolder;
    // Groups hold indices into `out`, so `out` must keep its order and size until the final copy.
    for (size_t i = 0; i < out.size(); ++i) byHolder[out[i].first->GetTransform()->Parent()].push_back(i);
    std::vector<bool> tile(out.size(), false);
    for (const auto& [holder, members] : byHolder) {
        // Objects without a parent share the null key though nothing joins them, so they are never
        // judged as one surface.
        if (!holder || members.size() < 16) continue;
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        for (size_t i : members) {
            const auto& r = out[i].second;
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
        }
        // The box around all the members is judged, gaps included: 16 touching tiles of 100 by 100
        // in a square make 400 by 400, a third of an 800 by 600 screen, so all 16 go.
        if (!IsBackdrop({x0, y0, x1 - x0, y1 - y0})) continue;
        for (size_t i : members) tile[i] = true;
    }
    std::vector<PlayedThing> items;
    for (size_t i = 0; i < out.size(); ++i)
        if (!tile[i]) items.push_back(out[i]);
    return items;
}

bool HeldBy(const engine::SceneObject* object, const std::vector<PlayedThing>& played)
{
    const engine::Transform* transform = object->GetTransform();
    // An empty list holds nothing, and a backdrop or tile dropped earlier does not make its
    // children held.
    return std::any_of(played.begin(), played.end(), [&](const PlayedThing& item) {
        return item.first->GetTransform() == transform || transform->IsChildOf(item.first->GetTransform());
    });
}

} // namespace velmora::content::testing
