// The shader painter in the frame loop: strokes cast onto a board that fills the camera's view, by
// drawing mode, undo and clear, the spray's scatter and the panels that slide away.
#include "GameContents/kits/paint_book/DrawingShader.h"
#include "GameContents/kits/paint_book/tests/PaintBookTest.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace GameContents::PaintBook::test {
namespace {

using engine::Color32;
using engine::Vector2;

// Builds the painter switched off, so that each test picks its settings before Begin switches it
// on. Stroke feeds touches a frame at a time, and Canvas reads the painted pixels back for
// Differing and AllWhite to compare.
class DrawingShaderTest : public PaintBookTest {
protected:
    void SetUp() override
    {
        PaintBookTest::SetUp();
        MakeCanvas();
        auto* cam = engine::test::MakeMainCamera({0, 0, -10}, 5);
        // A quad over the whole view: the screen point (x, y) hits the texture coordinate
        // (x / 1080, y / 1920).
        auto* boardObj = engine::SceneObject::Create("ShaderBoard");
        boardObj->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
        // The painter finds its place by the ray's texture coordinate on the board, so the board
        // needs a collider made from the mesh itself.
        boardObj->AddComponent<engine::MeshCollider>();
        // The camera's half height of 5 makes the view 10 units tall and 10 * 1080 / 1920 = 5.625
        // units wide, and the scale stretches the quad to just that.
        boardObj->GetTransform()->SetLocalScale({10.0f * kW / kH, 10, 1});
        tools = engine::SceneObject::Create("Tools");
        buttons = engine::SceneObject::Create("Buttons");
        tools->GetTransform()->SetPosition({100, 0, 0});
        buttons->GetTransform()->SetPosition({0, 200, 0});

        auto* obj = engine::SceneObject::Create("Painter");
        // The object is off before the component is added, so the painter does not start until its
        // camera, materials and textures are all in place.
        obj->SetActive(false);
        painter = obj->AddComponent<DrawingShader>();
        painter->camera = cam;
        painter->shaderMaterial = std::make_shared<engine::Material>(DrawingShader::StampShader());
        painter->material = std::make_shared<engine::Material>(engine::Shader::SpritesDefault());
        auto white = std::make_shared<engine::Texture2D>(4, 4);
        white->Fill(engine::Color::White());
        white->Apply();
        painter->texture = white;
        painter->eventSystem = engine::EventSystem::Current();
        painter->userInterTools = tools;
        painter->userInterButton = buttons;
        painter->color = engine::Color::Red();
        auto pattern = std::make_shared<engine::Texture2D>(4, 4);
        pattern->Fill(engine::Color::Blue());
        pattern->Apply();
        // One entry each, so index 0 is the only pattern index inside the array; the test of a bad
        // index relies on that.
        painter->customPatterns = {pattern};
        painter->customShinesPatterns = {pattern};
        auto stamp = std::make_shared<engine::Texture2D>(4, 4);
        stamp->Fill(engine::Color::White());
        stamp->Apply();
        painter->customBrushes = {stamp, stamp};
    }
    // Both flags are set before the object goes on, so the painter starts with them, and one frame
    // is then run to let it start. Call it once, after any other field that must hold from the
    // start.
    void Begin(bool undo = true, bool hide = true)
    {
        painter->undoEnabled = undo;
        painter->hideUIWhilePainting = hide;
        painter->GetSceneObject()->SetActive(true);
        Step();
    }
    // A stroke held for `frames` frames along the points (the last point repeats).
    void Stroke(int frames, std::vector<Vector2> points = {{300, 900}, {500, 950}, {700, 900}, {800, 1000}})
    {
        engine::InputSimulator::TouchDown(0, points[0]);
        Step();
        for (int i = 1; i < frames; ++i) {
            // The index is clamped to the last point, so a stroke may be held for more frames than
            // it has points. Stroke(1) is a press and a release with no move between, and
            // Stroke(4) visits the four default points once each.
            engine::InputSimulator::TouchMove(0, points[std::min(size_t(i), points.size() - 1)]);
            Step();
        }
        // The release gets a frame of its own, so the stroke has ended by the time the helper
        // returns.
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    std::vector<Color32> Canvas() { return painter->GetCanvasAsTexture()->GetPixels32(); }
    // Counts the positions whose colour differs, alpha included. It stops at the shorter list, so
    // a difference in size alone counts as nothing.
    static int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }
    // An opaque white is required of each pixel; an empty list would pass as white.
    static bool AllWhite(const std::vector<Color32>& pixels)
    {
        for (const auto& p : pixels)
            if (p != Color32(255, 255, 255, 255)) return false;
        return true;
    }

