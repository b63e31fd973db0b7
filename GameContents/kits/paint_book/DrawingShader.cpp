/*
 * Paints strokes on a render texture from the pointer's ray hits on the board. Each frame
 * MousePaint decides whether a stroke starts, goes on or ends, and PaintHit turns the hit into
 * texture coordinates and picks the drawing path by mode. Curve modes go through DrawCurves to
 * Drawing, which runs the stamp program over a copy of the canvas; brush and spray go through
 * StampRect, which blends a texture straight on. The paths share one material, so its index,
 * colour and coordinate must be set before each draw.
 */
#include "GameContents/kits/paint_book/DrawingShader.h"

#include "GameContents/kits/paint_book/AnimationTween.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"

#include <mutex>

namespace GameContents::PaintBook {

namespace {
constexpr const char* kStampShaderName = "PaintBook/DrawingStamp";

// Lays src over dst by the alpha of src. Alpha builds up towards 1: 0.5 over 0.5 gives 0.5 + 0.5 *
// 0.5 = 0.75.
engine::Color Over(engine::Color dst, engine::Color src)
{
    const float a = src.a;
    return engine::Color(dst.r + (src.r - dst.r) * a, dst.g + (src.g - dst.g) * a, dst.b + (src.b - dst.b) * a,
                         dst.a + (1 - dst.a) * a);
}

// Index 0 and 1: a full-canvas pass over a copy of the canvas that keeps every pixel but the round
// stamp of "_Size" around "_Coordinate" (texture coordinates), painted in "_Color" or from
// "_PatternTex". Index 2: the stamp texture drawn into its rectangle, tinted by "_Color".
engine::Color StampProgram(const engine::FragmentInput& in)
{
    const engine::Material* m = in.material;
    const engine::Color tint = m ? m->GetColor("_Color") : engine::Color::White();
    const int index = m ? m->GetInt("_IndexParm") : 0;
    if (index == 2) {
        engine::Color stamp = in.mainTexture ? in.mainTexture->Sample(in.uv.x, in.uv.y) : engine::Color::White();
        // The shader is registered as opaque, so the mixing with the canvas has to happen here,
        // through the destination colour.
        return Over(in.destination, stamp * tint);
    }
    // Point-sampled, so the copy comes back texel for texel.
    const engine::Color under = in.mainTexture ? in.mainTexture->SamplePoint(in.uv.x, in.uv.y) : in.destination;
    if (!m) return under;
    const engine::Vector4 c = m->GetVector("_Coordinate");
    const float size = m->GetFloat("_Size");
    const float dx = in.uv.x - c.x, dy = in.uv.y - c.y;
    // Squared lengths spare a square root. The radius is in texture coordinates, so 0.03 on a
    // canvas 900 wide reaches 27 pixels.
    if (dx * dx + dy * dy > size * size) return under;
    engine::Color paint = tint;
    if (index == 1) {
        const auto& pattern = m->GetTexture("_PatternTex");
        if (!pattern) return under;
        paint = pattern->Sample(in.uv.x, in.uv.y);
        // In pattern mode the tint gives only its alpha; the red, green and blue come from the
        // pattern, sampled at the canvas position, so neighbouring stamps continue one picture
        // instead of each starting it anew.
        paint.a *= tint.a;
    }
    return Over(under, paint);
}
} // namespace

std::shared_ptr<engine::Shader> DrawingShader::StampShader()
{
    // Guards the registration, so repeated or concurrent calls register the program once and then
    // just look it up.
    static std::once_flag once;
    std::call_once(once, [] {
        engine::Shader::Register(std::make_shared<engine::Shader>(kStampShaderName, StampProgram, engine::BlendMode::Opaque));
    });
    return engine::Shader::Find(kStampShaderName);
}

// Builds the canvas before anything refers to it: the texture is created, then shown through both
// materials, then filled from the starting picture if there is one. Drawing, undo and clearing do
// nothing until this has run, since they test for the canvas first.
void DrawingShader::Start()
{
    texWidth = texHeight = kCanvasSide;
    drawOffset = {brushSize * 0.5f, brushSize * 0.5f};
    mousePosition.clear();
    p2 = p1 = p0 = midPoint1 = midPoint2 = engine::Vector3{0, 0, 0};
    renderTexture = std::make_shared<engine::RenderTexture>(texWidth, texHeight, 0, engine::RenderTextureFormat::ARGB32,
                                                            engine::RenderTextureReadWrite::Linear);
    renderTexture->SetWrapMode(engine::TextureWrapMode::Repeat);
    renderTexture->SetFilterMode(engine::FilterMode::Bilinear);
    renderTexture->SetEnableRandomWrite(true);
    renderTexture->Create();
    if (undoEnabled) undoPixels = {};
    if (material) material->SetMainTexture(renderTexture);
    if (shaderMaterial) shaderMaterial->SetMainTexture(renderTexture);
    if (texture) engine::Graphics::Blit(texture.get(), renderTexture.get());
    defaultPosition = {0, -0.05f};
    ParkCoordinate();
}

void DrawingShader::OnDestroy()
{
    if (undoEnabled) undoPixels = {};
}

// The material keeps the last stamp's place, so this moves it off the canvas: at y = -0.05 the
// default radius of 0.03 reaches no pixel. Drawing sets its own coordinate again for each stamp.
void DrawingShader::ParkCoordinate()
{
    if (shaderMaterial) shaderMaterial->SetVector("_Coordinate", {defaultPosition.x, defaultPosition.y, 0, 0});
}

// Without an event system nothing counts as interface and painting goes on. A selected interface
// object blocks painting even when the pointer is elsewhere. The first touch is also asked about
// by its finger id, but only in the frame it begins.
bool DrawingShader::PointerOverInterface() const
{
    auto* system = eventSystem.Get();
    if (!system) return false;
    if (system->IsPointerOverSceneObject() || system->CurrentSelectedSceneObject()) return true;
    if (engine::Input::TouchCount() > 0) {
        const auto touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began && system->IsPointerOverSceneObject(touch.fingerId)) return true;
    }
    return false;
}

