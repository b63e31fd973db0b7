#pragma once
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/di/Factory.h"
#include "engine/di/IInjectable.h"
#include "engine/di/IInstaller.h"
#include "engine/di/ResolveError.h"
#include "engine/di/TypeName.h"
#include "engine/di/detail/Binding.h"

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
class Scene;
} // namespace engine

namespace engine::di {

template <class... C>
class ContractBinder;
template <class T>
class ConcreteBinder;

namespace detail {

template <class T>
concept HasDependencies = requires { typename T::Dependencies; };
template <class T>
concept HasInterfaces = requires { typename T::Interfaces; };
template <class T>
concept HasConstruct = requires { &T::Construct; };

// What one declared dependency becomes as a constructor argument.
template <class D>
struct Dependency {
    using Type = std::shared_ptr<D>;
};
template <class D>
struct Dependency<Optional<D>> {
    using Type = std::shared_ptr<D>;
};
template <class D>
struct Dependency<All<D>> {
    using Type = std::vector<std::shared_ptr<D>>;
};
template <>
struct Dependency<Container> {
    using Type = Container&;
};

template <class T, class DepList, class... Extra>
struct ConstructibleWith;
template <class T, class... D, class... Extra>
struct ConstructibleWith<T, Deps<D...>, Extra...>
    : std::is_constructible<T, typename Dependency<D>::Type..., Extra...> {};

template <class T, class... Extra>
constexpr bool Creatable()
{
    // Scene objects belong to their scene: they are bound FromInstance, never made here.
    if constexpr (std::is_abstract_v<T> || std::is_base_of_v<engine::Object, T>)
        return false;
    else if constexpr (HasDependencies<T>)
        return ConstructibleWith<T, typename T::Dependencies, Extra...>::value;
    else
        return std::is_constructible_v<T, Extra...>;
}

template <class T>
Hooks HooksOf(const Erased& erased);

template <class MemberPointer>
struct ConstructSignature;

} // namespace detail

// The dependency-injection container.
//
// Bindings say which type answers a request, how it is made and how long it lives:
//   c.Bind<IFoo>().To<Foo>().AsSingle();                      // interface to a type
//   c.Bind<IFoo, IBar, Foo>().To<Foo>().AsSingle().NonLazy();  // several contracts, one object, eager
//   c.BindInterfacesAndSelfTo<Foo>().AsSingle();               // Foo::Interfaces and Foo itself
//   c.Bind<AppSettings>().FromInstance(settings);              // an existing object
//   c.Bind<IClock>().FromMethod([](Container& c) { ... });    // a method
//   c.Bind<IRateUs>().FromFactory<RateUsFactory>();            // a hand-written factory
//   c.Bind<Foo>().To<Foo>().WithArguments(60, "name");         // extra constructor arguments
//   c.BindFactory<GamePresenterFactory, GamePresenter>();      // Create(args...) resolves the rest
// Bindings are transient (a new object per request) unless AsSingle; singles are lazy (made on
// first request) unless NonLazy; instances are always single.
//
// Build() injects the queued objects, creates the eager singles, creates every single whose
// type has an initialize or tick hook, then runs Initialize in binding order. Tick() and
// LateTick() run the tick hooks in binding order (AttachToFrameLoop makes the engine call them);
// Dispose() (also run by the destructor) disposes child containers, then runs the dispose hooks
// of the created singles in reverse order of creation and releases them.
//
// Resolve looks in this container, then in its parent chain; an object a parent's binding
// creates gets its dependencies from that parent. Failures throw ResolveError (see there).
// The container belongs to the frame thread.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }

