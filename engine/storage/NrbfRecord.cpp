// Reads the format record by record: the header, then object and library records up to the
// message end. Every record kind that carries data is understood, so any writer's layout of an
// object is read (other object ids, library records, classes without member types, extra
// objects); a stream that breaks the grammar gives nothing.
#include "engine/storage/NrbfRecord.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine::nrbf {
namespace {

// The byte that opens a record. Write emits the same values that Reader dispatches on, so they are
// part of the stored format and cannot be renumbered.
enum Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// MemberTypes and the BinaryArray case refuse bytes above PrimitiveArray, so it has to stay the
// last and highest entry.
enum BinaryType : uint8_t { PrimitiveBinary = 0, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };

// Nested objects are read recursively; the records stored here nest none.
constexpr int kMaxDepth = 32;

// Thrown from any depth of Reader and caught in ReadRoot, which turns it into an empty result; no
// partly read object gets out.
struct Fail {};

// One member value as read: a primitive's raw bytes, or anything else (objects, references,
// strings, nulls).
struct Value {
    // False for objects, references, strings and nulls. Their content is read past and dropped,
    // and the entry stays only to keep values in step with the member names.
    bool primitive = false;
    uint8_t type = 0;
    // The bytes as they stood in the stream, low byte first for numbers; Member's As functions
    // decode them.
    std::string raw;
};

// The layout of a class, apart from any object's values, so that a ClassWithId record can share
// the one an earlier object brought.
struct ClassShape {
    std::string name;
    std::string library;
    std::vector<std::string> members;
    // When false, both type lists are empty, so this has to be tested before they are indexed; the
    // members then each stand as a record.
    bool typed = false;
    std::vector<uint8_t> binaryTypes;
    std::vector<uint8_t> primitiveTypes; // for Primitive and PrimitiveArray members
};

// One value per entry of shape->members, in the same order; ReadRoot pairs them by index.
struct ObjectRead {
    std::shared_ptr<const ClassShape> shape;
    std::vector<Value> values;
};

// A single forward pass over the bytes. It holds only a view of them, and Root returns a pointer
// into _classes, so the bytes must outlive the reader and the reader must outlive the result.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    // The root object, when the stream follows the grammar to its end.
    const ObjectRead* Root()
    {
        if (U8() != SerializedStreamHeader) throw Fail{};
        int32_t root = I32();
        I32(); // header id
        if (I32() != 1 || I32() != 0) throw Fail{}; // version 1.0
        for (;;) {
            uint8_t kind = U8();
            if (kind == MessageEnd) break;
            if (kind == ObjectNullMultiple256 || kind == ObjectNullMultiple || kind == MemberPrimitiveTyped ||
                kind == MemberReference || kind == ObjectNull)
                throw Fail{}; // values only stand inside objects
            ReadRecord(kind, 0);
        }
        // Bytes left over after the message end make the whole stream invalid.
        if (_pos != _bytes.size()) throw Fail{};
        // Looked up only now because the root may be any class object in the stream, even a nested
        // one. An id that belongs to a string or an array is not in _classes and gives null.
        auto it = _classes.find(root);
        return it == _classes.end() ? nullptr : &it->second;
    }

private:
    void Need(size_t n)
    {
        // Every advance of _pos is checked here first, so _pos never passes the end and the
        // subtraction cannot wrap. Written as _pos + n, a huge n could.
        if (_bytes.size() - _pos < n) throw Fail{};
    }
    uint8_t U8()
    {
        Need(1);
        return uint8_t(_bytes[_pos++]);
    }
    std::string Raw(size_t n)
    {
        Need(n);
        std::string out(_bytes.substr(_pos, n));
        _pos += n;
        return out;
    }
    int32_t I32()
    {
        auto raw = Raw(4);
        uint32_t v = 0;
        // Put together in unsigned arithmetic, low byte first, whatever the machine's byte order:
        // 02 01 00 00 gives 258.
        for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(raw[size_t(i)])) << (8 * i);
        return int32_t(v);
    }
    int32_t Count()
    {
        int32_t n = I32();
        if (n < 0) throw Fail{};
        return n;
    }
    // A length-prefixed string: the length in 7-bit groups (at most five bytes), then UTF-8.
    std::string Text()
    {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw Fail{};
            uint8_t b = U8();
            // The bytes AC 02 give 0x2C + (2 << 7) = 300.
            length |= uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // The fifth group lands at bit 28 and can set bit 31, which is beyond the format's signed
        // lengths.
        if (length > 0x7FFFFFFF) throw Fail{};
        return Raw(length);
    }

    // Takes one value off the stream without interpreting it. Callers that only skip values use it
    // too, since the size of a Decimal or a Char is known only by reading it.
    std::string PrimitiveBytes(uint8_t type)
    {
        switch (type) {
        case 1: case 2: case 10: return Raw(1);              // Boolean, Byte, SByte
        case 7: case 14: return Raw(2);                      // Int16, UInt16
        case 8: case 11: case 15: return Raw(4);             // Int32, Single, UInt32
        case 6: case 9: case 12: case 13: case 16: return Raw(8); // Double, Int64, TimeSpan, DateTime, UInt64
        case 5: return Text();                               // Decimal, as text
        case 3: {                                            // Char: one UTF-8 sequence
            // Peeks without advancing, because Raw must take the lead byte together with the rest.
            // At the end of the stream the 0 asks for one byte, and Raw fails.
            uint8_t lead = uint8_t(_bytes.size() > _pos ? _bytes[_pos] : 0);
            // 0xC3 >> 5 is 6, so two bytes. A continuation byte such as 0x80 matches no pattern
            // and is refused.
            size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
            if (n == 0) throw Fail{};
            return Raw(n);
        }
        default: throw Fail{};                               // Null, String and unknown types
        }
    }

    // Classes, strings and arrays draw on one set of ids, so a second use by any of them fails.
    // Library ids are kept apart in _libraries.
    void NewId(int32_t id)
    {
        if (!_ids.insert(id).second) throw Fail{};
    }

    // Reads the part the four class record kinds have in common. The object id is only handed
    // back; ReadClass registers it.
    std::shared_ptr<ClassShape> ClassInfo(int32_t& objectId)
    {
        auto shape = std::make_shared<ClassShape>();
        objectId = I32();
        shape->name = Text();
        int32_t count = Count();
        // Refuses an impossible count up front: 1,000,000 names with 50 bytes left fails before
        // any is read.
        Need(size_t(count)); // every name takes a byte at least
        for (int32_t i = 0; i < count; ++i) shape->members.push_back(Text());
        return shape;
    }

    // All type bytes come first and the extra information follows in a second run, so the two
    // loops cannot be merged. For an Int32 and a Class member the order is both type bytes, then
    // the primitive type, then the class name and library id.
    void MemberTypes(ClassShape& shape)
    {
        shape.typed = true;
        for (size_t i = 0; i < shape.members.size(); ++i) {
            uint8_t t = U8();
            if (t > PrimitiveArray) throw Fail{};
            shape.binaryTypes.push_back(t);
        }
        shape.primitiveTypes.assign(shape.members.size(), 0);
        for (size_t i = 0; i < shape.members.size(); ++i) AdditionalInfo(shape.binaryTypes[i], shape.primitiveTypes[i]);
    }

    // Strings, plain objects and the arrays of either carry nothing extra. Class names are read
    // only to move past them.
    void AdditionalInfo(uint8_t binaryType, uint8_t& primitiveType)
    {
        if (binaryType == PrimitiveBinary || binaryType == PrimitiveArray) {
            primitiveType = U8();
            // Types 17 and 18 pass here but have no bytes of their own, so PrimitiveBytes refuses
            // them if a value of that type is read.
            if (primitiveType == 0 || primitiveType == 4 || primitiveType > 18) throw Fail{};
        } else if (binaryType == SystemClass) {
            Text();
        } else if (binaryType == Class) {
            Text();
            Library(I32());
        }
    }

    // A library has to be declared before it is named; an unknown id fails.
    const std::string& Library(int32_t id)
    {
        auto it = _libraries.find(id);
        if (it == _libraries.end()) throw Fail{};
        return it->second;
    }

    // Reads an object's values by its shape: a typed primitive member is bare bytes, any other
    // member a full record. That record may hold another object, so this recurses through
    // ReadMember and ReadRecord.
    void ReadClass(int32_t id, std::shared_ptr<const ClassShape> shape, int depth)
    {
        // Taken before the members are read, so a nested object that reuses the id of the one
        // around it fails.
        NewId(id);
        ObjectRead object{shape, {}};
        for (size_t i = 0; i < shape->members.size(); ++i) {
            if (shape->typed && shape->binaryTypes[i] == PrimitiveBinary) {
                uint8_t type = shape->primitiveTypes[i];
                object.values.push_back({true, type, PrimitiveBytes(type)});
            } else {
                object.values.push_back(ReadMember(depth + 1));
            }
        }
        // Stored once the members are read, so both maps hold only finished objects. NewId has
        // made the id unique, so neither assignment replaces an entry.
        _shapes[id] = shape;
        _classes[id] = std::move(object);
    }

    // A value that stands as a record of its own: a member of an untyped or non-primitive
    // member, or an element of an object array.
    Value ReadMember(int depth)
    {
        uint8_t kind = U8();
        // A primitive boxed in an object member keeps its type and bytes, so it reads like a
        // declared primitive.
        if (kind == MemberPrimitiveTyped) {
            uint8_t type = U8();
            return {true, type, PrimitiveBytes(type)};
        }
        // A member is exactly one value, so a run of nulls has no place here; Elements handles
        // those for arrays.
        if (kind == ObjectNullMultiple256 || kind == ObjectNullMultiple || kind == MessageEnd) throw Fail{};
        ReadRecord(kind, depth);
        return {};
    }

    // Reads the body of a record whose kind byte is already taken. Depth is 0 for records at the
    // top level and grows by one for each object or array entered.
    void ReadRecord(uint8_t kind, int depth)
    {
        // Nesting comes from the stream, and without a limit a deep one would exhaust the call
        // stack.
        if (depth > kMaxDepth) throw Fail{};
        switch (kind) {
        case BinaryLibrary: {
            int32_t id = I32();
            std::string name = Text();
            if (!_libraries.emplace(id, std::move(name)).second) throw Fail{};
            // A library record stands before the record that uses it, in the same place.
            if (depth > 0) {
                // Inside an object the library does not count as the member's value, so the record
                // after it is read here at the same depth. At the top level Root's loop picks it
                // up.
                uint8_t next = U8();
                if (next == BinaryLibrary || next == MessageEnd) throw Fail{};
                ReadMemberRecord(next, depth);
            }
            return;
        }
        case ClassWithId: {
            int32_t id = I32();
            // The second number is the id of an earlier object of the same class, not of a class.
            auto shape = _shapes.find(I32());
            if (shape == _shapes.end()) throw Fail{};
            ReadClass(id, shape->second, depth);
            return;
        }
        case SystemClassWithMembers:
        case ClassWithMembers:
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes: {
            int32_t id;
            auto shape = ClassInfo(id);
            if (kind == SystemClassWithMembersAndTypes || kind == ClassWithMembersAndTypes) MemberTypes(*shape);
            // The library id follows the member types, so this line cannot move above the one
            // before it. System classes leave the name empty, which Write takes as the sign of
            // one.
            if (kind == ClassWithMembers || kind == ClassWithMembersAndTypes) shape->library = Library(I32());
            ReadClass(id, shape, depth);
            return;
        }
        case BinaryObjectString:
            // The text is dropped, but its id must still be taken so that a duplicate is noticed.
            NewId(I32());
            Text();
            return;
        case MemberReference:
            I32(); // may point forward; nothing a boxed value needs
            return;
        case ObjectNull:
            return;
        case ArraySinglePrimitive: {
            NewId(I32());
            int32_t length = Count();
            uint8_t type = U8();
            Need(size_t(length)); // at least a byte per element
            for (int32_t i = 0; i < length; ++i) PrimitiveBytes(type);
            return;
        }
        case ArraySingleObject:
        case ArraySingleString: {
            NewId(I32());
            Elements(uint64_t(Count()), depth);
            return;
        }
        case BinaryArray: {
            NewId(I32());
            uint8_t arrayType = U8();
            if (arrayType > 5) throw Fail{};
            int32_t rank = Count();
            if (rank == 0 || rank > 32) throw Fail{};
            uint64_t total = 1;
            for (int32_t i = 0; i < rank; ++i) {
                // Both factors are at most 0x7FFFFFFF, so the product fits in 64 bits before the
                // check. Lengths 70000 and 70000 give 4,900,000,000 and fail.
                total *= uint64_t(Count());
                if (total > 0x7FFFFFFF) throw Fail{};
            }
            if (arrayType >= 3)
                for (int32_t i = 0; i < rank; ++i) I32(); // lower bounds
            uint8_t binaryType = U8();
            if (binaryType > PrimitiveArray) throw Fail{};
            uint8_t primitiveType = 0;
            AdditionalInfo(binaryType, primitiveType);
            if (binaryType == PrimitiveBinary) {
                Need(size_t(total));
                for (uint64_t i = 0; i < total; ++i) PrimitiveBytes(primitiveType);
            } else {
                Elements(total, depth);
            }
            return;
        }
        default:
            throw Fail{}; // method calls and returns, the header again, unknown kinds
        }
    }

    // ReadMember for callers that have already taken the kind byte and need no value back.
    void ReadMemberRecord(uint8_t kind, int depth)
    {
        if (kind == MemberPrimitiveTyped) {
            PrimitiveBytes(U8());
            return;
        }
        if (kind == ObjectNullMultiple256 || kind == ObjectNullMultiple) throw Fail{};
        ReadRecord(kind, depth);
    }

    // Array elements as records; a run of nulls counts for several.
    void Elements(uint64_t count, int depth)
    {
        // For five elements, a run of three nulls followed by two objects ends the loop; a single
        // ObjectNull counts as one.
        while (count > 0) {
            uint8_t kind = U8();
            uint64_t nulls = 0;
            if (kind == ObjectNullMultiple256) nulls = U8();
            else if (kind == ObjectNullMultiple) nulls = uint64_t(Count());
            if (kind == ObjectNullMultiple256 || kind == ObjectNullMultiple) {
                // A run longer than what remains would wrap the unsigned count and keep the loop
                // reading.
                if (nulls == 0 || nulls > count) throw Fail{};
                count -= nulls;
                continue;
            }
            if (kind == MessageEnd) throw Fail{};
            ReadMemberRecord(kind, depth + 1);
            --count;
        }
    }

    std::string_view _bytes;
    size_t _pos = 0;
    std::set<int32_t> _ids;
    std::map<int32_t, std::shared_ptr<const ClassShape>> _shapes;
    std::map<int32_t, ObjectRead> _classes;
    std::map<int32_t, std::string> _libraries;
};

