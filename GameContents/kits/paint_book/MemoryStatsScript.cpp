/*
 * Samples three engine memory recorders each frame into one string and draws that string in a text
 * area. The recorders and the interface pass are set up in OnEnable and given up in OnDisable.
 * Update builds the text, and OnInterface draws whatever Update last left in statsText.
 */
#include "GameContents/kits/paint_book/MemoryStatsScript.h"

#include "engine/input/Screen.h"
#include "engine/render/ImmediateInterface.h"

namespace GameContents::PaintBook {

using engine::MemoryRecorder;

void MemoryStatsScript::OnEnable()
{
    totalReservedMemoryRecorder = MemoryRecorder::Start(MemoryRecorder::kCategory, MemoryRecorder::TotalReservedMemory);
    gcReservedMemoryRecorder = MemoryRecorder::Start(MemoryRecorder::kCategory, MemoryRecorder::GcReservedMemory);
    systemUsedMemoryRecorder = MemoryRecorder::Start(MemoryRecorder::kCategory, MemoryRecorder::SystemUsedMemory);
    // Zero in _pass means no pass is registered, so enabling again cannot add a second one.
    if (!_pass) _pass = engine::ImmediateInterface::Add([this] { OnInterface(); });
}

void MemoryStatsScript::OnDisable()
{
    totalReservedMemoryRecorder.Release();
    gcReservedMemoryRecorder.Release();
    systemUsedMemoryRecorder.Release();
    if (_pass) engine::ImmediateInterface::Remove(_pass);
    _pass = 0;
}

void MemoryStatsScript::Update()
{
    std::string text;
    text.reserve(kTextCapacity);
    const std::pair<const char*, const MemoryRecorder*> lines[] = {
        {MemoryRecorder::TotalReservedMemory, &totalReservedMemoryRecorder},
        {MemoryRecorder::GcReservedMemory, &gcReservedMemoryRecorder},
        {MemoryRecorder::SystemUsedMemory, &systemUsedMemoryRecorder}};
    for (auto& [name, recorder] : lines) {
        // A recorder that is not valid gives no line, so the text may be empty.
        if (!recorder->Valid()) continue;
        text += name;
        text += ": " + std::to_string(recorder->LastValue()) + "\n";
    }
    statsText = std::move(text);
}

void MemoryStatsScript::OnInterface()
{
    // Left edge and width both come from the height: a 1080-high screen gives x 540 and width 540.
    int half = engine::Screen::Height() / 2;
    engine::ImmediateInterface::TextArea(engine::Rect(float(half), float(kTop), float(half), float(kHeight)), statsText);
}

} // namespace GameContents::PaintBook
