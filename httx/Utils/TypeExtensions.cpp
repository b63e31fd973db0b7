/*
 * Makes compiler type names readable: the full form demangles them, and the short form then strips
 * the namespaces.
 */
#include "httx/Utils/TypeExtensions.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>
#include <utility>

namespace Httx {

std::string FullTypeName(const char* mangledName)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. A name it
    // cannot demangle is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangledName);
}

std::string ShortTypeName(const char* mangledName)
{
    // Drops every "ns::" qualifier, also inside template arguments: "Httx::As<App::Profile>" -> "As<Profile>".
    std::string full = FullTypeName(mangledName);
    // The long string type must be replaced first, because the last rule would remove the " >" it
    // is matched by. The anonymous namespace has to go here, as its parentheses would keep the
    // loop below from dropping it.
    for (auto [from, to] : {std::pair<std::string_view, std::string_view>{"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "string"},
                            {"(anonymous namespace)::", ""},
                            {" >", ">"}}) {
        for (size_t at = full.find(from); at != std::string::npos; at = full.find(from, at))
            full.replace(at, from.size(), to);
    }
    std::string out;
    out.reserve(full.size());
    size_t start = 0; // start of the current identifier in `out`
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // Cuts the qualifier just copied: after "As<App", `start` is 3, so "::" shortens the
            // text to "As<" and "Profile" follows.
            out.resize(start);
            ++i;
            continue;
        }
        out.push_back(c);
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) start = out.size();
    }
    return out;
}

} // namespace Httx
