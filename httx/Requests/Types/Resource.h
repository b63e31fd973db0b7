#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"
#include "httx/Utils/Errors.h"

namespace Httx::Requests::Types {

// An asset inside a bundle. Not available yet: building one fails, so no chain holds it.
class Resource : public RequestNode<Resource> {
public:
    Resource(RequestPtr next, std::string resourcePath) : RequestNode(std::move(next)), _path(std::move(resourcePath))
    {
        throw NotImplementedException("will be implemented in future releases");
    }
    HeaderList Headers() const override { return {{Extensions::InternalHeaders::ResourcePath, _path}}; }

private:
    std::string _path;
};

} // namespace Httx::Requests::Types
