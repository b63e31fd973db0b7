/*
 * Holds the whole state of the shader painter: the scene references and settings given from
 * outside, the canvas with its undo snapshots, and the working values of the current stroke. Tools
 * change the mode, colour, size and pattern through the setters, which only store values; the
 * painting code reads them at the next hit, so a change takes effect in the middle of a stroke.
 * The per-frame work starts in Update.
 */
#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Bounds.h"

#include <memory>
#include <stack>
#include <vector>

namespace engine {
class Camera;
class EventSystem;
class Material;
class RenderTexture;
class Shader;
class Texture;
class Texture2D;
} // namespace engine

namespace GameContents::PaintBook {

class SaveLoadManager;

enum class DrawShaderMode { Default = 0, CustomBrush = 1, FloodFill = 2, Pattern = 3, PatternTwo = 4, Spray = 5, Eraser = 6 };
enum class EraserShaderMode { Default = 0, BackgroundColor = 1 };

// The shader painter: casts the primary pointer onto the board and paints, stamp by stamp through
// the painting material, on a 900 x 900 canvas texture. Curve modes draw 17 stamps per frame
// along a Bezier piece through the last three hits; brush and spray stamp once per frame.
class DrawingShader : public engine::Behaviour {
public:
    static constexpr int kCanvasSide = 900;
    // Steps along one curve piece; a closing stamp at its end makes the seventeenth.
    static constexpr int kCurveStamps = 16;
    // Greatest distance in canvas pixels, on each axis, between the hit and the scattered point.
    static constexpr float kSprayScatter = 15;

    const PaintBookProfile* profile = &OnePictureBook();
    // Spread of the spray's side around its set size, in pixels: a size of 10 gives sides from 5
    // to 15.
    static constexpr float kSpraySideSpread = 5;
    // The program registered as "PaintBook/DrawingStamp" (done once, on first call).
    static std::shared_ptr<engine::Shader> StampShader();

    engine::Ref<engine::Camera> camera;
    engine::Ref<SaveLoadManager> saveLoadManager;
    std::shared_ptr<engine::Material> shaderMaterial;
    // A second material that shows the canvas: Start gives it the render texture as its main
    // texture, while the painting settings go to shaderMaterial alone.
    std::shared_ptr<engine::Material> material;
    // Optional starting picture, copied onto the canvas in Start.
    std::shared_ptr<engine::Texture> texture;
    DrawShaderMode drawMode = DrawShaderMode::Default;
    EraserShaderMode eraserMode = EraserShaderMode::Default;
    engine::Color color = engine::Color::Black();
    // The canvas itself; null until Start has run.
    std::shared_ptr<engine::RenderTexture> renderTexture;
    // Recent hits of the stroke in texture coordinates, oldest first, with z at 0. The curve modes
    // need three of them and drop the oldest after drawing; releasing the button clears the list.
    std::vector<engine::Vector3> mousePosition;
    engine::Vector2 defaultPosition{0, -0.05f};
    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<engine::SceneObject> userInterTools;
    engine::Ref<engine::SceneObject> userInterButton;
    bool hideUIWhilePainting = false;
    bool isUIVisible = true;
    std::vector<std::shared_ptr<engine::Texture>> customPatterns;
    std::vector<std::shared_ptr<engine::Texture>> customShinesPatterns;
    // Index into the pattern array of the current mode. The setter takes any value, and the range
    // is checked when painting.
    int selectedPattern = 0;
    // Radius of the round stamp as a share of the canvas side, not in pixels: 0.03 of 900 is 27.
    float circleSize = 0.03f;
    // Side of the custom brush stamp in canvas pixels, a different unit from the radius above.
    float brushSize = 50;
    float spryaSize = 10;
    // Half the brush side, worked out in Start; it is taken off the hit position to centre the
    // brush stamp.
    engine::Vector2 drawOffset{0, 0};
    // Entry 0 is the brush stamp and entry 1 the spray stamp; a mode whose entry is absent paints
    // nothing.
    std::vector<std::shared_ptr<engine::Texture>> customBrushes;
    bool undoEnabled = false;
    // Canvas copies with the latest on top, one pushed at each press that starts off the
    // interface.
    std::stack<std::shared_ptr<engine::Texture2D>> undoPixels;
    // Branch of the stamp program for the next draw: 0 plain colour, 1 pattern, 2 stamp texture.
    int patternIndex = 0;
    int texWidth = 0;
    int texHeight = 0;
    // Control points of the current curve piece; p0 is the oldest hit and p2 the newest.
    engine::Vector3 p2, p1, p0, midPoint1, midPoint2;
    int rayX = 0;
    int rayY = 0;
    engine::Ray ray;
    engine::RaycastHit hit;
    float maxNumbersOfSegments = 0;
    float minNumbersOfSegments = 0;
    float numberOfSegments = 0;
    int segmentDistance = 1;
    float distance = 0;
    float t = 0;
    float step = 0;

