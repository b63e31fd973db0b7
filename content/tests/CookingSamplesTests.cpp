// The cooking samples, endless games played by their fixtures down the menu road and left with
// the shell's back button: two burgers and two glasses of lemonade, each shot with layers in the
// food and the next step's ingredients on the plates.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/cooking_kit/CookingKit.h"
#include "GameContents/kits/cooking_kit/FoodManager.h"
#include "GameContents/games/cooking/bywexaldren_cooking_2f4f728c/MixingBox.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <set>
#include <string>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;
using GameContents::CookingKit::DropSlot;
using GameContents::CookingKit::FoodManager;

class CookingSampleTest : public SampleFixtureTest {
protected:
    void SetUp() override
    {
        SampleFixtureTest::SetUp();
        GameEventManager::OnButtonBackClick().Add(&CountBack);
        DropSlot::NextFood.Add(&CountFood);
        Backs() = 0;
        Foods() = 0;
    }
    void TearDown() override
    {
        DropSlot::NextFood.Remove(&CountFood);
        GameEventManager::OnButtonBackClick().Remove(&CountBack);
        SampleFixtureTest::TearDown();
    }
    static int& Backs()
    {
        static int n = 0;
        return n;
    }
    static int& Foods()
    {
        static int n = 0;
        return n;
    }
    static void CountBack() { ++Backs(); }
    static void CountFood() { ++Foods(); }
};

struct FoodCase {
    std::string id;
    int shotStep;          // the step offered in the shot
    std::string firstLayer; // a picture of the first layer
    std::string lastLayer;  // one of the layer filled just before it
    std::string handlerLine;
};

class CookingFoodsTest : public CookingSampleTest, public ::testing::WithParamInterface<FoodCase> {};

// Two foods built from the plates in turn, a shot of the layers with the next step offered, the
// back button, and never a finish.
TEST_P(CookingFoodsTest, TwoFoodsAreBuiltAndTheGameIsLeftByBack)
{
    const auto& c = GetParam();
    const std::string id = c.id;
    const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
    bool shot = false;
    const auto status = RunDownTheMenuRoad(id, folder, 9000, [&] {
        auto* manager = engine::SceneObject::FindObjectOfType<FoodManager>();
        auto* piece = engine::SceneObject::Find(c.lastLayer);
        auto* plate = engine::SceneObject::Find("Plate2");
        if (shot || !manager || manager->statesIndex != c.shotStep || !piece || !plate || plate->GetTransform()->LocalScale().x < 1 ||
            plate->GetTransform()->ChildCount() == 0)
            return;
        auto* layer = piece->GetComponent<engine::Image>();
        if (!layer || !layer->Enabled() || piece->GetTransform()->LocalScale().x < 1) return;
        // The third step's ingredients stand on every plate, grown to their size.
        for (size_t i = 0; i < manager->plates.size(); ++i) {
            auto* tr = manager->plates[i].Get();
            if (!tr || tr->ChildCount() == 0 || tr->LocalScale().x < 1) return;
            auto* item = tr->GetChild(0)->GetSceneObject()->GetComponent<GameContents::CookingKit::DragAndDropItem>();
            if (!item || item->GetTransform()->LocalScale().x < 1 ||
                item->ingredient.DefaultImg != manager->states[size_t(c.shotStep)].ingredients[i].DefaultImg)
                return;
        }
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-layers.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, piece)) << "the last layer filled in the food";
        EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find(c.firstLayer))) << "the first layer";
        for (int i = 0; i < 3; ++i) {
            auto* p = engine::SceneObject::Find("Plate" + std::to_string(i));
            EXPECT_TRUE(engine::testing::Shows(screen, p)) << "plate " << i << " with its ingredient";
            auto pr = engine::testing::ScreenRectOf(p);
            auto br = engine::testing::ScreenRectOf(piece);
            ASSERT_TRUE(pr && br);
            EXPECT_LT(pr->y + pr->height, br->y) << "the plates below the burger";
        }
    });
    EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
    EXPECT_TRUE(shot);
    EXPECT_EQ(Foods(), 2) << "two foods were completed";
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty()) << "the cooking games never finish";
    EXPECT_EQ(Backs(), 1);
    if (!c.handlerLine.empty()) { EXPECT_GE(log->Count(c.handlerLine), 2) << "the task voice with each food"; }
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, CookingFoodsTest,
                         ::testing::Values(FoodCase{"cooking_burger", 2, "Piece0", "Piece1", "burger manager task play handler"},
                                           FoodCase{"cooking_lemonade", 1, "Piece0", "Piece0", "msh_: "},
                                           FoodCase{"cooking_pizza", 2, "Cheese0", "Piece1_0", ""}),
                         [](const auto& info) { return info.param.id.substr(info.param.id.find('_') + 1); });

