/*
 * Gives the paint book tests one fixture that assembles a drawing screen, drives it with simulated
 * touches and reads back what was painted. SetUp clears the shared picture caches and registers
 * the types; MakeScreen then wires the parts while their objects are off and switches on the flow,
 * the board and the panel in that order. Tests call SettleIn before they paint, and move time with
 * Step, which also waits for background file work. The profile chosen in MakeScreen is handed to
 * each part built through AddWithProfile, so one builder serves several books. MakeStage comes
 * after MakeScreen, because it links to the manager and the flow made there.
 */
#pragma once
// A drawing screen built in code as a scene would lay it out: a 1080 x 1920 portrait screen, the
// main camera and a disabled drawing camera over the board of 64 tiles, the game panel with its
// manager and tool state over seven brushes, eight tool buttons, the palette pop-up, the touch
// surface and the save-and-load flow.
#include "engine/async/WorkerPool.h"
#include "GameContents/kits/counting_kit/tests/KitTest.h"
#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"
#include "GameContents/kits/paint_book/CircleItem.h"
#include "GameContents/kits/paint_book/DataManager.h"
#include "GameContents/kits/paint_book/KitRegistration.h"
#include "GameContents/kits/paint_book/MainStage.h"
#include "GameContents/kits/paint_book/Manager.h"
#include "GameContents/kits/paint_book/PaintColor.h"
#include "GameContents/kits/paint_book/Paintable.h"
#include "GameContents/kits/paint_book/PaintablesController.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"
#include "GameContents/kits/paint_book/ToolsManager.h"
#include "GameContents/kits/paint_book/Tools.h"
#include "GameContents/kits/paint_book/UIControll.h"

#include "engine/core/Files.h"
#include "engine/core/Transform.h"
#include "protocol/GameEventManager.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/painting/PaintingModule.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintScreenHit.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/testing/HeldPool.h"
#include "engine/testing/MainCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

namespace GameContents::PaintBook::test {

// The back-button events a book raises.
struct BackEvents {
    // The handlers are registered under this object's address, so it has to stay where it was made
    // and must not be copied or moved while it listens.
    BackEvents()
    {
        GameEventManager::OnButtonBackClick().Add(this, &BackEvents::Click);
        GameEventManager::OnShowButtonBack().Add(this, &BackEvents::Show);
        GameEventManager::OnHideButtonBack().Add(this, &BackEvents::Hide);
    }
    // Takes off the same three pairs the constructor added; a handler left behind would be called
    // on a dead object by the next event.
    ~BackEvents()
    {
        GameEventManager::OnButtonBackClick().Remove(this, &BackEvents::Click);
        GameEventManager::OnShowButtonBack().Remove(this, &BackEvents::Show);
        GameEventManager::OnHideButtonBack().Remove(this, &BackEvents::Hide);
    }
    void Click() { ++clicks; }
    // The float the event passes is ignored here and in Hide; the calls are merely counted.
    void Show(float) { ++shown; }
    void Hide(float) { ++hidden; }
    int clicks = 0, shown = 0, hidden = 0;
};

using engine::test::HeldPool;

// Tests work in the order MakeScreen, SettleIn, then strokes, taps or presses. The scene objects
// behind the pointers belong to the engine, so the fixture never deletes them, and the pointers
// stay null until MakeScreen fills them.
class PaintBookTest : public CountingKit::test::CountingKitTest {
protected:
    static constexpr int kW = 1080, kH = 1920;

    // Frames, each followed by the file work it began (a saved picture's encoding and write on
    // the worker pool) finished: a loaded machine's slower disk never shifts the book against
    // the frame counts of a test.
    // Frames alone, the pool left as it is (while a HeldPool holds it): the end-of-frame wait for
    // the work handed off is off meanwhile, since the held workers never go idle.
    void StepHeld(int frames)
    {
        // The earlier value is kept and put back, not simply set to true, so a test that had
        // already turned settling off finds it still off.
        const bool settle = settleWritesEachFrame;
        settleWritesEachFrame = false;
        engine->Run(frames, kFrame);
        settleWritesEachFrame = settle;
    }
    // Do not call this while a HeldPool holds the workers: the wait for an idle pool would not
    // end. StepHeld is for that case.
    void Step(int frames = 1, float dt = kFrame)
    {
        for (int i = 0; i < frames; ++i) {
            // Frames are run one by one so that the wait comes after each of them; a single run of
            // all the frames would let file work finish at a different frame each time. Without a
            // worker pool there is nothing to wait for.
            engine->Run(1, dt);
            if (auto* pool = engine->FindService<engine::WorkerPool>()) pool->WaitIdle();
        }
    }

