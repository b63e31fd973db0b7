// The washing samples, each played by its own fixture to one finish: the dog with shots of its
// dirt before the shower, of the shower's running water and of its half-soaped coat, the car
// with shots of its water and of its second wet layer half wiped; in both the shower leaves the
// screen whenever it hides, and the shine is on at the end; both also down the menu road. The
// car's roller comes only once the shower, led by a finger, has rinsed off every foam. The
// car is also wiped by a hand's slow rows to its finish, and every scene's brushed layers take
// only fully opaque brush points.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/washing/QuillonCompany_washing_a60c501c/CurrentInstrument.h"
#include "GameContents/kits/washing_kit/brush/BrushableImage.h"
#include "GameContents/kits/washing_kit/brush/ImageBrush.h"
#include "GameContents/kits/washing_kit/core/WashedObject.h"
#include "GameContents/kits/washing_kit/layers/Dirt.h"
#include "GameContents/kits/lesson_template/drag/ShapeMover.h"
#include "GameContents/kits/lesson_template/hint/HintKinds.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include "engine/input/Screen.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <set>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <utility>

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
    // Live particles of the named particle system, 0 while it is off.
    static int ParticlesOf(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        auto* ps = obj && obj->ActiveInHierarchy() ? obj->GetComponent<engine::ParticleSystem>() : nullptr;
        return ps ? ps->ParticleCount() : 0;
    }
    // Whether the shower's picture lies outside the screen.
    static ::testing::AssertionResult ShowerOffScreen()
    {
        auto* shower = engine::SceneObject::Find("Shower");
        if (!shower) return ::testing::AssertionFailure() << "no shower";
        auto rect = engine::testing::ScreenRectOf(shower, false);
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        if (!rect || !engine::testing::Overlap(*rect, {0, 0, screen.Width(), screen.Height()}))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the shower is on screen at " << rect->x << "," << rect->y;
    }
    // Each step of the washing, a tool the washed thing takes in turn, shot once a child has
    // worked with it a while: <id>-step<N>.png, the washed thing in it.
    struct Steps {
        int instrument = -1, frames = 0;
        std::vector<int> shot; // the tools shot, in turn
    };
    void ShootEachStep(const std::string& id, Steps& steps)
    {
        auto* washed = GameContents::WashingKit::WashedObject::Inst();
        if (!washed) return;
        if (washed->_currentInstrument != steps.instrument) steps.instrument = washed->_currentInstrument, steps.frames = 0;
        if (!washed->InstrumentInUse || ++steps.frames < 20 ||
            std::find(steps.shot.begin(), steps.shot.end(), steps.instrument) != steps.shot.end())
            return;
        // Not while a piece of dirt washed off falls away from the thing.
        for (auto* dirt : engine::SceneObject::FindObjectsOfType<GameContents::WashingKit::Dirt>())
            if (dirt->GetSceneObject()->ActiveInHierarchy() && dirt->_notInfluencable) return;
        steps.shot.push_back(steps.instrument);
        Shoot(id + "-step" + std::to_string(steps.shot.size()) + ".png", "Washed");
    }
    // Shoots the shower's water once it runs in earnest.
    void ShootWater(bool& shot, const std::string& file)
    {
        if (shot || ParticlesOf("WaterDrops") < 20 || !Active("Shower")) return;
        shot = true;
        Shoot(file, "WaterDrops");
        EXPECT_FALSE(ShowerOffScreen()) << "the water runs from a shower in view";
        // Each drop is drawn as a picture of a droplet, not a square of colour.
        auto* ps = engine::SceneObject::Find("WaterDrops")->GetComponent<engine::ParticleSystem>();
        const auto& sheet = ps->TextureSheetAnimation();
        EXPECT_TRUE(sheet.enabled && sheet.GetSprite(0) && sheet.GetSprite(0)->GetTexture()) << "the drops have their picture";
    }
    // The soap's or the water's picture is the washed thing's shape: of its square only the part
    // the dog, the sheep or the car covers takes it, so it never fills a square around the thing.
    static void ExpectInTheThingsShape(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        auto* image = obj ? obj->GetComponent<BrushableImage>() : nullptr;
        ASSERT_TRUE(image && image->totalPixCount > 0) << name;
        const float share = float(image->relevantPixCount) / float(image->totalPixCount);
        EXPECT_GT(share, 0.3f) << name;
        EXPECT_LT(share, 0.75f) << name << " takes soap on " << share * 100 << "% of its square";
    }
    // The instrument's stamp is round, so the foam or the wiping it leaves runs in round-edged
    // strokes: of the square its picture fills, the middle is stamped and the corners are not,
    // about as much as a disc takes of its square.
    static void ExpectRoundStamp(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        auto* brush = obj ? obj->GetComponent<GameContents::WashingKit::ImageBrush>() : nullptr;
        ASSERT_TRUE(brush && brush->IsInited() && brush->GetTexture()) << name;
        const int w = brush->GetTexture()->Width(), h = brush->GetTexture()->Height();
        const auto& points = brush->AffectingPixels();
        auto stamped = [&](int x, int y) {
            return std::find(points.begin(), points.end(), GameContents::WashingKit::PixelPoint{x, y}) != points.end();
        };
        EXPECT_TRUE(stamped(w / 2, h / 2)) << name;
        for (auto [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2}, std::pair{w - 2, h - 2}})
            EXPECT_FALSE(stamped(x, y)) << name << " stamps its corner " << x << "," << y;
        const float share = float(points.size()) / float(w * h);
        EXPECT_NEAR(share, 3.14159f / 4, 0.05f) << name << " stamps " << share * 100 << "% of its square";
    }
    // The foams of a rinse, frame by frame: how many stand on the car (come up and not yet faded),
    // and, for each that has begun to fade, whether a finger had led the shower since they all
    // came up (not the shower's own water where it settles).
    class RinseWatch {
    public:
        explicit RinseWatch(std::vector<std::string> foams) : _foams(std::move(foams)) {}
        void Look()
        {
            auto* washed = GameContents::WashingKit::WashedObject::Inst();
            for (const auto& name : _foams) {
                auto* obj = engine::SceneObject::Find(name);
                auto* image = obj && obj->ActiveInHierarchy() ? obj->GetComponent<engine::Image>() : nullptr;
                const float alpha = image ? image->Color().a : 0.0f;
                if (alpha >= 1.0f) _up.insert(name);
                if (_up.size() == _foams.size() && washed && washed->InstrumentInUse &&
                    washed->_currentInstrument == int(GameContents::QuillonCompany_washing_a60c501c::CurrentInstrument::Shower))
                    _led = true;
                if (_up.count(name) && alpha < 1.0f && !_fading.count(name)) _fading[name] = _led;
                if (alpha > 0.0f) _standing.insert(name);
                else _standing.erase(name);
            }
        }
        int Left() const { return int(_standing.size()); }
        size_t Rinsed() const { return _fading.size(); }
        size_t RinsedAfterAFingerLed() const
        {
            return size_t(std::count_if(_fading.begin(), _fading.end(), [](const auto& f) { return f.second; }));
        }

    private:
        std::vector<std::string> _foams;
        std::set<std::string> _up, _standing;
        std::map<std::string, bool> _fading;
        bool _led = false;
    };
    // Once `instrument` (brought in after the shower hid) shows up, the shower must be gone.
    static void CheckShowerGoneBy(const std::string& instrument, bool& checked)
    {
        if (checked || !Active(instrument)) return;
        checked = true;
        EXPECT_TRUE(ShowerOffScreen()) << "after its hide, when " << instrument << " comes in";
    }
};

