/*
 * Resolves objects through a chain of containers and runs their lifetime. Requests climb from a
 * container to its parents until a binding matches, and the container owning that binding creates
 * the object, caches it if single and records its hooks. Bindings are accepted until Build, which
 * creates the singles that must exist early and initializes them; ticking starts only after that.
 * Dispose undoes everything in reverse, children first, and ends the container's use for good.
 */
#include "engine/di/Container.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

namespace engine::di {

namespace detail {

// Logged before the throw, so the message is on record even when a caller catches the error.
void ThrowResolveError(const std::string& message)
{
    Log::Error(message);
    throw ResolveError(message);
}

namespace {

// What is being created right now, outermost first, across containers: for messages and to
// catch a constructor that needs itself.
thread_local std::vector<const Binding*> t_creating;

// Keeps the creation stack and the binding's counter in step, also when creation throws. A copy
// would pop the stack twice, hence no copying.
struct CreatingScope {
    explicit CreatingScope(Binding& binding) : _binding(binding)
    {
        t_creating.push_back(&binding);
        ++binding.creating;
    }
    ~CreatingScope()
    {
        --_binding.creating;
        t_creating.pop_back();
    }
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;

private:
    Binding& _binding;
};

// With A, B and C being created, Path(1) gives 'B' -> 'C'. A start at or past the end gives an
// empty string.
std::string Path(std::size_t from)
{
    std::string path;
    for (std::size_t i = from; i < t_creating.size(); ++i) {
        if (!path.empty())
            path += " -> ";
        path += "'" + t_creating[i]->Name() + "'";
    }
    return path;
}

std::string Context()
{
    return t_creating.empty() ? std::string() : " (needed while creating " + Path(0) + ")";
}

// The context of a failure of `binding` itself, from inside its own creation.
std::string ContextAround(const Binding& binding)
{
    if (t_creating.empty() || t_creating.back() != &binding)
        return Context();
    // The failing binding is still on the stack, and the message already names it. It is lifted
    // off while the text is built, then put back because the enclosing CreatingScope will pop it.
    // If A needs B and B fails, the text names only A.
    t_creating.pop_back();
    std::string context = Context();
    t_creating.push_back(&binding);
    return context;
}

} // namespace
} // namespace detail

Container::Container(Container* parent) : _parent(parent)
{
    if (!_parent)
        return;
    if (_parent->_disposed) {
        // Its chain would end in freed bindings; it stands alone instead.
        Log::Warning("A container was created under a disposed container; it has no parent");
        _parent = nullptr;
        return;
    }
    // The parent keeps a plain pointer and does not own the child; Dispose takes it out again
    // through RemoveChild.
    _parent->_children.push_back(this);
}

Container::~Container() { Dispose(); }

// The two lists run in parallel and must not be empty. The returned reference stays valid as more
// bindings are added, because the vector holds pointers to separately allocated bindings.
detail::Binding& Container::AddBinding(std::vector<std::type_index> contracts, std::vector<std::string> names)
{
    if (_disposed)
        detail::ThrowResolveError("Cannot bind '" + names.front() + "': the container is disposed");
    if (_built)
        detail::ThrowResolveError("Cannot bind '" + names.front() +
                                  "' after the container was built; bind it in an installer");
    auto binding = std::make_unique<detail::Binding>();
    binding->index = int(_bindings.size());
    binding->contracts = std::move(contracts);
    binding->contractNames = std::move(names);
    // The stored position later picks the matching entry of casts. For Bind<X, Y>, a request for Y
    // finds slot 1 and uses casts[1].
    for (std::size_t i = 0; i < binding->contracts.size(); ++i)
        _byContract[binding->contracts[i]].emplace_back(binding.get(), i);
    _bindings.push_back(std::move(binding));
    return *_bindings.back();
}

// Also true when a type has several bindings, a case in which ResolveErased throws.
bool Container::HasBindingFor(std::type_index type) const
{
    for (const Container* c = this; c; c = c->_parent) {
        auto it = c->_byContract.find(type);
        if (it != c->_byContract.end() && !it->second.empty())
            return true;
    }
    return false;
}

// The nearest container with a binding wins and hides those of its parents, so duplicates count
// only within one container. Passing required as false turns just a missing binding into null;
// duplicates and failed creation still throw.
detail::Erased Container::ResolveErased(std::type_index type, const std::string& name, bool required)
{
    for (Container* c = this; c; c = c->_parent) {
        auto it = c->_byContract.find(type);
        if (it == c->_byContract.end() || it->second.empty())
            continue;
        if (it->second.size() > 1)
            detail::ThrowResolveError("More than one binding for '" + name + "'" + detail::Context());
        auto [binding, slot] = it->second.front();
        // The owning container provides the object, not the one that was asked. A parent's single
        // is thus cached in the parent and draws its dependencies from there, never from a child's
        // bindings.
        auto object = c->Provide(*binding);
        return binding->casts[slot](object);
    }
    if (_disposed)
        detail::ThrowResolveError("The container is disposed; cannot resolve '" + name + "'");
    if (!required)
        return nullptr;
    detail::ThrowResolveError("No binding for '" + name + "'" + detail::Context());
}

std::vector<detail::Erased> Container::ResolveAllErased(std::type_index type, const std::string& name)
{
    (void)name;
    // The container's own objects come first, in binding order, then those of each parent. No
    // binding at all gives an empty list.
    std::vector<detail::Erased> out;
    for (Container* c = this; c; c = c->_parent) {
        auto it = c->_byContract.find(type);
        if (it == c->_byContract.end())
            continue;
        auto entries = it->second; // creating one may not add bindings, but stay safe
        for (auto [binding, slot] : entries)
            out.push_back(binding->casts[slot](c->Provide(*binding)));
    }
    return out;
}

detail::Erased Container::Provide(detail::Binding& b)
{
    // Tested before the disposed check, so a Dispose hook can still reach singles that were
    // already made.
    if (b.single && b.created) {
        if (b.anchor && !b.anchor->alive)
            detail::ThrowResolveError("'" + b.Name() + "' is bound to a scene object that was destroyed" + detail::Context());
        return b.instance;
    }
    if (_disposed)
        detail::ThrowResolveError("The container is disposed; cannot create '" + b.Name() + "'");
    if (!b.create || b.casts.empty())
        detail::ThrowResolveError("'" + b.contractNames.front() +
                                  "' is bound without a target (use To<T>(), FromInstance, FromMethod or FromFactory)" +
                                  detail::Context());
    if (b.anchor && !b.anchor->alive)
        detail::ThrowResolveError("'" + b.Name() + "' is bound to a scene object that was destroyed" + detail::Context());
    // A single already cached has returned above, so this catches a binding requested again before
    // its object exists, or a transient that needs itself through injection. If A needs B and B
    // needs A, the message reads 'A' -> 'B' -> 'A'.
    if (b.creating > 0) {
        auto first = std::find(detail::t_creating.begin(), detail::t_creating.end(), &b);
        const auto from = std::size_t(first - detail::t_creating.begin());
        detail::ThrowResolveError("Circular dependency: " + detail::Path(from) + " -> '" + b.Name() + "'");
    }

    detail::Erased object;
    {
        detail::CreatingScope scope(b);
        object = b.create(*this);
        if (!object)
            detail::ThrowResolveError("The method bound to '" + b.Name() + "' returned no object" + detail::ContextAround(b));
        if (b.single) {
            // Cached before injection, so fields may refer back to this object.
            b.instance = object;
            b.created = true;
            _creationOrder.push_back(&b);
        }
        if (b.inject) {
            try {
                b.inject(*this, object);
            } catch (...) {
                // Undoes the caching so a half-injected object is not handed out later; the next
                // request creates a new one.
                if (b.single) {
                    b.instance = nullptr;
                    b.created = false;
                    std::erase(_creationOrder, &b);
                }
                throw;
            }
        }
    }
    // Done after the scope has closed and injection has succeeded, so Initialize never runs on an
    // object still missing its fields. Transients are not registered and get no hooks.
    if (b.single)
        RegisterHooks(b, object);
    return object;
}

void Container::RegisterHooks(detail::Binding& binding, const detail::Erased& object)
{
    if (!binding.hooksOf)
        return;
    detail::Hooks hooks = binding.hooksOf(object);
    if (!hooks.Any())
        return;
    if (auto found = _hooked.find(hooks.key); found != _hooked.end()) {
        binding.record = int(found->second); // one object behind several bindings is hooked once
        return;
    }
    const std::size_t index = _records.size();
    _records.push_back(HookRecord{hooks, object, binding.Name(), binding.index});
    _hooked.emplace(hooks.key, index);
    binding.record = int(index);

    // Keeps both tick lists in binding order whatever the order of creation. If bindings 0 and 2
    // already tick and binding 1 is created later, its record goes between them.
    auto byBindingOrder = [this](std::size_t a, std::size_t b) { return _records[a].bindingIndex < _records[b].bindingIndex; };
    if (hooks.tickable)
        _tickables.insert(std::upper_bound(_tickables.begin(), _tickables.end(), index, byBindingOrder), index);
    if (hooks.lateTickable)
        _lateTickables.insert(std::upper_bound(_lateTickables.begin(), _lateTickables.end(), index, byBindingOrder),
                              index);
    // Made after the build's initialize pass: initialized on creation.
    if (_initialized)
        RunInitialize(index);
}

// Exceptions stop here and are logged, so one failing object does not keep the others from their
// turn. The name is looked up again after a failure because the hook may have disposed the
// container and emptied _records; it then prints as "?".
void Container::RunHook(std::size_t record, void (*call)(const detail::Hooks&), const char* what)
{
    if (record >= _records.size() || !_records[record].hooks.Alive())
        return;
    // The hook may create objects (and so grow _records): work from copies.
    const detail::Hooks hooks = _records[record].hooks;
    try {
        call(hooks);
    } catch (const std::exception& e) {
        const std::string name = record < _records.size() ? _records[record].name : std::string("?");
        Log::Error(std::string(what) + " of '" + name + "' failed: " + e.what());
    } catch (...) {
        const std::string name = record < _records.size() ? _records[record].name : std::string("?");
        Log::Error(std::string(what) + " of '" + name + "' failed");
    }
}

void Container::RunInitialize(std::size_t record)
{
    if (record >= _records.size() || _records[record].initialized || !_records[record].hooks.initializable)
        return;
    // Set before the call, so a hook that leads back here does not run twice. An Initialize that
    // throws is not tried again.
    _records[record].initialized = true;
    RunHook(record, [](const detail::Hooks& h) { h.initializable->Initialize(); }, "Initialize");
}

// Parents are built first, since objects made here may come from them. An exception from an
// injection or from Provide leaves through Build with _initialized still false, so nothing ticks.
void Container::Build()
{
    if (_built || _disposed)
        return;
    if (_parent && !_parent->_built)
        _parent->Build();
    _built = true; // bindings are closed from here on

    // Queued injections run before the eager singles and may themselves create singles on demand.
    // With _built already set, an injection queued by one of them runs at once instead of joining
    // the queue.
    auto queue = std::move(_injectQueue);
    _injectQueue.clear();
    for (auto& inject : queue)
        inject(*this);

    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i]->single && _bindings[i]->eager)
            Provide(*_bindings[i]);
    // Singles with an initialize or tick hook exist from the start, lazy or not.
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i]->CreatedAtBuild() && !_bindings[i]->created)
            Provide(*_bindings[i]);

    // Initialize runs in binding order, after all the singles above exist. Objects created by
    // these hooks are not initialized on the spot, as _initialized is still false; the loop below
    // reads the size anew on each step and so picks them up.
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i]->record >= 0)
            RunInitialize(std::size_t(_bindings[i]->record));
    // Objects whose hooks only showed once they existed (made during the pass above).
    for (std::size_t i = 0; i < _records.size(); ++i)
        RunInitialize(i);
    _initialized = true;
}

