#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text or bytes asset (a JSON list, a table), as packed with the app or in a bundle.
class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}

    const std::string& Name() const { return _name; }
    std::string Text() const { return std::string(_bytes.begin(), _bytes.end()); }
    const std::vector<uint8_t>& Bytes() const { return _bytes; }

private:
    std::string _name;
    std::vector<uint8_t> _bytes;
};

} // namespace engine
