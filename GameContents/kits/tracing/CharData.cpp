/*
 * Looks up a figure's content by iteration and guards the values meant to be set once. Lookups
 * outside the range give an empty result instead of failing, so callers have to expect no sprites,
 * a null clip or a default colour row.
 */
#include "GameContents/kits/tracing/CharData.h"

#include "GameContents/kits/tracing/Configs.h"

#include "engine/core/Log.h"

namespace GameContents::Tracing {

IterationColor MainConfig::ColorAt(int index) const
{
    // A negative index, such as the -1 of a CharData whose colour was never set, ends here too.
    if (index < 0 || index >= int(_colors._colors.size())) {
        engine::Log::Warning("[MainConfig] no colour row " + std::to_string(index) + "; the figure stays uncoloured");
        return {};
    }
    return _colors._colors[size_t(index)];
}

CharData::CharData(int iterationCount, const std::string& type)
{
    // Only reserves room: IterationCount stays 0 until step data is added.
    if (iterationCount > 0) {
        _stepSprites.reserve(size_t(iterationCount));
        _voices.reserve(size_t(iterationCount));
    }
    // Matches a lowercase substring, numbers first; a type with neither word is a shape.
    if (type.find("numbers") != std::string::npos) _charType = Type::Number;
    else if (type.find("letters") != std::string::npos) _charType = Type::Letter;
    else _charType = Type::Shape;
}

void CharData::SetColorIndex(int index)
{
    // A second setting is logged but still taken.
    if (_colorIndex != -1) engine::Log::Warning("WRONG ColorIndex");
    _colorIndex = index;
}

int CharData::GetStepCount(int i) const
{
    return i >= 0 && i < int(_stepSprites.size()) ? int(_stepSprites[size_t(i)].size()) : 0;
}

SpriteList CharData::GetStepSprites(int i) const
{
    return i >= 0 && i < int(_stepSprites.size()) ? _stepSprites[size_t(i)] : SpriteList{};
}

engine::AudioClipPtr CharData::Voice(int i, const std::string& key) const
{
    if (i < 0 || i >= int(_voices.size())) return nullptr;
    auto found = _voices[size_t(i)].find(key);
    return found == _voices[size_t(i)].end() ? nullptr : found->second;
}

void CharData::Destroy()
{
    _stepSprites.clear();
    _voices.clear();
}

void Iteration::SetSounds(engine::AudioClipPtr intro, engine::AudioClipPtr task, engine::AudioClipPtr end)
{
    // The end sound marks the set as assigned, so a call with a null end leaves it open to
    // another.
    if (_soundEnd) {
        engine::Log::Warning("========= SOUNDS have already been assigned! ==========");
        return;
    }
    _soundIntro = std::move(intro);
    _soundTask = std::move(task);
    _soundEnd = std::move(end);
}

void FigureColours::Set(engine::Color character, engine::Color drop, engine::Color rim)
{
    // The character colour alone decides: while it is all zero, the colours count as unset.
    if (!(_character == engine::Color{0, 0, 0, 0})) {
        engine::Log::Warning("========= COLORS have already been assigned! ==========");
        return;
    }
    _character = character;
    _drop = drop;
    _rim = rim;
}

void Iteration::Destroy()
{
    _sprites.clear();
    _soundIntro.reset();
    _soundTask.reset();
    _soundEnd.reset();
}

} // namespace GameContents::Tracing
