#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Types {

// A picture decoded into a texture. `isReadable` true keeps a readable copy of the pixels
// (the option's name says the opposite; its value is the readable flag itself).
class Texture : public RequestNode<Texture> {
public:
    explicit Texture(std::string url, bool isReadable = false) : RequestNode(nullptr), _url(std::move(url)), _readable(isReadable) {}
    std::string Url() const override { return _url; }
    HeaderList Headers() const override { return {{Extensions::InternalHeaders::TextureReadable, _readable}}; }
    bool Readable() const { return _readable; }

private:
    std::string _url;
    bool _readable;
};

} // namespace Httx::Requests::Types
