#include "engine/net/DownloadHandler.h"

namespace engine {

const std::vector<uint8_t>& DownloadHandler::Data() const
{
    static const std::vector<uint8_t> empty;
    return empty;
}

std::string DownloadHandler::Text() const
{
    const auto& data = Data();
    return std::string(data.begin(), data.end());
}

} // namespace engine
