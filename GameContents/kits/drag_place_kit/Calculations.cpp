/*
 * Turns world-space corners of interface rectangles into the centre, half height and hit answers
 * used for dropping, and splits numbers into digits. The rectangle functions that take a pointer
 * check it for null first, then go through one helper that reduces the four corners to minimum and
 * maximum. Nothing is kept between calls.
 */
#include "GameContents/kits/drag_place_kit/Calculations.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace GameContents::DragPlaceKit::Calculations {

namespace {
struct WorldRect {
    float xMin, yMin, xMax, yMax;
};
// Takes corner 0 as the minimum and corner 2, its opposite, as the maximum, so the result fits a
// rectangle whose sides follow the world axes. `rect` must not be null.
WorldRect WorldRectOf(const engine::RectTransform* rect)
{
    std::array<engine::Vector3, 4> corners{};
    rect->GetWorldCorners(corners.data());
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
} // namespace

std::vector<int> GetDigits(int number)
{
    std::vector<int> digits;
    // 407 gives 7, 0, 4 here, and the reversal makes it 4, 0, 7.
    for (int n = number; n > 0; n /= 10) digits.push_back(n % 10);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

engine::Vector3 GetCenterPos(const engine::RectTransform* rect)
{
    // A null rectangle gives the origin, which a real centre can also be, so callers that care
    // test for null themselves.
    if (!rect) return {};
    auto r = WorldRectOf(rect);
    return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2, 0};
}

bool IsOverlappingWithCenter(const engine::RectTransform* rectCenter, const engine::RectTransform* rectArea)
{
    if (!rectCenter || !rectArea) return false;
    auto c = GetCenterPos(rectCenter);
    auto a = WorldRectOf(rectArea);
    // With areas spanning x 0 to 10 and 10 to 20, a centre at x = 10 falls in the second only, so
    // neighbours sharing an edge never both claim it.
    return c.x >= a.xMin && c.x < a.xMax && c.y >= a.yMin && c.y < a.yMax;
}

bool IsOverlappingWithCenterAndAbove(const engine::RectTransform* rectCenter, const engine::RectTransform* rectArea)
{
    if (rectArea) {
        auto a = WorldRectOf(rectArea);
        std::ostringstream height;
        height << (a.yMax - a.yMin);
        engine::Log::Error("heightIncrease = " + height.str() + " ");
    }
    return IsOverlappingWithCenter(rectCenter, rectArea);
}

float GetBottomOffset(const engine::RectTransform* rect)
{
    if (!rect) return 0;
    auto r = WorldRectOf(rect);
    return r.yMax - (r.yMin + r.yMax) / 2;
}

} // namespace GameContents::DragPlaceKit::Calculations