    DrawingShader* painter = nullptr;
    engine::SceneObject* tools = nullptr;
    engine::SceneObject* buttons = nullptr;
};

// The 4 x 4 starting picture ends up as a 900 x 900 canvas, and the display material and the
// stamping material both look at the same render texture.
TEST_F(DrawingShaderTest, StartMakesAWhiteCanvasFromTheStartingPicture)
{
    Begin();
    EXPECT_EQ(painter->TexWidth(), 900);
    EXPECT_EQ(painter->TexHeight(), 900);
    EXPECT_EQ(painter->material->MainTexture(), painter->renderTexture);
    EXPECT_EQ(painter->shaderMaterial->MainTexture(), painter->renderTexture);
    EXPECT_FLOAT_EQ(painter->shaderMaterial->GetVector("_Coordinate").y, -0.05f);
    EXPECT_TRUE(AllWhite(Canvas()));
    // Counted after the read-back, so temporaries taken by starting and by reading the canvas must
    // both have been given back.
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);
}

// The curve modes need three held frames before a piece can be drawn. The first loop shows that
// one and two frames leave no mark, the second that three do, so the boundary is held from both
// sides.
TEST_F(DrawingShaderTest, ATapOfOneOrTwoFramesPaintsNothingInTheCurveModes)
{
    struct Case {
        const char* name;
        void (DrawingShader::*mode)();
    };
    const Case cases[] = {{"default", &DrawingShader::SetDrawModeBrush},
                          {"pattern", &DrawingShader::SetDrawModePattern},
                          {"shines", &DrawingShader::SetDrawModePatternTwo},
                          {"eraser", &DrawingShader::SetDrawModeEraser}};
    Begin();
    painter->SetCanvasImage(painter->customPatterns[0].get()); // blue, so the eraser's white shows
    const auto before = Canvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (painter->*c.mode)();
        Stroke(1);
        Stroke(2);
        EXPECT_EQ(Differing(before, Canvas()), 0);
        // An eraser stroke can leave white as the paint colour, so red is put back before the next
        // mode.
        painter->SetPaintColor(engine::Color::Red());
    }
    // Three held frames draw one curve piece: red or white on blue, the blue pattern on white.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (painter->*c.mode)();
        painter->SetPaintColor(engine::Color::Red());
        const bool pattern = c.mode == &DrawingShader::SetDrawModePattern || c.mode == &DrawingShader::SetDrawModePatternTwo;
        if (pattern)
            painter->ClearImageForce();
        else
            painter->SetCanvasImage(painter->customPatterns[0].get());
        // The reference is taken after the ground is reset, so marks left by the previous mode
        // cannot pass for this one's.
        const auto start = Canvas();
        Stroke(3);
        EXPECT_GT(Differing(start, Canvas()), 0);
    }
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);
}

// Index 3 lies past the single pattern, and the stroke must then be skipped whole.
TEST_F(DrawingShaderTest, APatternIndexOutsideItsArrayPaintsNothing)
{
    Begin();
    painter->SetDrawModePattern();
    painter->SetSelectedPattern(3);
    Stroke(4);
    EXPECT_TRUE(AllWhite(Canvas()));
    // The same stroke with a valid index does paint, which shows that the index alone kept the
    // canvas white before.
    painter->SetSelectedPattern(0);
    Stroke(4);
    EXPECT_FALSE(AllWhite(Canvas()));
}

