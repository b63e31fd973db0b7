/*
 * Drives the interface's share of each frame through three phase callbacks: canvases and dirty
 * layouts are refreshed before the current event system ticks and again in LateUpdate, while
 * animations are stepped in Update. Layout groups are examined before canvas rectangles are set,
 * and dirty layouts are rebuilt last, so that the rebuild sees the new sizes. Animations are
 * shared records found by owner and key; their flags let a step replace or stop its own record
 * while it executes.
 */
#include "engine/ui/UiRuntime.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {
// A UI object's screen point is the centre of its rectangle as its canvas shows it.
bool RectScreenPoint(SceneObject* obj, Vector2& point)
{
    auto* rt = dynamic_cast<RectTransform*>(obj->GetTransform());
    if (!rt) return false;
    Canvas* canvas = Canvas::CanvasOf(rt);
    if (!canvas) return false;
    point = RectTransformUtility::ScreenCenter(rt, canvas->EventCamera());
    return true;
}
} // namespace

UiRuntime::UiRuntime(Engine& engine) : _engine(engine)
{
    // The callbacks capture this, so their ids are kept and the destructor takes each one out of
    // the engine.
    _callbacks.push_back(engine.AddPhaseCallback(FramePhase::EventSystem, [this] { EventSystemPhase(); }));
    _callbacks.push_back(engine.AddPhaseCallback(FramePhase::Update, [this] { StepAnimations(); }));
    _callbacks.push_back(engine.AddPhaseCallback(FramePhase::LateUpdate, [this] { UpdateCanvases(); }));
    // The resolver captures no engine, so one registration serves the process however many
    // runtimes are built.
    static std::once_flag resolver;
    std::call_once(resolver, [] { InputSimulator::AddScreenPointResolver(RectScreenPoint, 100); });
}

UiRuntime::~UiRuntime()
{
    for (int id : _callbacks) _engine.RemovePhaseCallback(id);
}

UiRuntime& UiRuntime::Get() { return Engine::Current().Service<UiRuntime>(); }

Graphic* UiRuntime::AsGraphic(Component* c) const
{
    return c && c->IsKind(ComponentKinds::Graphic) ? static_cast<Graphic*>(c) : nullptr;
}

Canvas* UiRuntime::AsCanvas(Component* c) const
{
    return c && c->IsKind(ComponentKinds::Canvas) ? static_cast<Canvas*>(c) : nullptr;
}

bool UiRuntime::PointerModalActive() const
{
    SceneObject* modal = pointerModal.Get();
    return modal && modal->ActiveInHierarchy();
}

void UiRuntime::UpdateCanvases()
{
    // A layout group's children change only with the structure: not looked at again until then.
    if (_childrenChecked != SceneObject::StructureVersion()) {
        for (auto& g : std::vector<Ref<LayoutGroup>>(layoutGroups))
            if (g) g->CheckChildren();
        _childrenChecked = SceneObject::StructureVersion();
    }
    // Walks a copy of the references, so the list may change during the loop. Nested canvases are
    // skipped; an enabled scaler sizes the root in place of the canvas itself.
    for (auto& c : std::vector<Ref<Canvas>>(canvases)) {
        if (!c || !c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) scaler->Handle();
        else c->UpdateRootRect();
    }
    LayoutRebuilder::RebuildDirty();
}

void UiRuntime::EventSystemPhase()
{
    UpdateCanvases();
    if (EventSystem* es = EventSystem::Current()) es->Tick();
}

void UiRuntime::Animate(Object* owner, const std::string& key, std::function<bool(float, float)> step)
{
    for (auto& a : _animations)
        if (a->owner.Get() == owner && a->key == key) {
            // Assigning to a std::function while it executes would destroy the code being run, so
            // the new step waits in replacement until StepAnimations gets control back.
            if (a->running) {
                a->replacement = std::move(step);
                a->replaced = true;
            } else {
                a->step = std::move(step);
            }
            // Cancels a stop requested earlier in the same step: stop followed by animate leaves
            // the new step in force, while animate followed by stop drops it.
            a->stopped = false;
            return;
        }
    auto a = std::make_shared<Animation>();
    a->owner = owner;
    a->key = key;
    a->step = std::move(step);
    _animations.push_back(std::move(a));
}

void UiRuntime::StopAnimation(Object* owner, const std::string& key)
{
    for (auto& a : _animations)
        if (a->owner.Get() == owner && a->key == key) {
            if (a->running) {
                a->stopped = true;
                a->replaced = false;
                a->replacement = nullptr;
            } else {
                a->step = nullptr;
            }
        }
}

bool UiRuntime::IsAnimating(Object* owner, const std::string& key) const
{
    for (auto& a : _animations)
        if (a->owner.Get() == owner && a->key == key && a->step && !a->stopped) return true;
    return false;
}

void UiRuntime::StepAnimations()
{
    const float unscaled = Time::UnscaledDeltaTime();
    const float scaled = Time::DeltaTime();
    // Animations started by a step run from the next frame.
    auto current = _animations;
    for (auto& a : current) {
        if (!a->owner || !a->step) continue;
        a->running = true;
        bool more = a->step(unscaled, scaled);
        a->running = false;
        // A replacement outranks the return value: a step that calls Animate with its own owner
        // and key and then returns false goes on with the new step next frame.
        if (a->replaced) {
            a->step = std::move(a->replacement);
            a->replacement = nullptr;
            a->replaced = false;
        } else if (a->stopped || !more) {
            a->step = nullptr;
        }
        a->stopped = false;
    }
    // Records are erased only here, after the walk; until then a stopped one just has an empty
    // step.
    std::erase_if(_animations, [](const std::shared_ptr<Animation>& a) { return !a->owner || !a->step; });
}

} // namespace engine
