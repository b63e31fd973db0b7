#pragma once
// What a record's field list may say besides names: see JsonCodec.h.

namespace Velmora::Json {

// Marks the member that is written also when it holds its default.
struct AlwaysTag {};
inline constexpr AlwaysTag Always{};

// Marks a text member that is left out while it is empty (a text never set; the save files
// have always been written so).
struct NoneIfEmptyTag {};
inline constexpr NoneIfEmptyTag NoneIfEmpty{};

} // namespace Velmora::Json
