/*
 * Turns the download record into JSON text and back through its Fields method. Only a read error
 * becomes an empty optional; other exceptions reach the caller.
 */
#include "shell/catalogue/DownloadsGamesData.h"

#include "shell/accounts/JsonCodec.h"

namespace Velmora {

std::string DownloadsGamesData::ToJson() const { return Json::Write(*this); }

std::optional<DownloadsGamesData> DownloadsGamesData::FromJson(const std::string& json)
{
    try {
        return Json::Read<DownloadsGamesData>(json);
    } catch (const Json::ReadError&) {
        return std::nullopt;
    }
}

} // namespace Velmora
