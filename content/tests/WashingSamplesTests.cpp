// The washing samples, each played by its own fixture to one finish: the dog with shots of its
// dirt before the shower and of its half-soaped coat, the car with a shot of its second wet
// layer half wiped; both also down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/washing_kit/brush/BrushableImage.h"
#include "GameContents/washing_kit/core/WashedObject.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <cstdlib>

namespace Velmora::Cli::test {
namespace {

using GameContents::WashingKit::BrushableImage;

class WashingSampleTest : public SampleFixtureTest {
protected:
    // Writes the frame just drawn and checks that `object` shows in it.
    void Shoot(const std::string& file, const std::string& object)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), object)) << file;
    }
    // The share of a brushable image that is done, -1 while it is not in play.
    static float RatioOf(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        auto* image = obj && obj->ActiveInHierarchy() ? obj->GetComponent<BrushableImage>() : nullptr;
        return image && image->Counted() ? image->completedRatio : -1.0f;
    }
    static bool Active(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        return obj && obj->ActiveInHierarchy();
    }
};

TEST_F(WashingSampleTest, TheDogIsShoweredSoapedDriedAndBrushedToOneFinish)
{
    bool dirtShot = false, soapShot = false, dirtGone = false;
    PlayFixture("washing_animal", false, nullptr, 6000, [&] {
        // The dirt on the dog before the shower reaches it.
        if (!dirtShot && Active("Dirt1") && Active("Shower")) {
            dirtShot = true;
            Shoot("washing_animal-dirty.png", "Dirt1");
        }
        // Half soaped: the soap shows where the bottle has been.
        float soap = RatioOf("SoapIn");
        if (!soapShot && soap > 0.3f && soap < 0.8f) {
            soapShot = true;
            dirtGone = !Active("Dirt1") && !Active("Dirt2") && !Active("Dirt3");
            Shoot("washing_animal-half-soaped.png", "SoapIn");
        }
    });
    EXPECT_TRUE(dirtShot);
    EXPECT_TRUE(soapShot);
    EXPECT_TRUE(dirtGone) << "the dirt has fallen off before the soap goes on";
    EXPECT_EQ(log->Count("all dried"), 1);
    EXPECT_EQ(log->Count("all brused"), 1);
    ExpectNoSecondFinish();
}

TEST_F(WashingSampleTest, TheCarIsWashedRolledAndWipedToOneFinish)
{
    bool wetShot = false;
    PlayFixture("washing_car", false, nullptr, 6000, [&] {
        float wiped = RatioOf("WetSecond");
        if (!wetShot && wiped > 0.3f && wiped < 0.8f) {
            wetShot = true;
            Shoot("washing_car-wet.png", "WetSecond");
        }
    });
    EXPECT_TRUE(wetShot);
    EXPECT_EQ(log->Count("all dried"), 1);
    EXPECT_EQ(log->Count("all brushed"), 1);
    ExpectNoSecondFinish();
}

TEST_F(WashingSampleTest, TheDogPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("washing_animal", 12000); }
TEST_F(WashingSampleTest, TheCarPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("washing_car", 12000); }

} // namespace
} // namespace Velmora::Cli::test
