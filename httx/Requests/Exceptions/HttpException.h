#pragma once
#include "httx/Utils/Bytes.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Httx::Requests::Exceptions {

// A request that ended with an HTTP error or a network error. Body holds the start of the
// response text (at most 256 characters and "...").
class HttpException : public std::runtime_error {
public:
    using HeaderPairs = std::vector<std::pair<std::string, std::string>>;

    HttpException(std::string url, std::int64_t code, const std::string& message, HeaderPairs headers, ByteVector body)
        : std::runtime_error(message), _url(std::move(url)), _code(code), _headers(std::move(headers)), _body(std::move(body))
    {
    }

    const std::string& Url() const { return _url; }
    // The HTTP response code; 0 when there was no response.
    std::int64_t Code() const { return _code; }
    const HeaderPairs& Headers() const { return _headers; }
    const ByteVector& Body() const { return _body; }
    std::string Message() const { return what(); }

private:
    std::string _url;
    std::int64_t _code;
    HeaderPairs _headers;
    ByteVector _body;
};

} // namespace Httx::Requests::Exceptions
