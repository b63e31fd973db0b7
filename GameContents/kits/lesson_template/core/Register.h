#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LessonTemplate {

// Names the kit's component and data-asset types once for the whole app ("LessonTemplate.<type>");
// each lesson module registers its own types under its own prefix.
void Register(engine::Registry& registry);

} // namespace GameContents::LessonTemplate
