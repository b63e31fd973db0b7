/*
 * Builds cakes and cupcakes layer by layer from pictures and tweens, and picks at random which
 * form comes next. A spawner calls Init, which resets the product and drops its covers; later
 * calls add dough, baked body, cream and fruit, and events tell when the fall, the bake or the
 * jump is over. The dough's variant is remembered and picks the baked picture, so dough must come
 * before baking. Products may vanish while a tween runs, so callbacks hold a Ref and check it.
 * Missing images skip their step, but the completion events are still raised.
 */
#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Cakes.h"

#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Factory.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b {

namespace {

// The picture a button stands for; a short list logs and shows nothing new.
SpritePtr Pick(const Sprites& sprites, int index, const char* what)
{
    // With four pictures, 0 to 3 pass, while -1 and 4 log and give null.
    if (index >= 0 && index < int(sprites.size())) return sprites[size_t(index)];
    engine::Log::Warning(std::string("[Cake] no ") + what + " picture for " + std::to_string(index));
    return nullptr;
}

void Show(const engine::Ref<engine::Image>& image, const SpritePtr& sprite)
{
    auto* img = image.Get();
    if (!img) return;
    // A null sprite keeps the picture the image already has, and the image is switched on either
    // way.
    if (sprite) img->SetSprite(sprite);
    ImageExtension::Activate(img);
}

void Tint(const engine::Ref<engine::Image>& image, engine::Color colour)
{
    if (auto* img = image.Get()) img->SetColor(colour);
}

// The covers fall from `from` back to where they stand, linear; `landed` when the back one is down.
void DropCoverPair(engine::Image* front, engine::Image* back, engine::Transform* from, float duration,
                std::function<void()> landed)
{
    // Without `from` a cover tweens from its place to the same place, so `landed` still waits for
    // the full duration.
    const auto start = from ? from->Position() : engine::Vector3{};
    if (front) {
        // Read before the cover is lifted, because this is where it must land. The cover therefore
        // has to be at rest when the drop begins.
        const auto at = front->GetTransform()->Position();
        if (from) front->GetTransform()->SetPosition(start);
        engine::DOMove(front->GetTransform(), at, duration).SetEase(engine::Ease::Linear);
    }
    if (!back) {
        // With no back cover this runs inside the call itself, so listeners must be attached
        // before the drop starts.
        landed();
        return;
    }
    const auto at = back->GetTransform()->Position();
    if (from) back->GetTransform()->SetPosition(start);
    // Both covers take the same duration, so the back one's landing stands for the pair.
    engine::DOMove(back->GetTransform(), at, duration).SetEase(engine::Ease::Linear).OnComplete(std::move(landed));
}

void Eat(engine::Transform* transform, engine::CanvasGroup* group, engine::Vector3 target, float duration)
{
    // Scale, place and alpha change side by side over the same time; ResetPlace puts all three
    // back.
    engine::DOScale(transform, 0.0f, duration);
    engine::DOMove(transform, target, duration);
    if (group) engine::DOFade(group, 0.0f, duration);
}

} // namespace

// --- what both products share ---------------------------------------------------------------

void BakedProduct::Start() { defaultPosition = GetTransform()->Position(); }

void BakedProduct::ResetPlace()
{
    // Undoes what eating did to the product. The place comes from Start, so this has to run after
    // it.
    GetTransform()->SetLocalScale({1, 1, 1});
    GetTransform()->SetPosition(defaultPosition);
    if (auto* group = canvasGroup.Get()) group->SetAlpha(1);
}

void BakedProduct::DropCovers()
{
    engine::Ref<BakedProduct> self = this;
    DropCoverPair(coverFrontImage.Get(), coverBackImage.Get(), placeholder.Get(), fallDuration, [self] {
        if (auto* product = self.Get()) product->OnDownCompleted.Raise();
    });
}

void BakedProduct::FadeInShadow()
{
    if (auto* shadow = shadowImage.Get()) {
        // Made transparent first, so the fade starts from nothing even if the shadow was left
        // opaque.
        shadow->SetColor(invisible);
        engine::DOFade(shadow, 1.0f, fadeDuration);
    }
}

void BakedProduct::OnEatCake(engine::Vector3 target) { Eat(GetTransform(), canvasGroup.Get(), target, eatDuration); }

// --- a cake ---------------------------------------------------------------------------------

void Cake::Init(const CakeObject* form)
{
    // Just the address is kept, so the form must outlive its use here. Null is allowed: the
    // setters then bring no new picture.
    cakeObject = form;
    Reset();
}

