#include "content/testing/FrameMotion.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <optional>

namespace velmora::content::testing {

FrameMotion::FrameMotion(engine::Engine& engine) : _engine(engine)
{
    _callback = _engine.AddPhaseCallback(engine::FramePhase::EndOfFrame, [this] { Note(); });
}

FrameMotion::~FrameMotion() { _engine.RemovePhaseCallback(_callback); }

FrameMotion& FrameMotion::Of() { return engine::Engine::Current().Service<FrameMotion>(); }

void FrameMotion::Note()
{
    _before = std::move(_last);
    _last.clear();
    for (auto* transform : engine::SceneObject::FindObjectsOfType<engine::Transform>())
        if (transform->GetSceneObject()->ActiveInHierarchy())
            _last[transform] = {transform->GetSceneObject()->GetInstanceID(), transform->Position()};
}

namespace {

// Where a point of the world the object lies in falls on the screen now: through its canvas's
// camera, or the main camera.
std::optional<engine::Vector2> OnScreen(const engine::Transform* transform, engine::Vector3 world)
{
    if (engine::Canvas* canvas = engine::Canvas::CanvasOf(transform))
        return engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), world);
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return engine::Vector2{s.x, s.y};
}

} // namespace

engine::testing::ScreenMotion FrameMotion::Moved(const engine::SceneObject* object) const
{
    if (!object) return {};
    const engine::Transform* transform = object->GetTransform();
    const auto last = _last.find(transform), before = _before.find(transform);
    if (last == _last.end() || before == _before.end() || last->second.id != object->GetInstanceID() ||
        before->second.id != object->GetInstanceID())
        return {};
    // Put elsewhere since the last frame (a check putting a thing back): the frames showed it
    // moving, not where it stands now.
    const engine::Vector3 now = transform->Position(), was = last->second.position;
    if (std::abs(now.x - was.x) + std::abs(now.y - was.y) + std::abs(now.z - was.z) > 1e-4f) return {};
    const auto from = OnScreen(transform, before->second.position), to = OnScreen(transform, was);
    if (!from || !to) return {};
    return {int(std::lround(to->x - from->x)), int(std::lround(to->y - from->y))};
}

} // namespace velmora::content::testing
