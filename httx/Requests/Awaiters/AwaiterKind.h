#pragma once
#include "httx/Requests/IRequest.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Httx {
class Type;
}

namespace Httx::Requests::Awaiters {

class IAwaiterBase;

// A registered awaiter class: its kind and how to make one for a chain. A generic awaiter
// (one whose `<Open>` form takes its type arguments) is completed with the result type when a
// request resolves it; every awaiter is constructed with the whole chain.
class AwaiterKind {
public:
    using TypeArgs = std::vector<const Type*>;
    using Factory = std::function<std::shared_ptr<IAwaiterBase>(const RequestPtr&, const TypeArgs&)>;

    template <class A>
    static AwaiterKind Of()
    {
        using O = AsOpenType<A>;
        if constexpr (std::is_constructible_v<O, const RequestPtr&, const TypeArgs&>) {
            return AwaiterKind(Kind::Of<A>(), [](const RequestPtr& request, const TypeArgs& args) {
                return std::static_pointer_cast<IAwaiterBase>(std::make_shared<O>(request, args));
            });
        } else {
            static_assert(std::is_constructible_v<O, const RequestPtr&>, "an awaiter is constructed with its chain");
            return AwaiterKind(Kind(typeid(O)), [](const RequestPtr& request, const TypeArgs&) {
                return std::static_pointer_cast<IAwaiterBase>(std::make_shared<O>(request));
            });
        }
    }

    AwaiterKind(Kind kind, Factory factory) : _kind(kind), _factory(std::move(factory)) {}

    const Kind& GetKind() const { return _kind; }
    bool IsGeneric() const { return _kind.IsGeneric(); }
    std::shared_ptr<IAwaiterBase> Make(const RequestPtr& request, const TypeArgs& typeArgs) const
    {
        return _factory(request, typeArgs);
    }

private:
    Kind _kind;
    Factory _factory;
};

} // namespace Httx::Requests::Awaiters
