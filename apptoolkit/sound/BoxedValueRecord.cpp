/*
 * Turns a single bool or float into a serialized object record and back. Writing names the class
 * and puts the value in one "m_value" member; reading goes through BoxedMember, which accepts only
 * that shape. Both directions share the same constants, so they must change together.
 */
#include "apptoolkit/sound/BoxedValueRecord.h"

#include "engine/storage/NrbfRecord.h"

namespace KernUtils::SoundManager::Audio {
namespace {

namespace nrbf = engine::nrbf;

constexpr const char* kBooleanClass = "System.Boolean";
constexpr const char* kSingleClass = "System.Single";
constexpr const char* kValueMember = "m_value";

// The root's one "m_value" member when the root is a boxed value of `className`.
std::optional<nrbf::Member> BoxedMember(std::string_view bytes, std::string_view className)
{
    auto root = nrbf::ReadRoot(bytes);
    if (!root || root->className != className || root->members.size() != 1 || root->members[0].name != kValueMember)
        return std::nullopt;
    return root->members[0];
}

} // namespace

std::string WriteBoxed(bool value)
{
    return nrbf::Write({kBooleanClass, {}, {nrbf::Member::Boolean(kValueMember, value)}});
}

std::string WriteBoxed(float value)
{
    return nrbf::Write({kSingleClass, {}, {nrbf::Member::Single(kValueMember, value)}});
}

std::optional<bool> ReadBoxedBool(std::string_view bytes)
{
    // A float record fails the class check, so asking it for a bool gives nullopt, not a converted
    // value.
    auto member = BoxedMember(bytes, kBooleanClass);
    return member ? member->AsBoolean() : std::nullopt;
}

std::optional<float> ReadBoxedFloat(std::string_view bytes)
{
    auto member = BoxedMember(bytes, kSingleClass);
    return member ? member->AsSingle() : std::nullopt;
}

} // namespace KernUtils::SoundManager::Audio
