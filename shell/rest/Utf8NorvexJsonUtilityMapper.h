#pragma once
#include "httx/Mappers/IMapper.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Velmora::Rest {

// How the JSON mapper turns a type into text and back: the records' own codec for the types
// the REST layer registers, else the HTTP library's JSON of the type.
struct JsonCodecs {
    struct Entry {
        std::function<std::string(const std::any&)> write;
        std::function<std::any(std::string_view)> read;
    };
    // Registers T's codec (once per type; later calls do nothing). Defined in JsonCodecs.h.
    template <class T>
    static void Register();
    static void Add(std::type_index type, Entry entry);
    static const Entry* Find(std::type_index type);

    static std::string Write(const Httx::Type& type, const std::any& value);
    // Bytes or text read as `type`; anything else (the header map of an answer without a
    // body, none) is an invalid-operation error.
    static std::any Read(const Httx::Type& type, const std::any& result);
};

// The context's mapper of JSON requests: bodies as UTF-8 JSON text, results read from it.
template <class TBody, class TResult = TBody>
class Utf8NorvexJsonUtilityMapper : public Httx::Mappers::IMapper<TBody, TResult> {
public:
    Httx::ByteArray AsBody(const TBody& value) override
    {
        return Httx::MakeBytes(JsonCodecs::Write(Httx::Type::Of<TBody>(), Httx::Type::Box(value)));
    }
    TResult FromResult(const std::any& result) override
    {
        return Httx::Type::Unbox<TResult>(JsonCodecs::Read(Httx::Type::Of<TResult>(), result));
    }
};

// The generic definition, completed at resolution with (TBody, TResult).
template <>
class Utf8NorvexJsonUtilityMapper<Httx::Open, Httx::Open> : public Httx::Mappers::IBodyMapperBase,
                                                            public Httx::Mappers::IResultMapperBase {
public:
    explicit Utf8NorvexJsonUtilityMapper(const std::vector<const Httx::Type*>& typeArgs)
        : _body(*typeArgs.at(0)), _result(*typeArgs.at(1))
    {
    }
    const Httx::Type& BodyType() const override { return _body; }
    const Httx::Type& ResultType() const override { return _result; }
    Httx::ByteArray AsBodyObject(const std::any& value) override { return Httx::MakeBytes(JsonCodecs::Write(_body, value)); }
    std::any FromResultObject(const std::any& result) override { return JsonCodecs::Read(_result, result); }

private:
    const Httx::Type& _body;
    const Httx::Type& _result;
};

} // namespace Velmora::Rest
