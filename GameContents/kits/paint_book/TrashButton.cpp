/*
 * Implements the two-press trash button: a press lights it and starts a timer that dims it again,
 * and a separate call wipes the paintable textures.
 */
#include "GameContents/kits/paint_book/TrashButton.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace GameContents::PaintBook {

// A missing button, or one without an image, is ignored. Only the alpha changes; the tint is kept.
void TrashButton::SetAlpha(engine::Button* button, float alpha)
{
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    auto c = image->Color();
    c.a = alpha;
    image->SetColor(c);
}

void TrashButton::Arm(engine::Transform* timer, engine::Button* button)
{
    SetAlpha(button, 1);
    // The earlier countdown has to go first, or it would dim the button in the middle of the new
    // one.
    engine::Tweens::KillTarget(timer);
    // The callback runs seconds later, so it holds a reference and not the raw pointer: the button
    // may be destroyed by then.
    engine::Ref<engine::Button> lit = button;
    engine::DOMoveZ(timer, 0, kDoublePress).OnComplete([lit] { SetAlpha(lit.Get(), kIdleAlpha); });
}

void TrashButton::ClearEveryPaintable()
{
    for (auto* texture : engine::PaintableTexture::Instances()) {
        // The states are dropped after the clear, so that no undo step is left that could bring
        // the old paint back.
        texture->Clear();
        texture->ClearStates();
    }
}

} // namespace GameContents::PaintBook
