/*
 * Follows a stamp from a brush texture into a picture and on to the progress it reports. The stamp
 * is built from the brush's alpha, its points paint or clear pixels of the target's working copy,
 * and pixels finished under a fully opaque point are counted and raised as a share of the relevant
 * ones. Most tests stamp directly with SetBrush and read alpha and counts afterwards; the stroke
 * tests press a simulated pointer and step frames, so the brush itself chooses where to stamp. A
 * target takes stamps only after SetListenToInput(true), and has a share to report only once its
 * pixels are counted.
 */
#include "GameContents/kits/washing_kit/brush/BrushableImage.h"
#include "GameContents/kits/washing_kit/brush/ImageBrush.h"
#include "GameContents/kits/washing_kit/testing/WashingTest.h"

#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace GameContents::WashingKit::test {
namespace {

using Mode = BrushableImage::BrushMode;

// An 8 x 8 target (or `width` x `height`) at the world origin (one world unit a pixel) and a
// brush that stamps it.
class BrushTest : public WashingTest {
protected:
    // Each call makes a new target and brush and points the fields at them; nothing removes the
    // earlier ones. The texture info makes its working copy first, then CountPixels runs by hand
    // so that a test can stamp at once, without the frames the target needs to count for itself.
    // BuildStamp comes last, once the brush has its texture info.
    void Build(Mode mode, bool makeWhite, const std::function<engine::Color(int, int)>& source,
               const std::function<engine::Color(int, int)>& brushShape, int brushSize, int width = 8, int height = 8)
    {
        auto* image = MakeImage("Soap", MakeTexture(width, height, source));
        info = MakeTextureInfo(image, makeWhite);
        target = image->GetSceneObject()->AddComponent<BrushableImage>();
        target->_textureInfo = info;
        target->_myImage = image;
        target->_brushMode = mode;
        target->brushAlphaThreshold = 0.1f;
        target->CountPixels();
        target->OnRatioChanged.Add([this](float ratio) { reports.push_back(ratio); });

        auto* brushImage = MakeImage("Brush", MakeTexture(brushSize, brushSize, brushShape), {100, 100});
        brush = brushImage->GetSceneObject()->AddComponent<ImageBrush>();
        brush->_myTextureInfo = MakeTextureInfo(brushImage, false);
        brush->_brushableImage = target;
        brush->BuildStamp();
    }
    // The world point over pixel (x, y), and a stamp whose anchor it is.
    engine::Vector3 Over(int x, int y) const
    {
        // The image is centred on the origin, so half its size comes off, and 0.5 moves the point
        // to the pixel's middle: x = 2 on a width of 8 gives 2 - 4 + 0.5 = -1.5. This holds only
        // for a centred pivot.
        return {float(x) - float(info->Tex()->Width()) / 2 + 0.5f, float(y) - float(info->Tex()->Height()) / 2 + 0.5f, 0};
    }
    void StampAt(int x, int y) { target->SetBrush(brush->AffectingPixels(), Over(x, y), *brush); }
    float AlphaAt(int x, int y) const { return info->Tex()->GetPixel(x, y).a; }

    TextureInfo* info = nullptr;
    BrushableImage* target = nullptr;
    ImageBrush* brush = nullptr;
    std::vector<float> reports;
};

engine::Color Opaque(int, int) { return engine::Color(0.2f, 0.6f, 1.0f, 1.0f); }

TEST_F(BrushTest, PaintStampsTheBrushFromItsAnchorAndCountsOnce)
{
    Build(Mode::Paint, true, Opaque, Opaque, 3);
    ASSERT_EQ(target->relevantPixCount, 64);
    EXPECT_EQ(brush->AffectingPixels().size(), 9u);
    EXPECT_EQ(AlphaAt(2, 2), 0.0f); // made transparent for painting
    target->SetListenToInput(true);

    StampAt(2, 2);
    // Brush pixel (0, 0) lands on the anchor: the stamp covers (2..4, 2..4), not centred on it.
    EXPECT_FLOAT_EQ(AlphaAt(2, 2), 1.0f);
    EXPECT_FLOAT_EQ(AlphaAt(4, 4), 1.0f);
    EXPECT_EQ(AlphaAt(1, 1), 0.0f);
    EXPECT_EQ(AlphaAt(5, 5), 0.0f);
    EXPECT_EQ(info->Tex()->GetPixel(3, 3).b, 1.0f); // the source colour comes back
    EXPECT_EQ(target->completedRelevantPixCount, 9);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0], 9.0f / 64.0f);

    StampAt(2, 2); // nothing left to count there: no event
    EXPECT_EQ(target->completedRelevantPixCount, 9);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(BrushTest, StampsNearTheEdgesWriteOnlyInside)
{
    Build(Mode::Paint, true, Opaque, Opaque, 3);
    target->SetListenToInput(true);
    // The stamp would cover 7..9 both ways, so only (7, 7) is on the picture. Anchored at -2 it
    // covers -2..0, and only its last point lands, on (0, 0).
    StampAt(7, 7);
    EXPECT_FLOAT_EQ(AlphaAt(7, 7), 1.0f);
    EXPECT_EQ(target->completedRelevantPixCount, 1);
    StampAt(-2, -2);
    EXPECT_FLOAT_EQ(AlphaAt(0, 0), 1.0f);
    EXPECT_EQ(target->completedRelevantPixCount, 2);
    StampAt(20, 20); // wholly outside: nothing
    EXPECT_EQ(target->completedRelevantPixCount, 2);
}

