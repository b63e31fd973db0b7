#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Httx {

using ByteVector = std::vector<std::uint8_t>;
// A byte sequence or none (null). Shared and immutable, so a body handed on keeps its identity.
using ByteArray = std::shared_ptr<const ByteVector>;

// Response headers as the web client gives them, names exactly as received.
using HeaderMap = std::map<std::string, std::string>;

// A request header or option: text values for real headers, any object for options.
using Header = std::pair<std::string, std::any>;
using HeaderList = std::vector<Header>;

inline ByteArray MakeBytes(std::string_view text)
{
    return std::make_shared<const ByteVector>(text.begin(), text.end());
}
inline ByteArray MakeBytes(ByteVector bytes) { return std::make_shared<const ByteVector>(std::move(bytes)); }
inline bool IsEmpty(const ByteArray& bytes) { return !bytes || bytes->empty(); }
inline std::string_view AsTextView(const ByteVector& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace Httx