// The stroke is spelled out here instead of using Stroke, because the hidden panels and the undo
// copy have to be looked at while the finger is still down.
TEST_F(DrawingShaderTest, AFloodFillStrokePaintsNothingButTakesAnUndoCopyAndHidesThePanels)
{
    Begin();
    painter->SetDrawModeFill();
    engine::InputSimulator::TouchDown(0, {300, 900});
    Step();
    EXPECT_FALSE(painter->isUIVisible);
    EXPECT_EQ(painter->undoPixels.size(), 1u);
    engine::InputSimulator::TouchMove(0, {600, 900});
    Step(3);
    engine::InputSimulator::TouchUp(0);
    Step();
    // Release brings the panels' flag back and empties the list of collected points, so nothing is
    // carried into the next stroke.
    EXPECT_TRUE(painter->isUIVisible);
    EXPECT_TRUE(painter->mousePosition.empty());
    EXPECT_TRUE(AllWhite(Canvas()));
}

// In the background mode the eraser changes neither pixels nor colour. In the default mode it
// paints with white by changing the painter's own colour, and that change outlasts both the stroke
// and the return to the brush.
TEST_F(DrawingShaderTest, TheEraserPaintsWhiteAndKeepsWhiteUntilTheNextColourOrNothingOnBackground)
{
    Begin();
    painter->SetCanvasImage(painter->customPatterns[0].get());
    const auto blue = Canvas();
    painter->SetDrawModeEraser();
    painter->eraserMode = EraserShaderMode::BackgroundColor;
    Stroke(4);
    EXPECT_EQ(Differing(blue, Canvas()), 0);
    EXPECT_EQ(painter->color, engine::Color::Red());

    painter->eraserMode = EraserShaderMode::Default;
    Stroke(4);
    const auto erased = Canvas();
    EXPECT_GT(Differing(blue, erased), 0);
    // A changed pixel must be full opaque white; a blend of blue and white at the stroke's edge
    // would fail here.
    for (size_t i = 0; i < erased.size(); ++i)
        if (erased[i] != blue[i]) { ASSERT_EQ(erased[i], Color32(255, 255, 255, 255)) << i; }
    painter->SetDrawModeBrush();
    EXPECT_EQ(painter->color, engine::Color(1, 1, 1, 1)) << "white stays after the stroke";
    painter->SetPaintColor(engine::Color::Green());
    EXPECT_EQ(painter->color, engine::Color::Green());
}

// Each stroke pushes one copy of the canvas as it was before it, so two undos walk back through
// both and a third finds nothing to restore.
TEST_F(DrawingShaderTest, UndoTwiceRestoresBothStrokesThenChangesNothingAndClearEmptiesTheStack)
{
    Begin();
    const auto white = Canvas();
    Stroke(4);
    const auto first = Canvas();
    // This stroke runs about 500 screen pixels away from the first, so it is sure to change pixels
    // the first one left alone.
    Stroke(4, {{300, 1400}, {500, 1450}, {700, 1400}, {800, 1500}});
    EXPECT_EQ(painter->undoPixels.size(), 2u);
    EXPECT_GT(Differing(first, Canvas()), 0);
    painter->DoUndo();
    EXPECT_EQ(Differing(first, Canvas()), 0);
    painter->DoUndo();
    EXPECT_EQ(Differing(white, Canvas()), 0);
    painter->DoUndo();
    EXPECT_EQ(Differing(white, Canvas()), 0);

    Stroke(4);
    // Clearing drops the copies along with the picture; otherwise the undo below would bring a
    // picture back onto the cleared canvas.
    painter->ClearImageForce();
    EXPECT_TRUE(painter->undoPixels.empty());
    EXPECT_TRUE(AllWhite(Canvas()));
    painter->DoUndo();
    EXPECT_TRUE(AllWhite(Canvas()));
}