    // ---------------------------------------------------------------- binding
    template <class... C>
    ContractBinder<C...> Bind();
    // Binds T to the interfaces it lists in `using Interfaces = Contracts<...>`.
    template <class T>
    ConcreteBinder<T> BindInterfacesTo();
    template <class T>
    ConcreteBinder<T> BindInterfacesAndSelfTo();
    // Shorthands for Bind<T>().FromInstance(instance).
    template <class T>
    ConcreteBinder<T> BindInstance(std::shared_ptr<T> instance);
    template <class T>
    ConcreteBinder<T> BindInstance(T& instance);
    // Binds a Factory<...>-derived TFactory (one per container) whose Create builds TConcrete.
    template <class TFactory, class TConcrete = typename TFactory::Product>
    ConcreteBinder<TFactory> BindFactory();

    void Install(IInstaller& installer) { installer.InstallBindings(*this); }
    template <class TInstaller, class... Args>
    void Install(Args&&... args)
    {
        TInstaller installer(std::forward<Args>(args)...);
        installer.InstallBindings(*this);
    }

    // ---------------------------------------------------------------- resolving
    template <class T>
    std::shared_ptr<T> Resolve()
    {
        if constexpr (std::is_same_v<T, Container>)
            return std::shared_ptr<Container>(std::shared_ptr<Container>(), this);
        else
            return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeName<T>(), true));
    }
    // Null when nothing is bound; failures of a binding that exists still throw.
    template <class T>
    std::shared_ptr<T> TryResolve()
    {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeName<T>(), false));
    }
    // Every binding of T: this container's first, then the parents'.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll()
    {
        std::vector<std::shared_ptr<T>> out;
        for (auto& erased : ResolveAllErased(typeid(T), TypeName<T>()))
            out.push_back(std::static_pointer_cast<T>(erased));
        return out;
    }
    template <class T>
    bool HasBinding() const
    {
        return HasBindingFor(typeid(T));
    }

    // ---------------------------------------------------------------- creating and injecting
    // Constructs T with its declared dependencies followed by `extra`, then injects it. The
    // container does not keep or hook the result.
    template <class T, class... Extra>
    std::shared_ptr<T> Instantiate(Extra&&... extra);

    // Field injection (IInjectable::Inject), then method injection: a `Construct` member whose
    // parameters are std::shared_ptr<T>, std::vector<std::shared_ptr<T>> or Container&.
    template <class T>
    void Inject(T& object);
    // Injects every component of the object's tree that implements IInjectable, inactive
    // objects included.
    void InjectSceneObject(SceneObject* root);
    void InjectScene(Scene& scene);
    // Injects the object when the container is built (at once if it already is). Scene objects
    // are held by Ref and skipped if destroyed by then; other objects must outlive the build.
    template <class T>
    void QueueForInject(T& object);

    // ---------------------------------------------------------------- life cycle
    void Build();
    bool IsBuilt() const { return _built; }
    bool IsDisposed() const { return _disposed; }
    void Tick();
    void LateTick();
    // Has the engine run Tick after the behaviours' Update and LateTick after their LateUpdate,
    // until the container is disposed.
    void AttachToFrameLoop(Engine& engine);
    void Dispose();

private:
    template <class... C>
    friend class ContractBinder;
    template <class T>
    friend class ConcreteBinder;

    struct HookRecord {
        detail::Hooks hooks;
        detail::Erased keep;
        std::string name;
        int bindingIndex;
        bool initialized = false;
    };

    detail::Binding& AddBinding(std::vector<std::type_index> contracts, std::vector<std::string> names);
    template <class T>
    static void SetConcrete(detail::Binding& binding);
    template <class T>
    static void SetDefaultCreate(detail::Binding& binding);
    template <class TConcrete, class TValue, class... Args>
    void WireFactory(Factory<TValue, Args...>& factory);

    detail::Erased ResolveErased(std::type_index type, const std::string& name, bool required);
    std::vector<detail::Erased> ResolveAllErased(std::type_index type, const std::string& name);
    bool HasBindingFor(std::type_index type) const;
    detail::Erased Provide(detail::Binding& binding);
    void RegisterHooks(detail::Binding& binding, const detail::Erased& object);
    void RunInitialize(std::size_t record);
    void DetachFromFrameLoop();
    void RemoveChild(Container* child);
    void QueueForInjectErased(std::function<void(Container&)> inject);
    void RunHook(std::size_t record, void (*call)(const detail::Hooks&), const char* what);

    Container* _parent = nullptr;
    std::vector<Container*> _children;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::unordered_map<std::type_index, std::vector<std::pair<detail::Binding*, std::size_t>>> _byContract;
    std::vector<std::function<void(Container&)>> _injectQueue;
    std::vector<detail::Binding*> _creationOrder;
    std::vector<HookRecord> _records; // in creation order
    std::unordered_map<const void*, std::size_t> _hooked; // object -> record
    std::vector<std::size_t> _tickables;     // record indices, in binding order
    std::vector<std::size_t> _lateTickables; // record indices, in binding order
    std::shared_ptr<int> _life = std::make_shared<int>(0); // factories see it expire
    Engine* _engine = nullptr;
    int _tickCallback = 0;
    int _lateTickCallback = 0;
    bool _built = false;
    bool _initialized = false;
    bool _disposed = false;
};

