#pragma once
#include "httx/Requests/Types/Json.h"

namespace Httx::Requests::Types {

// A text request; the body text becomes bytes through the context's mapper when the node is
// built (the default mapper gives none for the empty text).
class Text : public RequestNode<Text> {
public:
    Text(std::string url, std::optional<std::string> body = std::nullopt);
    std::string Url() const override { return _url; }
    ByteArray Body() const override { return _body; }
    HeaderList Headers() const override { return detail::ContentHeaders("text/plain;charset=UTF-8", _body); }

private:
    std::string _url;
    ByteArray _body;
};

} // namespace Httx::Requests::Types
