#pragma once
#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

template <class M>
struct MemberClass;
template <class R, class C>
struct MemberClass<R C::*> {
    using type = C;
};

// Owners that are scene objects: their anchor tells whether they were destroyed.
template <class T>
concept AnchoredOwner = requires(const T& owner) {
    { owner.GetAnchor() } -> std::convertible_to<std::shared_ptr<Anchor>>;
};

template <class... Args>
class DelegateTarget {
public:
    virtual ~DelegateTarget() = default;
    virtual void Invoke(Args... args) const = 0;
    // Bound listeners: same owner and same function. Callables: the very same target.
    virtual bool SameAs(const DelegateTarget& other) const = 0;
};

template <class C, class M, class... Args>
class MemberTarget final : public DelegateTarget<Args...> {
public:
    MemberTarget(C* owner, M method, std::shared_ptr<Anchor> anchor, std::weak_ptr<const void> life, bool tracked)
        : _owner(owner), _method(method), _anchor(std::move(anchor)), _life(std::move(life)), _tracked(tracked)
    {
    }

    void Invoke(Args... args) const override
    {
        // A forgotten remove must not become a call into a freed owner.
        if (_anchor && !_anchor->alive)
            return;
        if (_tracked) {
            auto keep = _life.lock();
            if (!keep)
                return;
            static_cast<void>(std::invoke(_method, _owner, std::forward<Args>(args)...));
            return;
        }
        static_cast<void>(std::invoke(_method, _owner, std::forward<Args>(args)...));
    }

    bool SameAs(const DelegateTarget<Args...>& other) const override
    {
        auto* o = dynamic_cast<const MemberTarget*>(&other);
        return o && o->_owner == _owner && o->_method == _method;
    }

private:
    C* _owner;
    M _method;
    std::shared_ptr<Anchor> _anchor;
    std::weak_ptr<const void> _life;
    bool _tracked;
};

template <class F, class... Args>
class FunctionTarget final : public DelegateTarget<Args...> {
public:
    explicit FunctionTarget(F* function) : _function(function) {}

    void Invoke(Args... args) const override
    {
        static_cast<void>(std::invoke(_function, std::forward<Args>(args)...));
    }

    bool SameAs(const DelegateTarget<Args...>& other) const override
    {
        auto* o = dynamic_cast<const FunctionTarget*>(&other);
        return o && o->_function == _function;
    }

private:
    F* _function;
};

template <class F, class... Args>
class CallableTarget final : public DelegateTarget<Args...> {
public:
    explicit CallableTarget(F callable) : _callable(std::move(callable)) {}

    void Invoke(Args... args) const override
    {
        static_cast<void>(std::invoke(_callable, std::forward<Args>(args)...));
    }

    // A callable cannot be compared; its target object is its identity, shared by copies of the Delegate.
    bool SameAs(const DelegateTarget<Args...>& other) const override { return this == &other; }

private:
    // Listeners are called through a const list; a mutable lambda keeps its own state between calls.
    mutable F _callable;
};

template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

} // namespace detail

// A listener with no result. Bound to an owner and one of its member functions, or to a free
// (or static) function, it equals every other listener of the same owner and function, so a
// freshly built one removes an earlier one. Any other callable (a lambda) equals only copies of
// the Delegate that wrapped it. Immutable; copies are cheap and safe to share between threads.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // Wraps a function pointer (compared by function) or any other callable (compared by identity).
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>
                 && std::is_invocable_v<std::decay_t<F>&, Args...>)
    Delegate(F&& callable)
    {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
            D function = callable;
            if (function)
                _target = std::make_shared<const detail::FunctionTarget<std::remove_pointer_t<D>, Args...>>(function);
        } else {
            if constexpr (detail::IsStdFunction<D>::value) {
                if (!callable)
                    return;
            }
            _target = std::make_shared<const detail::CallableTarget<D, Args...>>(std::forward<F>(callable));
        }
    }

    // A member function of `owner`. A null owner or function gives an empty Delegate. When the
    // owner is a scene object, the listener stops calling once the object is destroyed.
    template <class Owner, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, Owner*, Args...>
    static Delegate Bind(Owner* owner, M method)
    {
        using C = typename detail::MemberClass<M>::type;
        Delegate d;
        if (!owner || !method)
            return d;
        std::shared_ptr<detail::Anchor> anchor;
        if constexpr (detail::AnchoredOwner<Owner>)
            anchor = owner->GetAnchor();
        // Stored as a pointer to the method's class so that every way of naming the owner compares equal.
        C* target = const_cast<C*>(static_cast<const C*>(owner));
        d._target = std::make_shared<const detail::MemberTarget<C, M, Args...>>(target, method, std::move(anchor),
                                                                                std::weak_ptr<const void>(), false);
        return d;
    }

    // A member function of a shared owner. The listener does not keep the owner alive and stops
    // calling once it is gone; it equals a listener bound to the same owner by raw pointer.
    template <class Owner, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, Owner*, Args...>
    static Delegate Bind(const std::shared_ptr<Owner>& owner, M method)
    {
        using C = typename detail::MemberClass<M>::type;
        Delegate d;
        if (!owner || !method)
            return d;
        std::shared_ptr<detail::Anchor> anchor;
        if constexpr (detail::AnchoredOwner<Owner>)
            anchor = owner->GetAnchor();
        C* target = const_cast<C*>(static_cast<const C*>(owner.get()));
        d._target = std::make_shared<const detail::MemberTarget<C, M, Args...>>(
            target, method, std::move(anchor), std::weak_ptr<const void>(owner), true);
        return d;
    }

    // A free or static function; a null pointer gives an empty Delegate.
    template <class F>
        requires std::is_function_v<F> && std::is_invocable_v<F*, Args...>
    static Delegate Bind(F* function)
    {
        return Delegate(function);
    }

    bool IsEmpty() const { return !_target; }
    explicit operator bool() const { return _target != nullptr; }

    // Throws std::bad_function_call when empty.
    void operator()(Args... args) const
    {
        if (!_target)
            throw std::bad_function_call();
        _target->Invoke(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const
    {
        if (_target == other._target)
            return true;
        if (!_target || !other._target)
            return false;
        return _target->SameAs(*other._target);
    }
    bool operator==(std::nullptr_t) const { return !_target; }

private:
    std::shared_ptr<const detail::DelegateTarget<Args...>> _target;
};

} // namespace engine
