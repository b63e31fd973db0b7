/*
 * Small stateless helpers for colours, strings, indices, byte comparison and canvas geometry,
 * followed by two Layout methods. The geometry helpers read the rectangle, screen and camera at
 * each call, so their results hold only until one of those changes. Layout::CanvasToWorldDist
 * checks its own canvas and then hands over to the free function of the same name. Missing scene
 * objects are logged and give a zero vector or a skipped item, while unreadable files and a
 * negative nth throw.
 */
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include "GameContents/kits/lesson_template/core/Layout.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <string>

namespace GameContents::LessonTemplate::ExtensionMethods {

engine::Color SetAlpha(engine::Color c, float alpha)
{
    c.a = alpha;
    return c;
}

std::string RemoveWhitespace(std::string_view input)
{
    std::string out;
    out.reserve(input.size());
    std::size_t offset = 0;
    // Next moves offset past one code point, so start to offset spans its original bytes. Copying
    // that span keeps multi-byte characters intact without encoding them again.
    while (offset < input.size()) {
        auto start = offset;
        char32_t cp = engine::Utf8::Next(input, offset);
        if (!engine::Unicode::IsWhiteSpace(cp)) out.append(input.substr(start, offset - start));
    }
    return out;
}

// Wraps only upwards: index 7 in a collection of 5 gives 2, while a negative index gives 0 instead
// of counting from the end. The zero-size test has to come before the modulo, which would
// otherwise divide by zero.
int GetCyclicIndex(int index, int collectionSize)
{
    if (index < 0) return 0;
    if (index < collectionSize) return index;
    if (collectionSize == 0) return index;
    return index % collectionSize;
}

int IndexOfNth(std::string_view str, std::string_view value, int nth)
{
    if (nth < 0) throw std::invalid_argument("Can not find a negative index of substring in string. Must start with 0");
    auto at = str.find(value);
    // Each search starts one byte after the last match, so matches may overlap: "aa" in "aaa" is
    // found at 0 for nth 0 and at 1 for nth 1.
    for (int i = 0; i < nth && at != std::string_view::npos; ++i) at = str.find(value, at + 1);
    return at == std::string_view::npos ? -1 : int(at);
}

bool AreEqualByteArrays(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool AreEqualByteArrays(const std::filesystem::path& fullPathA, const std::filesystem::path& fullPathB)
{
    auto a = engine::Files::Read(fullPathA);
    if (!a) throw std::runtime_error("Could not read " + fullPathA.string());
    auto b = engine::Files::Read(fullPathB);
    if (!b) throw std::runtime_error("Could not read " + fullPathB.string());
    return *a == *b;
}

engine::Vector2 CanvasToWorldDist(const engine::RectTransform& canvasRt, engine::Vector2 vector,
                                  const engine::Camera* cam)
{
    float screenH = float(engine::Screen::Height());
    float canvasH = canvasRt.Size().y;
    const auto* camera = cam ? cam : engine::Camera::Main();
    if (canvasH == 0 || screenH == 0 || !camera) {
        engine::Log::Error("CanvasToWorldDist: no canvas height, screen or main camera");
        return {0, 0};
    }
    // The screen height cancels out, leaving vector * 2 * orthographic size / canvas height. With
    // a canvas height of 1000 and an orthographic size of 5, 100 canvas units become 1 world unit.
    return vector * (screenH / canvasH) * (2 * camera->OrthographicSize() / screenH);
}

engine::Vector2 GetCanvasSpaceFromPivotToCenter(const engine::RectTransform& rt, bool globalScale)
{
    auto p = rt.Pivot();
    return GetCanvasSpaceFromPivotToCenter(rt, globalScale, true, p.x, p.y);
}

engine::Vector2 GetCanvasSpaceFromPivotToCenter(const engine::RectTransform& rt, bool globalScale, bool instantPivot,
                                                float instantX, float instantY)
{
    auto size = rt.Size();
    auto p = instantPivot ? engine::Vector2{instantX, instantY} : rt.Pivot();
    float px = std::clamp(p.x, 0.0f, 1.0f), py = std::clamp(p.y, 0.0f, 1.0f);
    // Each axis reduces to size / 2 - size * pivot: a width of 200 with pivot 0.25 gives 100 - 50
    // = 50, and pivot 0.5 gives 0.
    engine::Vector2 out{size.x / 2 + (-size.x / 2 - size.x / 2) * px, size.y / 2 + (-size.y / 2 - size.y / 2) * py};
    if (globalScale) {
        auto s = rt.LossyScale();
        out.x *= s.x;
        out.y *= s.y;
    }
    return out;
}

} // namespace GameContents::LessonTemplate::ExtensionMethods

namespace GameContents::LessonTemplate {

void Layout::PutObjectsOnTheirPositions(const std::vector<engine::Transform*>& transList) const
{
    engine::Log::Info("L");
    for (std::size_t i = 0; i < transList.size(); ++i) {
        // A null entry still uses up its index, so later objects keep the place that matches their
        // position in the list.
        if (!transList[i]) continue;
        if (!ObjectsLayout || int(i) >= ObjectsLayout->ChildCount()) {
            engine::Log::Error("Layout: no place " + std::to_string(i) + " under ObjectsLayout; the object stays");
            continue;
        }
        transList[i]->SetPosition(ObjectsLayout->GetChild(int(i))->Position());
    }
}

engine::Vector2 Layout::CanvasToWorldDist(engine::Vector2 vector) const
{
    if (!CanvasRt) {
        engine::Log::Error("Layout: no canvas rectangle for CanvasToWorldDist");
        return {0, 0};
    }
    return ExtensionMethods::CanvasToWorldDist(*CanvasRt, vector, MainCamera.Get());
}

} // namespace GameContents::LessonTemplate
