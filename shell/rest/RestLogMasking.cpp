#include "shell/rest/RestLogMasking.h"

#include "shell/accounts/JsonCodec.h"

namespace Velmora::Rest {

const Httx::Loggers::LogMasker::Rules& RestLogMasking::Rules()
{
    // Beyond the library's own names: the e-mails, the children's names and birth dates.
    static const Httx::Loggers::LogMasker::Rules rules{
        Stripped, {"password", "newPassword", "token", "authorization", "confirmationCode", "email", "newEmail", "name",
                   "birthdate"}};
    return rules;
}

std::string RestLogMasking::MaskJson(std::string_view text)
{
    std::string masked = Httx::Loggers::LogMasker::MaskBody(text, -1, Rules());
    // The library writes masked JSON compact: indented text stays indented.
    if (text.find('\n') == std::string_view::npos) return masked;
    Json::Value json = Json::Value::parse(masked, nullptr, false);
    return json.is_discarded() ? masked : Json::Dump(json, true);
}

std::string RestLogMasking::MaskText(std::string_view text) { return Httx::Loggers::LogMasker::MaskFragment(text, Rules()); }

} // namespace Velmora::Rest