void DrawingShader::MousePaint()
{
    // A frame over the interface is skipped whole: no stroke starts or ends and nothing is painted.
    if (PointerOverInterface()) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        ParkCoordinate();
        if (hideUIWhilePainting && isUIVisible) HideUI();
        // The snapshot must be taken before PaintHit below, which already runs in the frame of the
        // press; taken later, it would hold part of the stroke it is meant to undo.
        if (undoEnabled) GrabUndoBufferNow();
    }
    if (engine::Input::GetMouseButton(0)) PaintHit();
    if (engine::Input::GetMouseButtonUp(0)) {
        // Drops the points left from this stroke, so that the next one does not start with a curve
        // from the old place.
        mousePosition.clear();
        if (hideUIWhilePainting && !isUIVisible) ShowUI();
    }
}

// Adds the frame's hit to the stroke and paints by mode. A ray that misses the board adds no
// point, so the next hit is joined to the last one before the gap.
void DrawingShader::PaintHit()
{
    if (!camera) return;
    ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    const auto hits = engine::Physics::RaycastAll(ray);
    if (hits.empty()) return;
    hit = hits.front();
    const engine::Vector2 uv = hit.textureCoord;
    mousePosition.push_back({uv.x, uv.y, 0});
    // Brush and spray work in canvas pixels, unlike the curves, which stay in texture coordinates:
    // 0.5 becomes 450 on a side of 900.
    rayX = int(uv.x * float(texWidth));
    rayY = int(uv.y * float(texHeight));
    if (shaderMaterial) {
        shaderMaterial->SetFloat("_Size", circleSize);
        shaderMaterial->SetColor("_Color", color);
    }
    // Keeps a sliding window of three points. Hits A, B, C draw the piece around B, then A is
    // dropped, and D completes B, C, D. The first two hits of a stroke therefore draw nothing.
    const auto curve = [this](int index) {
        if (mousePosition.size() < 3) return;
        patternIndex = index;
        DrawCurves();
        mousePosition.erase(mousePosition.begin());
    };
    switch (drawMode) {
    case DrawShaderMode::Default: curve(0); break;
    case DrawShaderMode::CustomBrush:
        patternIndex = 2;
        DrawingBrush(float(rayX), float(rayY));
        break;
    case DrawShaderMode::FloodFill: break;
    case DrawShaderMode::Pattern:
    case DrawShaderMode::PatternTwo: {
        if (mousePosition.size() < 3) break;
        auto pattern = SelectedPatternTexture();
        if (!pattern) {
            // Outside the pattern array nothing is painted; the points still move on.
            mousePosition.erase(mousePosition.begin());
            break;
        }
        // Has to be on the material before the curve is drawn, because the program returns the
        // canvas unchanged when it finds no pattern.
        if (shaderMaterial) shaderMaterial->SetTexture("_PatternTex", pattern);
        curve(1);
        break;
    }
    case DrawShaderMode::Spray:
        patternIndex = 2;
        DrawingSpray(float(rayX), float(rayY));
        break;
    case DrawShaderMode::Eraser:
        if (eraserMode != EraserShaderMode::Default || mousePosition.size() < 3) break;
        // Changes the painter's own colour, not just the material's, so other modes also paint
        // white until a new colour is set. The material needs it again because the old colour was
        // written above.
        color = engine::Color(1, 1, 1, 1);
        if (shaderMaterial) shaderMaterial->SetColor("_Color", color);
        curve(0);
        break;
    }
}

