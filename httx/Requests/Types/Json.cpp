/*
 * Builds bodies and content headers for the typed request nodes, running the mapper while a node
 * is constructed.
 */
#include "httx/Requests/Types/Json.h"

#include "httx/Requests/Types/Text.h"

namespace Httx::Requests::Types {

namespace detail {

ByteArray MapBody(const Kind& node, const Type& bodyType, const std::any& body)
{
    // The list holds this one kind, so mappers registered for wrapping nodes have no influence on
    // the body.
    auto mapper = Extensions::RequestExtensions::MakeBodyMapper({node}, Context::Instance().get(), bodyType);
    return mapper->AsBodyObject(body);
}

HeaderList ContentHeaders(const char* mediaType, const ByteArray& body)
{
    HeaderList headers{{"Accept", std::string(mediaType)}};
    if (body && !body->empty()) headers.emplace_back("Content-Type", std::string(mediaType));
    return headers;
}

} // namespace detail

Text::Text(std::string url, std::optional<std::string> body) : RequestNode(nullptr), _url(std::move(url))
{
    // An empty string is still mapped; only an absent body skips the mapper.
    if (body) _body = detail::MapBody(Kind::Of<Text>(), Type::Of<std::string>(), std::any(*body));
}

} // namespace Httx::Requests::Types
