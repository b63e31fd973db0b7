// A module's registration of the family: its context and profile, the kit's components on it, its
// own entry, stage and settings asset, and the settings' text-kind and quick-wobble forms; the
// entry's stage check and music.
#include "GameContents/kits/sort_by_type_kit/GameEntry.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/sort_by_type_kit/testing/SortByTypeTest.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/assets/AssetTypes.h"
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

namespace GameContents::SortByTypeKit::test {
namespace {

// Neither this nor ProbeStage adds any behaviour, so what the tests see on them comes from the
// registration or from GameEntry.
class ProbeRoot : public Toolkit::ToolkitBehaviour {};
class ProbeStage : public Toolkit::ToolkitBehaviour {};
// Stands in for a game's own settings type. Fields shows one named value to a visitor, which is
// all this type offers to the asset registration.
struct ProbeSettings {
    int rounds = 0;
    template <class V>
    void Fields(V& v)
    {
        v("rounds", rounds);
    }
};

// Never registered as an asset here, so it needs no Fields; the tests build it directly, and
// GameEntry takes the clip for PlayMusic from it.
struct MusicSettings {
    engine::AudioClipPtr music;
};

// The using-declarations make both members callable from a test body, while the calls still run
// GameEntry's own code.
class ProbeEntry : public GameEntry<MusicSettings, ProbeStage> {
public:
    using GameEntry::PlayMusic;
    using GameEntry::StageToStart;
};

// Writes down the names an object's fields are visited under, in their order.
struct FieldNames {
    std::vector<std::string> names;
    // Takes the value by reference to any type and ignores it, so one visitor serves settings,
    // stage and background alike. Returning itself allows chained calls such as v("a", a)("b", b).
    template <class T>
    FieldNames& operator()(const char* name, T&)
    {
        names.emplace_back(name);
        return *this;
    }
};

class ModuleRegistrationTest : public testing::SortByTypeTest {};

TEST_F(ModuleRegistrationTest, AModuleGetsAContextOfItsOwnWithItsSettingsAndTheKitOnIt)
{
    auto& registry = engine->GetRegistry();
    Toolkit::ToolkitProfile profile;
    profile.drag.endDragReturnsToHolder = true;
    SortByTypeSettings settings;
    settings.namedSpawns = true;
    auto context = RegisterModule(registry, "Probe", settings, profile);
    ASSERT_NE(context, nullptr);
    // The profile passed in was never given a name, so "Probe" can only have come from the call's
    // module name.
    EXPECT_EQ(context->Profile().name, "Probe");
    EXPECT_TRUE(context->Profile().drag.endDragReturnsToHolder) << "the module's other rows are kept";
    EXPECT_TRUE(context->Profile().families.Get<SortByTypeSettings>().namedSpawns);
    // Component names are the module's name, a dot and the kit's own name, for example
    // "Probe.SlotView", which is how several modules share one registry without clashing.
    for (const char* name : {"ItemDragView", "SlotView", "SlotGrid", "ZOrderHandler", "Blocker"})
        EXPECT_NE(registry.FindComponent(std::string("Probe.") + name), nullptr) << name;
    // Registered second, with default settings and no profile. Its namedSpawns must be false
    // although "Probe" set it to true, which shows that settings belong to a context and not to
    // the family as a whole.
    auto other = RegisterModule(registry, "Other", {});
    EXPECT_NE(other, context);
    EXPECT_FALSE(other->Profile().families.Get<SortByTypeSettings>().namedSpawns);
}

TEST_F(ModuleRegistrationTest, TheGamesEntryStageAndSettingsAreRegisteredUnderTheModulesPrefix)
{
    auto& registry = engine->GetRegistry();
    auto context = RegisterModule(registry, "Game", {});
    RegisterGame<ProbeRoot, ProbeStage, ProbeSettings>(registry, context, "Game");
    // The same three types go in again under another prefix. The last argument replaces the
    // default stage name "SecondStage", so "Named.Stage" exists and "Named.SecondStage" does not.
    RegisterGame<ProbeRoot, ProbeStage, ProbeSettings>(registry, context, "Named", "Stage");
    EXPECT_NE(registry.FindComponent("Game.Root"), nullptr);
    EXPECT_NE(registry.FindComponent("Game.SecondStage"), nullptr);
    EXPECT_NE(registry.FindComponent("Named.Stage"), nullptr);
    EXPECT_EQ(registry.FindComponent("Named.SecondStage"), nullptr);
    // Settings are looked up through the static AssetTypes table, not the component registry, and
    // are matched by type identity because the entry carries a type_index.
    const auto* asset = engine::AssetTypes::FindDataAsset("Game.Settings");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->type, std::type_index(typeid(ProbeSettings)));

