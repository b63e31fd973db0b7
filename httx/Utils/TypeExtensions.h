#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Httx {

// Stands for an unbound type parameter: `Json<Open>` is the generic definition of every
// `Json<TBody>`, and the registries store generic awaiters and mappers in that form.
struct Open {};

namespace detail {
template <class T>
struct AsOpenOf {
    using type = T;
    static constexpr int arity = 0;
};
template <template <class...> class G, class... A>
struct AsOpenOf<G<A...>> {
    using type = G<std::conditional_t<true, Open, A>...>;
    static constexpr int arity = int(sizeof...(A));
};
} // namespace detail

// The kind of a class: a generic class reduced to its generic definition.
template <class T>
using AsOpenType = typename detail::AsOpenOf<std::remove_cvref_t<T>>::type;
template <class T>
inline constexpr int GenericArity = detail::AsOpenOf<std::remove_cvref_t<T>>::arity;

// The demangled name of a type, with or without its namespaces (also those of its arguments).
std::string FullTypeName(const char* mangledName);
std::string ShortTypeName(const char* mangledName);
inline std::string FullTypeName(const std::type_info& type) { return FullTypeName(type.name()); }
inline std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(type.name()); }

// A request, awaiter or mapper class reduced to its kind (the identity the registries use).
class Kind {
public:
    template <class T>
    static Kind Of()
    {
        using O = AsOpenType<T>;
        return Kind(typeid(O), GenericArity<T>);
    }
    // A node known only at run time reports its kind itself; this one is its exact class.
    explicit Kind(const std::type_info& type, int arity = 0) : _id(type), _arity(arity) {}

    std::type_index Id() const { return _id; }
    // Number of type parameters of the generic definition; 0 for a plain class.
    int Arity() const { return _arity; }
    bool IsGeneric() const { return _arity > 0; }
    std::string Name() const { return ShortTypeName(_id.name()); }

    bool operator==(const Kind& other) const { return _id == other._id; }
    bool operator<(const Kind& other) const { return _id < other._id; }

private:
    std::type_index _id;
    int _arity;
};

struct TypeExtensions {
    // The kind of `T`: `Json<Profile>` and `Json<Open>` both give the kind of every Json<...>.
    template <class T>
    static Kind AsOpen()
    {
        return Kind::Of<T>();
    }
};

} // namespace Httx

template <>
struct std::hash<Httx::Kind> {
    std::size_t operator()(const Httx::Kind& kind) const noexcept { return std::hash<std::type_index>()(kind.Id()); }
};
