#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace engine {
class Button;
}

namespace Velmora {

class SaveUserData;

// The pack screen: the pack opened last becomes the current room, so its finished games are
// filed under it.
class AllGamePackController : public engine::Behaviour, public engine::di::IInjectable {
public:
    // The id of the pack opened last, shared between scenes.
    static inline std::string PackId;

    SceneReference _sceneMainMenu;
    engine::Ref<engine::Button> _backButton;

    void Inject(engine::di::Container& container) override;
    void OnBack();

    template <class V>
    void Fields(V& v)
    {
        v("_sceneMainMenu", _sceneMainMenu)("_backButton", _backButton);
    }

protected:
    void Start() override;

private:
    std::shared_ptr<SaveUserData> _saveUserData;
};

} // namespace Velmora
