#pragma once
#include "engine/net/DownloadHandler.h"

namespace engine {

// Keeps the whole body in memory (also the body of an error answer).
class DownloadHandlerBuffer : public DownloadHandler {
public:
    const std::vector<uint8_t>& Data() const override { return _data; }

protected:
    void OnContentLength(uint64_t length) override;
    bool OnReceiveData(const uint8_t* data, size_t size) override;
    bool OnComplete(bool succeeded) override;

private:
    std::vector<uint8_t> _data;
};

} // namespace engine
