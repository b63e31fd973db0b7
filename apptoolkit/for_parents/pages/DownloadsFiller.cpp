/*
 * Fills the downloads page with one tile per item, made from the container's first child, and
 * removes items on a second tap or all together after a confirmation. Start finds that template
 * and Init depends on it. A tile's object name carries its item key, which is how a tap leads back
 * to DownloadsContent, where the entry is dropped and the host told. Work that waits holds Refs
 * and looks them up again afterwards.
 */
#include "apptoolkit/for_parents/pages/DownloadsFiller.h"

#include "apptoolkit/for_parents/pages/DownloadsContent.h"
#include "engine/assets/Instantiate.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

const engine::Color kDownloadsArmedTint(0.5f, 0.5f, 0.5f, 1);

// The bin is by convention the tile's first child; null for a null item or a tile without
// children.
engine::SceneObject* BinOf(engine::SceneObject* item)
{
    auto* transform = item ? item->GetTransform() : nullptr;
    return transform && transform->ChildCount() > 0 ? transform->GetChild(0)->GetSceneObject() : nullptr;
}

} // namespace

void DownloadsFiller::Start()
{
    auto* container = _itemContainer.Get();
    if (container && container->ChildCount() > 0) {
        auto* first = container->GetChild(0)->GetSceneObject();
        _icon = first->GetComponent<engine::Image>();
        // The template and the delete button stay hidden until Init finds items, so an empty page
        // shows neither.
        first->SetActive(false);
    }
    if (auto* button = _deleteButton.Get()) button->SetActive(false);
    Init();
}

void DownloadsFiller::Init()
{
    engine::Log::Info("DownloadsFiller Init");
    // Gives null for any other kind of content, and the page then stays unfilled.
    auto content = std::dynamic_pointer_cast<DownloadsContent>(_remoteContent);
    if (!content) return;
    if (auto* heading = _heading.Get()) heading->SetText(content->Heading);
    if (auto* paragraph = _paragraph.Get()) paragraph->SetText(content->Paragraph);
    if (content->DownloadsIcons.empty()) return;
    auto* icon = _icon.Get();
    if (!icon) return;
    auto* templateObject = icon->GetSceneObject();
    // A second filling starts from the template alone.
    auto* parent = templateObject->GetTransform()->Parent();
    // Counts down because each immediate destroy shortens the child list; counting up would skip
    // the sibling that moves into the freed index.
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
        if (auto* child = parent->GetChild(i)->GetSceneObject(); child != templateObject) engine::Object::DestroyImmediate(child);
    templateObject->SetActive(true);
    if (auto* button = _deleteButton.Get()) button->SetActive(true);
    for (size_t i = 0; i < content->DownloadsIcons.size(); ++i) {
        const auto& entry = content->DownloadsIcons[i];
        // The first entry uses the template itself and the rest copy it, so three entries make two
        // copies. By then the template carries the first item's name and sprite, which the lines
        // below replace on each copy.
        auto* item = i == 0 ? templateObject : engine::Instantiate(templateObject, templateObject->GetTransform()->Parent());
        if (!item) continue;
        item->SetName(entry.Key);
        if (auto* image = item->GetComponent<engine::Image>()) image->SetSprite(entry.Icon);
        if (auto* bin = BinOf(item)) bin->SetActive(false);
        auto* button = item->GetComponent<engine::Button>();
        if (!button) button = item->AddComponent<engine::Button>();
        // A template from an earlier filling still has its listener; without this, one tap would
        // be handled twice, arming the tile and removing it at once.
        button->OnClick().RemoveAllListeners();
        engine::Ref<DownloadsFiller> self(this);
        engine::Ref<engine::SceneObject> itemRef(item);
        button->OnClick().AddListener([self, itemRef] {
            if (auto* filler = self.Get()) filler->OnItemTap(itemRef.Get());
        });
    }
}

void DownloadsFiller::OnItemTap(engine::SceneObject* item)
{
    auto* bin = BinOf(item);
    if (!item || !bin) return;
    // The bin's visibility is the armed flag: the first tap shows it, and a tap while it still
    // shows removes the item.
    if (bin->ActiveSelf()) {
        RemoveItem(item);
        return;
    }
    bin->SetActive(true);
    auto* image = item->GetComponent<engine::Image>();
    if (image) engine::DOColor(image, kDownloadsArmedTint, TintSeconds).SetEase(engine::Ease::OutSine);
    StartRoutine(DisarmLater(bin, image));
}

engine::Routine DownloadsFiller::DisarmLater(engine::Ref<engine::SceneObject> bin, engine::Ref<engine::Image> image)
{
    co_await engine::WaitForSeconds{ArmedSeconds};
    auto* live = bin.Get();
    // The tile may have been removed during the wait, which leaves nothing to disarm.
    if (!live) co_return;
    live->SetActive(false);
    if (auto* picture = image.Get()) engine::DOColor(picture, engine::Color::White(), TintSeconds).SetEase(engine::Ease::InSine);
}

void DownloadsFiller::RemoveItem(engine::SceneObject* item)
{
    // The content goes first, while the tile can still give its name as the key.
    if (auto content = std::dynamic_pointer_cast<DownloadsContent>(_remoteContent)) content->RemoveItem(item->Name());
    engine::Object::Destroy(item);
}

void DownloadsFiller::OnDeleteAll()
{
    engine::Ref<DownloadsFiller> self(this);
    // The Ref is a parameter, not a capture: parameters live in the coroutine's frame, while
    // captures would end with this temporary lambda as soon as the dialog suspends it.
    [](engine::Ref<DownloadsFiller> self) -> engine::Task<> {
        const bool yes = co_await engine::NativeDialogs::ShowConfirmAsync("Are you sure?", "All downloads will be deleted.",
                                                                          "Yes", "Cancel");
        // Looked up only after the answer, since the page can be gone by the time the dialog
        // closes.
        auto* filler = self.Get();
        auto* container = filler ? filler->_itemContainer.Get() : nullptr;
        if (!yes || !container) co_return;
        // Counting down keeps the remaining indices valid whether or not a destroyed tile leaves
        // the container at once.
        for (int i = container->ChildCount() - 1; i >= 0; --i) filler->RemoveItem(container->GetChild(i)->GetSceneObject());
    }(self).Forget();
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
