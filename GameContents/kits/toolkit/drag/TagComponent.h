#pragma once
#include "engine/core/Behaviour.h"

namespace GameContents::Toolkit {

// Labels a piece or a slot; the tag comparers match a piece to its slot by it.
class TagComponent : public engine::Behaviour {
public:
    enum class Tag : int {
        left, right, center, up, down, empty, // `empty` stands for no tag
        _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23,
        _24, _25,
    };

    TagComponent() = default;
    explicit TagComponent(Tag value) : tag(value) {}

    Tag tag = Tag::left;

    template <class V>
    void Fields(V& v)
    {
        v("tag", tag);
    }

    bool TagsEqual(Tag other) const { return other == tag; }
    Tag GetTag() const { return tag; }
};

} // namespace GameContents::Toolkit
