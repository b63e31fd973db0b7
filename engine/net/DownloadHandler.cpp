/*
 * Supplies the defaults for handlers that keep no bytes; Text copies whatever the virtual Data
 * returns, byte for byte, without converting any encoding.
 */
#include "engine/net/DownloadHandler.h"

#include "engine/net/WebRequest.h"

namespace engine {

uint64_t DownloadHandler::DefaultMaxBodyBytes() const { return WebRequest::DefaultMaxBodyBytes; }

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
