#pragma once
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <memory>
#include <string>

namespace Velmora::Catalogue {

// A data asset packed with the app. A missing or broken one is logged and an empty one takes
// its place, so the app starts with what it has.
template <class T>
std::shared_ptr<T> LoadPackedData(const std::string& path)
{
    std::string error;
    auto asset = std::static_pointer_cast<T>(engine::Resources::LoadOfType(typeid(T), path, &error));
    if (asset) return asset;
    engine::Log::Warning("The packed data asset \"" + path + "\" could not be read" +
                       (error.empty() ? std::string() : " (" + error + ")") + "; an empty one is used");
    return std::make_shared<T>();
}

} // namespace Velmora::Catalogue