TEST_F(WashingSampleTest, TheDogIsShoweredSoapedDriedAndBrushedToOneFinish)
{
    bool dirtShot = false, soapShot = false, dirtGone = false, waterShot = false;
    bool goneBySoap = false, goneByDryer = false, shineOn = false;
    Steps steps;
    PlayFixture("washing_animal", false, nullptr, 6000, [&] {
        ShootEachStep("washing_animal", steps);
        ShootWater(waterShot, "washing_animal-water.png");
        CheckShowerGoneBy("Shampoo", goneBySoap);
        CheckShowerGoneBy("HairDryer", goneByDryer);
        shineOn = shineOn || ParticlesOf("Shine") > 0;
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
            ExpectInTheThingsShape("SoapIn");
            ExpectRoundStamp("ShampooBrush");
        }
    });
    EXPECT_TRUE(dirtShot);
    EXPECT_TRUE(soapShot);
    EXPECT_TRUE(dirtGone) << "the dirt has fallen off before the soap goes on";
    EXPECT_TRUE(waterShot);
    EXPECT_TRUE(goneBySoap);
    EXPECT_TRUE(goneByDryer);
    EXPECT_TRUE(shineOn) << "the shine sparkles at the finish";
    EXPECT_EQ(log->Count("all dried"), 1);
    EXPECT_EQ(log->Count("all brused"), 1);
    EXPECT_GE(steps.shot.size(), 4u) << "every tool of the washing is shot at work";
    ExpectNoSecondFinish();
}

