/*
 * Reads the main camera's aspect afresh on each call, so the answer can change with it; an aspect
 * of 1.78, for instance, gives Middle.
 */
#include "GameContents/kits/lesson_template/core/ScreenShape.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace GameContents::LessonTemplate::ScreenShapes {

ScreenShape Current()
{
    auto* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error("Lesson: no main camera; using the 16by9 blueprints");
        return ScreenShape::Middle;
    }
    return ForAspect(camera->Aspect());
}

} // namespace GameContents::LessonTemplate::ScreenShapes
