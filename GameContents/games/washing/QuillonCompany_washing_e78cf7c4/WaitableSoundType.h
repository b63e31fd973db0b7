#pragma once

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

// The fruit wash's sounds kept by kind.
enum class WaitableSoundType : int { WashTheFruit = 0, WaterFlow = 1, FruitEmotion = 2 };

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
