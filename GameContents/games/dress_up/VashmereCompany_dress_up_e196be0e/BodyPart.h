#pragma once
#include "engine/core/FieldVisitor.h"

#include <span>
#include <string>

namespace GameContents::VashmereCompany_dress_up_e196be0e {

// Declared boots first; the steps of a doll follow the values: pants, shirt, boots.
enum class BodyPart { Boots = 2, Pants = 0, Shirt = 1 };

inline std::span<const engine::EnumName> EnumNames(BodyPart)
{
    static constexpr engine::EnumName names[] = {
        {BodyPart::Boots, "Boots"}, {BodyPart::Pants, "Pants"}, {BodyPart::Shirt, "Shirt"}};
    return names;
}

inline std::string NameOf(BodyPart part)
{
    for (auto& n : EnumNames(part))
        if (n.value == int(part)) return std::string(n.name);
    return std::to_string(int(part));
}

} // namespace GameContents::VashmereCompany_dress_up_e196be0e