TEST_F(WashingSampleTest, TheCarIsWashedRolledAndWipedToOneFinish)
{
    bool wetShot = false, waterShot = false, goneBySoap = false, goneByRoller = false, shineOn = false;
    bool rollerSeen = false;
    RinseWatch rinse({"Foam1", "Foam2", "Foam3"});
    Steps steps;
    PlayFixture("washing_car", false, nullptr, 6000, [&] {
        ShootEachStep("washing_car", steps);
        rinse.Look();
        if (!rollerSeen && Active("Roller")) {
            rollerSeen = true;
            EXPECT_EQ(rinse.Left(), 0) << "the roller comes only once every foam is rinsed off";
            Shoot("washing_car-roller.png", "Roller");
        }
        ShootWater(waterShot, "washing_car-water.png");
        CheckShowerGoneBy("Shampoo", goneBySoap);
        CheckShowerGoneBy("Roller", goneByRoller);
        shineOn = shineOn || ParticlesOf("Shine") > 0;
        float wiped = RatioOf("WetSecond");
        if (!wetShot && wiped > 0.3f && wiped < 0.8f) {
            wetShot = true;
            Shoot("washing_car-wet.png", "WetSecond");
            ExpectInTheThingsShape("WetSecond");
            ExpectRoundStamp("RagBrush");
        }
    });
    EXPECT_TRUE(wetShot);
    EXPECT_TRUE(waterShot);
    EXPECT_TRUE(goneBySoap);
    EXPECT_TRUE(goneByRoller);
    EXPECT_TRUE(shineOn) << "the shine sparkles at the finish";
    EXPECT_TRUE(rollerSeen);
    EXPECT_EQ(rinse.Rinsed(), 3u);
    EXPECT_EQ(rinse.RinsedAfterAFingerLed(), rinse.Rinsed()) << "each foam went under the shower a finger led there";
    EXPECT_EQ(log->Count("all dried"), 1);
    EXPECT_EQ(log->Count("all brushed"), 1);
    EXPECT_GE(steps.shot.size(), 4u) << "every tool of the washing is shot at work";
    ExpectNoSecondFinish();
}

