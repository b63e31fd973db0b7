#pragma once
#include "httx/Requests/Decorators/Storage.h"
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Decorators {

// Turns one cache on for the chain, with an optional time to live for the memory cache.
class Cache : public RequestNode<Cache> {
public:
    Cache(RequestPtr next, Storage type, std::chrono::milliseconds ttl = std::chrono::milliseconds::zero())
        : RequestNode(std::move(next)), _type(type), _maxAge(ttl.count() == 0 ? -1 : std::int32_t(ttl.count()))
    {
    }
    HeaderList Headers() const override
    {
        using H = Extensions::InternalHeaders;
        HeaderList headers;
        switch (_type) {
        case Storage::Memory: headers.emplace_back(H::MemoryCacheEnabled, true); break;
        case Storage::Disk: headers.emplace_back(H::DiskCacheEnabled, true); break;
        case Storage::Native: headers.emplace_back(H::NativeCacheEnabled, true); break;
        }
        if (_maxAge != -1) headers.emplace_back(H::CacheItemMaxAge, _maxAge);
        return headers;
    }

private:
    Storage _type;
    std::int32_t _maxAge;
};

} // namespace Httx::Requests::Decorators