// The mixing box, the one cooking game that finishes: two ingredients counted into the mixer and
// mixed, then one finish; shot while the first ingredient's box, card and count show.
TEST_F(CookingSampleTest, TheMixingBoxPlaysToOneFinishWithItsShot)
{
    using GameContents::bywexaldren_cooking_2f4f728c::WexAldren::Manager;
    using GameContents::bywexaldren_cooking_2f4f728c::WexAldren::MixerControl;
    bool shot = false;
    int drinkFrames = 0;
    bool drinkShown = false;
    std::string drinkAnimation;
    std::set<std::string> mixerAnimations;
    PlayFixture("cooking_mixing_box", false, nullptr, 9000, [&] {
        // A second after the closing voice began the drink stands where the mixer was.
        if (log->Count("sssa") == 1 && ++drinkFrames == 60) {
            engine::SoftwareRenderer::Get().RenderFrame();
            drinkShown = engine::testing::ShowsNow("Coctail");
            auto* drink = engine::SceneObject::Find("Coctail");
            auto* rig = drink ? drink->GetComponent<engine::SkeletonGraphic>() : nullptr;
            auto entry = rig && rig->GetAnimationState() ? rig->GetAnimationState()->GetCurrent(1) : nullptr;
            drinkAnimation = entry && entry->Animation() ? entry->Animation()->Name() : "";
        }
        auto* manager = engine::SceneObject::FindObjectOfType<Manager>();
        auto* mixer = engine::SceneObject::FindObjectOfType<MixerControl>();
        if (mixer && mixer->rigVisual && mixer->rigVisual->GetAnimationState())
            if (auto now = mixer->rigVisual->GetAnimationState()->GetCurrent(1); now && now->Animation())
                mixerAnimations.insert(now->Animation()->Name());
        if (shot || !manager || !mixer || manager->statesIndex != 0 || mixer->count != 1) return;
        auto* box = manager->box.Get();
        auto* card = engine::SceneObject::Find("Card0");
        if (!box || !card || !manager->boxPoint || box->GetTransform()->Position() != manager->boxPoint->Position() ||
            card->GetTransform()->LocalPosition() != engine::Vector3(0, 0, 0))
            return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "cooking_mixing_box-counting.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        auto* bowl = engine::SceneObject::Find("Bowl");
        auto* number = engine::SceneObject::Find("Number");
        EXPECT_TRUE(engine::testing::Shows(screen, box->GetSceneObject())) << "the strawberry box";
        EXPECT_TRUE(engine::testing::Shows(screen, bowl)) << "the mixer";
        EXPECT_TRUE(engine::testing::Shows(screen, number)) << "the count on the mixer";
        EXPECT_TRUE(engine::testing::Shows(screen, card)) << "the first recipe card";
        ASSERT_NE(number->GetComponent<engine::Image>()->GetSprite(), nullptr);
        EXPECT_EQ(number->GetComponent<engine::Image>()->GetSprite()->Name(), "n1");
        // The mixer is its skeleton, drawn and opened by the manager for the ingredient.
        auto* rig = bowl->GetComponent<engine::SkeletonGraphic>();
        ASSERT_TRUE(rig && rig->GetSkeletonData() && rig->GetAnimationState());
        auto open = rig->GetAnimationState()->GetCurrent(1);
        ASSERT_TRUE(open && open->Animation());
        EXPECT_EQ(open->Animation()->Name(), "open");
        auto mr = engine::testing::ScreenRectOf(bowl);
        ASSERT_TRUE(mr);
        // The box's own picture stands left of the mixer (its pieces may be on the way to it).
        EXPECT_LT(box->GetTransform()->Position().x + 130, float(mr->x)) << "the box left of the mixer";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("sssa"), 1) << "the closing voice and the drink";
    EXPECT_EQ(mixerAnimations, (std::set<std::string>{"close", "open", "hint", "mix"})) << "the mixer's skeleton played";
    // The drink appeared on its skeleton and shows at the end.
    EXPECT_EQ(drinkAnimation, "appear");
    EXPECT_TRUE(drinkShown);
    EXPECT_FALSE(log->Contains("animation not found")) << "every animation the game plays is in its skeleton";
    ExpectNoSecondFinish();
}

TEST_F(CookingSampleTest, TheMixingBoxPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("cooking_mixing_box", 12000); }

} // namespace
} // namespace Velmora::Cli::test