// The inverse of Reader::I32. The cast makes the shifts work on the bit pattern, so -1 becomes
// four FF bytes.
void Int32(std::string& out, int32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
}

// Length in 7-bit groups, low group first, then the UTF-8 bytes.
void LengthPrefixed(std::string& out, std::string_view s)
{
    // 300 is written as AC 02. The loop runs at least once, so an empty string still gets its
    // single 0 byte.
    size_t n = s.size();
    do {
        uint8_t group = uint8_t(n & 0x7F);
        n >>= 7;
        out.push_back(char(n ? group | 0x80 : group));
    } while (n);
    out.append(s);
}

std::string LittleEndian(uint32_t bits)
{
    std::string out;
    Int32(out, int32_t(bits));
    return out;
}

} // namespace

Member Member::Int32(std::string name, int32_t value)
{
    return {std::move(name), true, Primitive::Int32, LittleEndian(uint32_t(value))};
}

Member Member::Boolean(std::string name, bool value)
{
    return {std::move(name), true, Primitive::Boolean, std::string(1, value ? '\1' : '\0')};
}

Member Member::Single(std::string name, float value)
{
    // Copies the bit pattern instead of converting the number: 1.0f is 0x3F800000 and is stored as
    // 00 00 80 3F.
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return {std::move(name), true, Primitive::Single, LittleEndian(bits)};
}

