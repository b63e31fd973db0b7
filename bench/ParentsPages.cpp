// bench-deps: shell apptoolkit engine_assets engine_core engine_ui engine_render
// The content-fed parents' pages: an opening from the cache with 60 pictures (the local-picture
// step decodes one a frame, so the time per picture is the cost of such a frame), and a layout
// pass of every page on the four kinds of screen.
#include "shell/installers/ProjectInstallers.h"
#include "shell/parents/ForParentsPages.h"
#include "shell/startup/RegisterShell.h"

#include "apptoolkit/for_parents/ForParentsController.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/storage/AppStorage.h"
#include "apptoolkit/uikit/InterfaceKitTypes.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/media/UiModule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Times two workloads on one engine that is built on first use and kept for the whole run. The
// cached opening first writes pictures, their JSON and their hash list to storage, then repeatedly
// creates a controller, loads that content and destroys it. The layout run loads the pages' scene
// once and then clicks through the menu items at four resolutions. Both advance the engine by hand
// in steps of a sixtieth of a second, and main empties the engine's slot after the last benchmark.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPictures = 60;
namespace fp = PelloMiUtils::VxToolkitAppIntegration::ForParents;
using PelloMi::AppPlayerPrefs;
using PelloMi::AppSection;
using PelloMi::AppStorageKey;

// Ended in main, before the program's static objects go.
std::unique_ptr<engine::Engine>& EngineSlot()
{
    // Starts empty and is handed out by reference, so PagesEngine can fill it and main can empty
    // it again.
    static std::unique_ptr<engine::Engine> engine;
    return engine;
}

engine::Engine& PagesEngine()
{
    auto& slot = EngineSlot();
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count, so the setup must happen once only. What one call leaves in the engine or in storage
    // is there for the next.
    if (!slot) {
        slot = std::make_unique<engine::Engine>();
        engine::Log::SetConsoleEnabled(false);
        auto data = std::filesystem::temp_directory_path() / "velmora-bench-parents-pages";
        // Files left by an earlier run go first, so the pages start from an empty data folder.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::Application::SetPersistentDataPath(data);
        engine::RegisterUi(slot->GetRegistry());
        PelloMi::RegisterInterfaceKitTypes(slot->GetRegistry());
        Velmora::RegisterShell(slot->GetRegistry());
        Velmora::Installers::ProjectInstallers::AddTo(engine::di::ProjectContext::Get());
        // No service answers: the pages keep their packed content.
        PelloMi::ServiceAddresses::SetHost("http://127.0.0.1:9");
    }
    return *slot;
}

// A cached version with 60 gallery pictures of 256 x 144.
void CacheSixtyPictures()
{
    std::string attachments;
    std::string hashes;
    engine::Texture2D picture(256, 144);
    picture.Fill(engine::Color(0.3f, 0.6f, 0.9f, 1));
    for (int i = 0; i < kPictures; ++i) {
        const std::string n = std::to_string(i);
        // Picture 0 gives the hash "h0" and the path "gallery/p0.png", while the file is saved as
        // "p0.png" and the list gets "h0,". The three strings come from the same number and must
        // stay in step. The comma goes before each entry but the first, which keeps the JSON array
        // valid.
        attachments += (i ? "," : "") + std::string(R"({"Md5Hash":"h)") + n + R"(","ImgPath":"gallery/p)" + n + R"(.png"})";
        hashes += "h" + n + ",";
        PelloMi::AppStorage::SaveTexture2D(AppSection::Parental, "p" + n + ".png", picture);
    }
    PelloMi::AppStorage::SaveJSON(AppSection::Parental, "Data",
                                  R"({"ProductsData":[{"Title":"T","Attachments":[)" + attachments + "]}]}");
    AppPlayerPrefs::SetString(AppSection::Parental, AppStorageKey::ImagesMd5, hashes);
}

void BM_ParentsPagesCachedOpening(benchmark::State& state)
{
    auto& engine = PagesEngine();
    AppPlayerPrefs::DisableLogs();
    CacheSixtyPictures();
    for (auto _ : state) {
        auto* obj = engine::SceneObject::Create("Pages");
        obj->SetActive(false);
        auto* controller = obj->AddComponent<fp::ForParentsController>();
        // Set while the object is still inactive, so the setting is already in place when the
        // object is activated.
        controller->_useDefaultSettings = true;
        obj->SetActive(true);
        controller->LoadExistContent();
        // 61 frames: one for each of the 60 pictures and one over. Raising kPictures lengthens the
        // run with it.
        engine.Run(kPictures + 1, kFrame);
        engine::Object::Destroy(obj);
        // This frame follows the destruction inside the timed loop, so creating and tearing down
        // the pages both count in an iteration's time.
        engine.Run(1, kFrame);
    }
    // Counts pictures, not openings: at 120 ms an iteration, the rate shown would be 500 a second.
    state.SetItemsProcessed(state.iterations() * kPictures);
}
BENCHMARK(BM_ParentsPagesCachedOpening)->Unit(benchmark::kMillisecond);

void BM_ParentsPagesLayoutOnFourScreens(benchmark::State& state)
{
    auto& engine = PagesEngine();
    engine::SceneManager::LoadScene(Velmora::Parents::ForParentsPages::Name);
    // Half a second of engine time passes before the controller is looked up, all of it outside
    // the measurement.
    engine.Run(30, kFrame);
    auto* controller = engine::SceneObject::FindObjectOfType<fp::ForParentsController>();
    if (!controller) {
        state.SkipWithError("the pages did not open");
        return;
    }
    struct Screen {
        int width, height;
        float dpi;
    } screens[] = {{1920, 1080, 160}, {1080, 1920, 160}, {2048, 1536, 264}, {1536, 2048, 264}};
    for (auto _ : state) {
        // One iteration covers all four screens, so with five menu items it would make 20 clicks
        // and run 20 frames.
        for (const auto& s : screens) {
            engine::Screen::SetResolution(s.width, s.height);
            engine::Screen::SetDpi(s.dpi);
            for (auto* item : controller->MenuItems()) {
                // The click handler is invoked directly, with no pointer input involved; the frame
                // after it belongs to the page just chosen.
                item->_button->OnClick().Invoke();
                engine.Run(1, kFrame);
            }
        }
    }
}
BENCHMARK(BM_ParentsPagesLayoutOnFourScreens)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Leaves before any benchmark has run, so there is no engine to end on this path.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EngineSlot().reset();
    return 0;
}
