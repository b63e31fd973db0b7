/*
 * Keeps a single overlay object alive across scene loads and toggles its first child through
 * static calls, which work once Start has found that child.
 */
#include "apptoolkit/uikit/widgets/LoadingLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace KernUtils::IAP {

void LoadingLayer::Start()
{
    // A later copy leaves before touching the shared references, so the first overlay stays in
    // charge.
    if (_instance) {
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    _instance = this;
    if (GetTransform()->ChildCount() > 0) {
        _loaderGo = GetTransform()->GetChild(0)->GetSceneObject();
        _loaderGo->SetActive(false);
        // Mirroring x makes the child's spin appear reversed.
        if (_clockwiseRotation) _loaderGo->GetTransform()->SetLocalScale({-1, 1, 1});
    }
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
}

void LoadingLayer::SetShown(bool shown)
{
    if (!_loaderGo) {
        engine::Log::Error("Not found loader in scene");
        return;
    }
    _loaderGo->SetActive(shown);
}

void LoadingLayer::ShowLoadingLayer() { SetShown(true); }

void LoadingLayer::HideLoadingLayer() { SetShown(false); }

} // namespace KernUtils::IAP