    void SetUp() override
    {
        CountingKitTest::SetUp();
        RegisterTypes(false);
        // The caches are static and outlive a test, so they are emptied before and after each one;
        // a picture left by another test would otherwise be found here.
        DataManager::cindralCaches().clear();
        // The size is set before any canvas or camera is made, since the layout and the screen
        // points used by the tests count on 1080 x 1920.
        engine::Screen::SetResolution(kW, kH);
    }
    // Tiles and palette items are copies of their templates, made through the registered types.
    void RegisterTypes(bool all)
    {
        auto& registry = engine->GetRegistry();
        // Restart asks for the interface and animation types too, because it registers into a
        // newly started engine; SetUp leaves them out.
        if (all) {
            engine::RegisterUi(registry);
            engine::RegisterAnim(registry);
        }
        engine::RegisterRender(registry);
        engine::RegisterPhysics(registry);
        engine::RegisterPainting(registry);
        auto module = registry.ForModule("Book");
        // The kit is registered with the one-picture book whichever book MakeScreen is given; the
        // parts learn their own book from the profile pointer.
        RegisterKit(module, OnePictureBook());
    }
    // The app started again over the same data folder (the older release's list outlives it).
    void Restart()
    {
        // The engine comes first, since the types and the screen size belong to the new one. After
        // this the fixture's scene pointers refer to objects of the old engine, so MakeScreen has
        // to run again before they are used.
        RestartEngine();
        RegisterTypes(true);
        engine::Screen::SetResolution(kW, kH);
        // MakeScreen appends to this list and the other members are simply assigned, so without
        // the clear a second screen would leave 16 entries, the first eight of them dead.
        toolButtons.clear();
    }
    void TearDown() override
    {
        DataManager::cindralCaches().clear();
        CountingKitTest::TearDown();
    }

    static engine::Image* ImageOn(engine::RectTransform* rect)
    {
        return rect->GetSceneObject()->AddComponent<engine::Image>();
    }