void Container::Tick()
{
    if (!_initialized || _disposed)
        return;
    // A hook may create a tickable and change the list, so a copy is walked and the newcomer first
    // ticks on the next call. The copied indexes stay good because records are only appended until
    // Dispose, which the check in the loop covers.
    const auto list = _tickables;
    for (std::size_t record : list) {
        if (_disposed)
            return;
        RunHook(record, [](const detail::Hooks& h) { h.tickable->Tick(); }, "Tick");
    }
}

void Container::LateTick()
{
    if (!_initialized || _disposed)
        return;
    const auto list = _lateTickables;
    for (std::size_t record : list) {
        if (_disposed)
            return;
        RunHook(record, [](const detail::Hooks& h) { h.lateTickable->LateTick(); }, "LateTick");
    }
}

void Container::AttachToFrameLoop(Engine& engine)
{
    if (_disposed)
        return;
    // Attaching twice must not tick twice, so earlier callbacks go first. The new ones capture
    // this and have to be removed before the container dies, which Dispose sees to.
    DetachFromFrameLoop();
    _engine = &engine;
    _tickCallback = engine.AddPhaseCallback(FramePhase::Update, [this] { Tick(); });
    _lateTickCallback = engine.AddPhaseCallback(FramePhase::LateUpdate, [this] { LateTick(); });
}

