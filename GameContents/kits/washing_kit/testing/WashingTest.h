#pragma once
// The washing kit's test fixture: a fresh engine with the lesson template and the kit
// registered, and helpers that build images with textures of their own.
#include "GameContents/kits/washing_kit/brush/ImageBrush.h"
#include "GameContents/kits/washing_kit/core/Register.h"

#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <string>

namespace GameContents::WashingKit::test {

class WashingTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        Register(engine->GetRegistry());
    }

    // A w x h texture whose pixel (x, y) is `color(x, y)`.
    static std::shared_ptr<engine::Texture2D> MakeTexture(int w, int h,
                                                          const std::function<engine::Color(int, int)>& color)
    {
        auto tex = std::make_shared<engine::Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tex->SetPixel(x, y, color(x, y));
        tex->Apply();
        return tex;
    }
    // An image of the texture's size in world units (centred pivot, at `at`), under `parent`.
    static engine::Image* MakeImage(const std::string& name, const std::shared_ptr<engine::Texture2D>& tex,
                                    engine::Vector2 at = {0, 0}, engine::Transform* parent = nullptr)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta({float(tex->Width()), float(tex->Height())});
        rt->SetPosition({at.x, at.y, 0});
        auto* image = obj->AddComponent<engine::Image>();
        image->SetSprite(engine::Sprite::Create(tex, {0, 0, float(tex->Width()), float(tex->Height())}));
        return image;
    }
    // A texture info on an image (made transparent when `makeWhite`).
    static TextureInfo* MakeTextureInfo(engine::Image* image, bool makeWhite)
    {
        auto* info = image->GetSceneObject()->AddComponent<TextureInfo>();
        info->makeWhite = makeWhite;
        info->_myImage = image;
        info->MakeWorkingCopy();
        return info;
    }
};

} // namespace GameContents::WashingKit::test
