/*
 * Looks up the kit's sounds and digit pictures by number through one bounds-checked helper. An
 * index outside its list logs an error with the index and the list's size and gives null, so
 * callers must accept null.
 */
#include "GameContents/kits/drag_place_kit/CommonSettings.h"
#include "GameContents/kits/drag_place_kit/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <string>

namespace GameContents::DragPlaceKit {

namespace {
template <class T>
T At(const std::vector<T>& list, int index, const char* what)
{
    // The signed index is tested before the cast, since -1 as size_t would become a huge position.
    if (index >= 0 && index < int(list.size())) return list[std::size_t(index)];
    engine::Log::Error(std::string("DragPlaceKit: no ") + what + " " + std::to_string(index) + " (the list holds " +
                       std::to_string(list.size()) + ")");
    return nullptr;
}
} // namespace

engine::AudioClipPtr CommonSettings::GetRandomCompliment() const
{
    // An empty list has nothing to draw from, so index 0 fails the check, which logs and returns
    // null.
    if (_compliments.empty()) return At(_compliments, 0, "compliment");
    return _compliments[std::size_t(engine::Random::Range(0, int(_compliments.size())))];
}

engine::AudioClipPtr CommonSettings::NumberSound(int number) const { return At(_numbersSounds, number, "voice of number"); }

std::shared_ptr<engine::Sprite> CommonSettings::NumberSprite(int digit, bool forSlot) const
{
    return At(forSlot ? _slotsNumbersSprites : _numbersSprites, digit, forSlot ? "slot digit" : "card digit");
}

engine::AudioClipPtr GameSettingsBase::TaskSound(int index) const { return At(_tasks, index, "task voice"); }

} // namespace GameContents::DragPlaceKit
