// Every test program's shots held to where a sample's art says its things belong, whichever
// program draws the sample (a module's lesson, a kit's, the shell's): the sample is the one whose
// scene the last content catalog naming a sample's scene brought, while that scene is the active
// one. The samples fixture checks its games' shots itself, with more (SampleFixture.cpp).
#include "content/testing/BlankPictures.h"
#include "content/testing/DrawnSkeletons.h"
#include "content/testing/FramePlaces.h"
#include "content/testing/PlayedWith.h"
#include "content/testing/SamplePictures.h"
#include "content/testing/StandingWatch.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

namespace velmora::content::testing {
namespace {

struct SampleScene {
    std::string sample, scene; // the sample's folder and its scene's name
};

// Each sample's scene address, over every sample of the content.
const std::map<std::string, SampleScene>& SampleByScene()
{
    static const std::map<std::string, SampleScene> byScene = [] {
        namespace fs = std::filesystem;
        std::map<std::string, SampleScene> out;
        std::error_code ec;
        for (const auto& dir : fs::directory_iterator(engine::testing::SourceDir() / "content" / "games", ec)) {
            std::ifstream in(dir.path() / "game.json");
            const auto game = nlohmann::json::parse(in, nullptr, false);
            if (!game.is_object()) continue;
            for (const auto& bundle : game.value("bundles", nlohmann::json::array()))
                for (const auto& entry : bundle.value("entries", nlohmann::json::array()))
                    if (entry.value("type", "") == "Scene") {
                        const std::string address = entry.value("address", "");
                        out[address] = {dir.path().filename().string(), fs::path(address).stem().string()};
                    }
        }
        return out;
    }();
    return byScene;
}

// The sample on the screen now; empty when none is.
std::string SampleShownNow()
{
    const auto locators = engine::AssetDelivery::ResourceLocators();
    for (auto locator = locators.rbegin(); locator != locators.rend(); ++locator)
        for (const auto& key : (*locator)->Keys())
            if (const auto found = SampleByScene().find(key); found != SampleByScene().end()) {
                const engine::Scene* active = engine::SceneManager::GetActiveScene();
                return active && active->Name() == found->second.scene ? found->second.sample : std::string();
            }
    return {};
}

const engine::Sprite* SpriteDrawnBy(const engine::SceneObject* object)
{
    if (auto* image = object->GetComponent<engine::Image>(); image && image->IsDrawn() && image->DrawColor().a > 0.05f)
        return image->GetSprite().get();
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>();
        renderer && renderer->IsActiveAndEnabled() && renderer->GetColor().a > 0.05f)
        return renderer->GetSprite().get();
    return nullptr;
}

void PlacesNow(const std::string& shot, std::vector<engine::testing::GroundOnScreen>& grounds, std::vector<engine::testing::PlacedOnScreen>& things)
{
    const std::string id = SampleShownNow();
    if (id.empty()) return;
    static std::mutex mutex;
    static std::map<std::string, SamplePictures> read;
    static std::set<std::string> told; // each fault once, on the first shot that shows it
    std::lock_guard lock(mutex);
    auto at = read.find(id);
    if (at == read.end()) {
        at = read.emplace(id, SamplePicturesOf(engine::testing::SourceDir() / "content", id)).first;
        for (const auto& fault : at->second.faults) ADD_FAILURE() << fault;
    }
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    std::vector<DrawnInFrame> drawn;
    const auto objects = GameObjectsNow();
    for (const engine::SceneObject* object : objects) {
        if (const engine::Sprite* sprite = SpriteDrawnBy(object)) {
            const auto rect = engine::testing::ScreenRectOf(object, false);
            if (!rect || rect->width <= 0 || rect->height <= 0 || !engine::testing::Overlap(*rect, screen)) continue;
            drawn.push_back({object, sprite, *rect, engine::ObjectPath(object)});
        } else if (DrawnSkeletonOf(object)) {
            drawn.push_back({object, nullptr, {}, engine::ObjectPath(object)});
        }
    }
    std::vector<std::string> faults;
    const auto played = PlayedWithAmong(objects);
    const auto isPlayed = [&](const engine::SceneObject* object) { return HeldBy(object, played); };
    PlacesOfFrame(at->second, drawn, isPlayed, grounds, things, &faults);
    for (auto& fault : BlankPicturesAmong(objects)) faults.push_back(std::move(fault));
    // What stood on something keeps it while the same test shows the same sample.
    static std::pair<std::string, const ::testing::TestInfo*> watched;
    static StandingWatch standing;
    if (const std::pair now{id, ::testing::UnitTest::GetInstance()->current_test_info()}; watched != now) standing.Clear(), watched = now;
    for (const auto& fault : standing.Look(shot, StandingNow(at->second, drawn, isPlayed))) ADD_FAILURE() << fault;
    for (const auto& fault : faults)
        if (told.insert(id + fault).second) ADD_FAILURE() << shot << ": " << fault;
}

[[maybe_unused]] const bool kAdded = engine::testing::ShotsChecked::AddPlaces(&PlacesNow);

} // namespace
} // namespace velmora::content::testing
