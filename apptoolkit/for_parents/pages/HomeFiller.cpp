/*
 * Fills the home page's promotion blocks from ProductsContent and completes them as pictures
 * arrive. Init matches block i with promotion i, counts the gallery pictures and listens to their
 * records, while FillButton sets up the button and files it by icon path and by address.
 * OnButtonIcon and OnButtonTap find their objects again through these two maps. OnGalleryImage
 * counts down and hands the galleries their content once no picture is outstanding.
 */
#include "apptoolkit/for_parents/pages/HomeFiller.h"

#include "apptoolkit/for_parents/pages/ProductsContent.h"
#include "apptoolkit/links/LinkOpener.h"
#include "apptoolkit/uikit/SwipeableGallery.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

// The prefixes are compared with their case, so "market:" passes and "MARKET:" does not. An empty
// address is refused too.
bool HomeFiller::IsOpenableAddress(const std::string& address)
{
    return StartsWith(address, "https://") || StartsWith(address, "http://") || StartsWith(address, "market:") ||
           StartsWith(address, "amzn:");
}

void HomeFiller::Init()
{
    engine::Log::Info("HomeFiller Init");
    auto products = std::dynamic_pointer_cast<ProductsContent>(_remoteContent);
    if (!products) return;
    // The maps and the count start afresh, so a second Init leaves no objects of the previous fill
    // in them.
    _buttons.clear();
    _buttons2.clear();
    _galleryImageCount = 0;
    for (size_t i = 0; i < _imageBlocks.size(); ++i) {
        auto* imageBlock = _imageBlocks[i].Get();
        // The image blocks set the number of rounds. With three image blocks and two text blocks,
        // the third promotion shows its gallery only.
        auto* textBlock = i < _textBlocks.size() ? _textBlocks[i].Get() : nullptr;
        if (i >= products->Promos.size()) {
            if (imageBlock) imageBlock->SetActive(false);
            if (textBlock) textBlock->SetActive(false);
            continue;
        }
        const auto& promo = products->Promos[i];
        if (imageBlock) imageBlock->SetActive(true);
        if (textBlock) {
            textBlock->SetActive(true);
            SetLabel(ChildAt(textBlock, 0), promo.Heading);
            SetLabel(ChildAt(textBlock, 1), promo.Paragraph);
            FillButton(textBlock, promo);
        }
        for (const auto& image : promo.Gallery) {
            // An empty entry has no record that could report back. Counting it would keep the
            // count above zero and the galleries unfilled.
            if (!image) continue;
            ++_galleryImageCount;
            // A record filled again is still counted and heard once.
            image->OnUpdate.Remove(this, &HomeFiller::OnGalleryImage);
            image->OnUpdate.Add(this, &HomeFiller::OnGalleryImage);
        }
    }
}