    auto* obj = engine::SceneObject::Create("Probe");
    // FindComponent yields a pointer to a callable: dereferenced and called with an object, it
    // gives back the component for that object. The cast then proves that the name leads to the
    // root type and not to the stage.
    auto* root = dynamic_cast<ProbeRoot*>((*registry.FindComponent("Game.Root"))(*obj));
    ASSERT_NE(root, nullptr);
    // Addresses are compared, since an equal copy of the context would not share the module's
    // state.
    EXPECT_EQ(&root->Context(), context.get()) << "bound to the module's context";
}

TEST_F(ModuleRegistrationTest, TheTextKindAndQuickWobbleFormsChangeTheirRowsOnly)
{
    using Item = SortByTypeSettings::ItemForm;
    using Slot = SortByTypeSettings::SlotForm;
    // Untouched settings serve as the yardstick, so the checks on unchanged rows still hold if the
    // defaults are retuned.
    const SortByTypeSettings plain;
    const auto cards = SortByTypeSettings::OfTextKinds(Item::Card, Slot::Single, false);
    EXPECT_TRUE(cards.textIds);
    EXPECT_FALSE(cards.takenOnDragOver);
    EXPECT_EQ(cards.item, Item::Card);
    EXPECT_EQ(cards.slot, Slot::Single);
    // The third argument ends up in takenOnDragOver: false for the cards above, true here.
    EXPECT_TRUE(SortByTypeSettings::OfTextKinds(Item::Jump, Slot::Cell, true).takenOnDragOver);
    EXPECT_EQ(cards.wobbleMiddle, plain.wobbleMiddle);
    EXPECT_EQ(cards.returnFlight, plain.returnFlight);

    SortByTypeSettings quick;
    quick.UseQuickWobble();
    // Only the three wobble times may move; the text and item rows are compared with the defaults
    // below.
    EXPECT_FLOAT_EQ(quick.wobbleFirst, 0.15f);
    EXPECT_FLOAT_EQ(quick.wobbleMiddle, 0.3f);
    EXPECT_FLOAT_EQ(quick.wobbleLast, 0.15f);
    EXPECT_EQ(quick.textIds, plain.textIds);
    EXPECT_EQ(quick.item, plain.item);
}

TEST_F(ModuleRegistrationTest, AnEntryStartsItsStageOnlyWithContentAndStageAndPlaysTheContentsMusic)
{
    auto* entry = engine::SceneObject::Create("Entry")->AddComponent<ProbeEntry>();
    auto* stage = engine::SceneObject::Create("Stage")->AddComponent<ProbeStage>();
    // The text must match the logged line exactly, because Count is used to tell how many starts
    // were refused: once with nothing set, once with a stage alone and once with settings alone,
    // making 3. The successful start must leave it at 3.
    const char* line = "[Root] no settings or stage: the game does not start";
    EXPECT_EQ(entry->StageToStart(), nullptr);
    EXPECT_EQ(log->Count(line), 1);
    entry->second = stage;
    EXPECT_EQ(entry->StageToStart(), nullptr) << "a stage without content";
    entry->settings = std::make_shared<MusicSettings>();
    // The stage is taken away again so that the settings are the only thing present; otherwise
    // this call would succeed.
    entry->second = nullptr;
    EXPECT_EQ(entry->StageToStart(), nullptr) << "content without a stage";
    EXPECT_EQ(log->Count(line), 3);
    entry->second = stage;
    EXPECT_EQ(entry->StageToStart(), stage);
    EXPECT_EQ(log->Count(line), 3);

    entry->PlayMusic(); // no music named: nothing plays
    entry->settings->music = Clip("music", 2.0f);
    entry->PlayMusic();
    Step();
    // The playing audio is found by its clip, so a result here also proves that it was the
    // settings' clip that started.
    auto music = engine::SoundManager::GetMusicAudio(entry->settings->music);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
}

TEST_F(ModuleRegistrationTest, AnEntrysFieldsAreItsContentAndStageAndThenItsBackground)
{
    // Both entries are plain locals without a scene object, which is enough because only their
    // field lists are visited.
    GameEntry<MusicSettings, ProbeStage> plain;
    GameEntryWithBackground<MusicSettings, ProbeStage> backed;
    FieldNames a, b;
    plain.Fields(a);
    backed.Fields(b);
    // Comparing whole vectors checks order and number as well as names, so a swapped or additional
    // field fails too. The background comes after the inherited fields.
    EXPECT_EQ(a.names, (std::vector<std::string>{"settings", "second"}));
    EXPECT_EQ(b.names, (std::vector<std::string>{"settings", "second", "bg"}));
}

} // namespace
} // namespace GameContents::SortByTypeKit::test
