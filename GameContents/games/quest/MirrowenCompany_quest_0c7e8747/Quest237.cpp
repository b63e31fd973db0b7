/*
 * Runs two stations driven by the events of Events236: keys dragged onto locks of their shape, and
 * a picture key built from four strips to match a model. In the first, the controller sets out
 * copies of locks and keys, the keys wait untouchable for the start event, and each key that meets
 * its lock reports home until the controller has counted enough to close. In the second, an arrow
 * turns one strip and each turn checks the whole key. Both end alike: a pause, a rise, and the
 * finish event once the rise is done.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest237.h"

#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"

#include "GameContents/kits/quests/StationParts.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using E237 = Events236;

// Colours above 1 show as full: the key's open look is opaque white, its fade ends see-through.
const engine::Color kKeyOpen{255, 255, 255, 255};
const engine::Color kKeyGone{255, 255, 255, 0};

// --- locks and keys

void Lock_q1::Start()
{
    auto* t = GetTransform();
    if (t->ChildCount() > 0) image = t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>();
}

void Key_q1::Start()
{
    // PutOut makes each key a child of its key point, so the parent is the key's home, and the
    // drag layer is looked up among the children of the grandparent. Index 3 exists only with four
    // children or more.
    auto* parent = GetTransform()->Parent();
    papa = parent;
    auto* grand = parent ? parent->Parent() : nullptr;
    if (grand && grand->ChildCount() > kDragLayer) mama = grand->GetChild(kDragLayer);
    else engine::Log::Warning("Key_q1: no drag layer beside the key points; the key is dragged where it stands");
    Quests::FindDragParts(*this);
}

// Taken when the task starts and not when the key is made, so a station moved in between still
// gives the right place for the glide back. Until this runs the key takes no touch, since the
// controller's Start switched its raycast off.
void Key_q1::SetPositionsKey()
{
    startPos = GetTransform()->Position();
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
}

void Key_q1::OnPointerDown(engine::PointerEventData&)
{
    if (auto* layer = mama.Get()) GetTransform()->SetParent(layer, true);
    Quests::PlayOnce(audioSource, tap);
}

void Key_q1::OnBeginDrag(engine::PointerEventData&)
{
    E237::OnHelp236Restart.Invoke();
    Quests::TakeTouches(canvasGroup, false);
}

void Key_q1::OnDrag(engine::PointerEventData& eventData)
{
    E237::OnHelp236Restart.Invoke();
    // The key can reach its lock while the finger is still dragging; the drag events that follow
    // must not pull it off again.
    if (isHome) return;
    Quests::DragAnchored(rectTransform.Get(), eventData, canvas);
}

void Key_q1::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!other || isHome) return;
    auto* lock = other->GetSceneObject()->GetComponent<Lock_q1>();
    if (!lock) return;
    // The number is compared with the lock's enum value: a key with num 2 fits star and shakes at
    // heard (0) and rombe (1). A wrong lock does not end the drag, so the key can be carried on to
    // another.
    if (num != int(lock->type)) {
        Nope();
        return;
    }
    GetTransform()->SetPosition(lock->GetTransform()->Position());
    IsHome();
    if (auto* image = lock->image.Get()) image->SetColor(kKeyOpen);
}

void Key_q1::Nope()
{
    ShakeSideways(GetTransform(), kShake);
    Quests::PlayOnce(audioSource, nope);
}

void Key_q1::IsHome()
{
    Quests::PlayOnce(audioSource, tap);
    Quests::TakeTouches(canvasGroup, false);
    engine::DOScale(GetTransform(), kHomeScale, kHome).SetLink(GetSceneObject());
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>())
        engine::DOColor(image, kKeyGone, kHome).SetLink(GetSceneObject());
    // From here on OnDrag, OnTriggerEnter2D and OnEndDrag leave the key alone, so it reports home
    // once and lifting the finger does not send it back to its point.
    isHome = true;
    E237::OnQuest_1_Home.Invoke();
}

void Key_q1::OnEndDrag(engine::PointerEventData&)
{
    // This hint goes out for a key at home too; what follows the check is for a key let go outside
    // its lock.
    E237::OnHelp236Task_1.Invoke();
    if (isHome) return;
    Quests::TakeTouches(canvasGroup, true);
    // The glide aims at a world position, so the change of parent below does not alter where it
    // ends.
    engine::DOMove(GetTransform(), startPos, kBack).SetLink(GetSceneObject());
    if (auto* home = papa.Get()) GetTransform()->SetParent(home, true);
}

void Quest_1_Controller237::Start()
{
    PutOut(locks, lockPoints);
    // A copy without a Key_q1 is put out but does not enter _keys, and so does not count towards
    // closing.
    for (auto* key : PutOut(keys, keyPoints)) {
        if (auto* image = key->GetComponent<engine::Image>()) {
            image->SetRaycastTarget(false);
            keyImage.emplace_back(image);
        }
        if (auto* k = key->GetComponent<Key_q1>()) _keys.emplace_back(k);
    }
    E237::OnTask_1_Start236.AddListener(this, &Quest_1_Controller237::StartTask);
    E237::OnQuest_1_Home.AddListener(this, &Quest_1_Controller237::KeyHome);
    _subscribed = true;
}

void Quest_1_Controller237::OnDestroy()
{
    // The flag is set at the end of Start, so a station destroyed before it started has nothing to
    // remove.
    if (!_subscribed) return;
    E237::OnTask_1_Start236.RemoveListener(this, &Quest_1_Controller237::StartTask);
    E237::OnQuest_1_Home.RemoveListener(this, &Quest_1_Controller237::KeyHome);
}

// Shuffles the templates in place and gives the i-th of them to the i-th point. With three
// templates and two points, two copies are made and a random template stays out. An empty template
// or point skips its pair, so the result can be shorter than both lists.
std::vector<engine::SceneObject*> Quest_1_Controller237::PutOut(std::vector<engine::Ref<engine::SceneObject>>& templates,
                                                                const std::vector<engine::Ref<engine::Transform>>& points)
{
    OrderByRandomKey(templates);
    if (templates.size() != points.size())
        engine::Log::Warning("Quest_1_Controller237: " + std::to_string(templates.size()) + " pieces for " +
                             std::to_string(points.size()) + " points; the pieces without a point stay out");
    std::vector<engine::SceneObject*> made;
    for (size_t i = 0; i < templates.size() && i < points.size(); ++i) {
        auto* blueprint = templates[i].Get();
        auto* point = points[i].Get();
        if (!blueprint || !point) continue;
        auto* copy = engine::Instantiate(blueprint, point->Position(), engine::Quaternion::Identity(), point);
        copy->SetActive(true);
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        made.push_back(copy);
    }
    return made;
}

void Quest_1_Controller237::StartTask()
{
    E237::OnHelp236Restart.Invoke();
    for (auto& key : _keys)
        if (auto* k = key.Get()) k->SetPositionsKey();
}

// The third key (or the last of fewer the scene put out) closes the station.
void Quest_1_Controller237::KeyHome()
{
    if (_closing) return;
    // With three keys the first two reports take check to 1 and 2; the third finds 2 + 1 not below
    // 3 and closes. Reports after that stop at _closing.
    if (check + 1 < std::max<int>(1, int(_keys.size()))) {
        ++check;
        return;
    }
    _closing = true;
    E237::OnHelp236Stop.Invoke();
    StartRoutine(Close());
}

engine::Routine Quest_1_Controller237::Close()
{
    // One second outlasts the key's own shrink and fade of kHome (0.5 s), so the last key has
    // settled before the station leaves.
    co_await engine::WaitForSeconds{kLastKey};
    Quests::PlayOnce(audioSource, cool);
    engine::DOMoveY(GetTransform(), kRiseY, kRise).SetLink(GetSceneObject()).OnComplete([] {
        E237::OnStopSound236.Invoke();
        E237::OnHelp236Task_1_finish.Invoke();
        E237::OnTask_1_Finish236.Invoke();
        E237::OnHelp236Stop.Invoke();
    });
}

// --- key strips

std::vector<std::shared_ptr<engine::Sprite>>& Quest237_2_Controller::Line(int strip)
{
    // Returned by reference, because Start shuffles the member itself through it. A number outside
    // 0 to 2 gives the fourth line, so callers keep strip within 0 to 3.
    switch (strip) {
    case 0: return line1;
    case 1: return line2;
    case 2: return line3;
    default: return line4;
    }
}

int& Quest237_2_Controller::Index(int strip)
{
    switch (strip) {
    case 0: return line_1_Index;
    case 1: return line_2_Index;
    case 2: return line_3_Index;
    default: return line_4_Index;
    }
}

void Quest237_2_Controller::Start()
{
    // The scene's order is the key: the k-th part of each line belongs to the k-th model.
    _models = fullKeysSprite;
    // Copied before the shuffles below: CheckKey looks sprites up in these copies, while Turn
    // walks the shuffled lines.
    for (int n = 0; n < kStrips; ++n) _parts[size_t(n)] = Line(n);
    // The shuffled sprites are shown one after the other: the last one stays.
    OrderByRandomKey(fullKeysSprite);
    if (auto* model = fullKey.Get())
        for (auto& sprite : fullKeysSprite) model->SetSprite(sprite);
    for (int n = 0; n < kStrips; ++n) {
        auto& line = Line(n);
        OrderByRandomKey(line);
        auto* piece = n < int(pieces.size()) ? pieces[size_t(n)].Get() : nullptr;
        if (piece)
            for (auto& sprite : line) piece->SetSprite(sprite);
    }
    if (pieces.size() < size_t(kStrips))
        engine::Log::Warning("Quest237_2_Controller: " + std::to_string(pieces.size()) + " strips of " +
                             std::to_string(kStrips));
    // Two gates keep the arrows shut until the task starts: the buttons are not interactable, and
    // Turn returns while isOnButtons is false. The same event opens both, through OnButtons and
    // EnabledButtons.
    E237::OnTask_2_Start236.AddListener(this, &Quest237_2_Controller::OnButtons);
    for (auto& b : buttons)
        if (auto* button = b.Get()) button->SetInteractable(false);
}

void Quest237_2_Controller::OnEnable()
{
    Quests::Listen(&E237::OnTask_2_Start236, this, &Quest237_2_Controller::EnabledButtons, true);
}

void Quest237_2_Controller::OnDisable()
{
    Quests::Listen(&E237::OnTask_2_Start236, this, &Quest237_2_Controller::EnabledButtons, false);
}

void Quest237_2_Controller::OnDestroy()
{
    OnDisable();
    E237::OnTask_2_Start236.RemoveListener(this, &Quest237_2_Controller::OnButtons);
}

void Quest237_2_Controller::OnButtons()
{
    isOnButtons = true;
    // Listens once: a repeated start event would otherwise free the arrows in the middle of a
    // slide.
    E237::OnTask_2_Start236.RemoveListener(this, &Quest237_2_Controller::OnButtons);
}

void Quest237_2_Controller::EnabledButtons()
{
    for (auto& b : buttons)
        if (auto* button = b.Get()) button->SetInteractable(true);
}

// Arrows answer one at a time: none while a strip slides.
void Quest237_2_Controller::Turn(int strip, int step)
{
    if (!isOnButtons) return;
    auto& line = Line(strip);
    auto* piece = strip < int(pieces.size()) ? pieces[size_t(strip)].Get() : nullptr;
    if (line.empty() || !piece) {
        engine::Log::Warning("Quest237_2_Controller: strip " + std::to_string(strip + 1) + " has nothing to turn");
        return;
    }
    isOnButtons = false;
    int& index = Index(strip);
    const int count = int(line.size());
    // In C++ the remainder of a negative number is negative, hence the added count. With four
    // sprites, index 0 and step -1 give -1, then 3; index 3 and step 1 wrap to 0.
    index = ((index + step) % count + count) % count;
    piece->SetSprite(line[size_t(index)]);
    // A strip at rest stands at its place; it slides back there from the side of the arrow.
    auto* t = piece->GetTransform();
    // Read before the strip is moved aside. It is the place at rest because isOnButtons holds back
    // turns during a slide; a turn in mid slide would take a passing x for the strip's place.
    const float place = t->Position().x;
    t->SetPosition({step > 0 ? kLeftFrom : kRightFrom, t->Position().y, t->Position().z});
    engine::DOMoveX(t, place, kSlide).SetLink(GetSceneObject()).OnComplete([this] { isOnButtons = true; });
    // The new sprite is already set, so the key is judged now and not at the end of the slide.
    CheckKey();
}

void Quest237_2_Controller::CheckKey()
{
    Quests::PlayOnce(audioSource, tap);
    E237::OnHelp236Restart.Invoke();
    if (!finish) E237::OnHelp236Start.Invoke();
    // A sprite missing from its list counts as position 1.
    auto position = [](const std::vector<std::shared_ptr<engine::Sprite>>& list, const engine::Image* image) {
        if (!image) return 1;
        auto it = std::find(list.begin(), list.end(), image->GetSprite());
        return it == list.end() ? 1 : int(it - list.begin());
    };
    // Models and strips are compared by the scene's order: each line and the models are shuffled
    // on their own, so their shuffled positions say nothing about which part fits which model.
    const int model = position(_models, fullKey.Get());
    for (int n = 0; n < kStrips; ++n) {
        auto* piece = n < int(pieces.size()) ? pieces[size_t(n)].Get() : nullptr;
        // The flags are written anew for all four strips on each turn, so a strip turned away from
        // its right part loses its flag.
        if (position(_parts[size_t(n)], piece) == model) {
            bools[size_t(n)] = true;
            E237::OnHelp236Task_3_Breack.Invoke(n);
            E237::OnHelp236Restart.Invoke();
            E237::OnHelp236Task_2.Invoke();
        } else {
            bools[size_t(n)] = false;
            E237::OnHelp236Task_3_False.Invoke(n);
        }
    }
    if (finish || !std::all_of(bools.begin(), bools.end(), [](bool b) { return b; })) return;
    for (auto& b : buttons)
        if (auto* button = b.Get()) {
            // The slide still running sets isOnButtons again when it ends, so from here it is the
            // buttons that keep the arrows shut.
            button->SetInteractable(false);
            if (auto* image = button->GetSceneObject()->GetComponent<engine::Image>()) image->SetColor(kKeyGone);
        }
    StartRoutine(Close());
    finish = true;
}

engine::Routine Quest237_2_Controller::Close()
{
    co_await engine::WaitForSeconds{kDone};
    E237::OnStopSound236.Invoke();
    E237::OnHelp236Task_2_fin.Invoke();
    E237::OnHelp236Stop.Invoke();
    // The praise and the finish event wait for the end of the rise, so listeners start when this
    // station has left its place.
    engine::DOMoveY(GetTransform(), kRiseY, kRise).SetLink(GetSceneObject()).OnComplete([this] {
        Quests::PlayOnce(audioSource, cool);
        E237::OnHelp236Stop.Invoke();
        E237::OnTask_2_Finish236.Invoke();
    });
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
