#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Types {

// A download into a file. No awaiter sends it yet: awaiting one fails as not implemented.
class File : public RequestNode<File> {
public:
    File(std::string url, std::string path, bool isAppend = false, bool isRemoveOnAbort = false)
        : RequestNode(nullptr), _url(std::move(url)), _path(std::move(path)), _isAppend(isAppend), _isRemoveOnAbort(isRemoveOnAbort)
    {
    }
    std::string Url() const override { return _url; }
    HeaderList Headers() const override
    {
        using H = Extensions::InternalHeaders;
        return {{H::FilePath, _path}, {H::FileAppend, _isAppend}, {H::FileRemoveOnAbort, _isRemoveOnAbort}};
    }

private:
    std::string _url;
    std::string _path;
    bool _isAppend;
    bool _isRemoveOnAbort;
};

} // namespace Httx::Requests::Types