std::shared_ptr<engine::Texture> DrawingShader::SelectedPatternTexture() const
{
    const auto& patterns = drawMode == DrawShaderMode::PatternTwo ? customShinesPatterns : customPatterns;
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (selectedPattern < 0 || size_t(selectedPattern) >= patterns.size()) return nullptr;
    return patterns[size_t(selectedPattern)];
}

// Draws one round stamp centred at x, y in texture coordinates. The pass reads the canvas while
// writing to it, so it reads from a temporary copy instead; the copy is handed back at the end.
void DrawingShader::Drawing(float x, float y)
{
    if (!shaderMaterial || !renderTexture) return;
    shaderMaterial->SetInt("_IndexParm", patternIndex);
    shaderMaterial->SetVector("_Coordinate", {x, y, 0, 0});
    auto temporary = engine::RenderTexture::GetTemporary(texWidth, texHeight, 0, engine::RenderTextureFormat::ARGB32);
    engine::Graphics::CopyTexture(*renderTexture, *temporary);
    // The program gives back every pixel outside the stamp as it was, so the pass over the copy
    // is drawn only where the stamp can reach (a pixel of margin for the edge).
    const float w = float(texWidth), h = float(texHeight);
    // With a radius of 0.03 on 900 pixels this is 27 + 1 = 28, so a stamp at 0.5 redraws pixels
    // 422 to 478 on each axis.
    const float rx = circleSize * w + 1, ry = circleSize * h + 1;
    const engine::Rect px(x * w - rx, y * h - ry, 2 * rx, 2 * ry);
    // The source part must be the same area as the target; otherwise the pixels around the stamp
    // would come back shifted.
    const engine::Rect uv(px.x / w, px.y / h, px.width / w, px.height / h);
    auto previous = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(renderTexture);
    engine::GL::PushMatrix();
    engine::GL::LoadPixelMatrix(0, w, 0, h);
    engine::Graphics::DrawTexture(px, temporary.get(), uv, engine::Color::White(), shaderMaterial.get());
    engine::GL::PopMatrix();
    engine::RenderTexture::SetActive(previous);
    engine::RenderTexture::ReleaseTemporary(temporary);
}

// Draws a quadratic Bezier piece from the midpoint of the newer two points to that of the older
// two, with the middle point as control. Pieces of successive windows share a midpoint, so the
// stroke has no gaps. For x of 0.1, 0.2 and 0.3 it runs from 0.25 to 0.15.
void DrawingShader::DrawCurves()
{
    if (mousePosition.size() <= 2) return;
    p2 = mousePosition[2];
    p1 = mousePosition[1];
    p0 = mousePosition[0];
    midPoint1 = (p1 + p2) * 0.5f;
    midPoint2 = (p0 + p1) * 0.5f;
    minNumbersOfSegments = float(kCurveStamps);
    t = 0;
    step = 1.0f / float(kCurveStamps);
    for (int i = 1; i <= kCurveStamps; ++i) {
        const float u = 1 - t;
        const engine::Vector3 b = midPoint1 * (u * u) + p1 * (2 * t * u) + midPoint2 * (t * t);
        Drawing(b.x, b.y);
        t += step;
    }
    // The loop covers t from 0 to 15/16; this stamp closes the piece at t = 1.
    Drawing(midPoint2.x, midPoint2.y);
}

