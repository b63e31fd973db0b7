#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace KernUtils::IAP {

// The one global loading overlay (its first child), kept across scene loads; later copies
// destroy themselves.
class LoadingLayer : public engine::Behaviour {
public:
    bool _clockwiseRotation = true;

    static void ShowLoadingLayer();
    static void HideLoadingLayer();
    static LoadingLayer* Instance() { return _instance.Get(); }
    static engine::SceneObject* Loader() { return _loaderGo.Get(); }

    const char* TypeName() const override { return "LoadingLayer"; }
    template <class V>
    void Fields(V& v)
    {
        v("_clockwiseRotation", _clockwiseRotation);
    }

protected:
    void Start() override;

private:
    static void SetShown(bool shown);
    static inline engine::Ref<engine::SceneObject> _loaderGo;
    static inline engine::Ref<LoadingLayer> _instance;
};

} // namespace KernUtils::IAP
