#pragma once
// What a record's field list may say besides names: see JsonCodec.h.

namespace Velmora::Json {

// Marks the member that is written also when it holds its default.
struct AlwaysTag {};
inline constexpr AlwaysTag Always{};

} // namespace Velmora::Json