void Container::DetachFromFrameLoop()
{
    // The stored engine is only compared by address until it proves to be the current one, so an
    // engine that is already gone is not touched.
    if (_engine && Engine::HasCurrent() && &Engine::Current() == _engine) {
        _engine->RemovePhaseCallback(_tickCallback);
        _engine->RemovePhaseCallback(_lateTickCallback);
    }
    _engine = nullptr;
    _tickCallback = _lateTickCallback = 0;
}

void Container::RemoveChild(Container* child) { std::erase(_children, child); }

// Safe to repeat: the flag is set first, so a second call, or one made from a hook, returns at
// once. The parent link is cut last, which lets Dispose hooks still resolve from the parent.
void Container::Dispose()
{
    if (_disposed)
        return;
    _disposed = true; // nothing new is created from here; made objects still resolve
    DetachFromFrameLoop();

    // A scene container goes before the project container it leans on.
    const auto children = _children;
    // A copy is walked because each child erases itself from _children while it is disposed.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->Dispose();
    _children.clear();

    // A single resolved while another is being created is recorded before it. If A's constructor
    // takes B, B has the lower record, so A is disposed while B is still usable.
    for (std::size_t i = _records.size(); i-- > 0;)
        if (_records[i].hooks.disposable)
            RunHook(i, [](const detail::Hooks& h) { h.disposable->Dispose(); }, "Dispose");

    // Released in reverse order of creation, like the dispose hooks.
    _tickables.clear();
    _lateTickables.clear();
    _hooked.clear();
    // Popped one at a time because clear() does not promise an order of destruction.
    while (!_records.empty())
        _records.pop_back();
    // The bindings themselves remain, so an object given to FromInstance as a shared pointer is
    // held by its create function until the container is destroyed.
    for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) {
        (*it)->instance = nullptr;
        (*it)->created = false;
        (*it)->record = -1;
    }
    _creationOrder.clear();
    _injectQueue.clear();
    _life.reset();
    if (_parent) {
        _parent->RemoveChild(this);
        _parent = nullptr;
    }
}