    // Builds everything; the game panel starts switched on, so its enabling routine runs.
    void MakeScreen(const PaintBookProfile& book = OnePictureBook(), const std::string& gameNameId = "drawing")
    {
        // Stored before the first AddWithProfile, which reads it. The address is kept, so the book
        // passed in must outlive the screen.
        profile = &book;
        // The older release's files are listed before anything starts.
        engine::SceneObject::Create("Cache")->AddComponent<GetCache>();
        mainCamera = engine::test::MakeMainCamera({0, 0, -10}, 5);
        auto* drawing = engine::SceneObject::Create("DrawingCamera");
        // The drawing camera stands where the main one does and has the same half height of 5, so
        // a screen point falls on the same place of the board through either.
        drawing->GetTransform()->SetPosition({0, 0, -10});
        drawCamera = drawing->AddComponent<engine::Camera>();
        drawCamera->SetOrthographic(true);
        drawCamera->SetOrthographicSize(5);
        MakeCanvas();

        // The board and its tile template (a see-through quad).
        auto* boardObj = engine::SceneObject::Create("Board");
        // Off until the end of the builder, because the board has to find its tile template and
        // its load manager when it starts.
        boardObj->SetActive(false);
        board = AddWithProfile<PaintablesController>(boardObj);
        auto* tileObj = engine::SceneObject::Create("Tile");
        tileObj->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
        tileObj->AddComponent<engine::MeshRenderer>();
        tileObj->AddComponent<engine::MeshCollider>();
        auto* tile = tileObj->AddComponent<Paintable>();
        // A see-through start is what lets PaintedTiles tell paint by alpha alone.
        tile->_texture = std::make_shared<engine::Texture2D>(4, 4);
        // The template itself stays off; the board shows copies of it.
        tileObj->SetActive(false);
        board->_paintableBlueprint = tile;
        auto* underlayObj = engine::SceneObject::Create("Underlay");
        // One unit behind the board as the cameras at -10 see it, so paint on the tiles covers the
        // picture below.
        underlayObj->GetTransform()->SetPosition({0, 0, 1});
        underlay = underlayObj->AddComponent<engine::SpriteRenderer>();

        // Sounds.
        auto* audioObj = engine::SceneObject::Create("Audio");
        player = audioObj->AddComponent<AudioPlayer>();
        player->form = PuzzleKit::PuzzleKitForm::DrawingBook;
        player->musicSource = audioObj->AddComponent<engine::AudioSource>();
        player->soundSource = audioObj->AddComponent<engine::AudioSource>();
        player->sound2Source = audioObj->AddComponent<engine::AudioSource>();
        audio = audioObj->AddComponent<AudioControllerForThisGame>();
        audio->audioPlayer = player;
        audio->select.clip = Clip("select", 0.2f);
        audio->openPalette.clip = Clip("open", 0.2f);
        audio->openMenu.clip = Clip("menu", 0.2f);
        audio->rubber.clip = Clip("rubber", 0.2f);

        // The flow, on its own object.
        auto* flowObj = engine::SceneObject::Create("SaveLoad");
        // The flow stays off while its links are filled in, the last of them being the manager,
        // which is made further down.
        flowObj->SetActive(false);
        save = AddWithProfile<SaveLoadManager>(flowObj);
        save->cam = drawCamera;
        save->gameNameId = gameNameId;
        save->indexPack = 2;
        save->indexItem = "1";
        save->paintable = board;
        save->audioControllerForThis = audio;
        save->spriteRendererPaintable = underlay;
        save->eventSystem = engine::EventSystem::Current();
        auto* undoRect = Rect("Undo", canvas, {-400, 800});
        ImageOn(undoRect);
        save->btnUndo = undoRect->GetSceneObject()->AddComponent<engine::Button>();
        auto* trashRect = Rect("Trash", canvas, {-250, 800});
        trash = ImageOn(trashRect);
        save->btnTrash = trashRect->GetSceneObject()->AddComponent<engine::Button>();
        // The board and the flow point at each other, so neither could be fully wired before both
        // exist; both are still off here.
        board->loadManager = save;

        // The touch surface over the board, under the panels.
        auto* surfaceRect = Rect("Surface", canvas, {0, 0}, {float(kW), float(kH)});
        // Alpha 0 hides the image but it still takes touches. The surface is made before the
        // panels, so they lie above it and get a touch first where they overlap.
        ImageOn(surfaceRect)->SetColor(engine::Color(1, 1, 1, 0));
        surface = AddWithProfile<UIControll>(surfaceRect->GetSceneObject());
        surface->saveLoadManager = save;
        toolsPanel = Rect("ToolsPanel", canvas, {450, 0}, {150, 1600})->GetSceneObject();
        buttonsPanel = Rect("ButtonsPanel", canvas, {-450, 0}, {150, 600})->GetSceneObject();
        surface->userInterTools = toolsPanel;
        surface->userInterButton = buttonsPanel;

        // The game panel: manager, tool state, brushes 0-6 (4 and 5 are the pattern and shine brushes).
        auto* panelObj = engine::SceneObject::Create("GamePanel");
        // The manager and the tool state share this object and so come on together, once brushes,
        // patterns and buttons are all listed.
        panelObj->SetActive(false);
        manager = AddWithProfile<Manager>(panelObj);
        tools = AddWithProfile<ToolsManager>(panelObj);
        const char* names[7] = {"brush-0", "brush-1", "brush-2", "brush-3", "pattern-brush-1", "pattern-brush-2", "eraser"};
        for (int i = 0; i < 7; ++i) {
            auto* b = engine::SceneObject::Create(names[i]);
            auto* sphere = b->AddComponent<engine::PaintSphere>();
            sphere->SetRadius(0.3f);
            sphere->SetHardness(1e6f);
            b->AddComponent<engine::PaintScreenHit>()->SetInterval(10);
            // Brushes begin off, and the manager's enabling routine turns the first one on during
            // SettleIn.
            b->SetActive(false);
            manager->brushes.push_back(b);
        }
        // The blue part is 0, 0.5 and 1 for the three patterns, so a painted pixel tells its
        // index. The simple and the shine list share each texture, so the colour cannot tell those
        // two apart.
        for (int i = 0; i < 3; ++i) {
            auto pattern = std::make_shared<engine::Texture2D>(2, 2);
            pattern->Fill(engine::Color(0, 0.5f, float(i) / 2, 1));
            manager->patternsSimple.push_back(pattern);
            manager->patternsShine.push_back(pattern);
            manager->patternsScale.push_back({float(i + 1), float(i + 1), 1});
        }
        auto* coloursObj = engine::SceneObject::Create("Colours");
        tools->paintColor = coloursObj->AddComponent<PaintColor>();
        tools->patterns = coloursObj->AddComponent<Patterns>();
        tools->shines = coloursObj->AddComponent<Shines>();
        // Three pictures in each list, matching the three patterns by index.
        for (int i = 0; i < 3; ++i) {
            tools->patterns->circle.push_back(Picture("pattern-circle-" + std::to_string(i)));
            tools->patterns->flag.push_back(Picture("pattern-flag-" + std::to_string(i)));
            tools->shines->circle.push_back(Picture("shine-circle-" + std::to_string(i)));
            tools->shines->flag.push_back(Picture("shine-flag-" + std::to_string(i)));
        }
        tools->eraser = Picture("eraser");
        tools->saveLoadManager = save;
        save->manager = manager;
        tools->audioManager = audio;
        tools->mainBrush = manager->brushes[0];
        tools->patternsTool = ImageOn(Rect("PatternsTool", toolsPanel->GetTransform(), {0, 700}, {10, 10}));
        tools->shinesTool = ImageOn(Rect("ShinesTool", toolsPanel->GetTransform(), {0, 650}, {10, 10}));
        tools->circleItem = MakeCircle("CurrentChoice", toolsPanel->GetTransform(), {0, 750});
        // The buttons stand 160 apart and are 120 tall, leaving gaps of 40. Their centres run from
        // 600 down to 600 - 160 * 7 = -520, which keeps all eight inside the panel's span of -800
        // to 800.
        for (int id = 0; id < 8; ++id) {
            auto* rect = Rect("Tool" + std::to_string(id), toolsPanel->GetTransform(), {0, 600 - 160.0f * float(id)}, {120, 120});
            ImageOn(rect);
            auto* tool = AddWithProfile<Tools>(rect->GetSceneObject());
            // The id equals the position in both lists, so a test can pick toolButtons[id]
            // directly.
            tool->id = id;
            tool->toolsManager = tools;
            tool->audioManager = audio;
            toolButtons.push_back(tool);
            tools->toolsList.push_back(tool);
        }
        auto* paletteRect = Rect("PalettePanel", canvas, {0, 0}, {900, 1500});
        ImageOn(paletteRect)->SetColor(engine::Color(0, 0, 0, 0.3f));
        palette = paletteRect->GetSceneObject()->AddComponent<Palette>();
        palette->panel = paletteRect->GetSceneObject();
        auto* contentRect = Rect("Content", paletteRect, {0, 0}, {800, 1400});
        auto* grid = contentRect->GetSceneObject()->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        tools->grid = grid;
        tools->content = contentRect;
        tools->palette = paletteRect->GetSceneObject();
        // The pop-up is closed at first, so it does not cover the board and swallow strokes.
        paletteRect->GetSceneObject()->SetActive(false);
        // Stays off as a template, and palette entries are copied from it.
        auto* blueprint = MakeCircle("CircleBlueprint", canvas, {0, 0});
        blueprint->GetSceneObject()->SetActive(false);
        tools->circleBlueprint = blueprint->GetSceneObject();

        // The flow goes on first because the board and the tool state both hold a pointer to it;
        // the panel goes on last, when the board its brushes paint on is up.
        flowObj->SetActive(true);
        boardObj->SetActive(true);
        panelObj->SetActive(true);
        // The one-picture book's start screen loads its picture as the scene starts.
        if (book.book == BookForm::OnePicture) save->Load();
    }

