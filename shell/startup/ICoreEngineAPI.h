#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace PelloMi {

// What other modules may ask the app about the current child.
class ICoreEngineAPI {
public:
    virtual ~ICoreEngineAPI() = default;
    // The current child's avatar in its large round form; null when there is none.
    virtual std::shared_ptr<engine::Texture2D> GetUserAvatar() = 0;
    virtual std::string GetLocalizationDatabase() = 0;
};

} // namespace PelloMi