// The stroke still paints with undo off; what is left out is the copy, so a later undo has nothing
// to put back.
TEST_F(DrawingShaderTest, WithUndoOffNoCopyIsTakenAndUndoChangesNothing)
{
    Begin(false);
    Stroke(4);
    const auto painted = Canvas();
    EXPECT_TRUE(painter->undoPixels.empty());
    painter->DoUndo();
    EXPECT_EQ(Differing(painted, Canvas()), 0);
}

// The finger rests on the middle of the screen, which maps to 540 / 1080 * 900 = 450 and 960 /
// 1920 * 900 = 450 on the canvas. The scatter is random, so its bounds are checked on 200 frames,
// not on one exact place.
TEST_F(DrawingShaderTest, SprayStampsStayWithinTheirBoundsOfTheHit)
{
    Begin();
    painter->SetDrawModeSpray();
    engine::InputSimulator::TouchDown(0, {540, 960});
    for (int i = 0; i < 200; ++i) {
        Step();
        const auto r = painter->LastSprayRect();
        // Stamps are squares with a side from 5 to 15 pixels.
        ASSERT_GE(r.width, 5.0f);
        ASSERT_LE(r.width, 15.0f);
        ASSERT_FLOAT_EQ(r.width, r.height);
        // The scattered point is the top right corner.
        ASSERT_LE(std::abs(r.x + r.width - float(painter->rayX)), 15.0f);
        ASSERT_LE(std::abs(r.y + r.height - float(painter->rayY)), 15.0f);
    }
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_EQ(painter->rayX, 450);
    EXPECT_EQ(painter->rayY, 450);
    const auto canvas = painter->GetCanvasAsTexture();
    // With a corner up to 15 pixels off and a side up to 15, stamps reach from 450 - 30 = 420 to
    // 465 on each axis. So (440, 440) lies inside the sprayed patch and (100, 100) far outside it.
    EXPECT_NE(Color32(canvas->GetPixel(440, 440)), Color32(255, 255, 255, 255)) << "sprayed near the hit";
    EXPECT_EQ(Color32(canvas->GetPixel(100, 100)), Color32(255, 255, 255, 255));
}