    CircleItem* MakeCircle(const std::string& name, engine::Transform* parent, engine::Vector2 at)
    {
        auto* rect = Rect(name, parent, at, {100, 100});
        auto* item = rect->GetSceneObject()->AddComponent<CircleItem>();
        item->pouring = ImageOn(rect);
        item->frame = ImageOn(Rect(name + "-frame", rect, {0, 0}, {10, 10}));
        item->check = ImageOn(Rect(name + "-check", rect, {0, 0}, {10, 10}));
        item->shines = ImageOn(Rect(name + "-shines", rect, {0, 0}, {10, 10}));
        item->patterns = ImageOn(Rect(name + "-patterns", rect, {0, 0}, {10, 10}));
        // The four overlay images let touches through, so a tap anywhere on the circle lands on
        // the pouring image of the item itself.
        for (auto* image : {item->frame.Get(), item->check.Get(), item->shines.Get(), item->patterns.Get()})
            image->SetRaycastTarget(false);
        return item;
    }

    template <class T>
    T* AddWithProfile(engine::SceneObject* obj)
    {
        // A component added to an object that is on wakes inside this call, before the profile is
        // set on the next line. Where waking needs the profile, the object must be switched off
        // first, as the board, flow and panel are.
        auto* c = obj->AddComponent<T>();
        c->profile = profile;
        return c;
    }