// A child wipes as a hand does, slowly, a few pixels a frame, in one press: the car's fixture up
// to the soap, then the shampoo pressed and led in rows from the car's one end to the other and
// back, row under row, and let go; the fixture on to the rag, which is wiped over the car the
// same way. Both layers reach their shares and the car is brushed to its one finish.
TEST_F(WashingSampleTest, TheCarsSoapAndWaterAreWipedByAHandsSlowRowsToOneFinish)
{
    std::ifstream fixtureFile(engine::testing::SourceDir() / "content" / "games" / "washing_car" / "play.input");
    std::vector<std::string> fixture;
    for (std::string line; std::getline(fixtureFile, line);) fixture.push_back(line);
    ASSERT_FALSE(fixture.empty());
    // A canvas point (the scene's 1000 x 800, grown to fit the screen) as a screen point.
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    const float scale = std::min(w / 1000, h / 800);
    auto point = [&](float x, float y) {
        return std::to_string(int(std::lround(w / 2 + x * scale))) + "," + std::to_string(int(std::lround(h / 2 + y * scale)));
    };
    // One drag: pressed on the instrument, to the car's top left, along each row and down to the
    // next, let go at the end of the last. Its brush covers the car's 400 x 300 from these rows.
    // Every leg takes the same moves, so a row is cut into legs as long as a step down: 13 moves
    // for 53 pixels or 54 or 55, about 4 of the scene's pixels a frame.
    auto rows = [&](const std::string& instrument) {
        constexpr float left = -140, right = 124;
        constexpr int legsARow = 5;
        std::string out = "drag " + instrument + " " + point(left, 54);
        float x = left, y = 54;
        for (float next : {0.0f, -55.0f, -110.0f, 1e9f}) {
            const float to = x < 0 ? right : left;
            for (int leg = 1; leg <= legsARow; ++leg) out += " " + point(x + (to - x) * float(leg) / legsARow, y);
            x = to;
            if (next > 1e8f) break;
            out += " " + point(x, next);
            y = next;
        }
        return out + " 13\n";
    };
    std::string script;
    size_t i = 0;
    auto copyUntil = [&](const std::string& prefix) {
        for (; i < fixture.size() && fixture[i].rfind(prefix, 0) != 0; ++i) script += fixture[i] + "\n";
    };
    auto skipWhile = [&](const std::string& prefix) {
        while (i < fixture.size() && fixture[i].rfind(prefix, 0) == 0) ++i;
    };
    copyUntil("drag Shampoo");
    script += rows("Shampoo");
    skipWhile("drag Shampoo");
    copyUntil("drag Rag");
    script += rows("Rag");
    skipWhile("drag Rag");
    for (; i < fixture.size(); ++i) script += fixture[i] + "\n";
    const auto path = engine::testing::BinaryDir() / "washing_car-slow-rows.input";
    std::ofstream(path) << script;
    StartFixture("washing_car", path);
    ASSERT_FALSE(HasFatalFailure());
    float soap = 0, water = 0;
    std::optional<int> status;
    for (int counted = 0; counted < 9000 && !status;) {
        if (StepSettled()) ++counted;
        soap = std::max(soap, RatioOf("SoapIn"));
        water = std::max(water, RatioOf("WetSecond"));
        status = launcher->ExitStatus();
    }
    ASSERT_EQ(status, 0) << launcher->Player()->Failure() << " (the soap's share " << soap << ", the water's " << water << ")";
    EXPECT_GT(soap, 0.9f) << "the soap's share";
    EXPECT_GE(water, 0.9f) << "the second wet layer's share";
    EXPECT_EQ(log->Count("all dried"), 1);
    EXPECT_EQ(log->Count("all brushed"), 1);
    EXPECT_EQ(FinishFrames().size(), 1u);
}

// A brush point under full alpha wipes or paints a pixel without counting it, and such a pixel
// never counts after (wiped, it is clear; painted, it may stand at its own alpha): every layer
// whose share a stage waits for, in every scene, takes only fully opaque brush points.
TEST_F(WashingSampleTest, EveryBrushedLayerTakesOnlyFullyOpaqueBrushPoints)
{
    namespace fs = std::filesystem;
    int layers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine::testing::SourceDir() / "content" / "games")) {
        if (entry.path().extension() != ".kern") continue;
        std::ifstream in(entry.path());
        const auto document = nlohmann::json::parse(in, nullptr, false);
        if (document.is_discarded() || !document.contains("objects")) continue;
        for (const auto& object : document["objects"])
            for (const auto& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "WashingKit.BrushableImage") {
                    ++layers;
                    const auto fields = component.value("fields", nlohmann::json::object());
                    EXPECT_GE(fields.value("brushAlphaThreshold", 0.0f), 1.0f)
                        << entry.path().parent_path().filename().string() << " " << object.value("name", "");
                }
    }
    EXPECT_GT(layers, 0) << "the washing scenes have brushed layers";
}

