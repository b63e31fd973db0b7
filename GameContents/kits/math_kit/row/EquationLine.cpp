/*
 * Builds an equation row from a task's elements by copying blueprints and wrapping each copy in a
 * container under the row. The task version then covers one number: a hidden slot trades places
 * with that number's container, which is switched off. The list version shows every element and
 * covers nothing. Number tiles are kept in row order, and the index stored in the slot is what
 * later brings the covered number back. CheckTask can test a task against the blueprints without
 * creating anything.
 */
#include "GameContents/kits/math_kit/row/EquationLine.h"

#include "GameContents/kits/math_kit/core/CommonObjects.h"
#include "GameContents/kits/math_kit/numbers/NumberCard.h"
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/ColorSettings.h"
#include "GameContents/kits/math_kit/row/Hidden.h"
#include "GameContents/kits/math_kit/row/Sign.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::MathKit {

namespace {

// Falls back to the numeric value when no enum entry matches, so an error text still identifies
// the sign.
std::string SignTypeName(SignType sign)
{
    for (const auto& n : EnumNames(sign))
        if (n.value == std::int64_t(sign)) return n.name;
    return std::to_string(int(sign));
}

// Gives null for a null component or a transform that is not a RectTransform;
// CreateContainerAndPosition then does nothing.
engine::RectTransform* RectOfTile(engine::Component* c)
{
    return c ? dynamic_cast<engine::RectTransform*>(c->GetTransform()) : nullptr;
}

// A copy of the number's blueprint, added to the row's lists; null (logged) without one.
template <class Tile>
Tile* CopyNumberTile(Tile* pref, int number, std::vector<engine::Ref<Tile>>& tiles,
                     std::vector<engine::Ref<engine::Behaviour>>& elements)
{
    if (!pref) {
        engine::Log::Error("Number still with this number value does not exist: " + std::to_string(number));
        return nullptr;
    }
    auto* copy = engine::Instantiate(pref);
    // Numbers go into both lists, signs only into the elements list. An index into the tiles list
    // therefore counts numbers alone.
    elements.emplace_back(copy);
    tiles.emplace_back(copy);
    return copy;
}

int CountNumbers(std::span<const Element> elements)
{
    int n = 0;
    for (const auto& e : elements) n += e.isNumber ? 1 : 0;
    return n;
}

} // namespace

// Returns an empty string for a usable task, otherwise the first problem found. Without
// needsHidden only the blueprints of the elements are checked.
std::string EquationLine::CheckTask(const CommonObjects& commonObjects, const TaskForLevel& tfl, bool needsHidden)
{
    for (const auto& e : tfl.GetAsArrayListReadOnly()) {
        if (e.isNumber && !commonObjects.FindNumberStill(e.number))
            return "Number still with this number value does not exist: " + std::to_string(e.number);
        if (!e.isNumber && !commonObjects.FindSign(e.sign))
            return "Sign with this sign type does not exist: " + SignTypeName(e.sign);
    }
    if (!needsHidden) return "";
    const int numbers = CountNumbers(tfl.GetAsArrayListReadOnly());
    if (!tfl.HiddenResult() && !tfl.RandomHidden()) return "EquationLine: the task covers no number";
    // Covering the result needs one number. A random cover needs two, since ChooseCovered then
    // picks either a number before the last or index 1.
    if (tfl.HiddenResult() ? numbers < 1 : numbers < 2) return "EquationLine: the task has too few numbers";
    if (!commonObjects.hiddenPref) return "EquationLine: no hidden slot blueprint";
    return "";
}

// Returns an index among the number tiles, not among all elements. For 3 + 4 = 7 there are three:
// covering the result gives 2, a random cover gives 0 or 1 with _randomHiddenBeforeLast and always
// 1 without it. Card rows always cover the last number. -1 means the task covers nothing, which
// Initalize turns into a failure.
int EquationLine::ChooseCovered(const TaskForLevel& tfl) const
{
    const int count = int(NumberTiles().size());
    if (_cardTiles || tfl.HiddenResult()) return count - 1;
    if (tfl.RandomHidden()) return _randomHiddenBeforeLast ? engine::Random::Range(0, count - 1) : 1;
    return -1;
}

// First step of both Initalize versions. Missing common objects stop the build, while missing
// colours don't: the tile code tests _colorSettings before using it.
bool EquationLine::TakeObjects(CommonObjects* commonObjects, std::shared_ptr<ColorSettings> colorSettings)
{
    _commonObjects = commonObjects;
    _colorSettings = std::move(colorSettings);
    _taskElementsNoHidden.clear();
    if (!_commonObjects) {
        engine::Log::Error("EquationLine: no CommonObjects");
        return false;
    }
    return true;
}