    // Past the enabling routine and the input routine: the first brush on, input on.
    void SettleIn() { Step(90); }

    // A stroke by finger along screen points, a frame per point.
    void Stroke(std::initializer_list<engine::Vector2> points)
    {
        // The first point presses and the others move, so n points take n frames, plus one for the
        // release at the last point. It needs at least one point.
        bool first = true;
        for (auto p : points) {
            if (first)
                engine::InputSimulator::TouchDown(0, p);
            else
                engine::InputSimulator::TouchMove(0, p);
            first = false;
            Step();
        }
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    // Tiles whose painted texture differs from its start anywhere.
    int PaintedTiles() const
    {
        int painted = 0;
        for (auto& tile : board->paintables) {
            // Reads the texture as it is now, after all strokes so far and any undo.
            auto& texture = tile->_paintableTexture->Current();
            for (auto& c : texture->GetPixels32())
                if (c.a != 0) {
                    // One pixel with some alpha is enough, and the break keeps a tile from being
                    // counted more than once.
                    ++painted;
                    break;
                }
        }
        return painted;
    }

    void Click(engine::Component* c) { Tap(c); }

    static std::shared_ptr<engine::Texture2D> Decode(const std::filesystem::path& file)
    {
        auto bytes = engine::Files::Read(file);
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        // Null comes back both for a file that cannot be read and for bytes that are not a
        // picture. The check for missing bytes stands first, so they are never looked into when
        // there are none.
        if (!bytes || !t->LoadImage(bytes->data(), bytes->size())) return nullptr;
        return t;
    }
    // A gallery stage over the drawing screen: a see-through stage with its grid, and a tile
    // template under the canvas that `dressItem` gives its parts.
    MainStage* MakeStage(const std::function<void(engine::RectTransform*)>& dressItem)
    {
        // Needs the canvas, manager, flow and audio from MakeScreen, so call that first. The
        // gallery is added to the canvas last and therefore lies over the drawing screen.
        auto* stageRect = Rect("Gallery", canvas, {0, 0}, {float(kW), float(kH)});
        ImageOn(stageRect)->SetColor(engine::Color(1, 1, 1, 0));
        auto* gridRect = Rect("Grid", stageRect, {0, 0}, {900, 1500});
        gridRect->GetSceneObject()->AddComponent<engine::GridLayoutGroup>()->SetCellSize({250, 250});
        auto* itemRect = Rect("Item", canvas, {0, 0}, {250, 250});
        ImageOn(itemRect);
        // The caller's parts go on while the template is still on; it is switched off right after,
        // so it is never shown itself.
        dressItem(itemRect);
        itemRect->GetSceneObject()->SetActive(false);
        auto* stage = AddWithProfile<MainStage>(stageRect->GetSceneObject());
        stage->gridMenu = gridRect;
        stage->icon = itemRect->GetSceneObject();
        stage->manager = manager;
        // The stage leads forward to the game panel, and the flow below gets the same two objects
        // as its previous and current stage, so it can lead back.
        stage->nextStage = manager->GetSceneObject();
        stage->saveLoadManager = save;
        stage->audioController = audio;
        save->mainStage = stage;
        save->previousStage = stageRect->GetSceneObject();
        save->currentStage = manager->GetSceneObject();
        return stage;
    }

    // A finger down and up on an object's place.
    void Press(engine::SceneObject* item)
    {
        // The object's position is used directly as a screen point, which holds for items on the
        // canvas; an object placed in world units would be pressed at the wrong spot.
        auto at = item->GetTransform()->Position();
        engine::InputSimulator::TouchDown(0, {at.x, at.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    // Starts as the one-picture book, so AddWithProfile also works in tests that never call
    // MakeScreen.
    const PaintBookProfile* profile = &OnePictureBook();
    engine::Camera* mainCamera = nullptr;
    engine::Camera* drawCamera = nullptr;
    PaintablesController* board = nullptr;
    engine::SpriteRenderer* underlay = nullptr;
    AudioPlayer* player = nullptr;
    AudioControllerForThisGame* audio = nullptr;
    SaveLoadManager* save = nullptr;
    engine::Image* trash = nullptr;
    UIControll* surface = nullptr;
    engine::SceneObject* toolsPanel = nullptr;
    engine::SceneObject* buttonsPanel = nullptr;
    Manager* manager = nullptr;
    ToolsManager* tools = nullptr;
    std::vector<Tools*> toolButtons;
    Palette* palette = nullptr;
};

} // namespace GameContents::PaintBook::test
