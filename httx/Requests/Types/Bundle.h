/*
 * Describes an asset bundle download as a URL plus typed option headers; checksum, version and
 * hash travel as internal headers for whoever resolves the chain.
 */
#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

#include "engine/net/Hash128.h"

namespace Httx::Requests::Types {

// An asset bundle; with a version or a hash it goes through the engine's bundle cache.
class Bundle : public RequestNode<Bundle> {
public:
    explicit Bundle(std::string url, std::uint32_t crc = 0) : RequestNode(nullptr), _url(std::move(url)), _crc(crc) {}
    // The argument count decides the meaning of the first number: (url, 5) sets the checksum to 5,
    // while (url, 5, 7) sets version 5 and checksum 7.
    Bundle(std::string url, std::uint32_t version, std::uint32_t crc)
        : RequestNode(nullptr), _url(std::move(url)), _crc(crc), _version(version)
    {
    }
    Bundle(std::string url, engine::Hash128 hash, std::uint32_t crc = 0)
        : RequestNode(nullptr), _url(std::move(url)), _crc(crc), _hash(hash)
    {
    }
    std::string Url() const override { return _url; }
    HeaderList Headers() const override
    {
        using H = Extensions::InternalHeaders;
        HeaderList headers{{"Accept", std::string("application/octet-stream")}};
        // Zero stands for "not given", so an explicit checksum or version of 0 adds no header.
        if (_crc != 0) headers.emplace_back(H::AssetBundleCrc, _crc);
        if (_version != 0) headers.emplace_back(H::AssetBundleVersion, _version);
        if (_hash.IsValid()) headers.emplace_back(H::AssetBundleHash, _hash);
        return headers;
    }

private:
    std::string _url;
    std::uint32_t _crc = 0;
    std::uint32_t _version = 0;
    engine::Hash128 _hash;
};

} // namespace Httx::Requests::Types
