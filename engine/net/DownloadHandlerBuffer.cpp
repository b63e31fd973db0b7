#include "engine/net/DownloadHandlerBuffer.h"

namespace engine {

namespace {
// A hint only: a hostile length must not make us reserve gigabytes up front.
constexpr uint64_t kMaxBufferReserve = 64ull << 20;
}

void DownloadHandlerBuffer::OnContentLength(uint64_t length)
{
    if (length <= kMaxBufferReserve) _data.reserve(size_t(length));
}

bool DownloadHandlerBuffer::OnReceiveData(const uint8_t* data, size_t size)
{
    _data.insert(_data.end(), data, data + size);
    return true;
}

bool DownloadHandlerBuffer::OnComplete(bool) { return true; }

} // namespace engine