// Left alone with the shampoo, the hand traces the soap rows; left alone with the sponge, it
// rubs circles round the dog.
TEST_F(WashingSampleTest, TheSoapHintTracesTheRowsAndTheSpongeHintRubsInCircles)
{
    const auto script = engine::testing::BinaryDir() / "washing_animal-hints.input";
    std::ofstream(script) << "seed 3\nuntil Shower 900\nwait 30\ndrag Shower MarkS4 20\nwait 10\n"
                             "drag Shower MarkS3 30\nuntil Shampoo 900\nwait 900\n"
                             "drag Shampoo MarkS1 10\ndrag Shampoo MarkS2 15\ndrag Shampoo MarkS3 8\n"
                             "drag Shampoo MarkS4 15\ndrag Shampoo MarkS5 8\ndrag Shampoo MarkS6 15\n"
                             "until Sponge 900\nwait 1200\n";
    StartFixture("washing_animal", script);
    ASSERT_FALSE(HasFatalFailure());
    auto worldOf = [](const std::string& name) {
        auto* obj = engine::SceneObject::Find(name);
        return obj ? engine::Vector2(obj->GetTransform()->Position()) : engine::Vector2();
    };
    float nearestToLastRow = 1e9f, smallestRadius = 1e9f, largestRadius = 0;
    bool left = false, right = false, shot = false, soapHint = false, spongeHint = false;
    for (int counted = 0; counted < 3600 && !(shot && left && right);) {
        if (StepCounted()) ++counted;
        if (Active("Hand1") && Active("Shampoo")) {
            soapHint = true;
            nearestToLastRow = std::min(nearestToLastRow, (worldOf("Hand1") - worldOf("MarkS6")).Magnitude());
        }
        if (!Active("Hand2") || !Active("Sponge")) continue;
        spongeHint = true;
        auto* round = engine::SceneObject::Find("Hand2")->GetComponent<GameContents::LessonTemplate::HintObjectRound>();
        if (!round || !round->_allowRotation) continue;
        auto at = worldOf("Hand2");
        smallestRadius = std::min(smallestRadius, at.Magnitude());
        largestRadius = std::max(largestRadius, at.Magnitude());
        left = left || at.x < -1.0f;
        right = right || at.x > 1.0f;
        if (!shot) {
            shot = true;
            Shoot("washing_animal-sponge-hint.png", "Hand2");
        }
    }
    EXPECT_TRUE(soapHint);
    EXPECT_LT(nearestToLastRow, 0.1f) << "the soap hint reaches the last row";
    EXPECT_TRUE(spongeHint);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(left && right) << "the sponge hint goes round the dog";
    EXPECT_NEAR(smallestRadius, 1.4f, 0.05f);
    EXPECT_NEAR(largestRadius, 1.4f, 0.05f);
}

// The sheep, with five tools: showered, soaped, sponged, rinsed, dried and brushed in two
// patches to one finish, which waits for the closing voice and the finish animation; its stage
// fills the view.
TEST_F(WashingSampleTest, TheSheepIsWashedWithFiveToolsToOneFinish)
{
    bool soapShot = false, shineOn = false, brushShot = false, moversSeen = false;
    Steps steps;
    PlayFixture("washing_five_tools", false, nullptr, 6000, [&] {
        ShootEachStep("washing_five_tools", steps);
        shineOn = shineOn || ParticlesOf("Shine") > 0;
        // The scene's tools are the module's drag followers, which catch up on the screen's plane.
        if (!moversSeen)
            for (auto* mover : engine::SceneObject::FindObjectsOfType<GameContents::LessonTemplate::ShapeMover>()) {
                moversSeen = true;
                EXPECT_TRUE(mover->_reachesOnPlane) << mover->GetSceneObject()->Name();
            }
        float soap = RatioOf("SoapIn");
        if (!soapShot && soap > 0.3f && soap < 0.8f) {
            soapShot = true;
            Shoot("washing_five_tools-half-soaped.png", "SoapIn");
            ExpectInTheThingsShape("SoapIn");
            ExpectRoundStamp("ShampooBrush");
            // The soap is a cloud of foam with bubbles, not a flat tile: the bubbles' blue rims show
            // where it is on (the bottle's teal is greener than blue).
            auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find("SoapIn"));
            ASSERT_TRUE(rect);
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            int rims = 0;
            for (int y = std::max(0, rect->y); y < std::min(screen.Height(), rect->y + rect->height); ++y)
                for (int x = std::max(0, rect->x); x < std::min(screen.Width(), rect->x + rect->width); ++x) {
                    const auto c = screen.Texel(x, y);
                    rims += c.b > 200 && c.b >= c.g && int(c.b) - int(c.r) > 50;
                }
            EXPECT_GT(rims, 500) << "the soap's bubbles";
        }
        if (!brushShot && Active("Brush") && Active("BrushArea")) {
            brushShot = true;
            Shoot("washing_five_tools-brush.png", "Brush");
        }
    });
    EXPECT_TRUE(moversSeen);
    EXPECT_TRUE(soapShot);
    EXPECT_TRUE(brushShot) << "the brush grooms the wool";
    EXPECT_TRUE(shineOn) << "the shine sparkles at the finish";
    EXPECT_EQ(log->Count("all dried"), 1);
    EXPECT_EQ(log->Count("all brused"), 1);
    EXPECT_EQ(log->Count("activate first part soap"), 1);
    EXPECT_GE(steps.shot.size(), 4u) << "every tool of the washing is shot at work";
    ExpectNoSecondFinish();
}

