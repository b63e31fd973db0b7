#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"
#include "GameContents/kits/paint_book/TexturesUtilities.h"
#include "GameContents/kits/paint_book/TrashButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/painting/PaintableTexture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Camera;
class EventSystem;
class PaintableTexture;
class RenderTexture;
class Sprite;
class SpriteRenderer;
class Texture2D;
} // namespace engine

namespace GameContents::PaintBook {

class AudioControllerForThisGame;
class Item;
class LoaderHelper;
class MainStage;
class Manager;
class PaintablesController;

// Everything around the painting: the picture folder, the saved picture shown again (as an
// underlay, or in the colouring stage's board and mask, or on the scrolling gallery's one surface),
// saving the picture and its icon, adopting the older release's pictures, the two-press clear-all
// and when touch input is on.
class SaveLoadManager : public engine::Behaviour {
public:
    static constexpr float kDoublePress = TrashButton::kDoublePress;
    static constexpr float kTrashIdleAlpha = TrashButton::kIdleAlpha;
    static constexpr int kIconSide = 300;
    // The scrolling gallery keeps a picture as this square of its paintable texture.
    static constexpr int kSquareSide = 720;

    const PaintBookProfile* profile = &OnePictureBook();

    std::string folder = "ScreenImages";
    std::string path;
    float theTime = 0.2f;
    engine::Ref<engine::Camera> cam;
    engine::Ref<Manager> manager;
    std::string gameNameId;
    int indexPack = 0;
    std::string indexItem;              // the one-picture book's item ("itemName" in its scene)
    std::string textureName;            // the outline gallery's open picture
    std::string gameNameIdCindral = "image"; // the older release's game name inside its file names
    engine::Ref<engine::SceneObject> frame; // shown only while the blank board is rendered
    // The outline gallery's pictures (each named after its picture) and their outlines, index for
    // index; `stroke` shows one outline while the capture camera renders it.
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    std::vector<std::shared_ptr<engine::Sprite>> strokes;
    engine::Ref<engine::SpriteRenderer> stroke;
    engine::Ref<LoaderHelper> _loaderHelper; // the plain gallery stage's picture placer
    engine::Ref<PaintablesController> paintable;
    engine::Ref<AudioControllerForThisGame> audioControllerForThis;
    engine::Ref<engine::SpriteRenderer> spriteRendererPaintable;
    engine::Ref<engine::EventSystem> eventSystem;
    std::vector<std::shared_ptr<engine::Sprite>> spritesIcon;
    std::vector<std::shared_ptr<engine::Texture2D>> texturesIcon;
    std::vector<std::shared_ptr<engine::RenderTexture>> garbageCollectorRT;
    std::vector<std::shared_ptr<engine::Texture2D>> garbageCollectorT;
    engine::Ref<engine::SceneObject> previousStage;
    engine::Ref<engine::SceneObject> currentStage;
    engine::Ref<MainStage> mainStage;
    engine::Ref<engine::Button> btnUndo;
    engine::Ref<engine::Button> btnTrash;
    bool processSave = false;
    // The blank picture a picture without a file (or a cleared one) opens on; cleared to the
    // surfaces' start when unset.
    std::shared_ptr<engine::Texture2D> texture;
    // The colouring stage's mask layer over the picture, restored with it.
    engine::Ref<engine::PaintableTexture> paintableMask;
    // The scrolling gallery's: one texture a picture, its icons loaded one a frame from a queue.
    bool scrollingList = false;
    engine::Ref<engine::PaintableTexture> paintableTexture;
    std::vector<engine::Ref<Item>> items;
    bool loadProcess = false;

    template <class V>
    void Fields(V& v)
    {
        v("folder", folder)("cam", cam)("manager", manager)("gameNameId", gameNameId)("indexPack", indexPack)(
            "indexItem", indexItem)("paintable", paintable)("audioControllerForThis", audioControllerForThis)(
            "spriteRendererPaintable", spriteRendererPaintable)("eventSystem", eventSystem)(
            "previousStage", previousStage)("currentStage", currentStage)("mainStage", mainStage)("btnUndo", btnUndo)(
            "btnTrash", btnTrash)("itemName", indexItem)("gameNameIdCindral", gameNameIdCindral)("frame", frame)(
            "textures", textures)("strokes", strokes)("stroke", stroke)(
            "_loaderHelper", _loaderHelper)("texture", texture)("paintableMask", paintableMask)(
            "paintableTexture", paintableTexture);
    }

