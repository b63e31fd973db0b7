#pragma once
#include "shell/catalogue/CategoryesGame.h"
#include "shell/scenes/SceneReference.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Velmora {

class AllGamesSettingsData;

// A pack tile of the all-games grid: a tap hands its games to the pack screen and opens it.
class PackBlueprintsAllGames : public engine::Behaviour {
public:
    SceneReference _scene;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    std::shared_ptr<AllGamesSettingsData> allGamesSettingsData;
    std::string packId;
    // Raised before the pack screen opens (the grid stores its scroll position).
    engine::Event<> onClickEvent;
    std::vector<GameDataRoomAllGames> games;

    engine::Image* Image() const { return image.Get(); }
    engine::Text* Text() const { return text.Get(); }
    void OnLaodScenes();

    template <class V>
    void Fields(V& v)
    {
        v("_scene", _scene)("button", button)("image", image)("text", text)("allGamesSettingsData", allGamesSettingsData)(
            "packId", packId)("games", games);
    }

protected:
    void Start() override;
};

} // namespace Velmora
