#include "shell/rest/RestLogMasking.h"

#include "shell/accounts/JsonCodec.h"

namespace Velmora::Rest {

namespace {

void StripMembers(Json::Value& value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!it.value().is_null() && Httx::Loggers::LogMasker::IsSensitiveField(it.key(), RestLogMasking::Rules()))
                it.value() = RestLogMasking::Stripped;
            else StripMembers(it.value());
        }
    } else if (value.is_array()) {
        for (auto& item : value) StripMembers(item);
    }
}

} // namespace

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
    if (!engine::JsonDepthWithin(text)) return MaskText(text);
    Json::Value json = Json::Value::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return MaskText(text);
    StripMembers(json);
    bool indented = text.find('\n') != std::string_view::npos;
    return Httx::Loggers::LogMasker::MaskEmails(Json::Dump(json, indented), Rules());
}

std::string RestLogMasking::MaskText(std::string_view text) { return Httx::Loggers::LogMasker::MaskFragment(text, Rules()); }

} // namespace Velmora::Rest