    void Load();
    void Load(const std::string& name);
    void SaveImage();
    void ClearAll();
    void EnabledInput();
    void EnabledSAveProcess() { processSave = false; }
    std::shared_ptr<engine::Sprite> LoadIcons(const std::string& name);
    // LoadIcons with the file work on a worker: `shown` hears the icon when there is one.
    engine::Routine LoadIconsRoutine(std::string name, std::function<void(std::shared_ptr<engine::Sprite>)> shown);
    PictureWrites PreloadCashe(const std::string& index) { return MoveOldCache(index); }
    // Takes the older release's files of `item` in on the worker pool (their entries go at once);
    // a routine that needs them waits for the writes' Done() frame by frame.
    PictureWrites MoveOldCache(const std::string& item);
    // The scrolling gallery's icon queue: a tile waits for its icon; a tile out of view drops it.
    void AsyncLoad(Item* item);
    void DestroyIcon(const std::string& itemName);
    // The picture's single paintable texture (the scrolling gallery's).
    engine::PaintableTexture* PictureTexture() const;

    // The one-picture book's drawing file name (without folder and extension).
    std::string OnePictureName() const;
    // Puts the blank board under the tiles: cleared, or rendered with the frame as the profile says.
    void SetTexturePaintable();

    // The drawing stage has opened (the gallery's board comes on once its load is done too).
    void StageOpened();

    // Files of a picture name in the picture folder.
    std::filesystem::path PicturePath(const std::string& name) const;
    std::filesystem::path IconPath(const std::string& name) const;
    std::filesystem::path OldPicturePath(const std::string& item) const;
    std::filesystem::path OldIconPath(const std::string& item) const;

    // Rewrites an older release's picture: shifted by a tenth of the screen height along the rows,
    // every not quite opaque pixel white. On any thread: the screen's height is given.
    static void UpdateMoweTexture(const std::filesystem::path& oldPath, const std::filesystem::path& newPath,
                                  int screenHeight);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadRoutine(std::string name);
    engine::Routine SaveRoutine();
    engine::Routine InputRoutine();
    // Renders the drawing camera once and writes the picture and then its icon: the read-backs,
    // the encoding and the writing on a worker, waited for frame by frame.
    engine::Routine RenderAndWrite(std::string pictureName, std::string iconName);
    // The last RenderAndWrite wrote both files.
    bool Saved() const;
    // The writes begun last, waited for when the book goes before they end.
    std::optional<PictureWrites> _writes;
    engine::Ref<engine::Transform> _destroyedBoard;
    engine::Routine OutlineLoadRoutine(std::string name);
    // Drops the cached icon of `name`; its file.
    std::filesystem::path ForgetIcon(const std::string& name);
    std::shared_ptr<engine::Sprite> TakeIcon(const std::string& name, std::shared_ptr<engine::Texture2D> texture);
    // Renders the capture camera once into a new texture shown as the underlay; false without a camera.
    bool RenderUnderlay(bool nonReadable);
    // The outline of a picture of `textures` rendered as the underlay; false when it has none.
    bool ShowOutline(const std::string& name, bool nonReadable);
    void ShowUnderlay(const std::shared_ptr<engine::Texture2D>& texture);
    // The board's tiles take touches or not.
    void SetBoardColliders(bool on);
    engine::Routine StrokeGallerySaveRoutine();
    engine::Routine ScrollingSaveRoutine();
    engine::Routine IconQueueRoutine();
    engine::Routine ScrollingLoad(std::string name);
    // The colouring stage's saved picture (or, when null, the blank one) put on the picture and its mask.
    void RestoreStrokePicture(const std::shared_ptr<engine::Texture2D>& decoded);
    void ClearBoard();
    void ClearUnderlay();
    void DestroyGarbage();
    void DestroyBoard();
    void ClearPaintablesOffTheBoard();
    void Leave();
    void BoardOn();

    bool _loadDone = false;
    bool _stageOpened = false;
};

} // namespace GameContents::PaintBook
