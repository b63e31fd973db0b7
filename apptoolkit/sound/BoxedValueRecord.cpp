#include "apptoolkit/sound/BoxedValueRecord.h"

#include <cstdint>
#include <cstring>

namespace KernUtils::SoundManager::Audio {
namespace {

void Int32(std::string& out, int32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
}

void LengthPrefixed(std::string& out, std::string_view s)
{
    out.push_back(char(s.size())); // every name here is shorter than 128 bytes
    out.append(s);
}

// Everything up to the value: the header, then the class record with its one member.
std::string Prefix(std::string_view className, uint8_t primitiveType)
{
    std::string out;
    out.push_back(0); // serialization header
    Int32(out, 1);    // root id
    Int32(out, -1);   // header id
    Int32(out, 1);    // major version
    Int32(out, 0);    // minor version
    out.push_back(4); // system class with members and types
    Int32(out, 1);    // object id
    LengthPrefixed(out, className);
    Int32(out, 1); // member count
    LengthPrefixed(out, "m_value");
    out.push_back(0); // binary type: primitive
    out.push_back(char(primitiveType));
    return out;
}

constexpr char kMessageEnd = 11;
const std::string kBoolPrefix = Prefix("System.Boolean", 1);
const std::string kFloatPrefix = Prefix("System.Single", 11);

} // namespace

std::string WriteBoxed(bool value)
{
    std::string out = kBoolPrefix;
    out.push_back(value ? 1 : 0);
    out.push_back(kMessageEnd);
    return out;
}

std::string WriteBoxed(float value)
{
    std::string out = kFloatPrefix;
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    Int32(out, int32_t(bits));
    out.push_back(kMessageEnd);
    return out;
}

} // namespace KernUtils::SoundManager::Audio