namespace detail {

template <class D>
auto ResolveOne(Container& container, D*)
{
    return container.template Resolve<D>();
}
template <class D>
auto ResolveOne(Container& container, Optional<D>*)
{
    return container.template TryResolve<D>();
}
template <class D>
auto ResolveOne(Container& container, All<D>*)
{
    return container.template ResolveAll<D>();
}
inline Container& ResolveOne(Container& container, Container*) { return container; }

// Resolves the declared dependencies left to right (a braced list fixes the order) and
// constructs T with them and the extra arguments.
template <class T, class... D, class... Extra>
std::shared_ptr<T> ConstructWith(Container& container, Deps<D...>*, Extra&&... extra)
{
    static_assert(ConstructibleWith<T, Deps<D...>, Extra&&...>::value,
                  "the constructor must take the declared Dependencies (as std::shared_ptr<T>, "
                  "std::vector<std::shared_ptr<T>> for All<T>, Container& for Container), then the extra arguments");
    std::tuple<typename Dependency<D>::Type...> deps{ResolveOne(container, static_cast<D*>(nullptr))...};
    return std::apply(
        [&](auto&&... resolved) {
            return std::make_shared<T>(std::forward<decltype(resolved)>(resolved)..., std::forward<Extra>(extra)...);
        },
        std::move(deps));
}

template <class T, class... Extra>
std::shared_ptr<T> Construct(Container& container, Extra&&... extra)
{
    static_assert(!std::is_abstract_v<T>, "an abstract type cannot be constructed; bind it To<Concrete>()");
    static_assert(!std::is_base_of_v<engine::Object, T>,
                  "scene objects (components, scene objects) are made by their scene; bind them FromInstance");
    if constexpr (HasDependencies<T>) {
        return ConstructWith<T>(container, static_cast<typename T::Dependencies*>(nullptr), std::forward<Extra>(extra)...);
    } else {
        static_assert(std::is_constructible_v<T, Extra&&...>,
                      "no constructor takes these arguments; a constructor with injected parameters must be "
                      "declared with `using Dependencies = engine::di::Deps<...>;`");
        return std::make_shared<T>(std::forward<Extra>(extra)...);
    }
}

// The argument a Construct parameter asks for.
template <class P>
struct ConstructArg {
    static_assert(sizeof(P) == 0, "Construct parameters must be std::shared_ptr<T>, std::vector<std::shared_ptr<T>> or Container&");
};
template <class D>
struct ConstructArg<std::shared_ptr<D>> {
    static std::shared_ptr<D> Get(Container& c) { return c.template Resolve<D>(); }
};
template <class D>
struct ConstructArg<std::vector<std::shared_ptr<D>>> {
    static std::vector<std::shared_ptr<D>> Get(Container& c) { return c.template ResolveAll<D>(); }
};
template <>
struct ConstructArg<Container> {
    static Container& Get(Container& c) { return c; }
};

template <class R, class C, class... P>
struct ConstructSignature<R (C::*)(P...)> {
    template <class T>
    static void Call(Container& container, T& object, R (C::*method)(P...))
    {
        std::tuple<decltype(ConstructArg<std::remove_cvref_t<P>>::Get(container))...> args{
            ConstructArg<std::remove_cvref_t<P>>::Get(container)...};
        std::apply([&](auto&&... a) { (object.*method)(std::forward<decltype(a)>(a)...); }, std::move(args));
    }
};

template <class T>
Hooks HooksOf(const Erased& erased)
{
    Hooks hooks;
    T* object = static_cast<T*>(erased.get());
    if constexpr (std::is_polymorphic_v<T>) {
        hooks.key = dynamic_cast<const void*>(object);
        hooks.initializable = dynamic_cast<IInitializable*>(object);
        hooks.tickable = dynamic_cast<ITickable*>(object);
        hooks.lateTickable = dynamic_cast<ILateTickable*>(object);
        hooks.disposable = dynamic_cast<IDisposable*>(object);
        if (auto* sceneObject = dynamic_cast<engine::Object*>(object))
            hooks.anchor = sceneObject->GetAnchor();
    } else {
        hooks.key = object;
    }
    return hooks;
}

template <class From, class To>
Erased CastTo(const Erased& erased)
{
    return std::shared_ptr<To>(std::static_pointer_cast<From>(erased));
}

} // namespace detail

