#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/core/Log.h"

namespace GameContents::LessonTemplate {

void Sounds::Wake()
{
    if (!G) engine::Log::Error("Sounds not assigned, Sounds.G");
    if (!S) engine::Log::Error("Sounds not assigned, Sounds.S");
}

} // namespace GameContents::LessonTemplate
