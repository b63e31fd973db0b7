// The directions lessons, each played by its fixture to one finish: by itself, with a shot of
// its task game mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/LantorixManagement_introduction_2fbe2833/HandsLesson.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

namespace Directions = GameContents::LantorixManagement_introduction_2fbe2833;

class DirectionsSampleTest : public SampleFixtureTest {
protected:
    // Shoots the frame into screenshots/<file> and hands back the screen to check.
    const engine::RenderTexture& Shoot(const std::string& file)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        return *engine::RenderTexture::ScreenBuffer();
    }
};

// The hands: the left bracelet shaken off the right hand, then every item on its own hand and
// every nail painted; shot while the nails are painted, with both hands, their bracelets and
// rings, a painted nail and the brushes drawn and the teacher away; one finish.
TEST_F(DirectionsSampleTest, TheHandsFixturePutsEveryItemOnItsHandToOneFinish)
{
    const std::string id = "introduction_directions_hands";
    bool shot = false, flipShot = false;
    int painted = 0;
    PlayFixture(id, false, nullptr, 15000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Directions::DirectionsGame>();
        if (!game) return;
        if (!flipShot && game->teacher && engine::Time::TimeSinceStart() > 0) {
            auto entry = game->teacher->animator->GetAnimationState()->GetCurrent(0);
            // The greeting's flip, half way through.
            if (entry && entry->Animation() && entry->Animation()->Name() == "flip" && entry->TrackTime() > 0.2f) {
                flipShot = true;
                const auto& screen = Shoot(id + "-flip.png");
                EXPECT_TRUE(engine::testing::Shows(screen, "TeacherRig"));
                EXPECT_FALSE(engine::testing::Shows(screen, "Bracelet_left")) << "the items wait off screen";
            }
        }
        if (shot || game->nails.size() != 10) return;
        int colored = 0;
        for (const auto& nail : game->nails)
            if (nail && nail->IsColored) ++colored;
        if (colored < 3 || ++painted < 30) return;
        shot = true;
        const auto& screen = Shoot(id + "-nails.png");
        for (const char* name : {"LeftHand", "RightHand", "Bracelet_left", "Bracelet_right", "Ring_left", "Ring_right",
                                 "Brush_left", "Painted_r0", "Nail_l0"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        auto* rig = game->teacher->animator.Get();
        auto entry = rig->GetAnimationState()->GetCurrent(0);
        ASSERT_TRUE(entry && entry->Animation());
        EXPECT_EQ(entry->Animation()->Name(), "out_corner") << "the teacher is away";
        EXPECT_EQ(game->bracelets[0]->GetTransform()->Parent(), game->hands[0]->GetTransform());
        EXPECT_EQ(game->currentBracelet, 2);
        EXPECT_EQ(game->currentRing, 2);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(flipShot);
    EXPECT_EQ(log->Count("DirectionsGame: "), 0);
    EXPECT_EQ(log->Count("TeacherBase: "), 0) << "the sample holds every line";
    ExpectNoSecondFinish();
}

TEST_F(DirectionsSampleTest, TheHandsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_directions_hands", 15000); }

} // namespace
} // namespace Velmora::Cli::test
