#pragma once
#include "httx/Requests/Extensions/RequestExtensions.h"

#include <optional>
#include <type_traits>

namespace Httx::Requests::Types {

namespace detail {
// The body of a typed node: the output of the body mapper the current context resolves for a
// chain made of that node alone. Without a context or a mapper, building the node fails.
ByteArray MapBody(const Kind& node, const Type& bodyType, const std::any& body);
HeaderList ContentHeaders(const char* mediaType, const ByteArray& body);
} // namespace detail

// A JSON request. With a record as TBody the body is the record's JSON text, made when the
// node is built; `Json<>` (a byte array) is its own kind and keeps the given array as it is.
template <class TBody = ByteArray>
class Json : public RequestNode<Json<TBody>> {
public:
    Json(std::string url, std::optional<TBody> body = std::nullopt) : RequestNode<Json<TBody>>(nullptr), _url(std::move(url))
    {
        if constexpr (std::is_same_v<TBody, ByteArray>) {
            _body = body ? *body : nullptr;
        } else if (body) {
            _body = detail::MapBody(Kind::Of<Json<TBody>>(), Type::Of<TBody>(), Type::Box(*body));
        }
    }
    std::string Url() const override { return _url; }
    ByteArray Body() const override { return _body; }
    HeaderList Headers() const override { return detail::ContentHeaders("application/json;charset=UTF-8", _body); }

private:
    std::string _url;
    ByteArray _body;
};

} // namespace Httx::Requests::Types

// The byte-array form is not a generic node: it is the kind of the plain `Json`.
template <>
struct Httx::detail::AsOpenOf<Httx::Requests::Types::Json<Httx::ByteArray>> {
    using type = Httx::Requests::Types::Json<Httx::ByteArray>;
    static constexpr int arity = 0;
};
