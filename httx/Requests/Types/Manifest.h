/*
 * Starts a request chain with a URL and an option header that asks for the bundle's manifest.
 */
#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Types {

// The manifest inside a downloaded bundle.
class Manifest : public RequestNode<Manifest> {
public:
    // Passes no next request to the base, so the chain ends here.
    explicit Manifest(std::string url) : RequestNode(nullptr), _url(std::move(url)) {}
    std::string Url() const override { return _url; }
    HeaderList Headers() const override { return {{Extensions::InternalHeaders::AssetBundleLoadManifest, true}}; }

private:
    std::string _url;
};

} // namespace Httx::Requests::Types