// The fruits: each is tapped into the sink under the running tap, rubbed clean and jumps onto
// the plate; shot half clean in the sink with the water running; the box drops in at the end.
TEST_F(WashingSampleTest, TheFruitsAreTappedIntoTheSinkRubbedCleanAndBoxedToOneFinish)
{
    bool halfShot = false, boxShown = false, rowShot = false;
    int rowFrames = 0;
    std::set<std::string> washedInTheSink;
    std::map<std::string, int> sinceClean; // each fruit's frames since it came clean
    PlayFixture("washing_fruit", false, nullptr, 6000, [&] {
        // The steps: the fruits in their row before the first tap, each fruit a while after it
        // came clean (on its way to the plate), and the box at the end.
        rowFrames = Active("Apple") && Active("Pear") && Active("Lemon") && Active("Sink") ? rowFrames + 1 : 0;
        if (!rowShot && rowFrames == 90) { // past the opening fade
            rowShot = true;
            Shoot("washing_fruit-row.png", "Apple");
        }
        for (const auto& name : washedInTheSink)
            if (++sinceClean[name] == 45) Shoot("washing_fruit-clean-" + name + ".png", "Sink");
        for (const char* name : {"Apple", "Pear", "Lemon"}) {
            auto* dirt = engine::SceneObject::Find(std::string(name) + "Dirt");
            auto* image = dirt && dirt->ActiveInHierarchy() ? dirt->GetComponent<engine::Image>() : nullptr;
            if (!image) continue;
            float alpha = image->Color().a;
            if (alpha < 0.05f) washedInTheSink.insert(name);
            if (!halfShot && alpha > 0.3f && alpha < 0.7f && ParticlesOf("WaterFlow") > 10) {
                halfShot = true;
                Shoot("washing_fruit-half-clean.png", name);
                auto fruit = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
                auto sink = engine::testing::ScreenRectOf(engine::SceneObject::Find("Sink"));
                ASSERT_TRUE(fruit && sink);
                EXPECT_TRUE(engine::testing::Overlap(*fruit, *sink)) << name << " is rubbed in the sink";
                EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), engine::SceneObject::Find("Crane")));
            }
        }
        if (!boxShown && Active("Box") && Active("BoxSparkles")) {
            boxShown = true;
            Shoot("washing_fruit-box.png", "Box");
        }
    });
    EXPECT_TRUE(halfShot);
    EXPECT_TRUE(rowShot);
    EXPECT_EQ(sinceClean.size(), 3u) << "each fruit is shot once clean";
    EXPECT_TRUE(boxShown) << "the box has landed and sparkles";
    EXPECT_EQ(washedInTheSink, (std::set<std::string>{"Apple", "Pear", "Lemon"}));
    EXPECT_FALSE(Active("Apple")) << "a fruit that has jumped out leaves the game";
    EXPECT_TRUE(Active("OtherBackground"));
    ExpectNoSecondFinish();
}

TEST_F(WashingSampleTest, TheDogPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("washing_animal", 12000); }
TEST_F(WashingSampleTest, TheCarPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("washing_car", 12000); }
TEST_F(WashingSampleTest, TheFruitsPlayDownTheMenuRoad) { PlayDownTheMenuRoad("washing_fruit", 12000); }
TEST_F(WashingSampleTest, TheSheepPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("washing_five_tools", 12000); }

} // namespace
} // namespace Velmora::Cli::test
