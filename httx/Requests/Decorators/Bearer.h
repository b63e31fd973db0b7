#pragma once
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Decorators {

// "Authorization: Bearer " and the token. Of two Bearer nodes the inner one's value is sent.
class Bearer : public RequestNode<Bearer> {
public:
    Bearer(RequestPtr next, const std::string& authToken) : RequestNode(std::move(next)), _value("Bearer " + authToken) {}
    HeaderList Headers() const override { return {{"Authorization", _value}}; }

private:
    std::string _value;
};

} // namespace Httx::Requests::Decorators
