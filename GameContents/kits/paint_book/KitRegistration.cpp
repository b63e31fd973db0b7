/*
 * Ties the paint book's component types to the names a module looks them up by, and their callable
 * methods to names in the registry above the module. Components that depend on the book go through
 * small factories that add the component and then hand it the book's profile; the scrolling
 * variants use the same types with one flag switched on. Factories belong to the module passed in,
 * so each book has its own set bound to its own profile. Methods are keyed by type in the parent
 * registry, so they are entered once and then serve the books registered there.
 */
#include "GameContents/kits/paint_book/KitRegistration.h"

#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"
#include "GameContents/kits/paint_book/BoardSizeHelper.h"
#include "GameContents/kits/paint_book/CircleItem.h"
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/DataManager.h"
#include "GameContents/kits/paint_book/DinamicInterval.h"
#include "GameContents/kits/paint_book/DrawingShader.h"
#include "GameContents/kits/paint_book/FpsLimit.h"
#include "GameContents/kits/paint_book/Item.h"
#include "GameContents/kits/paint_book/MemoryStatsScript.h"
#include "GameContents/kits/paint_book/MainStage.h"
#include "GameContents/kits/paint_book/Manager.h"
#include "GameContents/kits/paint_book/PaintColor.h"
#include "GameContents/kits/paint_book/Paintable.h"
#include "GameContents/kits/paint_book/PaintablesController.h"
#include "GameContents/kits/paint_book/ParticleSystemController.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"
#include "GameContents/kits/paint_book/SceneManager.h"
#include "GameContents/kits/paint_book/SettingsController.h"
#include "GameContents/kits/paint_book/UISafeArea.h"
#include "GameContents/kits/paint_book/ToolsManager.h"
#include "GameContents/kits/paint_book/Tools.h"
#include "GameContents/kits/paint_book/UIControll.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/counting_kit/KitRegistration.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintScreenHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace GameContents::PaintBook {

namespace {
// The drawing books' hand taps twice.
constexpr int kHintTaps = 2;

// T needs an accessible `profile` member that can hold a pointer to a const PaintBookProfile. The
// factory captures the profile by reference and the component keeps its address, so the profile
// must outlive both the module's factories and the components they make; a temporary passed here
// would leave them dangling.
template <class T>
void WithProfile(engine::Registry::Module& module, const std::string& name, const PaintBookProfile& profile)
{
    // The body runs when a component is created, not at registration. The profile is assigned
    // after AddComponent returns, so until then the component still has its type's own default,
    // which for MainStage is OnePictureBook().
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([&profile](engine::SceneObject& obj) {
                                    auto* component = obj.AddComponent<T>();
                                    component->profile = &profile;
                                    return component;
                                }));
}

// The scrolling-list family's form of a gallery stage or save manager.
template <class T>
void ScrollingForm(engine::Registry::Module& module, const std::string& name, const PaintBookProfile& profile)
{
    // Registers a type a second time under another name, so "MainStage" and "MainStageLong" both
    // create a MainStage and differ only in the flag set below. The lifetime rule for the profile
    // is the same as in WithProfile.
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([&profile](engine::SceneObject& obj) {
                                    auto* component = obj.AddComponent<T>();
                                    component->profile = &profile;
                                    // MainStage::Start tests this flag ahead of the profile's book
                                    // form, so it has to be set before Start runs; otherwise the
                                    // stage would build the gallery of the book form instead of
                                    // the scrolling list.
                                    component->scrollingList = true;
                                    return component;
                                }));
}
} // namespace