TEST_F(BrushTest, ASoftRimPaintsButNeverCounts)
{
    // A 4 x 4 brush: a rim at half alpha round an opaque 2 x 2 core. Sampled at the texel
    // corners, only the stamp point whose four texels are all core is fully opaque.
    auto rim = [](int x, int y) {
        // Texels 1 and 2 are core. Stamp point (2, 2) mixes texels 1 and 2 both ways and stays at
        // alpha 1; point (1, 1) mixes texels 0 and 1, so three of its four are rim and it falls
        // below 1.
        bool core = x >= 1 && x <= 2 && y >= 1 && y <= 2;
        return engine::Color(1, 1, 1, core ? 1.0f : 0.5f);
    };
    Build(Mode::Paint, true, Opaque, rim, 4);
    target->SetListenToInput(true);
    StampAt(0, 0);
    EXPECT_EQ(target->completedRelevantPixCount, 1);
    EXPECT_FLOAT_EQ(AlphaAt(2, 2), 1.0f);
    EXPECT_GT(AlphaAt(0, 0), 0.1f);
    EXPECT_LT(AlphaAt(0, 0), 1.0f); // painted softly
    EXPECT_LT(AlphaAt(1, 1), 1.0f);

    // A soft pixel still counts later under a fully opaque point.
    brush->_myTextureInfo->Tex()->Fill(engine::Color(1, 1, 1, 1));
    brush->BuildStamp();
    StampAt(0, 0);
    EXPECT_FLOAT_EQ(AlphaAt(0, 0), 1.0f);
    // The 15 pixels painted softly before count now, while (2, 2), counted by the first stamp, is
    // not added twice: 1 + 15 = 16.
    EXPECT_EQ(target->completedRelevantPixCount, 16);
}

TEST_F(BrushTest, PaintNeverCountsAPixelWithinAHundredthOfItsSource)
{
    // A painted pixel counts only if it started at least about 0.01 away from its source alpha.
    // From a cleared 0, a source of 0.005 is too near and counts nothing, while 0.02 is far enough
    // and the 9 points count.
    struct Case {
        float sourceAlpha;
        int counted;
    };
    for (Case c : {Case{0.005f, 0}, Case{0.02f, 9}, Case{1.0f, 9}}) {
        reports.clear();
        Build(Mode::Paint, true, [&](int, int) { return engine::Color(1, 1, 1, c.sourceAlpha); }, Opaque, 3);
        target->SetListenToInput(true);
        StampAt(2, 2);
        EXPECT_EQ(target->completedRelevantPixCount, c.counted) << c.sourceAlpha;
        EXPECT_LE(AlphaAt(3, 3), c.sourceAlpha + 0.005f) << "painted up to the source alpha only";
    }
}

