#pragma once
#include "engine/di/ResolveError.h"
#include "engine/di/TypeName.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine::di {

class Container;

// A factory of the container: Create(args...) constructs the concrete type the factory was bound
// to, passing `args` after the constructor's declared dependencies, which are resolved from the
// container the factory was bound in (and its parents). Derive a named factory from it:
//
//   class GamePresenterFactory : public Factory<IGamePresenter, std::shared_ptr<IGameView>, GameData> {};
//   container.BindFactory<GamePresenterFactory, GamePresenter>();
//
// A factory that outlives its container throws ResolveError from Create instead of crashing.
template <class TValue, class... Args>
class Factory {
public:
    using Product = TValue;

    virtual ~Factory() = default;

    std::shared_ptr<TValue> Create(Args... args) const
    {
        if (!_create)
            detail::ThrowResolveError("The factory of '" + TypeName<TValue>() +
                                      "' was not made by a container (bind it with BindFactory)");
        return _create(std::forward<Args>(args)...);
    }

private:
    friend class Container;
    std::function<std::shared_ptr<TValue>(Args...)> _create;
};

// A hand-written factory for FromFactory<F>(): the container makes F (injecting it) and binds
// what its Create() returns.
template <class TValue>
class IFactory {
public:
    using Product = TValue;
    virtual ~IFactory() = default;
    virtual std::shared_ptr<TValue> Create() = 0;
};

} // namespace engine::di
