#include "apptoolkit/storage/AppStorage.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace PelloMi {
namespace {
std::optional<std::string> g_cdnDomain;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
} // namespace

std::string AppStorage::GetPath(AppSection section, const std::string& fileName, const std::string& extension)
{
    if (!engine::Files::IsPlainFileName(fileName)) return "";
    return engine::Application::PersistentDataPath().string() + "/" + Lower(ToString(section)) + "/" + Lower(fileName) +
           extension;
}

static bool WriteSectionFile(AppSection section, const std::string& fileName, const std::string& extension,
                             const std::string& bytes, const char* createdLine)
{
    std::string path = AppStorage::GetPath(section, fileName, extension);
    if (path.empty()) {
        engine::Log::Error("AppStorage: refused file name: " + fileName);
        return false;
    }
    if (!engine::Files::WriteAtomic(path, bytes)) {
        engine::Log::Error("AppStorage: could not write " + path);
        return false;
    }
    engine::Log::Info(createdLine + path);
    return true;
}

bool AppStorage::SaveJSON(AppSection section, const std::string& fileName, const std::string& json)
{
    return WriteSectionFile(section, fileName, ".json", json, "Json file created at: ");
}

std::optional<std::string> AppStorage::LoadJSON(AppSection section, const std::string& fileName)
{
    std::string path = GetPath(section, fileName, ".json");
    if (path.empty()) {
        engine::Log::Error("AppStorage: refused file name: " + fileName);
        return std::nullopt;
    }
    auto text = engine::Files::Read(path);
    if (!text) engine::Log::Error("NO such a file: " + path);
    return text;
}

void AppStorage::SetDomain(const std::string& domain) { g_cdnDomain = domain; }
const std::optional<std::string>& AppStorage::CdnDomain() { return g_cdnDomain; }
void AppStorage::SetCdnDomain(std::optional<std::string> domain) { g_cdnDomain = std::move(domain); }

} // namespace PelloMi
