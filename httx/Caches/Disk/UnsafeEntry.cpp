/*
 * Builds the file paths of one cache entry and turns its value lengths into journal text and back.
 * What GetLengths writes, SetLengths takes again once split into parts.
 */
#include "httx/Caches/Disk/UnsafeEntry.h"

#include "httx/Caches/Disk/Editor.h"
#include "httx/Utils/Errors.h"

#include <charconv>

namespace Httx::Caches::Disk {

UnsafeEntry::UnsafeEntry(std::string key, std::filesystem::path directory, int valueCount)
    : _valueCount(valueCount), _directory(std::move(directory)), _key(std::move(key)), _lengths(size_t(valueCount), 0)
{
}

std::filesystem::path UnsafeEntry::CleanFileAt(int i) const { return _directory / (_key + "." + std::to_string(i)); }

std::filesystem::path UnsafeEntry::DirtyFileAt(int i) const
{
    return _directory / (_key + "." + std::to_string(i) + ".tmp");
}

std::string UnsafeEntry::GetLengths() const
{
    std::string out;
    // Lengths 5 and 12 give " 5 12", which can follow a key directly.
    for (auto length : _lengths) out += " " + std::to_string(length);
    return out;
}

void UnsafeEntry::SetLengths(const std::vector<std::string>& strings)
{
    auto invalid = [&] {
        std::string joined;
        for (size_t i = 0; i < strings.size(); ++i) joined += (i ? ", " : "") + strings[i];
        return IOException("unexpected journal line: [" + joined + "]");
    };
    if (int(strings.size()) != _valueCount) throw invalid();
    // Parsed into a local list, so a bad part leaves the old lengths untouched.
    std::vector<std::int64_t> lengths(strings.size());
    for (size_t i = 0; i < strings.size(); ++i) {
        const std::string& s = strings[i];
        // Parsing stops at the first character that is no digit: "12x" yields 12 with `end` at the
        // x, short of the part's end, and is refused below.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), lengths[i]);
        // A negative length would corrupt the size accounting: it is as bad as no number.
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || lengths[i] < 0) throw invalid();
    }
    _lengths = std::move(lengths);
}

} // namespace Httx::Caches::Disk