// ---------------------------------------------------------------- template bodies

template <class T, class... Extra>
std::shared_ptr<T> Container::Instantiate(Extra&&... extra)
{
    auto object = detail::Construct<T>(*this, std::forward<Extra>(extra)...);
    Inject(*object);
    return object;
}

template <class T>
void Container::Inject(T& object)
{
    if constexpr (std::is_base_of_v<IInjectable, T>) {
        static_cast<IInjectable&>(object).Inject(*this);
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* injectable = dynamic_cast<IInjectable*>(&object))
            injectable->Inject(*this);
    }
    if constexpr (detail::HasConstruct<T>)
        detail::ConstructSignature<decltype(&T::Construct)>::Call(*this, object, &T::Construct);
}

template <class T>
void Container::QueueForInject(T& object)
{
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        Ref<T> ref(&object);
        QueueForInjectErased([ref](Container& c) {
            if (T* alive = ref.Get())
                c.Inject(*alive);
        });
    } else {
        T* target = &object;
        QueueForInjectErased([target](Container& c) { c.Inject(*target); });
    }
}

template <class T>
void Container::SetDefaultCreate(detail::Binding& binding)
{
    binding.isInstance = false;
    binding.anchor = nullptr;
    if constexpr (detail::Creatable<T>())
        binding.create = [](Container& c) -> detail::Erased { return detail::Construct<T>(c); };
    else
        binding.create = nullptr;
    binding.inject = [](Container& c, const detail::Erased& erased) { c.Inject(*static_cast<T*>(erased.get())); };
}

template <class TConcrete, class TValue, class... Args>
void Container::WireFactory(Factory<TValue, Args...>& factory)
{
    static_assert(std::is_convertible_v<TConcrete*, TValue*>, "the factory's concrete type must derive from its product");
    std::weak_ptr<int> life = _life;
    Container* self = this;
    factory._create = [self, life](Args... args) -> std::shared_ptr<TValue> {
        if (life.expired())
            detail::ThrowResolveError("The container of the factory of '" + TypeName<TValue>() + "' was disposed");
        return self->Instantiate<TConcrete>(std::forward<Args>(args)...);
    };
}

template <class TFactory, class TConcrete>
ConcreteBinder<TFactory> Container::BindFactory()
{
    auto binder = Bind<TFactory>().template To<TFactory>();
    binder.AsSingle();
    binder._binding->inject = [](Container& c, const detail::Erased& erased) {
        auto& factory = *static_cast<TFactory*>(erased.get());
        c.Inject(factory);
        c.WireFactory<TConcrete>(factory);
    };
    return binder;
}

} // namespace engine::di

#include "engine/di/Binder.h"
