#pragma once
// The fluent binding syntax; included by Container.h.
#include "engine/di/Container.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::di {

// Scope and creation time, shared by both binder kinds.
template <class Derived>
class ScopeBinder {
public:
    // One object for every request, kept until the container is disposed.
    Derived& AsSingle()
    {
        _binding->single = true;
        return Self();
    }
    // A new object for every request (the default; instances stay single).
    Derived& AsTransient()
    {
        if (!_binding->isInstance)
            _binding->single = false;
        return Self();
    }
    // A single made when the container is built, not on first request.
    Derived& NonLazy()
    {
        _binding->eager = true;
        return Self();
    }
    Derived& Lazy()
    {
        _binding->eager = false;
        return Self();
    }

protected:
    ScopeBinder(Container& container, detail::Binding& binding) : _container(&container), _binding(&binding) {}
    Derived& Self() { return static_cast<Derived&>(*this); }

    Container* _container;
    detail::Binding* _binding;
};

// A binding whose answering type T is known: how T is made.
template <class T>
class ConcreteBinder : public ScopeBinder<ConcreteBinder<T>> {
    using Base = ScopeBinder<ConcreteBinder<T>>;

public:
    // Constructor arguments that follow the declared dependencies; copied for every creation.
    template <class... A>
    ConcreteBinder& WithArguments(A&&... args)
    {
        Container::SetDefaultCreate<T>(*this->_binding);
        auto stored = std::make_shared<std::tuple<std::decay_t<A>...>>(std::forward<A>(args)...);
        this->_binding->create = [stored](Container& c) -> detail::Erased {
            return std::apply([&c](const auto&... a) { return detail::Construct<T>(c, a...); }, *stored);
        };
        return *this;
    }

    // An object made elsewhere; always single. The container shares ownership of it.
    ConcreteBinder& FromInstance(std::shared_ptr<T> instance)
    {
        if (!instance)
            detail::ThrowResolveError("FromInstance for '" + TypeName<T>() + "' was given no object");
        SetInstance(std::move(instance));
        return *this;
    }
    // An object owned elsewhere (a scene object, a data asset); always single. A scene object
    // that is destroyed is reported by Resolve and skipped by the hooks.
    ConcreteBinder& FromInstance(T& instance)
    {
        detail::Erased erased(std::shared_ptr<void>(), static_cast<void*>(&instance));
        SetInstance(std::move(erased));
        return *this;
    }
    // `method(Container&)` or `method()` returns a std::shared_ptr to T or to a type derived from it.
    template <class F>
    ConcreteBinder& FromMethod(F method)
    {
        auto& b = *this->_binding;
        b.isInstance = false;
        b.anchor = nullptr;
        b.inject = nullptr;
        b.create = [method = std::move(method)](Container& c) mutable -> detail::Erased {
            std::shared_ptr<T> made;
            if constexpr (std::is_invocable_v<F&, Container&>)
                made = method(c);
            else
                made = method();
            return made;
        };
        return *this;
    }
    // F (bound in the container, or made by it) is an IFactory whose Create() makes the object.
    template <class F>
    ConcreteBinder& FromFactory()
    {
        return FromMethod([](Container& c) -> std::shared_ptr<T> {
            std::shared_ptr<F> factory = c.TryResolve<F>();
            if (!factory)
                factory = c.Instantiate<F>();
            return factory->Create();
        });
    }

private:
    friend class Container;
    template <class... C>
    friend class ContractBinder;
    ConcreteBinder(Container& container, detail::Binding& binding) : Base(container, binding) {}

    void SetInstance(detail::Erased erased)
    {
        auto& b = *this->_binding;
        b.isInstance = true;
        b.single = true;
        b.inject = nullptr;
        const detail::Hooks hooks = detail::HooksOf<T>(erased);
        b.initializes = hooks.initializable != nullptr;
        b.ticks = hooks.tickable || hooks.lateTickable;
        b.disposes = hooks.disposable != nullptr;
        b.anchor = hooks.anchor;
        b.create = [erased = std::move(erased)](Container&) { return erased; };
    }
};

