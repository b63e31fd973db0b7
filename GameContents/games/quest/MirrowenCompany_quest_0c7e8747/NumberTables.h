#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// A number and its picture.
struct NumPref {
    int num = 0;
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v)
    {
        v("num", num)("sprite", sprite);
    }
};

// Deals a row of number cards in random order: each place shows its card, and `code` takes the
// numbers in the order shown.
void DealRow(std::vector<NumPref>& row, std::vector<engine::Ref<engine::Image>>& pictures, std::vector<int>& code);

// Two tables of number buttons, each copied by pressing its buttons in the order of a row of shuffled
// numbers: once the first is copied the tables change places, once the second is it rises to the
// first's place. What each game says and plays on the way is its own.
class NumberTables : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr yep, nope, finish, cool;
    engine::Ref<engine::Transform> papa1;
    std::vector<NumPref> numbers;
    std::vector<engine::Ref<engine::Image>> slots;
    engine::Ref<engine::Button> but_01, but_02, but_03, but_04;
    engine::Ref<engine::Transform> papa2;
    std::vector<NumPref> numbers2;
    std::vector<engine::Ref<engine::Image>> slots2;
    std::shared_ptr<engine::Sprite> preset, reset;
    std::vector<int> nums, nums2;
    int index = 0, index2 = 0;

protected:
    struct Table {
        std::vector<engine::Button*> buttons; // by value
        std::vector<int>* row;
        int* index;
        int length;
    };
    Table Of(int table);
    // The first table's buttons, by value.
    virtual std::vector<engine::Button*> FirstButtons() = 0;
    virtual void Pressed(int table, int v) = 0;
    virtual void Right(int table, engine::Button* button) = 0;
    virtual void Wrong(int table) = 0;

    // Warns, as `who`, of a table whose row holds fewer numbers than it has buttons.
    void WarnShortRows(const std::string& who);
    void ListenButtons();
    void SetAll(bool on);
    // Right or Wrong for a press of value v; a table past its row's end gets a warning, as `who`,
    // naming its `place`.
    void Check(int table, int v, const std::string& who, const std::string& place);
    void MarkPressed(engine::Button* button);
    void ResetPictures(const Table& t);
    static void Unlock(const Table& t);
    // The tables change places (`swap`), or the second rises to the first's place; `then` follows,
    // at once where either table is missing.
    void MoveTables(float time, bool swap, std::function<void()> then);
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