// Makes all tiles first, then picks and covers one. A false return can come after some tiles
// already stand in the row, so the row must not be taken as finished.
bool EquationLine::Initalize(CommonObjects* commonObjects, std::shared_ptr<ColorSettings> colorSettings,
                             TaskForLevel& tfl)
{
    if (!TakeObjects(commonObjects, std::move(colorSettings))) return false;
    const bool unscaled = _unscaledContainers || _cardTiles;
    // This shrinks the container, not the tile: a tile 100 wide gets a container 90 wide and keeps
    // its own size.
    const float scale = unscaled ? 1.0f : 0.9f;
    for (const auto& e : tfl.GetAsArrayListReadOnly()) {
        engine::Behaviour* tile = nullptr;
        if (!e.isNumber) tile = CreateSignType(e.sign);
        else if (_cardTiles) tile = CreateNumberCard(e.number);
        else tile = CreateNumberType(e.number);
        if (!tile) return false;
        CreateContainerAndPosition(RectOfTile(tile), GetTransform(), scale);
    }
    const auto numberTiles = NumberTiles();
    const int p = ChooseCovered(tfl);
    // The index is checked before it is used, which also catches a task without numbers: its count
    // of 0 gives -1 when the result is to be covered.
    if (p < 0 || p >= int(numberTiles.size()) || !_commonObjects->hiddenPref) {
        engine::Log::Error("EquationLine: the task has no number to cover (hidden index: " + std::to_string(p) + ")");
        return false;
    }
    if (!unscaled) engine::Log::Info("hidden index: " + std::to_string(p));
    auto* hidden = engine::Instantiate(_commonObjects->hiddenPref.Get());
    // The slot takes over the covered tile's value, and MyIndex lets RestorNumberStillToHiddenPos
    // find that tile again.
    hidden->MyNumber = NumberOf(numberTiles[std::size_t(p)]);
    hidden->MyIndex = p;
    CreateContainerAndPosition(RectOfTile(hidden), GetTransform(), unscaled ? 1.0f : 0.96f);
    hiddensList.emplace_back(hidden);
    _coveredIndex = p;

    // The slot's container takes the covered tile's place; the covered one, inactive, goes last.
    auto* coveredContainer = numberTiles[std::size_t(p)]->GetTransform()->Parent();
    auto* slotContainer = hidden->GetTransform()->Parent();
    // Both positions are read before either container moves, because each move shifts the siblings
    // between them. With five containers at 0 to 4 and the slot at 5, covering the one at 2 puts
    // the slot at 2, pushes the covered container to 3 and then sends it to 5.
    const int coveredAt = coveredContainer->GetSiblingIndex();
    const int slotAt = slotContainer->GetSiblingIndex();
    coveredContainer->GetSceneObject()->SetActive(false);
    slotContainer->SetSiblingIndex(coveredAt);
    coveredContainer->SetSiblingIndex(slotAt);
    if (!_cardTiles) CreateLayoutGroupForResult(tfl);
    return true;
}

// Builds a row with nothing covered: no slot, no result group and containers at full tile size. It
// always uses standing numbers, whatever _cardTiles says, and gives them the still colours.
bool EquationLine::Initalize(const ElementList& arrayList, CommonObjects* commonObjects,
                             std::shared_ptr<ColorSettings> colorSettings)
{
    if (!TakeObjects(commonObjects, std::move(colorSettings))) return false;
    for (const auto& e : arrayList) {
        engine::Behaviour* tile = nullptr;
        if (e.isNumber) {
            auto* ns = CreateNumberType(e.number);
            if (ns && _colorSettings) ns->SetColors(_colorSettings->StillColor(), _colorSettings->StillOutlineColor());
            tile = ns;
        } else {
            tile = CreateSignType(e.sign);
        }
        if (!tile) return false;
        CreateContainerAndPosition(RectOfTile(tile), GetTransform(), 1.0f);
    }
    return true;
}

NumberStill* EquationLine::CreateNumberType(int number)
{
    return CopyNumberTile(_commonObjects->FindNumberStill(number), number, _nsList, _taskElementsNoHidden);
}

NumberCard* EquationLine::CreateNumberCard(int number)
{
    auto* copy = CopyNumberTile(_commonObjects->NumberCardFor(number), number, _numberCardsList, _taskElementsNoHidden);
    // A tile of the row stands still; the lesson's copies of it are the ones dragged.
    if (copy && copy->InMo) copy->InMo->SetInteractable(false);
    return copy;
}

std::vector<engine::Behaviour*> EquationLine::NumberTiles() const
{
    std::vector<engine::Behaviour*> tiles;
    if (_cardTiles)
        for (const auto& c : _numberCardsList) tiles.push_back(c.Get());
    else
        for (const auto& n : _nsList) tiles.push_back(n.Get());
    return tiles;
}

