#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Decorators {

// Only the response code is wanted.
class Code : public RequestNode<Code> {
public:
    explicit Code(RequestPtr next) : RequestNode(std::move(next)) {}
    HeaderList Headers() const override
    {
        return {{"Accept", std::string("*/*")}, {Extensions::InternalHeaders::ResponseCodeOnly, true}};
    }
};

} // namespace Httx::Requests::Decorators
