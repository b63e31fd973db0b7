/*
 * Declares the parts of a scrolling menu shaped like a train: a locomotive component, a wagon
 * component that receives pointer clicks, and the menu that holds references to both. The menu
 * keeps two template objects apart from the lists of objects that make up the train. Its
 * coroutines cover the start, the intro, the wagons' movement and the tap, and the handle of the
 * tap sequence can be queried from outside. The Fields templates name the members that a visitor
 * gets to see.
 */
#pragma once
#include "shell/catalogue/GameData.h"

#include "apptoolkit/uikit/MenuScrollview.h"

#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonGraphic;
}

namespace Velmora {

class IGameLoader;
class IGamesDatabase;
class IGamesService;
class IThemesService;
class RoomEndlessData;
class SaveUserData;
struct GameDataEndless;

// The locomotive: idles, and plays its tap animation when the train is tapped.
class HeadItem : public engine::Behaviour {
public:
    std::string tapAnimation;
    std::string idleAnimation;
    engine::Ref<engine::SkeletonGraphic> rigbone;

    engine::Routine PlayTapAnimation();

    // The chained calls need a visitor whose call operator returns something callable in the same
    // way, normally the visitor itself.
    template <class V>
    void Fields(V& v)
    {
        v("tapAnimation", tapAnimation)("idleAnimation", idleAnimation)("rigbone", rigbone);
    }

protected:
    void Start() override;
};

// A wagon carrying one game's tile.
class TrailItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    GameData gameData;
    engine::Ref<engine::SceneObject> miniUpdate;
    engine::Ref<engine::SceneObject> image;

    void Clicked();
    void AnimateTrailor();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // gameData is not named here, so a visitor sees the two object references but not the game
    // that the wagon carries.
    template <class V>
    void Fields(V& v)
    {
        v("miniUpdate", miniUpdate)("image", image);
    }
};

// A room's games as a train of wagons driving into the screen.
class MiniUpdateMenu : public PelloMi::MenuScrollview, public engine::di::IInjectable {
public:
    static constexpr const char* TileChild = "UIGameItem";
    static constexpr float IntroSeconds = 1.5f;

    // Each train part right after it is made.
    static engine::Event<engine::Transform*>& AddedTrailer();

    bool showOnStart = true;
    bool showAllGames = false;
    // BuildKidsZone fills this with the themes service's data or, failing that, a new empty
    // object, so it is not null in that scene.
    std::shared_ptr<RoomEndlessData> roomEndlessData;
    // In the kids zone this is an inactive object carrying HeadItem, and menuItem below is an
    // inactive wagon carrying TrailItem with a tile built under it.
    engine::Ref<engine::SceneObject> menuItemsHead;
    engine::Ref<engine::SceneObject> menuItem;
    std::vector<engine::Ref<engine::SceneObject>> menuItems;
    // The wagons' tile objects, in train order.
    std::vector<engine::Ref<engine::SceneObject>> gameDatas;
    std::vector<engine::Ref<TrailItem>> menuTrailers;
    engine::AudioClipPtr startMoveSound, shortMoveSound, longMoveSound, tapSound;

    void Inject(engine::di::Container& container) override;

    std::vector<GameData> GetIds(const std::vector<GameDataEndless>& ids) const;
    void Show(const std::vector<GameData>& gameIDs);
    std::vector<GameData> BuildRecords(const std::vector<GameData>& gameIDs) const;
    void UpdateList(std::vector<GameData>& items);
    void CreateMenuItem(const std::vector<GameData>& items);
    void OnClick(const GameData& gameData);
    void ScrollTo(engine::SceneObject* menuItemGO, bool withAnimation, float speedMove);
    void MoveToMenu(engine::Transform* menuItemTr, bool withAnimation, float moveSpeed);
    bool IsTapSequenceRunning() const { return tapTrainCotask.IsRunning(); }

    void OnItemClicked(engine::SceneObject* menuItem) override;
    // These five handlers are empty, so a press, a release or an inner item event has no effect
    // here; a click on an item goes to OnItemClicked.
    void OnItemPressed(engine::SceneObject*) override {}
    void OnItemReleased(engine::SceneObject*) override {}
    void OnInnerItemClicked(engine::SceneObject*) override {}
    void OnInnerItemPressed(engine::SceneObject*) override {}
    void OnInnerItemReleased(engine::SceneObject*) override {}

    template <class V>
    void Fields(V& v)
    {
        // The base class's fields are visited first; without this call a visitor would miss them.
        PelloMi::MenuScrollview::Fields(v);
        // The train lists, the services, the container and _built are not named, so they stay
        // invisible to the visitor.
        v("showOnStart", showOnStart)("showAllGames", showAllGames)("roomEndlessData", roomEndlessData)(
            "menuItemsHead", menuItemsHead)("menuItem", menuItem)("startMoveSound", startMoveSound)(
            "shortMoveSound", shortMoveSound)("longMoveSound", longMoveSound)("tapSound", tapSound);
    }

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine StartMenu();
    engine::Routine IntroAnimation();
    engine::Routine AnimateTrailors();
    engine::Routine OnTapTrain();
    void RestartTapSequence();

    std::vector<GameData> _gameIDs;
    engine::RoutineHandle tapTrainCotask;
    bool _built = false;
    std::shared_ptr<IGameLoader> _gameLoder;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<IGamesService> _gamesService;
    // A plain pointer that does not own the container, which must outlive each use of it; null
    // until it is set.
    engine::di::Container* _diContainer = nullptr;
};

} // namespace Velmora
