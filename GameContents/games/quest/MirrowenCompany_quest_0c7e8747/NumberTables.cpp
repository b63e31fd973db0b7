/*
 * Deals shuffled number rows and runs two button tables through the same code, with the table
 * number 0 or 1 choosing the buttons, row and progress index. A press reaches the derived class
 * through Pressed; Check then compares the value with the row and answers through Right or Wrong.
 * Check only reads the progress index, so advancing it is left to the derived class.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/NumberTables.h"

#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

void DealRow(std::vector<NumPref>& row, std::vector<engine::Ref<engine::Image>>& pictures, std::vector<int>& code)
{
    // Number and sprite move together as one card, so the pictures and the code stay in the same
    // order.
    OrderByRandomKey(row);
    code.clear();
    for (size_t i = 0; i < row.size(); ++i) {
        if (i < pictures.size() && pictures[i]) pictures[i]->SetSprite(row[i].sprite);
        code.push_back(row[i].num);
    }
}

NumberTables::Table NumberTables::Of(int table)
{
    if (table == 0) {
        auto buttons = FirstButtons();
        const int length = int(buttons.size());
        return {std::move(buttons), &nums, &index, length};
    }
    // The row and index are pointers to the members, so changes through a Table reach the object,
    // while its button list is a copy.
    return {{but_01.Get(), but_02.Get(), but_03.Get(), but_04.Get()}, &nums2, &index2, 4};
}

void NumberTables::WarnShortRows(const std::string& who)
{
    for (int table = 0; table < 2; ++table) {
        auto t = Of(table);
        if (int(t.row->size()) < t.length)
            engine::Log::Warning(who + ": table " + std::to_string(table + 1) + " holds " +
                                 std::to_string(t.row->size()) + " numbers of " + std::to_string(t.length));
    }
}

void NumberTables::ListenButtons()
{
    for (int table = 0; table < 2; ++table) {
        // A button's position is the value it sends. A null button keeps its position, so the
        // values after it do not shift.
        auto t = Of(table);
        for (int v = 0; v < t.length; ++v)
            if (auto* b = t.buttons[size_t(v)]) b->OnClick().AddListener([this, table, v] { Pressed(table, v); });
    }
}

void NumberTables::SetAll(bool on)
{
    for (int table = 0; table < 2; ++table)
        for (auto* b : Of(table).buttons)
            if (b) b->SetInteractable(on);
}

void NumberTables::Check(int table, int v, const std::string& who, const std::string& place)
{
    auto t = Of(table);
    const int at = *t.index;
    if (at < 0 || at >= int(t.row->size())) {
        engine::Log::Warning(who + ": table " + std::to_string(table + 1) + " has no " + place + " " +
                             std::to_string(at));
        return;
    }
    // With a row of 2, 0, 1 and an index of 1, value 0 is right and value 2 is wrong.
    if ((*t.row)[size_t(at)] == v) Right(table, t.buttons[size_t(v)]);
    else Wrong(table);
}

void NumberTables::MarkPressed(engine::Button* button)
{
    if (!button) return;
    if (auto* image = button->GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(preset);
    button->SetInteractable(false);
}

void NumberTables::ResetPictures(const Table& t)
{
    for (auto* b : t.buttons)
        if (b)
            if (auto* image = b->GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(reset);
}

void NumberTables::Unlock(const Table& t)
{
    for (auto* b : t.buttons)
        if (b) b->SetInteractable(true);
}

void NumberTables::MoveTables(float time, bool swap, std::function<void()> then)
{
    auto* one = papa1.Get();
    auto* two = papa2.Get();
    if (!one || !two) {
        then();
        return;
    }
    if (!swap) {
        engine::DOMoveY(two, one->Position().y, time).SetLink(GetSceneObject()).OnComplete(std::move(then));
        return;
    }
    // Both heights are read before anything moves, since the second table starts only after the
    // first has arrived, and by then the first's old height would be lost. The whole swap
    // therefore takes twice the given time.
    const float y1 = one->Position().y, y2 = two->Position().y;
    auto change = engine::Sequence::Create();
    change.Append(engine::DOMoveY(one, y2, time)).Append(engine::DOMoveY(two, y1, time)).AppendCallback(std::move(then));
    change.SetLink(GetSceneObject());
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
