#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/InputField.h"

#include <memory>
#include <string>

namespace engine {
class Button;
}

namespace Velmora {

class IGamesDatabase;
class SaveUserData;
class SimpleGameList;

// The search screen: every game of the catalogue, filtered by the typed text.
class AllGameScreenController : public engine::Behaviour, public engine::di::IInjectable {
public:
    SceneReference _sceneMainMenu;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<SimpleGameList> _simpleGameList;
    engine::Ref<engine::InputField> _searchInputField;

    void Inject(engine::di::Container& container) override;
    void OnBack();
    void OnValueChangedSearch(const std::string& text) { LoadSearch(text); }
    // Shows the games whose id holds the text (case-sensitive); every game for an empty text.
    void LoadSearch(const std::string& result);
    void OnInputEndSearch(const std::string& result, engine::InputField::EndEditReason reason);

    template <class V>
    void Fields(V& v)
    {
        v("_sceneMainMenu", _sceneMainMenu)("_backButton", _backButton)("_simpleGameList", _simpleGameList)(
            "_searchInputField", _searchInputField);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    bool _listening = false;
};

} // namespace Velmora
