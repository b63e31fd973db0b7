#pragma once

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {

// The two designs of the story-card game, each a controller with its drag component:
// `Ghost` marks the round's slot with a pulsing copy of the expected card and stops every idle
// hint of the controller at a touch; `HintObjects` lights the round's own hint object, keeps
// the latest idle hint's handle and treats a right card dropped too far like a wrong one.
enum class CardGameForm { Ghost, HintObjects };

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