// Answers only for a member stored as exactly this type. A Boolean or a Single gives nothing
// rather than a converted number.
std::optional<int32_t> Member::AsInt32() const
{
    if (!primitive || type != Primitive::Int32 || raw.size() != 4) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(raw[size_t(i)])) << (8 * i);
    return int32_t(v);
}

std::optional<bool> Member::AsBoolean() const
{
    if (!primitive || type != Primitive::Boolean || raw.size() != 1) return std::nullopt;
    return raw[0] != 0; // any byte but 0 is true, as the format's readers take it
}

std::optional<float> Member::AsSingle() const
{
    if (!primitive || type != Primitive::Single || raw.size() != 4) return std::nullopt;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t(uint8_t(raw[size_t(i)])) << (8 * i);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

// The first match wins if a name occurs twice. The pointer goes into members, so changing that
// vector can invalidate it.
const Member* ClassObject::Find(std::string_view name) const
{
    for (const auto& member : members)
        if (member.name == name) return &member;
    return nullptr;
}

std::optional<ClassObject> ReadRoot(std::string_view bytes)
{
    try {
        Reader reader(bytes);
        const ObjectRead* root = reader.Root();
        if (!root) return std::nullopt;
        // Copies everything out, since the shape and values belong to the reader, which ends with
        // this block.
        ClassObject out{root->shape->name, root->shape->library, {}};
        for (size_t i = 0; i < root->values.size(); ++i) {
            const Value& value = root->values[i];
            // Non-primitive members are kept with empty bytes, so Find still locates them while
            // the As functions give nothing.
            out.members.push_back({root->shape->members[i], value.primitive, Primitive(value.type), value.raw});
        }
        return out;
    } catch (const Fail&) {
        return std::nullopt;
    }
}

// Writes one object as a complete stream. Every member is declared a primitive and its raw bytes
// go out as they stand, so they must already have the size their type calls for.
std::string Write(const ClassObject& object)
{
    // May be any number: Reader keeps library ids apart from object ids.
    constexpr int32_t kLibraryId = 2;
    const bool system = object.library.empty();
    std::string out;
    out.push_back(char(SerializedStreamHeader));
    Int32(out, 1);  // root id
    Int32(out, -1); // header id
    Int32(out, 1);  // major version
    Int32(out, 0);  // minor version
    // The library record has to come before the class record that names it, or Reader finds no
    // such library.
    if (!system) {
        out.push_back(char(BinaryLibrary));
        Int32(out, kLibraryId);
        LengthPrefixed(out, object.library);
    }
    out.push_back(char(system ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes));
    Int32(out, 1); // object id
    LengthPrefixed(out, object.className);
    Int32(out, int32_t(object.members.size()));
    for (const auto& member : object.members) LengthPrefixed(out, member.name);
    // Three separate runs over the members, with the library id before the last: kinds, primitive
    // types, then values. This is the order MemberTypes, ReadRecord and ReadClass consume them in.
    for (size_t i = 0; i < object.members.size(); ++i) out.push_back(char(PrimitiveBinary));
    for (const auto& member : object.members) out.push_back(char(member.type));
    if (!system) Int32(out, kLibraryId);
    for (const auto& member : object.members) out.append(member.raw);
    out.push_back(char(MessageEnd));
    return out;
}

} // namespace engine::nrbf