// Fills two places: component factories go into the given module, method entries into its parent
// registry. The reference to the profile is kept beyond this call by the factories, so pass an
// object that lives as long as the module.
void RegisterKit(engine::Registry::Module& module, const PaintBookProfile& profile)
{
    PuzzleKit::RegisterSoundsAndSafeArea(module, PuzzleKit::PuzzleKitForm::DrawingBook);
    WithProfile<AudioControllerForThisGame>(module, "AudioControllerForThisGame", profile);

    WithProfile<Manager>(module, "Manager", profile);
    // Registered by type alone, with no factory of its own, so nothing here gives a Paintable the
    // book's profile. The same goes for the other types below that are registered without
    // WithProfile or ScrollingForm.
    module.RegisterComponent<Paintable>("Paintable");
    WithProfile<PaintablesController>(module, "PaintablesController", profile);
    WithProfile<DinamicInterval>(module, "DinamicInterval", profile);
    module.RegisterComponent<Tog>("Tog");

    WithProfile<ToolsManager>(module, "ToolsManager", profile);
    WithProfile<Tools>(module, "Tools", profile);
    WithProfile<CircleItem>(module, "CircleItem", profile);
    VELMORA_REGISTER_COMPONENTS(module, Palette, PaintColor, Patterns, Shines);

    module.RegisterComponent<ParticleSystemController>("ParticleSystemController");
    WithProfile<DisplayParticles>(module, "DisplayParticles", profile);
    WithProfile<BoardSizeHelper>(module, "BoardSizeHelper", profile);

    WithProfile<SaveLoadManager>(module, "SaveLoadManager", profile);
    WithProfile<MainStage>(module, "MainStage", profile);
    // Takes one value from the profile instead of a pointer to it, which is why WithProfile does
    // not fit. The prefix is read when the component is created, so the captured profile must
    // still be alive then.
    module.RegisterComponent<GetCache>("GetCache",
                                       std::function<GetCache*(engine::SceneObject&)>([&profile](engine::SceneObject& obj) {
                                           auto* cache = obj.AddComponent<GetCache>();
                                           cache->prefix = profile.legacyPrefix;
                                           return cache;
                                       }));

    WithProfile<UIControll>(module, "UIControll", profile);
    // The scrolling-list family's painting screen: the plain one in its scrolling form.
    ScrollingForm<Manager>(module, "ManagerLong", profile);
    // The "Long" names are what select the scrolling variant. A screen that mixes them with the
    // plain names would get components that disagree about the flag, for instance a MainStage
    // building a scrolling list beside a Manager that undoes in the plain way.
    ScrollingForm<ToolsManager>(module, "ToolsManagerLong", profile);
    ScrollingForm<Tools>(module, "ToolsLong", profile);
    ScrollingForm<UIControll>(module, "UIControllLong", profile);
    ScrollingForm<MainStage>(module, "MainStageLong", profile);
    ScrollingForm<SaveLoadManager>(module, "SaveLoadManagerLong", profile);
    module.RegisterComponent<Item>("Item");

    // The colouring book's page controller, its gallery tiles and its colouring page.
    WithProfile<SceneManager>(module, "SceneManager", profile);
    WithProfile<GalleryIconsManager>(module, "GalleryIconsManager", profile);
    VELMORA_REGISTER_COMPONENTS(module, IconBlueprints, LoaderHelper, Load, Save, LoadIcons,
        PicturesContainerTap);
    // Runs during registration itself, once per RegisterKit call, unlike the factories around it,
    // whose bodies wait until a component is created.
    DrawingShader::StampShader();
    WithProfile<DrawingShader>(module, "DrawingShader", profile);
    WithProfile<FpsLimit>(module, "FpsLimit", profile);
    VELMORA_REGISTER_COMPONENTS(module, FpsStats, ChangeBoardSize, SettingsController, UISafeArea, MemoryStatsScript);

    // A counting kit type under this kit's own name. Its factory captures nothing, because the tap
    // count is a constant and not part of the profile.
    module.RegisterComponent<CountingKit::HintTapController>(
        "HintController", std::function<CountingKit::HintTapController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            auto* controller = obj.AddComponent<CountingKit::HintTapController>();
            controller->taps = kHintTaps;
            return controller;
        }));
    module.RegisterComponent<CountingKit::HintTap>("Hint");

    // Methods belong to the types, which every book shares.
    auto& registry = module.Parent();
    // One entry stands for the whole block: with two books under the same parent, the first call
    // finds no SaveImage and registers everything, and the second finds it and skips everything. A
    // new shared method therefore belongs inside this block, and this first entry must stay in it,
    // or later books would register the methods again.
    if (!registry.HasMethod(typeid(SaveLoadManager), "SaveImage")) {
        // The key is the C++ type, so this entry covers components created as "SaveLoadManager"
        // and as "SaveLoadManagerLong" alike.
        registry.RegisterMethod<SaveLoadManager>("SaveImage", &SaveLoadManager::SaveImage);
        registry.RegisterMethod<SaveLoadManager>("ClearAll", &SaveLoadManager::ClearAll);
        registry.RegisterMethod<Manager>("Undo", &Manager::Undo);
        // SelectItem is overloaded, so the cast is needed to pick the version without arguments;
        // the bare name would be ambiguous. That version asks the event system which tile is
        // selected, so it can be called by name with nothing passed in.
        registry.RegisterMethod<MainStage>("SelectItem", static_cast<void (MainStage::*)()>(&MainStage::SelectItem));
        // The same method name as on SaveLoadManager does not clash, since entries are kept per
        // type.
        registry.RegisterMethod<Save>("SaveImage", &Save::SaveImage);
        registry.RegisterMethod<Load>("ClearAll", &Load::ClearAll);
        registry.RegisterMethod<SceneManager>("LoadGallery", &SceneManager::LoadGallery);
        registry.RegisterMethod<Tog>("SetTogle", &Tog::SetTogle);
        registry.RegisterMethod<DrawingShader>("EraseWithImage", &DrawingShader::EraseWithImage);
        registry.RegisterMethod<FpsLimit>("ChangeColor", &FpsLimit::ChangeColor);
        // The strings are lookup keys, so their exact spelling and case matter, as in
        // "PencilHardnes" or "sprayRadius". Renaming a C++ method is caught by the compiler, but a
        // changed string is not: the lookup under the old name would just stop matching.
        registry.RegisterMethod<SettingsController>("PixelInterval", &SettingsController::PixelInterval);
        registry.RegisterMethod<SettingsController>("HitLimit", &SettingsController::HitLimit);
        registry.RegisterMethod<SettingsController>("PencilRadius", &SettingsController::PencilRadius);
        registry.RegisterMethod<SettingsController>("PencilHardnes", &SettingsController::PencilHardnes);
        registry.RegisterMethod<SettingsController>("PencilScale", &SettingsController::PencilScale);
        registry.RegisterMethod<SettingsController>("MarkerRadius", &SettingsController::MarkerRadius);
        registry.RegisterMethod<SettingsController>("MarkerHardnes", &SettingsController::MarkerHardnes);
        registry.RegisterMethod<SettingsController>("MarkerScale", &SettingsController::MarkerScale);
        registry.RegisterMethod<SettingsController>("PaintBrushRadius", &SettingsController::PaintBrushRadius);
        registry.RegisterMethod<SettingsController>("PaintBrushHardnes", &SettingsController::PaintBrushHardnes);
        registry.RegisterMethod<SettingsController>("PaintBrushScale", &SettingsController::PaintBrushScale);
        registry.RegisterMethod<SettingsController>("sprayRadius", &SettingsController::sprayRadius);
        registry.RegisterMethod<SettingsController>("sprayHardnes", &SettingsController::sprayHardnes);
        registry.RegisterMethod<SettingsController>("sprayScale", &SettingsController::sprayScale);
        registry.RegisterMethod<SettingsController>("patternBrush1Radius", &SettingsController::patternBrush1Radius);
        registry.RegisterMethod<SettingsController>("patternBrush1Hardnes", &SettingsController::patternBrush1Hardnes);
        registry.RegisterMethod<SettingsController>("patternBrush1Scale", &SettingsController::patternBrush1Scale);
        registry.RegisterMethod<SettingsController>("patternBrush2Radius", &SettingsController::patternBrush2Radius);
        registry.RegisterMethod<SettingsController>("patternBrush2Hardnes", &SettingsController::patternBrush2Hardnes);
        registry.RegisterMethod<SettingsController>("patternBrush2Scale", &SettingsController::patternBrush2Scale);

    }
}

} // namespace GameContents::PaintBook