TEST_F(BrushTest, PaintOnAPictureThatWasNotClearedNeverCounts)
{
    // With makeWhite false the working copy already equals its source, so a stamp brings no pixel
    // nearer to it: the count stays 0 and no ratio is raised, although the target is listening.
    Build(Mode::Paint, false, Opaque, Opaque, 3);
    target->SetListenToInput(true);
    StampAt(2, 2);
    EXPECT_EQ(target->completedRelevantPixCount, 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(BrushTest, EraseClearsEveryPointAboveTheThresholdAndCountsTheOpaqueOnes)
{
    auto rim = [](int x, int y) {
        bool core = x >= 1 && x <= 2 && y >= 1 && y <= 2;
        return engine::Color(1, 1, 1, core ? 1.0f : 0.5f);
    };
    // Erasing has no soft result: a point above the 0.1 threshold takes its pixel to 0 outright,
    // even from the half-alpha rim. Counting still asks for a fully opaque point, so 16 pixels go
    // clear and 1 counts.
    Build(Mode::Erase, false, Opaque, rim, 4);
    target->SetListenToInput(true);
    StampAt(0, 0);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(AlphaAt(x, y), 0.0f) << x << "," << y;
    EXPECT_EQ(target->completedRelevantPixCount, 1) << "only the fully opaque point counts";
    EXPECT_EQ(AlphaAt(4, 4), 1.0f);
    StampAt(0, 0);
    EXPECT_EQ(target->completedRelevantPixCount, 1) << "a cleared pixel is not counted again";
}

TEST_F(BrushTest, NotListeningWritesNothingAndRaisesNothing)
{
    Build(Mode::Paint, true, Opaque, Opaque, 3);
    auto version = info->Tex()->Version();
    StampAt(2, 2);
    EXPECT_EQ(info->Tex()->Version(), version);
    EXPECT_EQ(AlphaAt(2, 2), 0.0f);
    EXPECT_TRUE(reports.empty());
}

TEST_F(BrushTest, AStampBeforeTheCountsWritesButReportsNoShare)
{
    // Put together by hand because Build would run CountPixels; here the target is left to count
    // for itself in the frames stepped at the end.
    auto* image = MakeImage("Soap", MakeTexture(8, 8, Opaque));
    info = MakeTextureInfo(image, true);
    target = image->GetSceneObject()->AddComponent<BrushableImage>();
    target->_textureInfo = info;
    target->_myImage = image;
    target->OnRatioChanged.Add([this](float ratio) { reports.push_back(ratio); });
    auto* brushImage = MakeImage("Brush", MakeTexture(2, 2, Opaque), {50, 50});
    brush = brushImage->GetSceneObject()->AddComponent<ImageBrush>();
    brush->_myTextureInfo = MakeTextureInfo(brushImage, false);
    brush->_brushableImage = target;
    brush->BuildStamp();
    target->SetListenToInput(true);
    StampAt(1, 1);
    EXPECT_FALSE(target->Counted());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(target->completedRatio, 0.0f);
    Step(3); // counted two frames in
    EXPECT_TRUE(target->Counted());
    EXPECT_EQ(target->relevantPixCount, 64);
}

TEST_F(BrushTest, APivotOnTheLeftEdgeSkipsTheStampWithALogLine)
{
    Build(Mode::Paint, true, Opaque, Opaque, 3);
    target->SetListenToInput(true);
    static_cast<engine::RectTransform*>(target->GetTransform())->SetPivot({0, 0});
    engine::LogCapture capture;
    // Over assumes a centred pivot, so the world point is passed directly. The capture above has
    // to exist before this call, or the log line would go unseen.
    target->SetBrush(brush->AffectingPixels(), {0, 0, 0}, *brush);
    EXPECT_TRUE(capture.Contains("stamp skipped"));
    EXPECT_EQ(target->completedRelevantPixCount, 0);
}

TEST_F(BrushTest, TheBrushStampsEveryFrameThePointerIsHeldAnywhere)
{
    Build(Mode::Paint, true, Opaque, Opaque, 3);
    target->SetListenToInput(true);
    brush->GetTransform()->SetPosition({-1.5f, -1.5f, 0}); // anchor (2, 2)
    auto version = info->Tex()->Version();
    Step();
    EXPECT_EQ(info->Tex()->Version(), version) << "no stamp without a press";
    engine::InputSimulator::MouseMove({5, 5});
    engine::InputSimulator::MouseDown();
    Step();
    EXPECT_EQ(target->completedRelevantPixCount, 9);
    auto after = info->Tex()->Version();
    Step();
    EXPECT_GT(info->Tex()->Version(), after) << "a stamp that changes nothing still uploads";
    engine::InputSimulator::MouseUp();
    Step();
}

// A quick stroke carries the sponge far between two frames: held, it wipes all the way it went;
// let go and pressed again elsewhere, it leaves what lies between.
TEST_F(BrushTest, AStrokeWipesAllTheWayBetweenTwoFramesButANewPressStartsAfresh)
{
    struct Case {
        const char* name;
        bool releasedBetween;
    };
    for (Case c : {Case{"one stroke", false}, Case{"two presses", true}}) {
        SCOPED_TRACE(c.name);
        Build(Mode::Erase, false, Opaque, Opaque, 4, 64);
        target->SetListenToInput(true);
        engine::InputSimulator::MouseMove({5, 5});
        brush->GetTransform()->SetPosition(Over(2, 2));
        engine::InputSimulator::MouseDown();
        Step();
        // The release gets a frame of its own while the brush still stands at the first place.
        // Without that Step the brush would see no break in the press and would wipe the way
        // between.
        if (c.releasedBetween) {
            engine::InputSimulator::MouseUp();
            Step();
        }
        brush->GetTransform()->SetPosition(Over(50, 2));
        if (c.releasedBetween) engine::InputSimulator::MouseDown();
        Step();
        engine::InputSimulator::MouseUp();
        Step();
        for (int x : {2, 5, 50, 53}) EXPECT_EQ(AlphaAt(x, 3), 0.0f) << "under a stamp: " << x;
        int left = 0;
        for (int x = 6; x < 50; ++x)
            for (int y = 2; y < 6; ++y) left += AlphaAt(x, y) > 0 ? 1 : 0;
        EXPECT_EQ(left, c.releasedBetween ? 44 * 4 : 0) << "the way between";
        // Two lone stamps count 2 x 16 = 32 pixels. One stroke covers columns 2..53 in four rows,
        // 52 x 4 = 208, each counted once even where stamps overlap.
        EXPECT_EQ(target->completedRelevantPixCount, c.releasedBetween ? 32 : 52 * 4);
        EXPECT_EQ(AlphaAt(30, 1), 1.0f) << "nothing beside the way";
        EXPECT_EQ(AlphaAt(30, 6), 1.0f);
    }
}

// A round brush leaves scallops between stamps spaced too far apart: stamped a quarter of
// itself apart, a quick stroke wipes an unbroken band along its row and along a diagonal.
TEST_F(BrushTest, AQuickStrokeOfARoundBrushLeavesNoGapsAlongARowOrADiagonal)
{
    constexpr int kSize = 16;
    auto disc = [](int x, int y) {
        const float dx = float(x) + 0.5f - kSize / 2.0f, dy = float(y) + 0.5f - kSize / 2.0f;
        return engine::Color(1, 1, 1, dx * dx + dy * dy <= kSize * kSize / 4.0f ? 1.0f : 0.0f);
    };
    struct Case {
        const char* name;
        int toX, toY;
    };
    for (Case c : {Case{"a row", 66, 2}, Case{"a diagonal", 66, 66}}) {
        SCOPED_TRACE(c.name);
        Build(Mode::Erase, false, Opaque, disc, kSize, 96, 96);
        target->SetListenToInput(true);
        engine::InputSimulator::MouseMove({5, 5});
        brush->GetTransform()->SetPosition(Over(2, 2));
        engine::InputSimulator::MouseDown();
        Step();
        // Stamps a quarter of 16 apart are 4 pixels apart, so along a row a point of the path is
        // at most 2 from a stamp's centre, where the disc still reaches sqrt(64 - 4), about 7.7,
        // to each side. Stamps 16 apart would barely touch midway.
        brush->GetTransform()->SetPosition(Over(c.toX, c.toY));
        Step();
        engine::InputSimulator::MouseUp();
        Step();
        // The band the middle half of the brush sweeps, from the first stamp's centre to the last's.
        int left = 0;
        const float length = std::hypot(float(c.toX - 2), float(c.toY - 2));
        const float ux = float(c.toX - 2) / length, uy = float(c.toY - 2) / length;
        for (int x = 0; x < 96; ++x)
            for (int y = 0; y < 96; ++y) {
                // Offsets are taken from the first stamp's centre, 2 + 8 = 10, and split into a
                // part along the stroke and a part across it. On the diagonal, pixel (20, 16) has
                // offsets 10.5 and 6.5, so about 12.0 along and -2.8 across; that is within the
                // limit of 4, so it has to be clear.
                const float px = float(x) + 0.5f - (2 + kSize / 2.0f), py = float(y) + 0.5f - (2 + kSize / 2.0f);
                const float along = px * ux + py * uy, across = -px * uy + py * ux;
                if (along >= 0 && along <= length && std::fabs(across) <= kSize / 4.0f) left += AlphaAt(x, y) > 0 ? 1 : 0;
            }
        EXPECT_EQ(left, 0) << "pixels left in the way the brush went";
    }
}

TEST_F(BrushTest, FullAlphaComesBackOverHalfASecond)
{
    Build(Mode::Erase, false, Opaque, Opaque, 3);
    target->SetListenToInput(true);
    StampAt(2, 2);
    ASSERT_EQ(AlphaAt(3, 3), 0.0f);
    bool done = false;
    target->ColorAllToMaxAlpha([&] { done = true; });
    Step(10); // 1/6 s
    EXPECT_GT(AlphaAt(3, 3), 0.0f);
    EXPECT_LT(AlphaAt(3, 3), 1.0f);
    EXPECT_FALSE(done);
    // With the 10 frames before, 35 frames make about 0.58 s, past the half second. The erased
    // pixels are opaque again, but the completed count is not taken back.
    Step(25);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(AlphaAt(3, 3), 1.0f);
    EXPECT_EQ(target->completedRelevantPixCount, 9) << "the ratio stays";
}

} // namespace
} // namespace GameContents::WashingKit::test
