/*
 * Turns boxed Java values into short text for people to read and brings class names to one dotted
 * spelling. The text is lossy, since floating-point numbers keep six significant digits.
 */
#include "engine/platform/JavaValue.h"

#include <cstdio>

namespace engine {

std::string NormalizeJavaClassName(std::string name)
{
    for (char& c : name)
        if (c == '/') c = '.';
    return name;
}

std::string DescribeJavaValue(const JavaValue& value)
{
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
        std::string operator()(float f) const
        {
            char text[32];
            // The suffix tells a float from a double: 1.5 prints as "1.5f" here and "1.5" below.
            std::snprintf(text, sizeof text, "%gf", double(f));
            return text;
        }
        std::string operator()(double d) const
        {
            char text[32];
            std::snprintf(text, sizeof text, "%g", d);
            return text;
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        // Prints the class name and leaves the fields out, so objects that refer to each other
        // cannot cause endless recursion.
        std::string operator()(const JavaRef& r) const { return r ? "<" + r->className + ">" : "null"; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace engine