// A 50 pixel stamp around (450, 450) covers 425 to 475 on both axes: (430, 470) falls inside and
// (450, 480) just past the edge. One frame is enough here, unlike in the curve modes.
TEST_F(DrawingShaderTest, ABrushStampIsCentredOnTheHit)
{
    Begin();
    painter->SetDrawModeShapes();
    Stroke(1, {{540, 960}});
    const auto canvas = painter->GetCanvasAsTexture();
    EXPECT_EQ(Color32(canvas->GetPixel(450, 450)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(canvas->GetPixel(430, 470)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(canvas->GetPixel(450, 480)), Color32(255, 255, 255, 255)) << "50 pixels wide";
}

// One setter writes to a different field by book: the one-picture book changes circleSize and
// keeps brushSize at 50, while the colouring books change brushSize and keep circleSize at 0.03.
TEST_F(DrawingShaderTest, TheSizeSetterSizesTheStrokeOrTheColouringBooksBrushAndTheRubberPaintsWhite)
{
    struct Case {
        const PaintBookProfile* book;
        float circle, brush;
    } cases[] = {{&OnePictureBook(), 0.1f, 50}, {&ColoringPageBook(), 0.03f, 20}, {&ColoringGalleryBook(), 0.03f, 20}};
    for (const auto& c : cases) {
        painter->profile = c.book;
        painter->circleSize = 0.03f;
        painter->brushSize = 50;
        // The expected circle tells which book this is: if it stays at 0.03 the value passed is a
        // brush side of 20, otherwise a circle size of 0.1. Both sides of the comparison come from
        // the same literal, so it is exact.
        painter->SetBrushSize(c.circle == 0.03f ? 20 : 0.1f);
        EXPECT_FLOAT_EQ(painter->circleSize, c.circle);
        EXPECT_FLOAT_EQ(painter->brushSize, c.brush);
    }
    // The colouring books' brush keeps its stamp's offset from the start: only its side changes.
    painter->profile = &ColoringPageBook();
    // Set before Begin, because the stamp's offset is fixed at the start as half of 50. With the
    // side then cut to 20, the stamp covers 425 to 445, not a square around 450.
    painter->brushSize = 50;
    Begin();
    painter->SetBrushSize(20);
    painter->SetDrawModeShapes();
    Stroke(1, {{540, 960}});
    auto canvas = painter->GetCanvasAsTexture();
    EXPECT_EQ(Color32(canvas->GetPixel(430, 430)), Color32(255, 0, 0, 255)) << "the corner stays 25 pixels off";
    EXPECT_EQ(Color32(canvas->GetPixel(455, 455)), Color32(255, 255, 255, 255)) << "20 pixels wide";

    painter->EraseWithImage();
    EXPECT_EQ(Color32(painter->color), Color32(255, 255, 255, 255));
    // The same place is stamped again, so (435, 435), which the red stamp covered, has to turn
    // white.
    Stroke(1, {{540, 960}});
    canvas = painter->GetCanvasAsTexture();
    EXPECT_EQ(Color32(canvas->GetPixel(435, 435)), Color32(255, 255, 255, 255)) << "the rubber paints white";
}

// The first half holds a finger for 30 frames with hiding off, long enough for a slide to show.
// The second half turns hiding on and covers the screen, so the interface is what stops the
// painter.
TEST_F(DrawingShaderTest, PanelsStayWhenHidingIsOffAndAFrameOverTheInterfaceDoesNothing)
{
    Begin(true, false);
    const auto toolsAt = tools->GetTransform()->Position();
    engine::InputSimulator::TouchDown(0, {300, 900});
    Step(30);
    EXPECT_TRUE(painter->isUIVisible);
    EXPECT_EQ(tools->GetTransform()->Position(), toolsAt);
    engine::InputSimulator::TouchUp(0);
    Step(30);
    EXPECT_EQ(tools->GetTransform()->Position(), toolsAt);

    // A button under the pointer: a mouse stroke does nothing at all; a touch that begins on it
    // takes no undo copy and leaves the panels.
    painter->hideUIWhilePainting = true;
    // The touch above may already have left an undo copy, so later counts are compared with this
    // one and not with zero.
    const size_t copies = painter->undoPixels.size();
    auto* button = Rect("Button", canvas, {0, 0}, {float(kW), float(kH)});
    ImageOn(button);
    Step();
    const auto before = Canvas();
    // The pointer is moved over the button and given a frame before the press, so the press begins
    // on the interface.
    engine::InputSimulator::MouseMove({300, 900});
    Step();
    engine::InputSimulator::MouseDown(0);
    // Each pass runs a frame before it moves the mouse, so the press is seen at its first place;
    // the step after the loop handles the last point.
    for (Vector2 p : {Vector2{500, 950}, Vector2{700, 900}, Vector2{800, 1000}}) {
        Step();
        engine::InputSimulator::MouseMove(p);
    }
    Step();
    engine::InputSimulator::MouseUp(0);
    Step();
    EXPECT_EQ(painter->undoPixels.size(), copies);
    EXPECT_EQ(Differing(before, Canvas()), 0);
    EXPECT_TRUE(painter->mousePosition.empty());
    // For the touch, the undo count and the panels are checked, and the canvas is not.
    engine::InputSimulator::TouchDown(0, {300, 900});
    Step();
    EXPECT_EQ(painter->undoPixels.size(), copies);
    EXPECT_TRUE(painter->isUIVisible);
    engine::InputSimulator::TouchUp(0);
    Step();
}

} // namespace
} // namespace GameContents::PaintBook::test
