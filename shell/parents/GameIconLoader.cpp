/*
 * Downloads an icon as a texture, wraps it in a sprite and optionally fades it into an image.
 * LoadInto blanks the image first and leaves the download to Load, which turns an exception or an
 * empty result into null, so callers need no try block.
 */
#include "shell/parents/GameIconLoader.h"

#include "httx/Httx.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace Velmora::Parents {
namespace {
int s_inFlight = 0;
}

int GameIconLoader::InFlight() { return s_inFlight; }

engine::Task<std::shared_ptr<engine::Sprite>> GameIconLoader::Load(std::string cdnUrl, std::string icon)
{
    // Lives in the coroutine's frame, so the count drops on every way out, including the early
    // returns and a frame destroyed while waiting.
    struct Counted {
        Counted() { ++s_inFlight; }
        ~Counted() { --s_inFlight; }
    } counted;
    if (icon.empty()) co_return nullptr;
    std::shared_ptr<engine::Texture2D> texture;
    try {
        texture = co_await Httx::ToTask(
            Httx::Texture(cdnUrl + icon, false)->Get()->Cache(Httx::Requests::Decorators::Storage::Native)->As<std::shared_ptr<engine::Texture2D>>());
    } catch (const std::exception& e) {
        engine::Log::Warning("Game icon " + icon + " not loaded: " + e.what());
        co_return nullptr;
    }
    if (!texture) co_return nullptr;
    co_return engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())));
}

engine::Task<bool> GameIconLoader::LoadInto(engine::Image* image, std::string cdnUrl, std::string icon)
{
    if (!image) co_return false;
    image->SetColor(engine::Color(1, 1, 1, 0));
    if (icon.empty()) co_return false;
    // The image may be destroyed during the download, so it is held weakly and looked up again
    // after the wait.
    engine::Ref<engine::Image> picture(image);
    auto sprite = co_await Load(std::move(cdnUrl), std::move(icon));
    auto* target = picture.Get();
    if (!target || !sprite) co_return false;
    target->SetSprite(sprite);
    engine::DOFade(target, 1.0f, FadeSeconds);
    co_return true;
}

} // namespace Velmora::Parents
