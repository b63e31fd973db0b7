#pragma once
#include "httx/Utils/TypeExtensions.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Httx {
class Type;
}

namespace Httx::Mappers {

class IMapperObject;

// A registered mapper class: its kind and how to make one. A generic mapper (one whose
// `<Open, ...>` form takes its type arguments) is completed when a request resolves it.
class MapperKind {
public:
    using TypeArgs = std::vector<const Type*>;
    using Factory = std::function<std::shared_ptr<IMapperObject>(const TypeArgs&)>;

    template <class M>
    static MapperKind Of()
    {
        using O = AsOpenType<M>;
        if constexpr (std::is_constructible_v<O, const TypeArgs&>) {
            return MapperKind(Kind::Of<M>(), [](const TypeArgs& args) { return std::make_shared<O>(args); });
        } else {
            static_assert(std::is_default_constructible_v<O>, "a mapper needs a parameterless constructor");
            return MapperKind(Kind(typeid(O)), [](const TypeArgs&) { return std::make_shared<O>(); });
        }
    }

    MapperKind(Kind kind, Factory factory) : _kind(kind), _factory(std::move(factory)) {}

    const Kind& GetKind() const { return _kind; }
    bool IsGeneric() const { return _kind.IsGeneric(); }
    int Arity() const { return _kind.Arity(); }
    std::shared_ptr<IMapperObject> Make(const TypeArgs& typeArgs) const { return _factory(typeArgs); }

private:
    Kind _kind;
    Factory _factory;
};

} // namespace Httx::Mappers
