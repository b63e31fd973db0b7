#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Object;

// The parameter a method that documents can call takes.
enum class PersistentArgumentKind { None, Int, Float, String, Bool, Object };

// A call wired in a document to an event (a button's click, an event-trigger entry, any
// UIEvent field of a component): a method registered with Registry::RegisterMethod, on a
// target of the same document, with a fixed argument. In a document:
//   "_onClick": [{"target": {"ref": "board", "component": "ScoreBoard"}, "method": "Add", "int": 3}]
// The argument is the key that fits the method's parameter: "int", "float", "string", "bool"
// or "object" (a reference like "target"). A target that is a scene object runs the method
// on the first of its components that has it.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    int64_t intArgument = 0;
    double floatArgument = 0;
    std::string stringArgument;
    bool boolArgument = false;
    Ref<Object> objectArgument;

    template <class V>
    void Fields(V& v)
    {
        v("target", target)("method", method)("int", intArgument)("float", floatArgument)("string", stringArgument)(
            "bool", boolArgument)("object", objectArgument);
    }

    // Runs the method through the current engine's registry. False (with an error line) when
    // the target is gone or has no such method; a call is never fatal.
    bool Invoke() const;
};

// How a registered method is called with a PersistentCall's argument.
struct PersistentMethod {
    PersistentArgumentKind parameter = PersistentArgumentKind::None;
    // Whether a component is of the type the method was registered on.
    bool (*accepts)(Component& component) = nullptr;
    std::function<void(Component& component, const PersistentCall& call)> invoke;

    template <class T, class M>
    static PersistentMethod Make(M method);
};

namespace detail {
// The object a call's object argument points at, or the first component of a scene object
// that `fits`.
Object* FitObject(Object* object, bool (*fits)(Object*));

template <class M>
struct MethodShape;
template <class R, class C>
struct MethodShape<R (C::*)()> {
    using Class = C;
    using Arg = void;
};
template <class R, class C, class A>
struct MethodShape<R (C::*)(A)> {
    using Class = C;
    using Arg = A;
};
} // namespace detail

template <class T, class M>
PersistentMethod PersistentMethod::Make(M method)
{
    using Shape = detail::MethodShape<M>;
    using Arg = typename Shape::Arg;
    using Plain = std::remove_cvref_t<Arg>;
    static_assert(std::is_base_of_v<typename Shape::Class, T>, "the method must be a member of T");
    PersistentMethod m;
    m.accepts = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
    if constexpr (std::is_void_v<Arg>) {
        m.parameter = PersistentArgumentKind::None;
        m.invoke = [method](Component& c, const PersistentCall&) { (static_cast<T&>(c).*method)(); };
    } else if constexpr (std::is_same_v<Plain, bool>) {
        m.parameter = PersistentArgumentKind::Bool;
        m.invoke = [method](Component& c, const PersistentCall& call) { (static_cast<T&>(c).*method)(call.boolArgument); };
    } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
        m.parameter = PersistentArgumentKind::Int;
        m.invoke = [method](Component& c, const PersistentCall& call) {
            (static_cast<T&>(c).*method)(static_cast<Plain>(call.intArgument));
        };
    } else if constexpr (std::is_floating_point_v<Plain>) {
        m.parameter = PersistentArgumentKind::Float;
        m.invoke = [method](Component& c, const PersistentCall& call) {
            (static_cast<T&>(c).*method)(static_cast<Plain>(call.floatArgument));
        };
    } else if constexpr (std::is_same_v<Plain, std::string>) {
        m.parameter = PersistentArgumentKind::String;
        m.invoke = [method](Component& c, const PersistentCall& call) { (static_cast<T&>(c).*method)(call.stringArgument); };
    } else if constexpr (std::is_pointer_v<Plain> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<Plain>>>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<Plain>>;
        m.parameter = PersistentArgumentKind::Object;
        m.invoke = [method](Component& c, const PersistentCall& call) {
            Object* o = detail::FitObject(call.objectArgument.Get(),
                                          [](Object* candidate) { return dynamic_cast<Target*>(candidate) != nullptr; });
            (static_cast<T&>(c).*method)(o ? dynamic_cast<Target*>(o) : nullptr);
        };
    } else {
        static_assert(std::is_void_v<Arg> && !std::is_void_v<Arg>,
                      "a document can pass no argument, bool, a number, a text or an object pointer");
    }
    return m;
}

} // namespace engine