    template <class V>
    void Fields(V& v)
    {
        v("camera", camera)("saveLoadManager", saveLoadManager)("shaderMaterial", shaderMaterial)("material", material)(
            "texture", texture)("drawMode", drawMode)("eraserMode", eraserMode)("color", color)(
            "eventSystem", eventSystem)("userInterTools", userInterTools)("userInterButton", userInterButton)(
            "hideUIWhilePainting", hideUIWhilePainting)("customPatterns", customPatterns)(
            "customShinesPatterns", customShinesPatterns)("selectedPattern", selectedPattern)("circleSize", circleSize)(
            "brushSize", brushSize)("spryaSize", spryaSize)("customBrushes", customBrushes)("undoEnabled", undoEnabled);
    }

    int SelectedPattern() const { return selectedPattern; }
    void SetSelectedPattern(int value) { selectedPattern = value; }
    int TexWidth() const { return texWidth; }
    int TexHeight() const { return texHeight; }

    void ClearImageForce();
    void DoUndo();
    // The profile decides which size the value sets, so the caller must pass the matching unit:
    // pixels for the brush side, a share of the canvas for the round stamp.
    void SetBrushSize(float newSize)
    {
        if (profile->shaderSizeIsBrush) brushSize = newSize;
        else circleSize = newSize;
    }
    // Paints white from now on (the colouring books' rubber).
    void EraseWithImage() { color = engine::Color(1, 1, 1, 1); }
    // The plain brush is the round curve stamp of the Default mode; CustomBrush is reached through
    // SetDrawModeShapes.
    void SetDrawModeBrush() { drawMode = DrawShaderMode::Default; }
    void SetDrawModeFill() { drawMode = DrawShaderMode::FloodFill; }
    void SetDrawModeShapes() { drawMode = DrawShaderMode::CustomBrush; }
    void SetDrawModePattern() { drawMode = DrawShaderMode::Pattern; }
    void SetDrawModePatternTwo() { drawMode = DrawShaderMode::PatternTwo; }
    void SetDrawModeSpray() { drawMode = DrawShaderMode::Spray; }
    void SetDrawModeEraser() { drawMode = DrawShaderMode::Eraser; }
    void SetPaintColor(engine::Color newColor) { color = newColor; }
    void SetCanvasImage(const engine::Texture* newTexture);
    std::shared_ptr<engine::Texture2D> GetCanvasAsTexture();

    // The last spray stamp's rectangle in canvas pixels (left, bottom, side, side).
    engine::Rect LastSprayRect() const { return _lastSpray; }

protected:
    void Start() override;
    void Update() override { MousePaint(); }
    void OnDestroy() override;

private:
    void MousePaint();
    bool PointerOverInterface() const;
    void PaintHit();
    void Drawing(float x, float y);
    void DrawCurves();
    void DrawingBrush(float x, float y);
    void DrawingSpray(float x, float y);
    void StampRect(const engine::Texture* stamp, engine::Rect rect);
    void ParkCoordinate();
    void GrabUndoBufferNow();
    void HideUI();
    void ShowUI();
    // The pattern of the current pattern mode, or null when `selectedPattern` is outside its array.
    std::shared_ptr<engine::Texture> SelectedPatternTexture() const;

    engine::Rect _lastSpray;
};

} // namespace GameContents::PaintBook