void HomeFiller::FillButton(engine::SceneObject* textBlock, const PromoBlockContent& promo)
{
    auto* plain = ChildAt(textBlock, 2);
    auto* withIcon = ChildAt(textBlock, 3);
    engine::SceneObject* shown = nullptr;
    // The button with an icon needs both an icon record and its hash; otherwise the plain one is
    // shown. The other variant is switched off each time, since an earlier fill may have shown it.
    if (promo.ButtonIconData && promo.ButtonIconData->Md5Hash) {
        if (plain) plain->SetActive(false);
        if (withIcon) withIcon->SetActive(true);
        SetLabel(ChildAt(withIcon, 1), promo.ButtonName);
        if (auto* icon = ChildAt(withIcon, 0)) {
            const std::string path = promo.ButtonIconData->ImgPath.value_or("");
            icon->SetName(path);
            // The path is the key under which OnButtonIcon looks up an arriving picture by its
            // name. Two promotions with the same icon give two entries.
            _buttons.emplace(path, engine::Ref<engine::SceneObject>(icon));
        }
        // Removing first keeps this to one registration when Init runs again or two promotions
        // share a record.
        promo.ButtonIconData->OnUpdate.Remove(this, &HomeFiller::OnButtonIcon);
        promo.ButtonIconData->OnUpdate.Add(this, &HomeFiller::OnButtonIcon);
        shown = withIcon;
    } else {
        if (withIcon) withIcon->SetActive(false);
        if (plain) plain->SetActive(true);
        SetLabel(ChildAt(plain, 0), promo.ButtonName);
        shown = plain;
    }
    if (!shown) return;
    _buttons2.emplace(promo.ButtonClickUrl, engine::Ref<engine::SceneObject>(shown));
    auto* opener = shown->GetComponent<PelloMi::Links::LinkOpener>();
    if (!opener) opener = shown->AddComponent<PelloMi::Links::LinkOpener>();
    // The opener may come from an earlier fill, so its old address is dropped before the new one
    // is added.
    opener->ClearLinks();
    opener->AddLink(promo.ButtonClickUrl);
    if (auto* button = shown->GetComponent<engine::Button>()) {
        // Without this, a tap after a second fill would also run the earlier listener with its old
        // address.
        button->OnClick().RemoveAllListeners();
        const std::string address = promo.ButtonClickUrl;
        // The listener can outlive the filler, so it holds a Ref and does nothing when that yields
        // null.
        engine::Ref<HomeFiller> self(this);
        button->OnClick().AddListener([self, address] {
            if (auto* filler = self.Get()) filler->OnButtonTap(address);
        });
    }
}

void HomeFiller::OnButtonTap(const std::string& address)
{
    engine::Log::Info("--------------------------- " + address);
    if (!IsOpenableAddress(address)) {
        engine::Log::Warning("HomeFiller: a promotion address that is no web or store link is not opened: " + address);
        return;
    }
    auto range = _buttons2.equal_range(address);
    if (range.first == range.second) return;
    // Buttons sharing an address each have an entry here. The first will do, because its opener
    // holds the same address.
    engine::Ref<engine::SceneObject> target = range.first->second;
    // The host may run this later or not at all, so it holds copies of the target and address and
    // looks the object up only when run.
    auto open = [target, address] {
        auto* object = target.Get();
        if (auto* opener = object ? object->GetComponent<PelloMi::Links::LinkOpener>() : nullptr) opener->OnButtonClick(address);
    };
    if (s_beforeOpen) s_beforeOpen(open);
    else open();
}

// A picture reaches its icons only if its name equals the path they were filed under; all icons
// sharing that path are set at once. A null picture leaves them as they are.
void HomeFiller::OnButtonIcon(const std::shared_ptr<engine::Texture2D>& picture)
{
    if (!picture) return;
    engine::Log::Info("HomeFiller button icon OnUpdate " + picture->Name());
    auto range = _buttons.equal_range(picture->Name());
    for (auto it = range.first; it != range.second; ++it)
        if (auto* icon = it->second.Get()) ShowPicture(icon->GetComponent<engine::Image>(), picture);
}

void HomeFiller::OnGalleryImage(const std::shared_ptr<engine::Texture2D>& picture)
{
    // A null picture counts as well, so one that brings nothing does not hold up the rest. With
    // three pictures, the first two calls only lower the count and the third fills the galleries
    // of all visible blocks.
    --_galleryImageCount;
    engine::Log::Info("HomeFiller gallery image OnUpdate " + (picture ? picture->Name() : std::string()));
    if (_galleryImageCount > 0) return;
    auto products = std::dynamic_pointer_cast<ProductsContent>(_remoteContent);
    if (!products) return;
    for (size_t i = 0; i < _imageBlocks.size() && i < products->Promos.size(); ++i) {
        auto* block = _imageBlocks[i].Get();
        if (!block || !block->ActiveSelf()) continue;
        auto* holder = ChildAt(ChildAt(block, 0), 0);
        auto* gallery = holder ? holder->GetComponent<VxToolkitUtilities::AppUtils::Kern::SwipeableGallery>() : nullptr;
        if (gallery) gallery->SetContent(products->Promos[i].GetGalleryContent());
    }
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
