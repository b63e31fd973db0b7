/*
 * Holds one skeleton document as a raw JSON string, with bones, slots, skins, events and
 * animations just large enough to reach the reader and the pose code. Its users compare against
 * its exact numbers, so an edit here changes what they must expect.
 */
#pragma once
// A small skeleton document for the tests and the benchmark.

namespace engine::test {

inline constexpr const char* kHeroSkeleton = R"({
  "skeleton": {"version": "3.8.99", "width": 200, "height": 300},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 100, "length": 80},
    {"name": "arm", "parent": "body", "x": 40, "rotation": 90}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "item", "bone": "arm", "attachment": "apple", "color": "ffffff80"},
    {"name": "s-highlighted", "bone": "body", "attachment": "glow"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"width": 100, "height": 200, "y": 10}},
      "item": {"apple": {"width": 20, "height": 20}, "pear": {"name": "fruit/pear", "width": 20, "height": 30}},
      "s-highlighted": {"glow": {"width": 120, "height": 220}}
    }},
    {"name": "red", "attachments": {"body": {"body": {"path": "red/body", "width": 100, "height": 200}}}}
  ],
  "events": {"sound": {"string": "default.wav"}, "step": {"int": 1, "float": 0.5}},
  "animations": {
    "idle": {
      "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}, {"time": 1, "angle": 0}]}},
      "events": [{"time": 0.25, "name": "step", "int": 7}]
    },
    "tap": {
      "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 10, "y": 0, "curve": "stepped"},
                                      {"time": 0.5, "x": 10}]}},
      "slots": {"item": {"attachment": [{"time": 0.25, "name": "pear"}],
                          "color": [{"time": 0, "color": "ff0000ff"}, {"time": 0.5, "color": "0000ffff"}]}},
      "events": [{"time": 0.1, "name": "sound", "string": "pop.wav"}, {"time": 0.5, "name": "step"}]
    },
    "intro": {
      "bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 2, "y": 2}]}}
    }
  }
})";

} // namespace engine::test
