// The log masker, over whatever a server or a caller puts in a request or an answer.
#include "fuzz/FuzzSupport.h"

#include "httx/Loggers/LogMasker.h"

namespace {

// The JSON sample carries a second JSON document as an escaped string, and the form sample spells
// a bracketed key both plainly and percent-encoded.
velmora_fuzz::Seeds MaskerSeeds()
{
    return {{"json", R"({"email":"a@b.io","password":"p","nested":{"payload":"{\"token\":\"t\"}"}})"},
            {"form", "user[password]=p&page=2&user%5Btoken%5D=t"},
            {"url", "https://kid:pw@h/p?access_token=t#id_token=x"},
            {"header", "X-Api-Key\nsecret"}};
}

} // namespace

VELMORA_FUZZ_SEEDS(MaskerSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Httx::Loggers::LogMasker;
    auto text = velmora_fuzz::Text(data, size);
    (void)LogMasker::MaskBody(text, 256);
    (void)LogMasker::MaskBody(text, -1);
    (void)LogMasker::MaskFragment(text);
    (void)LogMasker::MaskUrl(std::string(text));
    auto newline = text.find('\n');
    // The text before the first newline is the header name and the rest its value, so
    // "X-Api-Key\nsecret" splits into "X-Api-Key" and "secret"; input without a newline skips this
    // call.
    if (newline != std::string_view::npos) (void)LogMasker::MaskHeader(text.substr(0, newline), std::string(text.substr(newline + 1)));
    return 0;
}
