#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class RectTransform;
class ScrollRect;
class SceneObject;
class Sprite;
} // namespace engine

namespace Velmora {

class PackBlueprintsAllGames;
class RoomAllGamesData;
class SaveUserData;

// The all-games pack grid: pack tiles filtered by an age group, with the filter and the scroll
// position kept across visits and launches.
class AllGameController : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* SortAgeKey = "SORT_AGE";
    static constexpr const char* ScrollKey = "AllGAME_SCROLL";
    static constexpr float ScrollSeconds = 0.5f;
    static constexpr float BuildDelaySeconds = 0.01f;

    SceneReference _sceneMainMenu;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<std::shared_ptr<RoomAllGamesData>> datas;
    // One per age group: the games suitable for that age.
    std::vector<std::shared_ptr<RoomAllGamesData>> categories;
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    std::vector<std::string> namePakc;
    std::vector<engine::Ref<PackBlueprintsAllGames>> packs;
    engine::Ref<PackBlueprintsAllGames> blueprints;
    engine::Ref<engine::RectTransform> content;

    void Inject(engine::di::Container& container) override;
    void InputDropDownMenu(int value);
    void SaveScroll();
    void Scrolling();
    void OnBack();

    template <class V>
    void Fields(V& v)
    {
        v("_sceneMainMenu", _sceneMainMenu)("_backButton", _backButton)("dropdown", dropdown)("scrollRect", scrollRect)(
            "datas", datas)("categories", categories)("spriteList", spriteList)("namePakc", namePakc)("packs", packs)(
            "blueprints", blueprints)("content", content);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ScrollCotask(float endScrollPos);
    engine::Routine CreateAllPackBlueprints();
    engine::Routine CreatePackBlueprints(int i);
    PackBlueprintsAllGames* AddTile(std::shared_ptr<engine::Sprite> picture, const std::string& title,
                                    const RoomAllGamesData& pack);
    void ClearBlueprint();

    std::shared_ptr<SaveUserData> _saveUserData;
};

// An empty item type of the older menus; the planet menu keeps an empty list of it.
class Item : public engine::Behaviour {};

} // namespace Velmora
