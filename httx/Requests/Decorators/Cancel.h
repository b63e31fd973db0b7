#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Decorators {

class Cancel : public RequestNode<Cancel> {
public:
    Cancel(RequestPtr next, engine::CancellationToken token) : RequestNode(std::move(next)), _token(std::move(token)) {}
    HeaderList Headers() const override { return {{Extensions::InternalHeaders::CancelToken, _token}}; }

private:
    engine::CancellationToken _token;
};

} // namespace Httx::Requests::Decorators
