/*
 * Owns a copy of the bytes made at construction, so a caller's text passed as a view may go away
 * before the request is sent.
 */
#pragma once
#include "engine/net/UploadHandler.h"

#include <string_view>

namespace engine {

// Sends a fixed byte sequence.
class UploadHandlerRaw : public UploadHandler {
public:
    explicit UploadHandlerRaw(std::vector<uint8_t> data) : _data(std::move(data)) {}
    explicit UploadHandlerRaw(std::string_view text) : _data(text.begin(), text.end()) {}
    const std::vector<uint8_t>& Data() const override { return _data; }

private:
    std::vector<uint8_t> _data;
};

} // namespace engine
