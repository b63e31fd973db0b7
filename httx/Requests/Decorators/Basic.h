#pragma once
#include "httx/Requests/IRequest.h"
#include "httx/Utils/Crypto.h"

namespace Httx::Requests::Decorators {

// "Authorization: Basic " and the Base64 of "user:password", encoded once.
class Basic : public RequestNode<Basic> {
public:
    Basic(RequestPtr next, const std::string& userName, const std::string& password)
        : RequestNode(std::move(next)), _value("Basic " + Utils::Crypto::Base64(userName + ":" + password))
    {
    }
    HeaderList Headers() const override { return {{"Authorization", _value}}; }

private:
    std::string _value;
};

} // namespace Httx::Requests::Decorators