// Anything that is neither kind of number tile, null included, counts as 0.
int EquationLine::NumberOf(const engine::Behaviour* tile)
{
    if (auto* card = dynamic_cast<const NumberCard*>(tile)) return card->MyNumber();
    if (auto* still = dynamic_cast<const NumberStill*>(tile)) return still->MyNumber();
    return 0;
}

// The container is tested and not the tile, because covering a number switches off only its
// container. The covered tile is thus left out and the slot, which has an active container of its
// own, is included.
LessonTemplate::RectList EquationLine::GetAllActiveRt() const
{
    LessonTemplate::RectList active;
    for (const auto& rt : _allElementsRt) {
        auto* container = rt ? rt->Parent() : nullptr;
        if (container && container->GetSceneObject()->ActiveSelf()) active.push_back(rt.Get());
    }
    return active;
}

Sign* EquationLine::CreateSignType(SignType sign)
{
    auto* pref = _commonObjects->FindSign(sign);
    if (!pref) {
        engine::Log::Error("Sign with this sign type does not exist: " + SignTypeName(sign));
        return nullptr;
    }
    auto* copy = engine::Instantiate(pref);
    // Signs in a card row keep the colours of their blueprint.
    if (_colorSettings && !_cardTiles) copy->SetColors(_colorSettings->SignC(), _colorSettings->SignOutlineC());
    _taskElementsNoHidden.emplace_back(copy);
    _signList.emplace_back(copy);
    return copy;
}

// Puts the tile at the centre of a new container and adds that container to the end of the row, so
// the order of calls is the order of the elements.
void EquationLine::CreateContainerAndPosition(engine::RectTransform* trans, engine::Transform* container,
                                              float scaleMult)
{
    if (!trans) return;
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(trans->GetSceneObject()->Name() + "_parent_rt");
    auto* rt = dynamic_cast<engine::RectTransform*>(obj->GetTransform());
    // Read before the tile changes parent, since a rect with stretched anchors depends on its
    // parent's size.
    const auto size = trans->GetRect();
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.width * scaleMult);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.height * scaleMult);
    trans->SetParent(rt, false);
    trans->SetLocalPosition({0, 0, 0});
    // Blueprints wait inactive in the scene; their copies take part.
    trans->GetSceneObject()->SetActive(true);
    rt->SetParent(container, false);
    rt->SetAsLastSibling();
    // The list holds the tile itself; GetAllActiveRt reaches the container through its parent.
    _allElementsRt.emplace_back(trans);
}

// Sizes the result group from the task's own elements, the covered number included and the slot
// left out. A missing blueprint is only logged, and Initalize still succeeds.
void EquationLine::CreateLayoutGroupForResult(const TaskForLevel& tfl)
{
    LessonTemplate::RectList rects;
    for (const auto& tile : _taskElementsNoHidden) rects.push_back(RectOfTile(tile.Get()));
    auto* pref = _commonObjects->GetLayoutForGroupForResult(tfl);
    if (!pref) {
        engine::Log::Error("EquationLine: no result layout group blueprint");
        return;
    }
    auto* group = engine::Instantiate(pref);
    group->CheckSetCapacity(int(rects.size()), &rects, _unscaledContainers ? 1.0f : 0.9f);
    ResultLayoutGroup = group;
}

// Shows the covered number in place of the one dropped on the slot. It must leave its own
// container, which is inactive, for the slot's active one. MyIndex is looked up among the standing
// numbers only. Without nm the number returns in the colours it had.
void EquationLine::RestorNumberStillToHiddenPos(Hidden* hidden, NumberMovable* nm)
{
    if (!hidden || hidden->MyIndex < 0 || hidden->MyIndex >= int(_nsList.size())) return;
    auto* covered = _nsList[std::size_t(hidden->MyIndex)].Get();
    if (!covered) return;
    if (nm) covered->SetColors(nm->GetInsideColor(), nm->GetOutlineColor());
    covered->GetTransform()->SetParent(hidden->GetTransform()->Parent(), true);
    // Centres the number in its new container, as CreateContainerAndPosition did in the old one.
    covered->GetTransform()->SetLocalPosition({0, 0, 0});
    if (nm) nm->GetSceneObject()->SetActive(false);
}

// The callback runs in either case: after the fade, or at once and before this method returns when
// there is no canvas group. Callers must be ready for both.
void EquationLine::FadeOut(std::function<void()> finishCallback)
{
    if (!_canvasGroup) {
        if (finishCallback) finishCallback();
        return;
    }
    engine::DOFade(_canvasGroup, 0.0f, _fadeTime).OnComplete([finishCallback] {
        if (finishCallback) finishCallback();
    });
}

void EquationLine::OnDestroy()
{
    // The result group lives outside the row; it goes with the level.
    if (ResultLayoutGroup) engine::Object::Destroy(ResultLayoutGroup->GetSceneObject());
}

} // namespace GameContents::MathKit
