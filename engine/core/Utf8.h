#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The one UTF-8 codec of the app. Decoding is strict (no overlong forms, no surrogates,
// nothing above U+10FFFF); each ill-formed sequence (its maximal valid prefix, or one byte)
// reads as one U+FFFD, so text from files, the network or the keyboard never stops a reader.
namespace Utf8 {

constexpr char32_t Replacement = U'\uFFFD';

// The code point at `offset`, moving `offset` past it. Requires offset < text.size().
char32_t Next(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);
// Number of code points (each ill-formed sequence counts as one).
std::size_t Length(std::string_view text);
// Whether every sequence is well formed.
bool IsValid(std::string_view text);
// The text with every ill-formed sequence replaced by U+FFFD (valid text is returned as is).
std::string Sanitize(std::string_view text);

void Append(std::string& out, char32_t codePoint);
std::string Encode(char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

} // namespace Utf8

namespace Unicode {

// The Unicode White_Space property: tab to carriage return, space, next line, no-break
// space, ogham space, the general-punctuation spaces, line and paragraph separators, narrow
// no-break space, medium mathematical space and ideographic space.
bool IsWhiteSpace(char32_t codePoint);

// `text` without leading and trailing white space (by IsWhiteSpace).
std::string_view TrimWhiteSpace(std::string_view text);

} // namespace Unicode

} // namespace engine
