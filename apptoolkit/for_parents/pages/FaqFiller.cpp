/*
 * Fills the question rows that already exist in the scene from a FaqContent. Init reads whatever
 * _remoteContent holds at that moment, so the same code serves the built-in and the remote
 * questions. Subscribe relies on this: it puts the store's built-in set there for one Init call,
 * then restores the remote content and goes on to the base class.
 */
#include "apptoolkit/for_parents/pages/FaqFiller.h"

#include "apptoolkit/for_parents/pages/FaqContent.h"
#include "apptoolkit/for_parents/pages/PageLinks.h"
#include "apptoolkit/platform/Context.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

engine::Text* FaqLabelOf(engine::SceneObject* object) { return object ? object->GetComponent<engine::Text>() : nullptr; }

} // namespace

std::shared_ptr<IParentalContent> FaqFiller::BuiltInQuestions() const
{
    using PelloMi::Utils::Environment::Context;
    using PelloMi::Utils::Environment::Store;
    switch (Context::TargetStore) {
    case Store::STORE_APPLE: return _offlineIOS;
    case Store::STORE_GOOGLE_PLAY: return _offlineAndroid;
    case Store::STORE_AMAZON: return _offlineAmazon;
    }
    // For a store without a set of its own, Subscribe runs Init on the remote content itself.
    return _remoteContent;
}

void FaqFiller::Subscribe()
{
    auto remote = _remoteContent;
    if (auto builtIn = BuiltInQuestions()) {
        _remoteContent = builtIn;
        Init();
    }
    // Must come before the base call, which would otherwise find the built-in set in
    // _remoteContent.
    _remoteContent = remote;
    PageFiller::Subscribe();
}

void FaqFiller::Init()
{
    engine::Log::Info("FaqFiller Init");
    auto faq = std::dynamic_pointer_cast<FaqContent>(_remoteContent);
    if (!faq) return;
    auto* own = GetTransform();
    const int rows = own->ChildCount() - 1; // the last child is no question row
    size_t filled = 0;
    for (int i = 0; i < rows; ++i) {
        auto* row = own->GetChild(i)->GetSceneObject();
        // Tested before the first-row check, so an empty list hides the rows ahead of
        // _firstDropDown as well.
        if (filled >= faq->DropDowns.size()) {
            row->SetActive(false);
            continue;
        }
        // Children ahead of _firstDropDown are left as they are: with it at index 2, child 2 takes
        // entry 0 and child 3 entry 1.
        if (filled == 0 && row != _firstDropDown.Get()) continue;
        row->SetActive(true);
        const auto& entry = faq->DropDowns[filled];
        if (auto* heading = FaqLabelOf(ChildAt(ChildAt(ChildAt(ChildAt(row, 0), 0), 0), 0))) heading->SetText(entry.Heading);
        if (auto* answer = FaqLabelOf(ChildAt(ChildAt(row, 1), 0))) {
            answer->SetText(entry.Paragraph);
            AddExistingLinks(answer, entry.Paragraph);
        }
        ++filled;
    }
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
