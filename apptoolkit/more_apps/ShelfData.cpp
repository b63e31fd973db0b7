#include "apptoolkit/more_apps/ShelfData.h"

#include "engine/core/Application.h"

namespace PelloMi::MoreApps {

std::string ShelfData::GetCurrentAppStoreUrl() const
{
    const std::string& self = engine::Application::Identifier();
    for (const auto& item : _listOfShelfItems)
        if (item.bundleId == self) return item.url;
    return {};
}

} // namespace PelloMi::MoreApps
