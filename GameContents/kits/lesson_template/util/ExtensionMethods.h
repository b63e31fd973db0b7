#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace GameContents::LessonTemplate::ExtensionMethods {

engine::Color SetAlpha(engine::Color c, float alpha);
// Without every white-space character (ASCII and the other Unicode spaces).
std::string RemoveWhitespace(std::string_view input);


// Fisher-Yates from the end, with a fresh unpredictable seed per call.
template <class List>
void Shuffle(List& list)
{
    auto n = list.size();
    if (n < 2) return;
    std::mt19937 rng(std::random_device{}());
    while (n > 1) {
        std::uniform_int_distribution<std::size_t> pick(0, n - 1);
        auto k = pick(rng);
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

// Trims `list` from its end down to `newCount` items (a negative count empties it).
template <class List>
void CheckDoTrim(List& list, int newCount)
{
    std::size_t keep = newCount < 0 ? 0 : std::size_t(newCount);
    while (list.size() > keep) list.erase(list.begin() + std::ptrdiff_t(list.size() - 1));
}

// `count` items drawn without repetition from those of `list` not in `exceptList`. Asked for
// more than remain, it gives all that remain (and the caller's content is at fault).
template <class T>
std::vector<T> GetRandomExcept(const std::vector<T>& list, const std::vector<T>& exceptList, int count)
{
    std::vector<T> left;
    for (const auto& item : list)
        if (std::find(exceptList.begin(), exceptList.end(), item) == exceptList.end()) left.push_back(item);
    Shuffle(left);
    CheckDoTrim(left, count);
    return left;
}

int GetCyclicIndex(int index, int collectionSize);
// Throws std::invalid_argument for a negative `nth`.
int IndexOfNth(std::string_view str, std::string_view value, int nth);
bool AreEqualByteArrays(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);
// Throws std::runtime_error when a file cannot be read.
bool AreEqualByteArrays(const std::filesystem::path& fullPathA, const std::filesystem::path& fullPathB);

// A distance in canvas units as world units: by the canvas height on the screen and the
// camera's view height (the main camera when none is given).
engine::Vector2 CanvasToWorldDist(const engine::RectTransform& canvasRt, engine::Vector2 vector,
                                  const engine::Camera* cam = nullptr);
engine::Vector2 GetCanvasSpaceFromPivotToCenter(const engine::RectTransform& rt, bool globalScale);
// The same from a given pivot (instantX, instantY) in place of the rectangle's own when
// `instantPivot` is set.
engine::Vector2 GetCanvasSpaceFromPivotToCenter(const engine::RectTransform& rt, bool globalScale, bool instantPivot,
                                                float instantX, float instantY);
// The running index of cell (x, y) in rows of `width`.
inline int CoordsToLine(int x, int y, int width) { return x + y * width; }

} // namespace GameContents::LessonTemplate::ExtensionMethods

namespace GameContents::LessonTemplate {
// The name some lessons know these helpers by.
namespace ExtensionStuff = ExtensionMethods;
} // namespace GameContents::LessonTemplate
