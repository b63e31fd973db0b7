#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

// The box of the ending: it drops in by its animation and sparkles once it has landed.
class FruitBox : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _myPs;
    std::string _dropAnimName;
    engine::Ref<engine::SkeletonGraphic> _skeleton;

    template <class V>
    void Fields(V& v)
    {
        v("_myPs", _myPs)("_dropAnimName", _dropAnimName)("_skeleton", _skeleton);
    }

    void SetActive() { GetSceneObject()->SetActive(true); }
    void Drop(std::function<void()> finishCallback);
};

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
