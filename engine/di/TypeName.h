#pragma once
#include <string>
#include <typeinfo>

namespace engine::di {

// The readable name of a type ("Velmora::Native::INativeDialogService"), for error messages.
std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeName()
{
    static const std::string name = DemangledName(typeid(T));
    return name;
}

} // namespace engine::di
