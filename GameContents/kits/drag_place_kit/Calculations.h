#pragma once
#include "engine/core/Vector.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace GameContents::DragPlaceKit {

// Digits and the world rectangles of interface elements.
namespace Calculations {
// The decimal digits, most significant first; none for a number below 1.
std::vector<int> GetDigits(int number);
// Whether the centre of `rectCenter`'s world rectangle lies in `rectArea`'s: on its left or
// bottom edge is in, on its right or top edge is out.
bool IsOverlappingWithCenter(const engine::RectTransform* rectCenter, const engine::RectTransform* rectArea);
// The same answer, the area's height written to the error log first ("heightIncrease = h ").
bool IsOverlappingWithCenterAndAbove(const engine::RectTransform* rectCenter, const engine::RectTransform* rectArea);
// The centre of the world rectangle, at depth 0.
engine::Vector3 GetCenterPos(const engine::RectTransform* rect);
// Half the world rectangle's height: its top edge above its centre.
float GetBottomOffset(const engine::RectTransform* rect);
} // namespace Calculations

} // namespace GameContents::DragPlaceKit
