/*
 * Drives the dirt, soap, foam and wetness layers through their stages by calling trigger, ratio
 * and activation methods directly, then stepping frames of 1/60 s. The managers report finished
 * stages to a recording washed object, and the tests compare its list of reports to check both
 * order and number. Because that list grows through a test, a stage that reported twice would fail
 * the exact comparisons. Timings are set to a few frames on purpose, so the step counts depend on
 * the timeouts and fade times given beside them.
 */
#include "GameContents/kits/washing_kit/core/Settings.h"
#include "GameContents/kits/washing_kit/instruments/ShowerCollider.h"
#include "GameContents/kits/washing_kit/instruments/Sponge.h"
#include "GameContents/kits/washing_kit/layers/DirtsManager.h"
#include "GameContents/kits/washing_kit/layers/FoamsManager.h"
#include "GameContents/kits/washing_kit/layers/SoapManager.h"
#include "GameContents/kits/washing_kit/layers/WetnessManager.h"
#include "GameContents/kits/washing_kit/testing/RecordingWashedObject.h"
#include "GameContents/kits/washing_kit/testing/WashingTest.h"

#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace GameContents::WashingKit::test {
namespace {

// Holds the washed object, one water box, one sponge box and the place where dirt lands.
// GoogleTest builds a new fixture for each test, so nothing carries over through these fields.
class LayerTest : public WashingTest {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so that one has to be called by hand, before
        // anything is made here.
        WashingTest::SetUp();
        washed = Make<RecordingWashedObject>("Washed");
        // Water and sponge are both plain box colliders; what sets them apart is the component
        // added to the same scene object. Tests hand the collider itself to the trigger methods,
        // so no physics overlap is needed.
        water = engine::SceneObject::Create("Water")->AddComponent<engine::BoxCollider2D>();
        water->GetSceneObject()->AddComponent<ShowerCollider>();
        sponge = engine::SceneObject::Create("SpongeBody")->AddComponent<engine::BoxCollider2D>();
        sponge->GetSceneObject()->AddComponent<Sponge>();
        fallPlace = engine::SceneObject::Create("FallPlace")->GetTransform();
        fallPlace->SetPosition({0, -3, 0});
    }
    Dirt* MakeDirt(const std::string& name, float timeout)
    {
        auto* image = MakeImage(name, MakeTexture(2, 2, [](int, int) { return engine::Color(0.4f, 0.3f, 0.2f, 1); }));
        auto* dirt = image->GetSceneObject()->AddComponent<Dirt>();
        // The timeout is the contact time with water, in seconds, that a piece needs before it
        // comes loose: 0.2 is 12 frames and 0.1 is 6.
        dirt->_influenceTimeout = timeout;
        dirt->_fallSpeed = 30;
        dirt->_fadeTime = 0.1f;
        return dirt;
    }
    Foam* MakeFoam(const std::string& name)
    {
        auto* image = MakeImage(name, MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
        image->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        auto* foam = image->GetSceneObject()->AddComponent<Foam>();
        // Handed over switched off, so a foam has to be brought into play by InitializeFoams or
        // Activate.
        image->GetSceneObject()->SetActive(false);
        return foam;
    }

    RecordingWashedObject* washed = nullptr;
    engine::BoxCollider2D* water = nullptr;
    engine::BoxCollider2D* sponge = nullptr;
    engine::Transform* fallPlace = nullptr;
};

TEST_F(LayerTest, DirtCountsWaterOverPassesAndTheLastToLandStartsTheSoap)
{
    auto* manager = Make<DirtsManager>("Dirts");
    manager->_washedObject = washed;
    manager->_dirtFallPlace = fallPlace;
    auto* first = MakeDirt("Dirt1", 0.2f);
    auto* second = MakeDirt("Dirt2", 0.1f);
    // The list has to be filled before InitializeDirts is called on it.
    manager->_dirtList = {first, second};
    manager->InitializeDirts();
    first->OnTriggerEnter2D(water);
    // Six frames are 0.1 s of the 0.2 s that the first piece needs. The 30 frames after the exit
    // must add nothing, or the piece would already be loose at the check.
    Step(6);
    first->OnTriggerExit2D(water);
    Step(30);
    EXPECT_FALSE(first->_notInfluencable) << "half the time, then the water moved on";
    first->OnTriggerEnter2D(water);
    // With the earlier 6 frames this makes 13, one more than the 12 needed. Counted from zero, 7
    // frames would fall short, so the check shows that the time was kept.
    Step(7);
    EXPECT_TRUE(first->_notInfluencable) << "the second pass adds to the first";
    second->OnTriggerEnter2D(water);
    Step(7);
    EXPECT_TRUE(second->_notInfluencable);
    // Stops at the frame of the first report, so that the piece can be looked at before its fade
    // ends; the limit of 60 frames keeps a missing report from hanging the test. Two pieces fall
    // but a single "dirt" is expected.
    for (int i = 0; i < 60 && washed->reports.empty(); ++i) Step();
    ASSERT_EQ(washed->reports, std::vector<std::string>{"dirt"});
    EXPECT_TRUE(second->GetSceneObject()->ActiveSelf()) << "it starts the next stage as it lands, before it fades";
    EXPECT_NEAR(second->GetTransform()->Position().y, -3.0f, 0.01f);
    // The fade takes 0.1 s, or 6 frames, so 12 leave room to spare before the object must be off.
    Step(12);
    EXPECT_FALSE(second->GetSceneObject()->ActiveSelf());
}

TEST_F(LayerTest, AnEmptyDirtListIsLoggedAtTheStart)
{
    // Made asleep and woken with its list still empty, which is the state the message is about.
    auto* manager = MakeAsleep<DirtsManager>("Dirts");
    Wake(manager);
    Step();
    EXPECT_TRUE(log->Contains("no dirt pieces"));
}

TEST_F(LayerTest, FoamsComeUpUnderTheSpongeAndTheRinseStepsTheWetImage)
{
    auto* settings = Make<Settings>("Settings");
    // The foam times come from the shared settings, which therefore have to exist before the foams
    // are set up and touched.
    settings->Foam = std::make_shared<FoamSettings>();
    settings->Foam->_appearTime = 0.1f;
    settings->Foam->_disappearTime = 0.1f;
    settings->Foam->_showerAffectTime = 0.1f;
    auto* wetImage = MakeImage("Wet", MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
    // The wet image starts fully transparent, so its alpha reads directly as the share of foams
    // rinsed.
    wetImage->SetColor(engine::Color(1, 1, 1, 0));
    auto* wetness = Make<WetnessManager>("Wetness");
    wetness->_wetImg = wetImage;
    wetness->_wetnessFadeStepTime = 0.05f;
    auto* manager = Make<FoamsManager>("Foams");
    manager->_washedObject = washed;
    manager->_wetnessManager = wetness;
    std::vector<Foam*> foams = {MakeFoam("Foam1"), MakeFoam("Foam2"), MakeFoam("Foam3"), MakeFoam("Foam4")};
    for (auto* f : foams) manager->_foamList.emplace_back(f);
    manager->InitializeFoams();
    EXPECT_EQ(foams[0]->_myImage->Color().a, 0.0f);
    for (auto* f : foams) {
        f->OnTriggerEnter2D(sponge);
        // The sponge's touch switches the collider off within the same call, before a frame has
        // run, so a foam cannot be touched again while it appears.
        EXPECT_FALSE(f->_boxCollider2D->Enabled());
    }
    // Ten frames outlast the 0.1 s appearance. Four foams came up, yet one report is expected for
    // the whole set.
    Step(10);
    ASSERT_EQ(washed->reports, std::vector<std::string>{"foam up"});
    // The rinse needs the colliders that the sponge's touch switched off, so they are turned on
    // again between the two stages.
    manager->ActivateFoamColliders();
    EXPECT_TRUE(foams[0]->_boxCollider2D->Enabled());
    for (size_t i = 0; i < foams.size(); ++i) {
        foams[i]->OnTriggerEnter2D(water);
        // Shower time 0.1 s, disappearing 0.1 s and a wet step of 0.05 s come to 15 frames at
        // most, so 20 let one foam finish before the next is hit. The alpha then goes 0.25, 0.5,
        // 0.75, 1.
        Step(20);
        EXPECT_NEAR(wetImage->Color().a, float(i + 1) / 4.0f, 0.01f) << "1/n per foam rinsed";
    }
    EXPECT_EQ(washed->reports.back(), "foam gone");
}

TEST_F(LayerTest, WithTheWetnessSwitchOffTheRinseLeavesTheWetImage)
{
    auto* wetImage = MakeImage("Wet", MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
    wetImage->SetColor(engine::Color(1, 1, 1, 0));
    auto* wetness = Make<WetnessManager>("Wetness");
    wetness->_wetImg = wetImage;
    auto* manager = Make<FoamsManager>("Foams");
    manager->_washedObject = washed;
    manager->_wetnessManager = wetness;
    // This switch cuts the link to the wetness manager, which is still assigned; the stage reports
    // must come as usual.
    manager->_dontChangeWetnessOnFoamWash = true;
    auto* foam = MakeFoam("Foam");
    manager->_foamList = {foam};
    manager->InitializeFoams();
    // Brings the foam up without a sponge. The water follows with no frame between, and both
    // reports must still arrive in order.
    foam->Activate();
    foam->OnTriggerEnter2D(water);
    Step(60);
    EXPECT_EQ(wetImage->Color().a, 0.0f);
    EXPECT_EQ(washed->reports, (std::vector<std::string>{"foam up", "foam gone"}));
}

TEST_F(LayerTest, ANewWetStepStopsTheOneBeforeWhereItStands)
{
    auto* wetImage = MakeImage("Wet", MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
    auto* wetness = Make<WetnessManager>("Wetness");
    wetness->_wetImg = wetImage;
    wetness->_wetnessFadeStepTime = 1.0f;
    // Fades the opaque image towards 0 over one second, so 30 frames leave it about half way.
    wetness->SetProgressionPerc(0, false);
    Step(30);
    float halfway = wetImage->Color().a;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.9f);
    wetness->SetProgressionPerc(0.25f, true); // towards 0.75 from where it stands
    Step(1);
    // From about 0.5 one frame moves it by 0.25 / 60, roughly 0.004. A step that began again from
    // 0 or 1 would miss the 0.05 tolerance.
    EXPECT_NEAR(wetImage->Color().a, halfway + (0.75f - halfway) / 60.0f, 0.05f);
    // With the frame before, 71 frames pass the 60 that the step takes. If the first fade were
    // still running, it would pull the alpha away from 0.75.
    Step(70);
    EXPECT_NEAR(wetImage->Color().a, 0.75f, 0.01f);
}

// The soap images without a brush: the ratio reports are sent by hand.
class SoapTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        auto make = [&](const std::string& name) {
            auto* image = MakeImage(name, MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
            auto* b = image->GetSceneObject()->AddComponent<BrushableImage>();
            b->_myImage = image;
            // Switched off here, so that a later check for an active object proves that the
            // manager turned it on.
            image->GetSceneObject()->SetActive(false);
            return b;
        };
        in = make("SoapIn");
        out = make("SoapOut");
        manager = Make<SoapManager>("Soap");
        manager->_washedObject = washed;
        manager->_brushInBrushableImage = in;
        manager->_brushOutBrushableImage = out;
        manager->_progressThreshold = 0.5f;
        manager->_outImageFadeInTime = 0.1f;
        manager->_outImageFadeOutTime = 0.1f;
    }
    BrushableImage *in = nullptr, *out = nullptr;
    SoapManager* manager = nullptr;
};

TEST_F(SoapTest, TheSoapStageEndsOnlyAboveItsThresholdAndOnce)
{
    bool ready = false;
    manager->ActivateFirst([&] { ready = true; });
    EXPECT_TRUE(ready) << "no bottle in this scene: ready at once";
    EXPECT_TRUE(in->ListenToInput());
    EXPECT_TRUE(in->GetSceneObject()->ActiveSelf());
    // 0.5 has an exact binary form, so this report equals the threshold and tests the strict
    // comparison.
    in->OnRatioChanged.Raise(0.5f);
    Step(20);
    EXPECT_TRUE(washed->reports.empty()) << "at the threshold is not past it";
    in->OnRatioChanged.Raise(0.51f);
    EXPECT_FALSE(in->ListenToInput());
    in->OnRatioChanged.Raise(0.8f); // a late report starts nothing
    EXPECT_TRUE(out->GetSceneObject()->ActiveSelf());
    // Fading in and out takes 0.1 s each, 12 frames even if one follows the other. The single
    // "soaped" also shows that the late 0.8 report did not start a second ending.
    Step(20);
    EXPECT_EQ(washed->reports, std::vector<std::string>{"soaped"});
    EXPECT_FALSE(in->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(out->_myImage->Color().a, 1.0f);
}

TEST_F(SoapTest, TheWipedSoapStopsTakingTheSpongeAtItsThreshold)
{
    // An empty callback is accepted here, since this test has no interest in the bottle.
    manager->ActivateFirst({});
    bool spongeIn = false;
    manager->ActivateSoapRemoving([&] { spongeIn = true; });
    EXPECT_TRUE(spongeIn);
    EXPECT_TRUE(out->ListenToInput());
    out->OnRatioChanged.Raise(0.49f);
    EXPECT_TRUE(out->ListenToInput());
    // The wiping stage compares with "at least", unlike the soaping stage, which needs more than
    // the threshold. Changing one comparison to match the other breaks one of these two tests.
    out->OnRatioChanged.Raise(0.5f);
    EXPECT_FALSE(out->ListenToInput()) << "at the threshold is enough here";
    EXPECT_TRUE(washed->reports.empty()) << "wiping ends no stage";
}

} // namespace
} // namespace GameContents::WashingKit::test
