/*
 * A leaf node that carries a byte array unchanged, with no mapper or context involved.
 */
#pragma once
#include "httx/Requests/Types/Json.h"

namespace Httx::Requests::Types {

// Raw bytes up and down.
class Bytes : public RequestNode<Bytes> {
public:
    explicit Bytes(std::string url, ByteArray body = nullptr) : RequestNode(nullptr), _url(std::move(url)), _body(std::move(body)) {}
    std::string Url() const override { return _url; }
    ByteArray Body() const override { return _body; }
    // Content-Type is added only when the body holds bytes; Accept is there either way.
    HeaderList Headers() const override { return detail::ContentHeaders("application/octet-stream", _body); }

private:
    std::string _url;
    ByteArray _body;
};

} // namespace Httx::Requests::Types
