#include "apptoolkit/for_parents/pages/PageFiller.h"

#include "apptoolkit/for_parents/pages/HomeContent.h"
#include "apptoolkit/for_parents/pages/PageLinks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

void PageFiller::Subscribe()
{
    _subscribed = _remoteContent;
    if (_subscribed) _subscribed->OnUpdate.Add(this, &PageFiller::Init);
}

void PageFiller::OnDestroy()
{
    if (_subscribed) _subscribed->OnUpdate.Remove(this, &PageFiller::Init);
    _subscribed.reset();
}

void PageFiller::ShowPicture(engine::Image* target, const std::shared_ptr<engine::Texture2D>& picture)
{
    if (!target || !picture) return;
    target->SetSprite(engine::Sprite::Create(picture, engine::Rect(0, 0, float(picture->Width()), float(picture->Height())),
                                             {0, 0}, 100));
}

engine::SceneObject* PageFiller::ChildAt(engine::SceneObject* parent, int index)
{
    if (!parent || index < 0 || index >= parent->GetTransform()->ChildCount()) return nullptr;
    return parent->GetTransform()->GetChild(index)->GetSceneObject();
}

void PageFiller::SetLabel(engine::SceneObject* holder, const std::string& text)
{
    if (!holder) return;
    auto* label = holder->GetComponent<engine::Text>();
    if (!label) label = holder->GetComponentInChildren<engine::Text>(true);
    if (label) label->SetText(text);
}

void AboutUsFiller::Init()
{
    engine::Log::Info("AboutUsFiller Init");
    auto home = std::dynamic_pointer_cast<HomeContent>(_remoteContent);
    if (!home) return;
    if (auto* heading = _heading.Get()) heading->SetText(home->Heading);
    if (auto* paragraph = _paragraph.Get()) {
        paragraph->SetText(home->Paragraph);
        AddExistingLinks(paragraph, home->Paragraph);
    }
    if (home->ImgData) {
        home->ImgData->OnUpdate.Remove(this, &AboutUsFiller::OnPicture);
        home->ImgData->OnUpdate.Add(this, &AboutUsFiller::OnPicture);
        // A picture that arrived before this filling shows at once.
        if (home->ImgData->Texture()) OnPicture(home->ImgData->Texture());
    }
}

void AboutUsFiller::OnPicture(const std::shared_ptr<engine::Texture2D>& picture)
{
    engine::Log::Info("AboutUsFiller OnUpdate");
    ShowPicture(_image.Get(), picture);
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
