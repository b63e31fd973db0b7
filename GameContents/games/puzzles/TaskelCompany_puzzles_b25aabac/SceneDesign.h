#pragma once

namespace GameContents::TaskelCompany_puzzles_b25aabac {

// The two scenes of the game, each a controller with its objects: the ocean speaks its task at
// once, has objects that fade or show an outline and may close with a sound; the farm waits for
// an opening voice before the objects take taps, fades every object and closes with a voice.
enum class SceneDesign { Ocean, Farm };

} // namespace GameContents::TaskelCompany_puzzles_b25aabac
