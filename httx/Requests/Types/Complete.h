#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"
#include "httx/Utils/Type.h"

namespace Httx::Requests::Types {

// A result known in advance: awaiting it sends nothing and needs no context.
template <class TResult>
class Complete : public RequestNode<Complete<TResult>> {
public:
    explicit Complete(TResult result = TResult{}) : RequestNode<Complete<TResult>>(nullptr), _result(std::move(result)) {}
    HeaderList Headers() const override { return {{Extensions::InternalHeaders::CompletedResult, Type::Box(_result)}}; }

private:
    TResult _result;
};

} // namespace Httx::Requests::Types
