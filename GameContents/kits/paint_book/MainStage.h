#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Texture2D;
class Transform;
} // namespace engine

namespace GameContents::PaintBook {

class AudioControllerForThisGame;
class Item;
class LoaderHelper;
class Manager;
class PicturesContainerTap;
class SaveLoadManager;

// The first stage: the one-picture book's start screen, or the gallery of pictures "0"-"14". A
// press chooses (gallery) and loads; its release opens the drawing stage.
class MainStage : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr int kGalleryItems = 15;

    const PaintBookProfile* profile = &OnePictureBook();

    engine::Ref<engine::Transform> gridMenu;
    std::vector<engine::Ref<engine::SceneObject>> goList;
    engine::Ref<engine::SceneObject> icon;
    engine::Ref<Manager> manager;
    engine::Ref<engine::SceneObject> nextStage;
    engine::Ref<SaveLoadManager> saveLoadManager;
    engine::Ref<AudioControllerForThisGame> audioController;
    // The outline gallery's pictures, each naming its tile and files.
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    // The plain gallery stage's: an outline sprite a picture ("<name>_stroke1"), its placer and
    // the tap target that moves the paint mask.
    std::vector<std::shared_ptr<engine::Sprite>> spritesStrokes;
    engine::Ref<LoaderHelper> _loaderHelper;
    engine::Ref<PicturesContainerTap> picturesContainer;
    int gamesCount = 15;
    // The scrolling gallery: tiles "0" to `gamesCount` - 1 that load their icons as they come in view.
    bool scrollingList = false;

    template <class V>
    void Fields(V& v)
    {
        v("gridMenu", gridMenu)("icon", icon)("manager", manager)("nextStage", nextStage)("saveLoadManager",
                                                                                          saveLoadManager)(
            "audioController", audioController)("draw", nextStage)("textures", textures)(
            "spritesStrokes", spritesStrokes)("_loaderHelper", _loaderHelper)("picturesContainer", picturesContainer)(
            "gamesCount", gamesCount);
    }

    void UpdateIcons(const std::string& itemName);
    // The scrolling gallery's: a tile in view queues for its icon; one out of view lets it go.
    void UpdateIcons(Item* item);
    void DestroyIcon(const std::string& itemName);
    // The outline gallery's tiles, one a picture (at most `kGalleryItems`), and their stored icons.
    void RoundSetup();
    void UpdateIconStart();
    void LoadNextStage();
    // Opens a tile's picture on the painting stage (the plain gallery stage).
    void SelectItem(engine::SceneObject* tile);
    // Opens the scrolling gallery's tile the event system has selected.
    void SelectItem();
    // The wait before the painting stage opens: longer on a device with little memory.
    static float StageDelay(int systemMemoryMb) { return systemMemoryMb < 2000 ? 3.0f : 1.0f; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void BuildGallery();
    void BuildStrokeGallery();
    void BuildScrollingList();
    // A tile of the template under the grid, named and listed, its older files taken in.
    engine::SceneObject* MakeTile(engine::SceneObject& blueprint, const std::string& name);
    void ShowIcon(engine::SceneObject& item, const std::string& name);
    engine::Image* TileIcon(engine::SceneObject& item) const;
    // The gallery item under the pointer, or null when the press is on anything else.
    engine::SceneObject* ChosenItem(engine::PointerEventData& eventData) const;
    bool _chosen = false;
};

} // namespace GameContents::PaintBook
