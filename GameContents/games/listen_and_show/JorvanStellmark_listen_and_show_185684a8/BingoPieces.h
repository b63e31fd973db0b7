#pragma once
#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace GameContents::JorvanStellmark_listen_and_show_185684a8 {

// One card: its picture, its spoken name, and whether it is a false card that is never asked.
struct ObjectFromGame {
    std::shared_ptr<engine::Sprite> SpriteObject;
    engine::AudioClipPtr AudioClip;
    bool IsFalseObject = false;

    template <class V>
    void Fields(V& v)
    {
        v("SpriteObject", SpriteObject)("AudioClip", AudioClip)("IsFalseObject", IsFalseObject);
    }
};

using ObjectFromGameConfig = ListenAndShow::ObjectFromGameConfigOf<ObjectFromGame>;

// A cell of the bingo card.
class BtnScript : public ListenAndShow::BtnScript {
public:
    engine::AudioClipPtr AudioClipBtn;
    bool IsFalse = false;
    int Number = 0;

    template <class V>
    void Fields(V& v)
    {
        v("ImageObject", ImageObject)("AudioClipBtn", AudioClipBtn)("IsRight", IsRight)("IsUsed", IsUsed)(
            "IsFalse", IsFalse)("Number", Number);
    }
};

enum class TableSize { _3x3 = 0, _4x4 = 1 };

inline std::span<const engine::EnumName> EnumNames(TableSize)
{
    static constexpr engine::EnumName names[] = {{TableSize::_3x3, "_3x3"}, {TableSize::_4x4, "_4x4"}};
    return names;
}

// The end animation: its appearance once, then its idle looping.
class Bingo : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _bingo;
    std::string _appearance, _idle;

    template <class V>
    void Fields(V& v)
    {
        v("_bingo", _bingo)("_appearance", _appearance)("_idle", _idle);
    }

    void AppearanceBingo();

private:
    std::shared_ptr<engine::TrackEntry> _trackEntry;
};

// Which cells are found, and whether they complete a row, a column or a diagonal.
class BingoCheck {
public:
    explicit BingoCheck(int cellCount) : _dataArray(size_t(cellCount > 0 ? cellCount : 0), false), _cellCount(cellCount) {}
    bool CheckBingo(int number);

private:
    bool Line(std::initializer_list<int> cells) const;

    std::vector<bool> _dataArray;
    int _cellCount;
};

} // namespace GameContents::JorvanStellmark_listen_and_show_185684a8
