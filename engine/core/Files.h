#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

// Writes the whole file through a temporary file beside it, flushed, then renamed over the
// target, so a crash leaves either the old or the new content. Creates missing folders.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
// The same, the file carrying exactly `permissions` from its creation (not widened by the
// umask nor narrowed after the fact), e.g. owner-only for secrets.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::filesystem::perms permissions);

// Writes the whole file in place and forces it to the disk (for callers that rename it
// themselves, like a journal rebuilt beside the live one). False on any failure.
bool WriteDurably(const std::filesystem::path& path, std::string_view content);

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);

// True when `name` is a plain file name: no separators, not empty, not "." or "..".
bool IsPlainFileName(std::string_view name);

} // namespace engine::Files