// Draws a texture into a rectangle given in canvas pixels. Callers set the index to 2 first; that
// branch samples the stamp and not the canvas, so no copy is needed. A null stamp leaves the
// canvas as it is.
void DrawingShader::StampRect(const engine::Texture* stamp, engine::Rect rect)
{
    if (!shaderMaterial || !renderTexture || !stamp) return;
    auto previous = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(renderTexture);
    engine::GL::PushMatrix();
    engine::GL::LoadPixelMatrix(0, float(texWidth), 0, float(texHeight));
    engine::Graphics::DrawTexture(rect, stamp, shaderMaterial.get());
    engine::GL::PopMatrix();
    engine::RenderTexture::SetActive(previous);
}

void DrawingShader::DrawingBrush(float x, float y)
{
    if (shaderMaterial) {
        shaderMaterial->SetInt("_IndexParm", patternIndex);
        shaderMaterial->SetVector("_Coordinate", {x, y, 0, 0});
    }
    // With the default side of 50 the offset is 25, so a hit at 450 covers 425 to 475.
    StampRect(customBrushes.empty() ? nullptr : customBrushes[0].get(),
              engine::Rect(x - drawOffset.x, y - drawOffset.y, brushSize, brushSize));
}

void DrawingShader::DrawingSpray(float x, float y)
{
    const float sx = engine::Random::Range(x - kSprayScatter, x + kSprayScatter);
    const float sy = engine::Random::Range(y - kSprayScatter, y + kSprayScatter);
    const float s = engine::Random::Range(spryaSize - kSpraySideSpread, spryaSize + kSpraySideSpread);
    if (shaderMaterial) {
        shaderMaterial->SetInt("_IndexParm", patternIndex);
        shaderMaterial->SetVector("_Coordinate", {x, y, 0, 0});
    }
    // The scattered point is the stamp's top right corner.
    _lastSpray = engine::Rect(sx - s, sy - s, s, s);
    StampRect(customBrushes.size() > 1 ? customBrushes[1].get() : nullptr, _lastSpray);
}

// Pushes a full copy of the canvas. At four bytes a pixel, 900 x 900 takes 3,240,000 bytes, held
// until it is undone or the stack is emptied.
void DrawingShader::GrabUndoBufferNow()
{
    if (!renderTexture) return;
    auto copy = std::make_shared<engine::Texture2D>(texWidth, texHeight, engine::TextureFormat::RGBA32, false);
    copy->Apply();
    engine::Graphics::CopyTexture(*renderTexture, *copy);
    undoPixels.push(copy);
}

void DrawingShader::DoUndo()
{
    if (!undoEnabled || undoPixels.empty() || !renderTexture) return;
    ParkCoordinate();
    auto last = undoPixels.top();
    undoPixels.pop();
    engine::Graphics::Blit(last.get(), renderTexture.get());
}

// Empties the undo stack along with the canvas, so a clear cannot be undone.
void DrawingShader::ClearImageForce()
{
    if (undoEnabled) undoPixels = {};
    if (!renderTexture) return;
    auto previous = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(renderTexture);
    engine::GL::Clear(true, true, engine::Color(1, 1, 1, 1));
    engine::RenderTexture::SetActive(previous);
}

void DrawingShader::SetCanvasImage(const engine::Texture* newTexture)
{
    ParkCoordinate();
    if (newTexture && renderTexture) engine::Graphics::Blit(newTexture, renderTexture.get());
}

std::shared_ptr<engine::Texture2D> DrawingShader::GetCanvasAsTexture()
{
    auto previous = engine::RenderTexture::Active();
    // ReadPixels takes its data from the active render target, so the canvas has to be active for
    // the read and the former target is put back afterwards.
    engine::RenderTexture::SetActive(renderTexture);
    auto canvas = std::make_shared<engine::Texture2D>(kCanvasSide, kCanvasSide, engine::TextureFormat::RGBA32, false);
    canvas->ReadPixels(engine::Rect(0, 0, float(kCanvasSide), float(kCanvasSide)), 0, 0);
    canvas->Apply();
    engine::RenderTexture::SetActive(previous);
    return canvas;
}

void DrawingShader::HideUI()
{
    AnimationTween::SlidePanels(userInterTools.Get(), userInterButton.Get(), false);
    isUIVisible = false;
}

void DrawingShader::ShowUI()
{
    AnimationTween::SlidePanels(userInterTools.Get(), userInterButton.Get(), true);
    isUIVisible = true;
}

} // namespace GameContents::PaintBook
