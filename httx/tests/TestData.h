/*
 * Builds test content in memory: a picture encoded by the engine, and a zip that libzip writes
 * into a buffer source and that is then read back. Both functions return plain byte vectors owned
 * by the caller.
 */
#pragma once
// Small pieces of content the tests serve: a PNG picture and bundle archives.
#include "engine/render/Texture2D.h"

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace httx_test {

inline std::vector<std::uint8_t> MakePng(int width, int height)
{
    engine::Texture2D texture(width, height);
    texture.Fill(engine::Color(1, 0, 0, 1));
    return texture.EncodeToPNG();
}

// A zip archive of the given entries.
inline std::vector<std::uint8_t> MakeZip(const std::map<std::string, std::string>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    // zip_close gives up the archive's reference to the source; this extra one keeps the written
    // bytes readable until zip_source_free.
    zip_source_keep(source);
    for (auto& [name, content] : entries) {
        // The last argument 1 below makes libzip release the copy with free, so it has to come
        // from malloc.
        auto* copy = static_cast<char*>(malloc(content.size() + 1));
        memcpy(copy, content.data(), content.size());
        zip_source_t* data = zip_source_buffer(archive, copy, content.size(), 1);
        zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE);
    }
    // The archive is written into the source only here, so reading it back has to come after.
    zip_close(archive);
    zip_source_open(source);
    zip_source_seek(source, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    zip_source_read(source, bytes.data(), zip_uint64_t(size));
    zip_source_close(source);
    zip_source_free(source);
    zip_error_fini(&error);
    return bytes;
}

} // namespace httx_test
