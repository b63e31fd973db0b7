#include "engine/platform/AndroidIntent.h"

namespace engine {

bool AndroidIntent::HasCategory(const std::string& category) const
{
    for (const auto& c : categories)
        if (c == category) return true;
    return false;
}

std::string AndroidIntent::StringExtra(const std::string& key) const
{
    auto it = extras.find(key);
    if (it == extras.end()) return {};
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return {};
}

} // namespace engine
