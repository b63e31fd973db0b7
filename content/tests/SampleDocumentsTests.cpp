// The documents of every sample (its scenes and prefabs, as the packer puts them in its bundles
// unchanged) name only fields their components and transforms have. A field the component
// lacks is an editor value the game never gets: loading drops it with no more than a warning.
#include "app/cli/InputScript.h"
#include "app/cli/Launcher.h"

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Cli::test {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The names a Fields function visits at its top level.
class FieldNames final : public engine::FieldVisitor {
public:
    std::set<std::string> names;

    void Visit(const char* name, bool&) override { names.insert(name); }
    void Visit(const char* name, int64_t&) override { names.insert(name); }
    void Visit(const char* name, double&) override { names.insert(name); }
    void Visit(const char* name, std::string&) override { names.insert(name); }
    void Visit(const char* name, engine::Vector2&) override { names.insert(name); }
    void Visit(const char* name, engine::Vector3&) override { names.insert(name); }
    void Visit(const char* name, engine::Vector4&) override { names.insert(name); }
    void Visit(const char* name, engine::Quaternion&) override { names.insert(name); }
    void Visit(const char* name, engine::Color&) override { names.insert(name); }
    void Visit(const char* name, engine::Rect&) override { names.insert(name); }
    void VisitReference(const char* name, engine::ReferenceField&) override { names.insert(name); }
    void VisitAsset(const char* name, engine::AssetField&) override { names.insert(name); }
    void VisitStruct(const char* name, engine::StructField&) override { names.insert(name); }
    void VisitArray(const char* name, engine::ArrayField&) override { names.insert(name); }
    void VisitEnum(const char* name, engine::EnumField&) override { names.insert(name); }
    void VisitMap(const char* name, engine::MapField&) override { names.insert(name); }
};

class SampleDocumentsTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Launcher::RegisterApp(engine->GetRegistry());
        _probes = engine::SceneObject::Create("Probes");
        _probes->SetActive(false);
    }

    // The fields a component type reads, from one made on an inactive object (nothing wakes).
    const std::set<std::string>* ComponentFields(const std::string& type)
    {
        if (auto it = _components.find(type); it != _components.end()) return &it->second;
        const auto& registry = engine->GetRegistry();
        auto accessor = registry.FindComponentFields(type);
        auto* holder = engine::SceneObject::Create("Probe", _probes->GetTransform());
        engine::Component* made = registry.CreateComponent(type, *holder);
        FieldNames names;
        if (made && accessor) accessor(*made, names);
        engine::Object::DestroyImmediate(holder);
        if (!made) return nullptr;
        return &(_components[type] = std::move(names.names));
    }

    std::set<std::string> TransformFields(const std::string& type)
    {
        const auto* found = engine->GetRegistry().FindTransform(type);
        if (!found || !found->fields) return {};
        engine::SceneObject* holder = found->factory("Probe");
        holder->SetActive(false);
        FieldNames names;
        found->fields(*holder->GetTransform(), names);
        engine::Object::DestroyImmediate(holder);
        return names.names;
    }

    // "<where>: <type> has no field <key>" for each key of `fields` that `known` lacks.
    static void Unknown(const Json& fields, const std::set<std::string>& known, const std::string& where,
                        const std::string& type, std::vector<std::string>& out)
    {
        if (!fields.is_object()) return;
        for (const auto& [key, value] : fields.items())
            if (!known.count(key)) out.push_back(where + ": " + type + " has no field \"" + key + "\"");
    }

    void CheckDocument(const fs::path& file, const std::string& where, std::vector<std::string>& out)
    {
        std::ifstream in(file);
        Json document = Json::parse(in, nullptr, false);
        if (document.is_discarded() || !document.contains("objects")) {
            out.push_back(where + ": not a document");
            return;
        }
        for (const auto& object : document["objects"]) {
            // A prefab's instance overrides only some of its fields.
            if (object.contains("prefab")) continue;
            const std::string at = where + " " + object.value("id", std::string("?"));
            if (object.contains("transform") && object["transform"].contains("fields")) {
                const std::string type = object["transform"].value("type", std::string("Transform"));
                Unknown(object["transform"]["fields"], TransformFields(type), at, type, out);
            }
            for (const auto& component : object.value("components", Json::array())) {
                if (!component.contains("fields")) continue;
                const std::string type = component.value("type", std::string());
                const auto* known = ComponentFields(type);
                if (!known) {
                    out.push_back(at + ": no component type \"" + type + "\"");
                    continue;
                }
                Unknown(component["fields"], *known, at, type, out);
            }
        }
    }

    engine::SceneObject* _probes = nullptr;
    std::map<std::string, std::set<std::string>> _components;
};

TEST_F(SampleDocumentsTest, EverySamplesDocumentsNameOnlyFieldsTheirComponentsHave)
{
    std::vector<std::string> problems;
    int documents = 0;
    // Every game with content of its own (the packed list is made from these folders) but the
    // folders packed for a kit's own tests, whose components only those tests register.
    const fs::path content = engine::testing::SourceDir() / "content";
    std::ifstream listed(content / "games.json");
    const Json catalogue = Json::parse(listed, nullptr, false);
    ASSERT_FALSE(catalogue.is_discarded());
    std::set<std::string> notListed;
    for (const auto& id : catalogue.value("notListed", Json::array()))
        if (id.is_string()) notListed.insert(id.get<std::string>());
    std::vector<fs::path> games;
    for (const auto& folder : fs::directory_iterator(content / "games"))
        if (fs::exists(folder.path() / "game.json") && !notListed.contains(folder.path().filename().string()))
            games.push_back(folder.path());
    std::sort(games.begin(), games.end());
    for (const auto& game : games) {
        std::ifstream in(game / "game.json");
        const Json list = Json::parse(in, nullptr, false);
        ASSERT_FALSE(list.is_discarded()) << game;
        for (const auto& bundle : list.value("bundles", Json::array()))
            for (const auto& entry : bundle.value("entries", Json::array())) {
                const std::string type = entry.value("type", std::string());
                if (type != "Scene" && type != "Prefab") continue;
                const std::string file = entry.value("file", std::string());
                CheckDocument(game / file, game.filename().string() + "/" + file, problems);
                ++documents;
            }
    }
    EXPECT_GT(games.size(), 250u);
    EXPECT_GT(documents, 300);
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " fields no component reads:" << all;
}

// Every fixture seeds the game's random draws before it waits on or touches anything, so a
// sample plays the same way in every run: unseeded, a shuffled shelf or a randomly timed
// balloon now and then put a mid-play shot on another moment than the one its test asserts.
TEST(SampleFixturesTest, EveryFixtureSeedsTheGamesRandomDrawsFirst)
{
    std::vector<std::string> unseeded;
    int fixtures = 0;
    for (const auto& folder : fs::directory_iterator(engine::testing::SourceDir() / "content" / "games")) {
        const fs::path file = folder.path() / "play.input";
        if (!fs::exists(file)) continue;
        ++fixtures;
        std::string why;
        const auto script = InputScript::Load(file, why);
        ASSERT_TRUE(script) << file << ": " << why;
        if (script->commands.empty() || script->commands.front().kind != ScriptCommand::Kind::Seed)
            unseeded.push_back(folder.path().filename().string());
    }
    EXPECT_GT(fixtures, 250);
    std::sort(unseeded.begin(), unseeded.end());
    std::string all;
    for (const auto& id : unseeded) all += " " + id;
    EXPECT_TRUE(unseeded.empty()) << unseeded.size() << " fixtures do not start with a seed:" << all;
}

} // namespace
} // namespace Velmora::Cli::test
