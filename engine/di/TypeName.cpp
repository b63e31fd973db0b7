/*
 * Turns a type's mangled name into readable text, falling back to the raw name when demangling
 * fails.
 */
#include "engine/di/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine::di {

std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

} // namespace engine::di
