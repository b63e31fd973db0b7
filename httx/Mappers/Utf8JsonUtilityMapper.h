#pragma once
#include "httx/Mappers/IMapper.h"

#include <vector>

namespace Httx::Mappers {

namespace detail {
// The UTF-8 bytes of the JSON text of `value` (of type `type`).
ByteArray JsonBody(const Type& type, const std::any& value);
// Bytes or text parsed as JSON into a new value of `type`; anything else, none included, is
// an invalid-operation error without a message.
std::any JsonResult(const Type& type, const std::any& result);
} // namespace detail

// Bodies and results as JSON text, UTF-8 without a byte-order mark.
template <class TBody, class TResult = TBody>
class Utf8JsonUtilityMapper : public IMapper<TBody, TResult> {
public:
    ByteArray AsBody(const TBody& value) override { return detail::JsonBody(Type::Of<TBody>(), Type::Box(value)); }
    TResult FromResult(const std::any& result) override
    {
        return Type::Unbox<TResult>(detail::JsonResult(Type::Of<TResult>(), result));
    }
};

// The generic definition, completed at resolution with (TBody, TResult).
template <>
class Utf8JsonUtilityMapper<Open, Open> : public IBodyMapperBase, public IResultMapperBase {
public:
    explicit Utf8JsonUtilityMapper(const std::vector<const Type*>& typeArgs) : _body(*typeArgs.at(0)), _result(*typeArgs.at(1)) {}
    const Type& BodyType() const override { return _body; }
    const Type& ResultType() const override { return _result; }
    ByteArray AsBodyObject(const std::any& value) override { return detail::JsonBody(_body, value); }
    std::any FromResultObject(const std::any& result) override { return detail::JsonResult(_result, result); }

private:
    const Type& _body;
    const Type& _result;
};

} // namespace Httx::Mappers
