#pragma once

namespace engine {
class Registry;
}

namespace GameContents::PresentedLessonKit {

// The teacher's scene names.
void Register(engine::Registry& registry);

} // namespace GameContents::PresentedLessonKit
