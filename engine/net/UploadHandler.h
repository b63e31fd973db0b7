#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The body a web request sends.
class UploadHandler {
public:
    virtual ~UploadHandler() = default;
    virtual const std::vector<uint8_t>& Data() const = 0;
    // Sent as the Content-Type header unless the request sets one itself.
    const std::string& ContentType() const { return _contentType; }
    void SetContentType(std::string type) { _contentType = std::move(type); }

private:
    std::string _contentType;
};

} // namespace engine