void Cake::Reset()
{
    ResetPlace();
    SetFrontCover();
    SetBackCover();
    SetShadow();
    // Hides the layers of the previous cake; the covers and the first shadow stay on for the new
    // one.
    for (auto* image : {secondShadowImage.Get(), topImage.Get(), bodyImage.Get(), creamImage.Get(),
                        secondBodyImage.Get(), secondCreamImage.Get(), fruitImage.Get()})
        ImageExtension::Deactivate(image);
    GetSceneObject()->SetActive(true);
    PutDown();
}

void Cake::SetFrontCover() { Show(coverFrontImage, cakeObject ? cakeObject->CoverFront : nullptr); }
void Cake::SetBackCover() { Show(coverBackImage, cakeObject ? cakeObject->CoverBack : nullptr); }
void Cake::SetShadow() { Show(shadowImage, cakeObject ? cakeObject->Shadow : nullptr); }

void Cake::PutDown()
{
    DropCovers();
    FadeInShadow();
}

void Cake::SetTop(int variant)
{
    // Remembered even if no picture fits, since SetBody and OnUpCompleted use it later.
    currentVariant = variant;
    Show(topImage, cakeObject ? Pick(cakeObject->Top, variant, "dough") : nullptr);
}

void Cake::SetSecondShadow()
{
    Show(secondShadowImage, cakeObject ? cakeObject->SecondShadow : nullptr);
    // Switched on but transparent, so that SetBody can fade it in.
    Tint(secondShadowImage, invisible);
}

void Cake::SetBody()
{
    // The dough's variant picks the baked picture: after SetTop(2) this shows Body[2].
    Show(bodyImage, cakeObject ? Pick(cakeObject->Body, currentVariant, "baked") : nullptr);
    Tint(bodyImage, invisible);
    SetSecondShadow();
    // The old layers fade out while the baked body fades in over the same time, which makes a
    // cross-fade.
    for (auto* image : {topImage.Get(), coverFrontImage.Get(), coverBackImage.Get(), shadowImage.Get()})
        if (image) engine::DOFade(image, 0.0f, eatDuration);
    if (auto* body = bodyImage.Get()) engine::DOFade(body, 1.0f, eatDuration);
    engine::Ref<Cake> self = this;
    auto done = [self] {
        auto* cake = self.Get();
        if (!cake) return;
        // Listeners run before the old layers are put away, so anything they show in these four
        // images is hidden again straight after.
        cake->OnFadeCompleted.Raise();
        for (auto* image : {cake->topImage.Get(), cake->coverFrontImage.Get(), cake->coverBackImage.Get(),
                            cake->shadowImage.Get()}) {
            ImageExtension::Deactivate(image);
            // Show does not touch the colour, so without this the next cake's dough and covers
            // would stay transparent.
            if (image) image->SetColor(visible);
        }
    };
    // The second shadow's fade carries the completion; without that image the event is raised
    // inside this call.
    if (auto* shadow = secondShadowImage.Get()) engine::DOFade(shadow, 1.0f, eatDuration).OnComplete(done);
    else done();
}

// Cream, upper tier and fruit each take their own index and leave the remembered variant alone.
void Cake::SetCream(int v) { Show(creamImage, cakeObject ? Pick(cakeObject->Cream, v, "cream") : nullptr); }
void Cake::SetSecondBody(int v)
{
    Show(secondBodyImage, cakeObject ? Pick(cakeObject->SecondBody, v, "upper tier") : nullptr);
}
void Cake::SetSecondCream(int v)
{
    Show(secondCreamImage, cakeObject ? Pick(cakeObject->SecondCream, v, "upper cream") : nullptr);
}
void Cake::SetFruit(int v) { Show(fruitImage, cakeObject ? Pick(cakeObject->Fruit, v, "fruit") : nullptr); }

engine::Vector3 Cake::GetSecondCakePosition() const
{
    // Without an anchor the cake's own place is given, so the caller has a point to aim at in
    // either case.
    return secondCake ? secondCake->Position() : GetTransform()->Position();
}

