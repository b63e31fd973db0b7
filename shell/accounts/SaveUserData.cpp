#include "shell/accounts/SaveUserData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <system_error>

namespace Velmora {

void SaveUserData::ClearAll()
{
    const auto& folder = engine::Application::PersistentDataPath();
    for (const char* name : {LocalDataFile, UserDataFile}) {
        std::error_code error;
        std::filesystem::remove(folder / name, error);
        if (error) engine::Log::Error(std::string("SaveUserData: could not delete ") + name + ": " + error.message());
    }
}

} // namespace Velmora
