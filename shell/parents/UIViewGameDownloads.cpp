/*
 * Lets a parent delete one downloaded video. The row's button runs Select, which reports the
 * choice and fades the delete panel in; the panel's button runs ConfirmDelete, which asks and then
 * clears the cached bundle. HideButtoDelete undoes Select, and since both fade the same panel,
 * each stops the running fade first.
 */
#include "shell/parents/UIViewGameDownloads.h"

#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/core/Log.h"
#include "engine/net/BundleCache.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora::Parents {

void UIViewGameDownloads::Start()
{
    engine::Ref<UIViewGameDownloads> self(this);
    if (auto* del = buttonDelete.Get())
        del->OnClick().AddListener([self] {
            if (auto* item = self.Get()) item->ConfirmDelete().Forget();
        });
    if (auto* b = button.Get()) b->OnClick().AddListener(this, &UIViewGameDownloads::Select);
}

void UIViewGameDownloads::Select()
{
    // The callback goes first: if it hides the delete panels of a whole list, this row's included,
    // the fade-in below still wins.
    if (onSelect) onSelect(this);
    auto* panel = deleteButtonPanel.Get();
    if (!panel) return;
    engine::DOKill(panel);
    engine::Ref<engine::CanvasGroup> ref(panel);
    engine::DOFade(panel, 1.0f, FadeSeconds).OnComplete([ref] {
        if (auto* p = ref.Get()) {
            p->SetBlocksRaycasts(true);
            p->SetInteractable(true);
        }
    });
}

void UIViewGameDownloads::HideButtoDelete()
{
    auto* panel = deleteButtonPanel.Get();
    if (!panel) return;
    // Stops a fade-in still running, whose completion would switch the panel's input back on.
    engine::DOKill(panel);
    panel->SetBlocksRaycasts(false);
    panel->SetInteractable(false);
    engine::DOFade(panel, 0.0f, FadeSeconds);
}

engine::Task<> UIViewGameDownloads::ConfirmDelete()
{
    engine::Ref<UIViewGameDownloads> self(this);
    const bool yes = co_await Native::NativeDialogUtils::ShowDialogAsync("", "Delete this video?", "Yes", "No");
    // The row may be destroyed while the dialog is open, so it is looked up again before its data
    // is read.
    auto* item = self.Get();
    if (!yes || !item) co_return;
    if (engine::BundleCache::ClearAllCachedVersions(item->bundleData.bundleNameGame)) {
        item->onDelete.Raise();
        engine::Log::Info("Yes ClearAllCachedVersions");
    } else {
        engine::Log::Info("No ClearAllCachedVersions");
    }
}

} // namespace Velmora::Parents
