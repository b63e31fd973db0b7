#pragma once
// Writes small zip archives for tests.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace engine::test {

inline std::vector<uint8_t> MakeZip(const std::filesystem::path& scratch, const std::map<std::string, std::string>& entries)
{
    int error = 0;
    std::filesystem::remove(scratch);
    zip_t* zip = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return {};
    // libzip reads the buffers only when the archive is closed.
    for (auto& [name, content] : entries) {
        zip_source_t* src = zip_source_buffer(zip, content.data(), content.size(), 0);
        zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE);
    }
    zip_close(zip);
    std::ifstream in(scratch, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace engine::test
