#pragma once
#include "GameContents/kits/paint_book/TexturesUtilities.h"
#include "GameContents/kits/paint_book/TrashButton.h"

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/painting/PaintMask.h"
#include "engine/ui/EventSystemHandlers.h"
#include "protocol/GameTemplateData.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Camera;
class Prefab;
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
} // namespace engine

namespace GameContents::PaintBook {

class PaintablesController;

// Fetches a picture blueprint by key: under the template's id (`id`/Blueprints/`name`.blueprint),
// or under "Common" (Common/`name`.blueprint) in the second edition.
class Loader {
public:
    Loader(const GameTemplateData& templateData, std::string commonPath, std::string infix = "/Blueprints/");
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // Raised with each blueprint that arrives.
    engine::Event<const std::shared_ptr<engine::Prefab>&> OnComplete;
    // Raised when a fetch fails, so the page can give the child a way out.
    engine::Event<> OnFailed;

    void LoadBlueprint(const std::string& name);
    void Load(const std::string& key);
    // Gives the fetched blueprint back to asset delivery once its picture is placed.
    void Release(const std::shared_ptr<engine::Prefab>& blueprint);
    // Releases every handle still held; a second call releases nothing.
    void Dispose();
    const std::string& CommonPath() const { return _commonPath; }
    // The handles of the fetches this loader began, released when it goes.
    size_t HandleCount() const { return _handles.size(); }

private:
    std::string _gameType;
    std::string _commonPath;
    std::string _infix;
    std::vector<engine::AsyncOperationHandle<std::shared_ptr<void>>> _handles;
    std::shared_ptr<Loader*> _alive;
};

class Load;

// Places the chosen picture on the colouring page: its sprites made invisible shapes, the mask
// set from its first one, the saved painting restored, then touch let in.
class LoaderHelper : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> allBruses;
    std::shared_ptr<GameTemplateData> _templateData;
    std::vector<std::string> _blueprintNameList;
    engine::Ref<engine::Transform> _container;
    std::unique_ptr<Loader> _loader;
    engine::Ref<Load> load;
    engine::Ref<engine::PaintMask> _paintableMask;

    template <class V>
    void Fields(V& v)
    {
        v("allBruses", allBruses)("_container", _container)("_paintableMask", _paintableMask);
    }

    ~LoaderHelper() override;
    void LoadByName(const std::string& name);
    void LoadByNumber(int index);
    void AddOnScene(const std::shared_ptr<engine::Prefab>& blueprint);
    void RemoveMask();
    // The picture could not be fetched: touch back on and the shell's back button shown.
    void Failed();
    // The first blueprint name holding the chosen picture's name, or empty.
    static std::string ChosenName(const std::vector<std::string>& names, const std::string& selected);

protected:
    void Awake() override;

private:
    engine::Routine AddOnSceneRoutine(std::shared_ptr<engine::Prefab> blueprint);
    void ReleasePreload(const engine::AsyncOperationHandleVoid& preload);
    // The textures of each picture being placed, decoded off the frame thread; held until placed.
    std::vector<engine::AsyncOperationHandleVoid> _preloads;
    bool _subscribed = false;
    int _subscription = 0;
};

// The picture file of the colouring page restored under the paint, the touch block of the tiles,
// the trash button and the older release's picture.
class Load : public engine::Behaviour {
public:
    static constexpr float kDoublePress = TrashButton::kDoublePress;
    static constexpr float kTrashIdleAlpha = TrashButton::kIdleAlpha;

    engine::Ref<engine::Camera> cam;
    int indexPack = 0;
    engine::Ref<engine::Button> btnUndo;
    engine::Ref<engine::Button> btnTrash;
    engine::Ref<engine::SpriteRenderer> spriteRendererPaintable;
    engine::Ref<PaintablesController> paintable;
    engine::Ref<engine::SceneObject> blockPanel; // the second edition's cover while a picture is set up
    std::vector<std::shared_ptr<engine::Texture2D>> garbageCollectorT;
    std::string path;
    float theTime = 0.2f;

    template <class V>
    void Fields(V& v)
    {
        v("cam", cam)("btnUndo", btnUndo)("btnTrash", btnTrash)("spriteRendererPaintable", spriteRendererPaintable)(
            "paintable", paintable)("blockPanel", blockPanel);
    }

    static std::shared_ptr<engine::Texture2D>& solidEmptyTexture();

    // Restores a picture's file under the paint; the routine ends when it is shown (or missing).
    void LoadByName(const std::string& name);
    engine::Routine LoadByNameRoutine(std::string name);
    void EnabledInput();
    void ClearAll();
    static void ClearPaintable();
    // Takes the older release's picture of `name` in on the worker pool (its entry goes at once).
    PictureWrites MoveOldCache(const std::string& name);
    std::shared_ptr<engine::Texture2D> CreateEmptyTexture();
    std::filesystem::path OldPicturePath(const std::string& name) const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine EnabledInputRoutine();
};

// The colouring page's save control: writes the page's picture and its icon, then leaves the
// game through the page controller.
class Save : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<Load> load;
    std::string path;

    template <class V>
    void Fields(V& v)
    {
        v("cam", cam)("load", load);
    }

    void SaveImage();
    bool Saved() const { return _saved; }
    // The picture and its icon being written (none before the save, or when nothing is saved).
    const std::optional<PictureWrites>& Writes() const { return _writes; }

protected:
    void Awake() override;

private:
    bool _saved = false;
    std::optional<PictureWrites> _writes;
};

// A picture's stored icon as a sprite, and the older release's icon moved in.
class LoadIcons : public engine::Behaviour {
public:
    int indexPack = 0;
    std::string path;
    std::vector<std::shared_ptr<engine::Sprite>> spritesIconGC;
    std::vector<std::shared_ptr<engine::Texture2D>> texturesIconGC;
    int iconSize = 300;

    template <class V>
    void Fields(V& v)
    {
        v("iconSize", iconSize);
    }

    std::shared_ptr<engine::Sprite> LoadIcon(const std::string& name);
    // LoadIcon with the file work on a worker: `shown` hears the icon when there is one.
    engine::Routine LoadIconRoutine(std::string name, std::function<void(std::shared_ptr<engine::Sprite>)> shown);
    // Takes the older release's icon of `name` in on the worker pool (its entry goes at once); a
    // read of the icon begun after it waits for it.
    PictureWrites MoveOldCache(const std::string& name);
    PictureWrites PreloadCashe(const std::string& name) { return MoveOldCache(name); }
    std::filesystem::path OldIconPath(const std::string& name) const;

protected:
    void Awake() override;

private:
    // Where a picture's icon is and how it is read.
    struct IconFile {
        std::filesystem::path file;
        PictureFit fit = PictureFit::Resized;
        engine::TextureFormat format = engine::TextureFormat::RGB24;
        bool notReadable = true;
    };
    // Drops the cached icon of `name`.
    IconFile Forget(const std::string& name);
    std::shared_ptr<engine::Sprite> Take(const std::string& name, const IconFile& icon,
                                         std::shared_ptr<engine::Texture2D> texture);
};

// A press on a sprite of the placed picture moves the painting mask to it.
class PicturesContainerTap : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::PaintMask> _paintableMask;

    template <class V>
    void Fields(V& v)
    {
        v("_paintableMask", _paintableMask);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
};

// Points a mask at one sprite's texture, by its alpha.
void MaskTo(engine::PaintMask& mask, const engine::Sprite* sprite);

} // namespace GameContents::PaintBook
