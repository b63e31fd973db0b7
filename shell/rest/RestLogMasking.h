#pragma once
#include "httx/Loggers/LogMasker.h"

#include <string>
#include <string_view>

namespace Velmora::Rest {

// One list for every log line of REST calls, the layer's own and the HTTP library's: the
// library's secrets (passwords, tokens, codes, credentials) and the parent's and children's
// personal data, each shown as "-Stripped-".
struct RestLogMasking {
    static constexpr const char* Stripped = "-Stripped-";
    static const Httx::Loggers::LogMasker::Rules& Rules();
    // JSON text with every listed member, at any depth, and every e-mail's local part
    // stripped; kept indented when it was. Text that is not JSON gets the library's scan.
    static std::string MaskJson(std::string_view text);
    // Free text (an error message): listed `key=value`/`"key": value` pairs and e-mails.
    static std::string MaskText(std::string_view text);
};

} // namespace Velmora::Rest
