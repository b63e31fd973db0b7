#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The published binary remoting format (MS-NRBF), as far as small stored records need it:
// one object of one class whose members are primitives. Reading walks the format's grammar
// and builds no objects of the classes it names: it hands back the root's class name, library
// and member values as data, so a file can never choose what the reader makes.
namespace engine::nrbf {

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// One member of the root: a primitive with its raw little-endian bytes, or (primitive false)
// anything else the stream held there (an object, a reference, a string, a null).
struct Member {
    std::string name;
    bool primitive = false;
    Primitive type = Primitive::Boolean;
    std::string raw;

    static Member Int32(std::string name, int32_t value);
    static Member Boolean(std::string name, bool value);
    static Member Single(std::string name, float value);
    std::optional<int32_t> AsInt32() const;
    std::optional<bool> AsBoolean() const;
    std::optional<float> AsSingle() const;
};

struct ClassObject {
    std::string className;
    // The library's display name; empty for a system class (no library record).
    std::string library;
    std::vector<Member> members;

    const Member* Find(std::string_view name) const;
};

// The root object of a whole stream (header to message end, nothing after), when the root is
// an object of a class; nothing for any stream that breaks the grammar.
std::optional<ClassObject> ReadRoot(std::string_view bytes);

// The stream of one object with primitive members: the header (root id 1), the library record
// (id 2) unless the class is a system class, the class record with members and types (object
// id 1), the values, the message end.
std::string Write(const ClassObject& object);

} // namespace engine::nrbf
