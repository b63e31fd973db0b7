#pragma once
#include "httx/Utils/Bytes.h"
#include "httx/Utils/Type.h"

#include <any>
#include <memory>

namespace Httx::Mappers {

// Mappers are the only conversion points between values and bytes. They keep no state; a
// fresh instance serves every use. The untyped bases let a registry hold a generic mapper
// that is completed with its type arguments only when a request resolves it.
class IMapperObject {
public:
    virtual ~IMapperObject() = default;
};

class IBodyMapperBase : public virtual IMapperObject {
public:
    virtual const Type& BodyType() const = 0;
    // `value` must be of BodyType(); another type raises an invalid-cast error.
    virtual ByteArray AsBodyObject(const std::any& value) = 0;
};

class IResultMapperBase : public virtual IMapperObject {
public:
    virtual const Type& ResultType() const = 0;
    // `result` is what the request brought back: a ByteArray, a HeaderMap or none.
    virtual std::any FromResultObject(const std::any& result) = 0;
};

template <class TBody>
class IBodyMapper : public virtual IBodyMapperBase {
public:
    virtual ByteArray AsBody(const TBody& value) = 0;
    const Type& BodyType() const override { return Type::Of<TBody>(); }
    ByteArray AsBodyObject(const std::any& value) override { return AsBody(Type::Unbox<TBody>(value, true)); }
};

template <class TResult>
class IResultMapper : public virtual IResultMapperBase {
public:
    virtual TResult FromResult(const std::any& result) = 0;
    const Type& ResultType() const override { return Type::Of<TResult>(); }
    std::any FromResultObject(const std::any& result) override { return Type::Box(FromResult(result)); }
};

// Both directions; IMapper<T> is IMapper<T, T>.
template <class TBody, class TResult = TBody>
class IMapper : public IBodyMapper<TBody>, public IResultMapper<TResult> {};

} // namespace Httx::Mappers
