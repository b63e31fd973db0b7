// HTTP answers through the library's result mappers: text, JSON objects and header values.
#include "fuzz/FuzzSupport.h"

#include "httx/Mappers/ContentLengthMapper.h"
#include "httx/Mappers/ContentTypeMapper.h"
#include "httx/Mappers/HeadersMapper.h"
#include "httx/Mappers/Utf8JsonUtilityMapper.h"
#include "httx/Mappers/Utf8TextMapper.h"

#include "engine/core/JsonInteger.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// An answer as the app's own answers are read: a whole number only when it fits its field.
struct FuzzAnswer {
    std::string name;
    int level = 0;
    std::vector<std::string> items;
};

// The JSON library finds this pair by argument-dependent lookup, so both have to stay in the
// namespace of FuzzAnswer.
void to_json(nlohmann::json& j, const FuzzAnswer& a) { j = {{"name", a.name}, {"level", a.level}, {"items", a.items}}; }

void from_json(const nlohmann::json& j, FuzzAnswer& a)
{
    // at() throws when the field is missing, and get_to when its type is wrong, so a partial
    // answer is refused and not filled with defaults.
    j.at("name").get_to(a.name);
    const auto level = engine::JsonInteger<int>(j.at("level"));
    // A level of 3.5 or 99999999999 ends here; the exception derives from std::exception, which
    // the target catches.
    if (!level) throw std::out_of_range("the level is no whole number that fits");
    a.level = *level;
    j.at("items").get_to(a.items);
}

velmora_fuzz::Seeds MapperSeeds()
{
    // The mapper writes its own seed, so the fuzzer starts from a body that the same mapper can
    // read.
    Httx::Mappers::Utf8JsonUtilityMapper<FuzzAnswer> mapper;
    auto body = mapper.AsBody(FuzzAnswer{"kid", 3, {"a", "b"}});
    return {{"answer.json", std::string(body->begin(), body->end())},
            {"headers", "Content-Type: application/json; charset=utf-8\nContent-Length: 42\n\n{}"}};
}

} // namespace

VELMORA_FUZZ_SEEDS(MapperSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Httx;
    using namespace Httx::Mappers;
    auto text = velmora_fuzz::Text(data, size);
    auto bytes = MakeBytes(text);
    // Each mapper has a try of its own, so that a refusal by one does not keep the input from the
    // others.
    try {
        (void)Utf8TextMapper().FromResult(std::any(bytes));
    } catch (const std::exception&) {
    }
    try {
        (void)Utf8JsonUtilityMapper<FuzzAnswer>().FromResult(std::any(bytes));
    } catch (const std::exception&) {
    }
    // Here the answer's type is given at run time through Type objects, a second way to the same
    // FuzzAnswer.
    try {
        (void)Utf8JsonUtilityMapper<Open, Open>({&Type::Object(), &Type::Of<FuzzAnswer>()}).FromResultObject(std::any(bytes));
    } catch (const std::exception&) {
    }
    // "Name: value" lines up to an empty one are the answer's headers.
    HeaderMap headers;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; `start` then passes the size
        // and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) break;
        auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // Only the first colon splits: "a: b:c" gives the name "a" and the value "b:c".
        auto value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        headers[std::string(line.substr(0, colon))] = std::string(value);
    }
    // std::any takes a copy of the headers, so all three mappers get the same set.
    try {
        (void)ContentLengthMapper().FromResult(std::any(headers));
    } catch (const std::exception&) {
    }
    try {
        (void)ContentTypeMapper().FromResult(std::any(headers));
    } catch (const std::exception&) {
    }
    try {
        (void)HeadersMapper().FromResult(std::any(headers));
    } catch (const std::exception&) {
    }
    return 0;
}
