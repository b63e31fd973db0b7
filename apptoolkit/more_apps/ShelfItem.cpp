/*
 * Shows one app on a tile and reports presses of its button. SetItemInfo copies the app's data
 * into the widgets, cuts the picture if the tile asks for it, and stores whether the app is
 * installed, which picks the button's wording. A press sends that stored state first to the event
 * shared by all tiles and last to the tile's own event, with the click sound and a timed lock of
 * the button in between. Opening the app or its store page is left to the listeners.
 */
#include "apptoolkit/more_apps/ShelfItem.h"

#include "apptoolkit/more_apps/ShelfLocals.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Localization.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PelloMi::MoreApps {
namespace {

// The middle of a picture in its frame's shape: a banner of any shape covers its frame.
std::shared_ptr<engine::Sprite> CutToFrame(std::shared_ptr<engine::Sprite> picture, const engine::Image& frame)
{
    // A picture without a texture, or a frame or picture with no area, is passed through whole;
    // this also keeps the divisions below from meeting a zero.
    if (!picture || !picture->GetTexture()) return picture;
    const engine::Rect box = frame.GetRectTransform()->GetRect();
    const engine::Rect whole = picture->GetRect();
    if (box.width <= 0 || box.height <= 0 || whole.width <= 0 || whole.height <= 0) return picture;
    const float wanted = box.width / box.height, shape = whole.width / whole.height;
    engine::Rect cut = whole;
    // Shapes within about one percent of each other count as equal and need no cut. For a 300 by
    // 100 frame (shape 3), a 400 by 100 picture is cut to 300 wide starting 50 further in, and a
    // 200 by 100 picture to about 66.7 high, starting about 16.7 further up.
    if (shape > wanted * 1.01f) {
        cut.width = whole.height * wanted;
        cut.x += (whole.width - cut.width) / 2;
    } else if (shape < wanted / 1.01f) {
        cut.height = whole.width / wanted;
        cut.y += (whole.height - cut.height) / 2;
    } else {
        return picture;
    }
    // The new sprite shows a part of the same texture, so no pixels are copied; if it can't be
    // made, the uncut picture is used.
    auto part = engine::Sprite::Create(picture->GetTexture(), cut, {0.5f, 0.5f}, picture->PixelsPerUnit());
    return part ? part : picture;
}

} // namespace

void ShelfItem::Awake()
{
    if (auto* obj = getNowButton.Get())
        if (auto* button = obj->GetComponent<engine::Button>())
            button->OnClick().AddListener(this, &ShelfItem::OnGetNowButtonPressed);
}

void ShelfItem::Start()
{
    const auto font = currentlyUsedFont();
    if (title) title->SetFont(font);
    if (description) description->SetFont(font);
    if (!audioSource) {
        // A source set in the field wins, then one already on the object; a new one is added only
        // when both are absent.
        auto* source = GetSceneObject()->GetComponent<engine::AudioSource>();
        audioSource = source ? source : GetSceneObject()->AddComponent<engine::AudioSource>();
    }
}

std::shared_ptr<engine::Font> ShelfItem::currentlyUsedFont() const
{
    // The name must match exactly; every other language gets the common font.
    return engine::Localization::Instance().CurrentLanguage() == "Thai" ? usedFontForThai : usedFontForAll;
}

engine::Text* ShelfItem::ButtonLabel() const
{
    auto* button = getNowButton.Get();
    // The label is found by its child name, so renaming that child makes this return null and the
    // button's font and wording are no longer set.
    auto* child = button ? button->GetTransform()->Find("Text") : nullptr;
    return child ? child->GetSceneObject()->GetComponent<engine::Text>() : nullptr;
}

void ShelfItem::SetItemInfo(std::shared_ptr<engine::Sprite> itemIcon, const ShelfData::Item& info)
{
    appInfo = info;
    // A null info empties the texts and ids, so nothing of an earlier app remains on a reused
    // tile.
    bundleId = info ? info->bundleId : std::string();
    url = info ? info->url : std::string();
    if (auto* picture = icon.Get()) picture->SetSprite(pictureFillsFrame ? CutToFrame(std::move(itemIcon), *picture) : std::move(itemIcon));
    if (title) title->SetText(info ? info->title : std::string());
    if (description) description->SetText(info ? info->description : std::string());
    const auto font = currentlyUsedFont();
    if (featuredText) {
        featuredText->SetFont(font);
        featuredText->SetText(ShelfLocals::GetDefaultLanguageFeatured());
    }
    engine::Log::Info("ITEM FONT CHANGED TO: " + (font ? font->Name() : std::string()));
    auto* label = ButtonLabel();
    if (label) label->SetFont(font);
    // Checked once here and kept; a press reports this stored answer, not a new check.
    canOpenApp = ShelfData::IsInstalled(bundleId);
    if (canOpenApp) {
        engine::Log::Info("CanOpenApplication with bundle IS installed: " + bundleId);
        if (label) label->SetText(ShelfLocals::GetDefaultLanguageOpen());
    } else {
        if (label) label->SetText(ShelfLocals::GetDefaultLanguageGetNow());
        engine::Log::Info("CanOpenApplication with bundle IS NOT installed: " + bundleId);
    }
}

int ShelfItem::Order() const
{
    // Small tiles count on from the banner's 1: the first sibling (index 0) reports 2, the third
    // reports 4.
    return itemType == ItemType::BigBanner ? 1 : GetTransform()->GetSiblingIndex() + 2;
}

void ShelfItem::OnGetNowButtonPressed()
{
    OnGetNowButtonClicked.Raise(bundleId, Order(), canOpenApp);
    if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
    StartRoutine(LockButton());
    // Raised last, so the sound and the lock have already been started when this tile's listeners
    // act.
    OnItemClick.Raise(canOpenApp, dontUseNativeWindow, bundleId, url);
}

engine::Routine ShelfItem::LockButton()
{
    canPressButton = false;
    // Held as a Ref and tested again after the wait, since the tile may be gone by the time the
    // lock ends.
    engine::Ref<engine::Image> image = getNowButton ? getNowButton->GetComponent<engine::Image>() : nullptr;
    // The button's picture stops taking touches, so a second press within the lock never lands.
    if (image) image->SetRaycastTarget(false);
    co_await engine::WaitForSeconds{ButtonLockSeconds};
    if (image) image->SetRaycastTarget(true);
    canPressButton = true;
}

} // namespace PelloMi::MoreApps
