#pragma once
#include <memory>
#include <string>

namespace GameContents::IntroductionKit {

// A data asset naming one animation of a figure's skeleton.
class AnimationReferenceAsset {
public:
    std::string animationName;

    template <class V>
    void Fields(V& v)
    {
        v("animationName", animationName);
    }
};

using AnimationReference = std::shared_ptr<AnimationReferenceAsset>;

// The animation a reference names; an empty one names none.
inline std::string NameOf(const AnimationReference& ref) { return ref ? ref->animationName : std::string(); }

} // namespace GameContents::IntroductionKit