// Before Build the call waits in the queue, afterwards it runs at once, and on a disposed
// container it is dropped without a message.
void Container::QueueForInjectErased(std::function<void(Container&)> inject)
{
    if (_disposed)
        return;
    if (_built)
        inject(*this);
    else
        _injectQueue.push_back(std::move(inject));
}

void Container::InjectSceneObject(SceneObject* root)
{
    if (!root || !root->IsAlive())
        return;
    std::vector<SceneObject*> tree;
    root->CollectHierarchy(tree, true);
    // Taken as Refs first: an Inject may add or destroy components.
    std::vector<Ref<Component>> components;
    for (auto* obj : tree)
        for (auto& component : obj->Components())
            components.emplace_back(component.get());
    // dynamic_cast turns a null pointer into null, so a Ref that no longer yields a component is
    // passed over just like one that is not injectable.
    for (auto& ref : components)
        if (auto* injectable = dynamic_cast<IInjectable*>(ref.Get()))
            injectable->Inject(*this);
}

void Container::InjectScene(Scene& scene)
{
    auto roots = scene.GetRootSceneObjects();
    // The list is fixed before the first injection: a root destroyed by an earlier Inject is
    // skipped by the test below, and one added meanwhile is not visited.
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    for (auto& root : refs)
        if (root)
            InjectSceneObject(root.Get());
}

} // namespace engine::di