// A binding of one or more contracts (the types callers ask for), before its answering type.
template <class... C>
class ContractBinder : public ScopeBinder<ContractBinder<C...>> {
    using Base = ScopeBinder<ContractBinder<C...>>;
    using First = std::tuple_element_t<0, std::tuple<C...>>;

public:
    template <class T>
    ConcreteBinder<T> To()
    {
        static_assert((std::is_convertible_v<T*, C*> && ...), "To<T>(): T must derive from every bound type");
        this->_binding->casts = {&detail::CastTo<T, C>...};
        Container::SetConcrete<T>(*this->_binding);
        return ConcreteBinder<T>(*this->_container, *this->_binding);
    }
    ConcreteBinder<First> ToSelf()
        requires(sizeof...(C) == 1)
    {
        return To<First>();
    }

    template <class T>
    ConcreteBinder<T> FromInstance(std::shared_ptr<T> instance)
    {
        auto binder = To<T>();
        binder.FromInstance(std::move(instance));
        return binder;
    }
    template <class T>
    ConcreteBinder<T> FromInstance(T& instance)
    {
        auto binder = To<T>();
        binder.FromInstance(instance);
        return binder;
    }
    template <class F>
    auto FromMethod(F method)
    {
        using Result = typename std::conditional_t<std::is_invocable_v<F&, Container&>, std::invoke_result<F&, Container&>,
                                                   std::invoke_result<F&>>::type;
        using T = typename Result::element_type;
        auto binder = To<T>();
        binder.FromMethod(std::move(method));
        return binder;
    }
    template <class F>
    auto FromFactory()
    {
        using T = typename decltype(std::declval<F&>().Create())::element_type;
        auto binder = To<T>();
        binder.template FromFactory<F>();
        return binder;
    }

private:
    friend class Container;
    ContractBinder(Container& container, detail::Binding& binding) : Base(container, binding)
    {
        // A lone concrete type answers for itself unless told otherwise.
        if constexpr (sizeof...(C) == 1 && !std::is_abstract_v<First>)
            To<First>();
    }
};

// ---------------------------------------------------------------- Container members using the binders

template <class T>
void Container::SetConcrete(detail::Binding& binding)
{
    binding.concreteName = TypeName<T>();
    binding.hooksOf = &detail::HooksOf<T>;
    binding.initializes = std::is_base_of_v<IInitializable, T>;
    binding.ticks = std::is_base_of_v<ITickable, T> || std::is_base_of_v<ILateTickable, T>;
    binding.disposes = std::is_base_of_v<IDisposable, T>;
    SetDefaultCreate<T>(binding);
}

template <class... C>
ContractBinder<C...> Container::Bind()
{
    static_assert(sizeof...(C) > 0, "Bind needs at least one type");
    auto& binding = AddBinding({std::type_index(typeid(C))...}, {TypeName<C>()...});
    return ContractBinder<C...>(*this, binding);
}

namespace detail {
template <class T, bool Self, class... I>
ConcreteBinder<T> BindListed(Container& container, Contracts<I...>*)
{
    if constexpr (Self)
        return container.template Bind<I..., T>().template To<T>();
    else
        return container.template Bind<I...>().template To<T>();
}
} // namespace detail

template <class T>
ConcreteBinder<T> Container::BindInterfacesTo()
{
    static_assert(detail::HasInterfaces<T>, "BindInterfacesTo<T>() needs `using Interfaces = engine::di::Contracts<...>;` in T");
    return detail::BindListed<T, false>(*this, static_cast<typename T::Interfaces*>(nullptr));
}

template <class T>
ConcreteBinder<T> Container::BindInterfacesAndSelfTo()
{
    if constexpr (detail::HasInterfaces<T>)
        return detail::BindListed<T, true>(*this, static_cast<typename T::Interfaces*>(nullptr));
    else
        return Bind<T>().template To<T>();
}

template <class T>
ConcreteBinder<T> Container::BindInstance(std::shared_ptr<T> instance)
{
    return Bind<T>().FromInstance(std::move(instance));
}

template <class T>
ConcreteBinder<T> Container::BindInstance(T& instance)
{
    return Bind<T>().FromInstance(instance);
}

} // namespace engine::di
