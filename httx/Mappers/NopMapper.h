/*
 * Passes values through in two forms that share the same two detail functions. The typed form
 * boxes its argument, or unboxes the outcome, around the call. The open form works on std::any
 * directly and takes its types at run time.
 */
#pragma once
#include "httx/Mappers/IMapper.h"

#include <vector>

namespace Httx::Mappers {

namespace detail {
ByteArray NopBody(const std::any& value);
std::any NopResult(const Type& type, const std::any& result);
} // namespace detail

// Passes bytes through unchanged, keeping the very same array.
template <class TBody, class TResult = TBody>
class NopMapper : public IMapper<TBody, TResult> {
public:
    ByteArray AsBody(const TBody& value) override { return detail::NopBody(Type::Box(value)); }
    TResult FromResult(const std::any& result) override
    {
        return Type::Unbox<TResult>(detail::NopResult(Type::Of<TResult>(), result), true);
    }
};

template <>
class NopMapper<Open, Open> : public IBodyMapperBase, public IResultMapperBase {
public:
    // Expects the body type first and the result type second; at() throws std::out_of_range when
    // fewer are given.
    explicit NopMapper(const std::vector<const Type*>& typeArgs) : _body(*typeArgs.at(0)), _result(*typeArgs.at(1)) {}
    const Type& BodyType() const override { return _body; }
    const Type& ResultType() const override { return _result; }
    ByteArray AsBodyObject(const std::any& value) override { return detail::NopBody(value); }
    std::any FromResultObject(const std::any& result) override { return detail::NopResult(_result, result); }

private:
    // Held by reference, so both Type objects must outlive the mapper.
    const Type& _body;
    const Type& _result;
};

} // namespace Httx::Mappers
