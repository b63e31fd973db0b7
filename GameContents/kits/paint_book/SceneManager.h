#pragma once
#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystemHandlers.h"
#include "protocol/GameTemplateData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Image;
class Sprite;
} // namespace engine

namespace GameContents::PaintBook {

// The colouring book's page controller: its music, its data folder, and the one page it fetches
// by key and shows: the colouring page (at start) or the gallery page.
class SceneManager : public engine::Behaviour {
public:
    enum class Pages { Gallery = 0, Coloring = 1 };

    const PaintBookProfile* profile = &ColoringPageBook();
    Music gamesMusic;
    std::string gameNameId; // the second edition's folder
    engine::Ref<engine::SceneObject> eventSystem;
    std::string path;
    Pages currentPage = Pages::Coloring;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<AudioPlayer> audioPlayer;
    int indexPack = 0;
    std::string selectedGameName;
    std::shared_ptr<GameTemplateData> _templateData;
    std::vector<std::string> _blueprintNameList;
    std::vector<std::shared_ptr<engine::Sprite>> _allISprite; // the second edition's gallery pictures
    engine::AsyncOperationHandle<std::shared_ptr<void>> handles;
    engine::Ref<engine::SceneObject> _loadingCanvas;
    std::string _gallery = "Common/Blueprints/SceneItems/GalleryCanvas.blueprint";
    std::string _coloring = "Common/Blueprints/SceneItems/ColoringPage.blueprint";

    template <class V>
    void Fields(V& v)
    {
        v("gamesMusic", gamesMusic)("eventSystem", eventSystem)("currentPage", currentPage)("_mainCamera", _mainCamera)(
            "audioPlayer", audioPlayer)("indexPack", indexPack)("selectedGameName", selectedGameName)(
            "_templateData", _templateData)("_blueprintNameList", _blueprintNameList)("_gallery", _gallery)(
            "_coloring", _coloring)("gameNameId", gameNameId)("_allISprite", _allISprite);
    }

    ~SceneManager() override;

    static SceneManager* Instance();
    int IndexPack() const { return indexPack; }
    const std::vector<std::string>& BlueprintNameList() const { return _blueprintNameList; }
    const GameTemplateData* TemplateData() const { return _templateData.get(); }
    // The template's id, checked to be one plain folder name ("coloring" when it is not).
    std::string GameNameId() const;
    const std::vector<std::shared_ptr<engine::Sprite>>& AllISprite() const { return _allISprite; }
    // The folder's name: the template id in the first edition, the scene's `gameNameId` in the second.
    std::string FolderName() const;
    // What the picture's files are named after: the template id, or the chosen picture.
    std::string PictureName() const;
    // Where the picture blueprints lie, and what comes between that root and a name.
    std::string BlueprintRoot() const;
    std::string BlueprintInfix() const;

    void LoadColoring();
    void LoadGallery();
    // On the single instance.
    static void Unload();
    void EnableTouch(bool on);
    void Show();
    void Hide();
    // Frames a page fetch has begun, for tests.
    bool Fetching() const { return _fetching; }

protected:
    void Awake() override;
    void Start() override;
    // A picture still being written when the app ends is on the disk before it is gone.
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine LoadWithDelay(std::string key);
    void ReleasePreload();
    // The page's pictures, decoded ahead of its making; held until it is made.
    engine::AsyncOperationHandleVoid _preload;
    bool _fetching = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class LoadIcons;
class MainStage;

// The second edition's gallery: a tile a picture, each with its stored icon.
class GalleryIconsManager : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> iconBlueprint;
    engine::Ref<LoadIcons> _loadIcons;
    const PaintBookProfile* profile = &ColoringPageBook();

    template <class V>
    void Fields(V& v)
    {
        v("iconBlueprint", iconBlueprint)("_loadIcons", _loadIcons);
    }

    void UpdateAllIcons();

protected:
    void Start() override;
};

// A tile of the gallery page: a press opens its picture on the colouring page.
class IconBlueprints : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<MainStage> _mainStage; // set when the tile stands on a plain gallery stage
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> stroke;

    template <class V>
    void Fields(V& v)
    {
        v("icon", icon)("stroke", stroke);
    }

    engine::Image* Icon() const { return icon.Get(); }
    engine::Image* Stroke() const { return stroke.Get(); }
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::PaintBook
