/*
 * Register<T>() passes Add one write and one read closure under T's type_index, so type-erased
 * std::any values convert without the mapper naming T.
 */
#pragma once
#include "shell/accounts/JsonCodec.h"
#include "shell/rest/Utf8NorvexJsonUtilityMapper.h"

namespace Velmora::Rest {

template <class T>
void JsonCodecs::Register()
{
    // A function-local static is initialised once per T, even when first calls race.
    static const bool registered = [] {
        Add(std::type_index(typeid(T)), Entry{[](const std::any& value) { return Json::Write(std::any_cast<const T&>(value)); },
                                              [](std::string_view text) { return std::any(Json::Read<T>(text)); }});
        return true;
    }();
    (void)registered;
}

} // namespace Velmora::Rest
