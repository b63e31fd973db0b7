/*
 * Gives kit components their module's context in two ways: a thread-local slot that constructors
 * read while a scope is open, and Adopt, which rebinds copies that already exist. It also runs the
 * module's shared routines on a holder object made on demand, which has the context forget it when
 * it is disabled.
 */
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "GameContents/kits/toolkit/core/RoutineHolder.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Transform.h"

namespace GameContents::Toolkit {

namespace {
thread_local std::shared_ptr<ModuleContext> t_constructing;
}

// Scopes nest: opening one for B inside one for A keeps A in _previous, and closing it puts A
// back. They must therefore close in the reverse order of opening, as local variables do.
ModuleContext::ConstructionScope::ConstructionScope(std::shared_ptr<ModuleContext> context)
    : _previous(std::exchange(t_constructing, std::move(context)))
{
}

ModuleContext::ConstructionScope::~ConstructionScope() { t_constructing = std::move(_previous); }

std::shared_ptr<ModuleContext> ModuleContext::ConstructionScope::Current() { return t_constructing; }

ModuleContext::ModuleContext(ToolkitProfile profile) : _profile(std::move(profile))
{
    // A profile may arrive with either pointer set to null; Sound() dereferences its pointer
    // without a test, so the defaults are filled in here.
    if (!_profile.runnerFinish) _profile.runnerFinish = std::make_shared<RunnerFinish>();
    if (!_profile.sound) _profile.sound = std::make_shared<SoundManagerBackend>();
    hints.SetPairDistanceGate(_profile.hints.pairDistanceGate, _profile.hints.gateMeasuresDepth);
    hints.SetLogsCalls(_profile.hints.logTargetCalls);
}

ModuleContext::~ModuleContext() = default;

std::shared_ptr<ModuleContext> ModuleContext::Create(ToolkitProfile profile)
{
    // The constructor is private, so make_shared could not reach it. Bind, Add and Begin need the
    // context to be owned by a shared_ptr, which this guarantees.
    return std::shared_ptr<ModuleContext>(new ModuleContext(std::move(profile)));
}

void ModuleContext::Bind(ToolkitBehaviour& component) { component._context = shared_from_this(); }

void ModuleContext::Adopt(engine::SceneObject* root)
{
    if (!root) return;
    std::vector<engine::SceneObject*> all;
    root->CollectHierarchy(all, true);
    for (auto* obj : all)
        for (auto* component : obj->GetComponents<ToolkitBehaviour>()) Bind(*component);
}

engine::SceneObject* ModuleContext::InstantiateOwned(engine::SceneObject* original, engine::Transform* parent)
{
    if (!original) return nullptr;
    // The copy is made under an inactive stand-in, so that its life cycle starts only once it
    // belongs to this module.
    engine::SceneObject* standIn = engine::SceneObject::Create("InstantiateOwned");
    standIn->SetActive(false);
    engine::SceneObject* copy = engine::Instantiate(original, standIn->GetTransform(), false);
    Adopt(copy);
    if (copy) copy->GetTransform()->SetParent(parent, false);
    engine::Object::DestroyImmediate(standIn);
    return copy;
}

engine::RoutineHandle ModuleContext::Begin(engine::Routine routine)
{
    if (!_holder) {
        auto* obj = engine::SceneObject::Create("CotaskExtension");
        auto* holder = obj->AddComponent<RoutineHolder>();
        // Held weakly, so the holder's callback neither keeps the context alive nor touches one
        // that is gone.
        std::weak_ptr<ModuleContext> self = weak_from_this();
        holder->Init([self] {
            if (auto context = self.lock()) context->ForgetRoutineHolder();
        });
        _holder = holder;
    }
    return _holder->StartRoutine(std::move(routine));
}

void ModuleContext::ForgetRoutineHolder() { _holder = nullptr; }

void RoutineHolder::OnDisable()
{
    // The module forgets this holder before the destruction is requested, so a later Begin makes a
    // new one instead of starting a routine on an object about to go.
    if (_onDestroy) _onDestroy();
    engine::Object::Destroy(GetSceneObject());
}

void RunnerFinish::End(GameLogic&, const std::function<void()>& finish) const { finish(); }

} // namespace GameContents::Toolkit