void Cake::MoveOnCurrentCake(engine::Vector3 target)
{
    auto* body = bodyImage.Get();
    auto* nested = body ? body->GetComponent<engine::Canvas>() : nullptr;
    // The body's own canvas sorts at -2 during the jump and at -3 once landed, so in flight it
    // draws above canvases of the same layer at -3.
    if (nested) nested->SetSortingOrder(-2);
    ImageExtension::Deactivate(secondShadowImage.Get());
    engine::Ref<Cake> self = this;
    if (!body) {
        // With no body to move the event is raised at once, so whoever waits for the landing is
        // not left hanging.
        OnUpCompleted.Raise(currentVariant);
        return;
    }
    const auto before = body->GetTransform()->Position();
    engine::DOJump(body->GetTransform(), target, 30, 1, 1.0f).OnComplete([self, before] {
        auto* cake = self.Get();
        if (!cake) return;
        // Raised while the body still stands at the target, so a listener can show its replacement
        // before this one disappears.
        cake->OnUpCompleted.Raise(cake->currentVariant);
        auto* image = cake->bodyImage.Get();
        if (!image) return;
        if (auto* canvas = image->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(-3);
        ImageExtension::Deactivate(image);
        // Resetting the cake moves the cake itself and not its body, so the body is returned here,
        // after it is hidden.
        image->GetTransform()->SetPosition(before);
    });
}

int CakeSpawner::Spawn()
{
    if (cakeObjects.empty()) {
        engine::Log::Warning("[CakeSpawner] the scene gives no cake form; no cake comes");
        return -1;
    }
    // One form serves both cakes. It is returned at once, while the second cake is still to come.
    const int form = engine::Random::Range(0, int(cakeObjects.size()));
    StartRoutine(SpawnCakes(form));
    return form;
}

engine::Routine CakeSpawner::SpawnCakes(int form)
{
    // The cake keeps a pointer into cakeObjects, so the list must not be resized while cakes use
    // it. The index is also used again after the wait.
    if (auto* cake = rightCake.Get()) cake->Init(&cakeObjects[size_t(form)]);
    co_await engine::WaitForSeconds{0.4f};
    if (auto* cake = leftCake.Get()) cake->Init(&cakeObjects[size_t(form)]);
}

// --- the cupcake ----------------------------------------------------------------------------

void Cupcake::Init(const SpritePtr& front, const SpritePtr& back)
{
    // The pictures are set before Reset because Reset starts the fall; it hides the inner layers
    // but not the covers.
    Show(coverFrontImage, front);
    Show(coverBackImage, back);
    Reset();
}

void Cupcake::Reset()
{
    ResetPlace();
    for (auto* image : {doughImage.Get(), bakeImage.Get(), creamImage.Get(), fruitImage.Get()})
        ImageExtension::Deactivate(image);
    GetSceneObject()->SetActive(true);
    PutDown();
}

void Cupcake::PutDown()
{
    DropCovers();
    // A cupcake has no shadow picture to set, so the image is switched on here; a cake's comes on
    // in SetShadow.
    ImageExtension::Activate(shadowImage.Get());
    FadeInShadow();
}

void Cupcake::SetDough(int v)
{
    // Kept for SetBake, which shows the baked picture with the same index.
    currentVariant = v;
    Show(doughImage, Pick(cupcakeData.Dough, v, "dough"));
}

void Cupcake::SetBake()
{
    Show(bakeImage, Pick(cupcakeData.Baked, currentVariant, "baked"));
    // Starts transparent and fades in below while the dough fades out.
    Tint(bakeImage, invisible);
    if (auto* dough = doughImage.Get()) engine::DOFade(dough, 0.0f, eatDuration);
    engine::Ref<Cupcake> self = this;
    auto done = [self] {
        auto* cake = self.Get();
        if (!cake) return;
        cake->OnFadeCompleted.Raise();
        ImageExtension::Deactivate(cake->doughImage.Get());
        // Made opaque again once hidden, ready for the next cupcake's dough.
        Tint(cake->doughImage, visible);
    };
    // The baked picture's fade times the event; without that image it is raised immediately.
    if (auto* bake = bakeImage.Get()) engine::DOFade(bake, 1.0f, eatDuration).OnComplete(done);
    else done();
}

void Cupcake::SetCream(int v) { Show(creamImage, Pick(cupcakeData.Cream, v, "cream")); }
void Cupcake::SetFruit(int v) { Show(fruitImage, Pick(cupcakeData.Fruit, v, "fruit")); }

int CupcakeSpawner::Spawn()
{
    if (frontCovers.empty()) {
        engine::Log::Warning("[CupcakeSpawner] the scene gives no cover pair; no cupcake comes");
        return -1;
    }
    // One index picks both covers, so the two lists must be in the same order.
    const int i = engine::Random::Range(0, int(frontCovers.size()));
    if (auto* cake = cupcake.Get()) {
        // A short back list keeps the cupcake's back cover as it is.
        if (i >= int(backCovers.size())) engine::Log::Warning("[CupcakeSpawner] no back cover " + std::to_string(i));
        cake->Init(frontCovers[size_t(i)], i < int(backCovers.size()) ? backCovers[size_t(i)] : nullptr);
    }
    // The index is returned even when there is no cupcake to dress; -1 is kept for an empty list.
    return i;
}

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
