#pragma once
// The request library in one include: chains start with one of the request types below,
// e.g. `co_await Httx::Json(url, body)->Bearer(token)->Post()->As<Profile>()`.
#include "httx/Context.h"
#include "httx/Requests/Decorators/Basic.h"
#include "httx/Requests/Decorators/Bearer.h"
#include "httx/Requests/Decorators/Cache.h"
#include "httx/Requests/Decorators/Cancel.h"
#include "httx/Requests/Decorators/Code.h"
#include "httx/Requests/Decorators/Hook.h"
#include "httx/Requests/Decorators/Match.h"
#include "httx/Requests/Exceptions/HttpException.h"
#include "httx/Requests/Exceptions/NotModifiedException.h"
#include "httx/Requests/Executors/As.h"
#include "httx/Requests/Executors/ContentType.h"
#include "httx/Requests/Executors/Head.h"
#include "httx/Requests/Executors/Length.h"
#include "httx/Requests/Types/Bundle.h"
#include "httx/Requests/Types/Bytes.h"
#include "httx/Requests/Types/Complete.h"
#include "httx/Requests/Types/File.h"
#include "httx/Requests/Types/Json.h"
#include "httx/Requests/Types/Manifest.h"
#include "httx/Requests/Types/Texture.h"
#include "httx/Requests/Types/Text.h"
#include "httx/Requests/Verbs/Get.h"

namespace Httx {

using Requests::RequestPtr;
using Requests::Decorators::Storage;

// Request types.
template <class TBody>
inline std::shared_ptr<const Requests::Types::Json<TBody>> Json(std::string url, TBody body)
{
    return std::make_shared<const Requests::Types::Json<TBody>>(std::move(url), std::move(body));
}
inline std::shared_ptr<const Requests::Types::Json<>> Json(std::string url, ByteArray body = nullptr)
{
    return std::make_shared<const Requests::Types::Json<>>(std::move(url), std::move(body));
}
inline std::shared_ptr<const Requests::Types::Text> Text(std::string url, std::optional<std::string> body = std::nullopt)
{
    return std::make_shared<const Requests::Types::Text>(std::move(url), std::move(body));
}
inline std::shared_ptr<const Requests::Types::Bytes> Bytes(std::string url, ByteArray body = nullptr)
{
    return std::make_shared<const Requests::Types::Bytes>(std::move(url), std::move(body));
}
inline std::shared_ptr<const Requests::Types::Texture> Texture(std::string url, bool isReadable = false)
{
    return std::make_shared<const Requests::Types::Texture>(std::move(url), isReadable);
}
inline std::shared_ptr<const Requests::Types::Bundle> Bundle(std::string url, std::uint32_t crc = 0)
{
    return std::make_shared<const Requests::Types::Bundle>(std::move(url), crc);
}
inline std::shared_ptr<const Requests::Types::Bundle> Bundle(std::string url, std::uint32_t version, std::uint32_t crc)
{
    return std::make_shared<const Requests::Types::Bundle>(std::move(url), version, crc);
}
inline std::shared_ptr<const Requests::Types::Bundle> Bundle(std::string url, engine::Hash128 hash, std::uint32_t crc = 0)
{
    return std::make_shared<const Requests::Types::Bundle>(std::move(url), hash, crc);
}
inline std::shared_ptr<const Requests::Types::Manifest> Manifest(std::string url)
{
    return std::make_shared<const Requests::Types::Manifest>(std::move(url));
}
inline std::shared_ptr<const Requests::Types::File> File(std::string url, std::string path, bool isAppend = false,
                                                         bool isRemoveOnAbort = false)
{
    return std::make_shared<const Requests::Types::File>(std::move(url), std::move(path), isAppend, isRemoveOnAbort);
}
template <class TResult>
inline std::shared_ptr<const Requests::Types::Complete<TResult>> Complete(TResult result = TResult{})
{
    return std::make_shared<const Requests::Types::Complete<TResult>>(std::move(result));
}

// Executors that start a chain.
inline std::shared_ptr<const Requests::Executors::Head> Head(std::string url)
{
    return std::make_shared<const Requests::Executors::Head>(std::move(url));
}
inline std::shared_ptr<const Requests::Executors::Length> Length(std::string url)
{
    return std::make_shared<const Requests::Executors::Length>(std::move(url));
}
inline std::shared_ptr<const Requests::Executors::ContentType> ContentType(std::string url)
{
    return std::make_shared<const Requests::Executors::ContentType>(std::move(url));
}

using Requests::Executors::ToTask;

} // namespace Httx
