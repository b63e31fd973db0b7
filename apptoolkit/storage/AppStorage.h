#pragma once
#include "apptoolkit/storage/AppSection.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine { class Texture2D; }

namespace PelloMi {

// Whole JSON texts and PNG pictures as files in one folder per section under the persistent
// data folder: <persistent>/<section lower case>/<file name lower case><extension>. A file this
// run may not read (permissions) is left as it is: what is saved under its name is kept in
// memory until the run ends, and loaded from there.
class AppStorage {
public:
    static constexpr size_t MaxFileNameLength = 96;

    // Names come from downloaded documents: only [A-Za-z0-9._-], not starting with ".", at most
    // MaxFileNameLength characters, so a name never leaves the section folder.
    static bool IsSafeFileName(std::string_view fileName);
    // The file name for a downloaded address: its last "/"-separated segment when that is a safe
    // name, else the address's hash in hex (the same address always gives the same name).
    static std::string FileNameForAddress(const std::string& address);

    // The file's full path, or "" when `fileName` is not a safe name.
    static std::string GetPath(AppSection section, const std::string& fileName, const std::string& extension);

    // False (with an error line) when the name is refused or the file cannot be written.
    static bool SaveJSON(AppSection section, const std::string& fileName, const std::string& json);
    // The text, or nothing (with the line "NO such a file: <path>") when the file is missing.
    static std::optional<std::string> LoadJSON(AppSection section, const std::string& fileName);

    static bool SaveTexture2D(AppSection section, const std::string& fileName, const engine::Texture2D& texture);
    // Null when the file is missing (no log) or holds no picture the decoder can read.
    static std::shared_ptr<engine::Texture2D> LoadTexture2D(AppSection section, const std::string& fileName);

    static void SetDomain(const std::string& domain);
    static const std::optional<std::string>& CdnDomain();
    static void SetCdnDomain(std::optional<std::string> domain);
};

} // namespace PelloMi
