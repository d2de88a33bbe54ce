// Reading a clip file. Used only inside the platform layer.
//
//     length: 0.5                 # optional; else the last key or event
//     wrap: once                  # once, loop, pingpong, clampForever
//     curves:
//       - path: Panel             # child path; omitted for the animated object itself
//         property: position      # position(.x/.y), rotation, scale(.x/.y), active, color,
//         keys:                   # alpha, sprite, or Type.field
//           - [0, [0, -200]]      # [time, value] or {time:, value:, interpolation:}
//           - {time: 0.5, value: [0, 0], interpolation: smooth}
//     events:
//       - {time: 0.5, handler: OnShown}
#pragma once

#include "platform/anim/clip.h"
#include "platform/storage/load_problem.h"
#include "platform/storage/yaml_node.h"

#include <memory>
#include <string>

namespace zx {

/// The clip of a parsed file; nullptr when the file cannot be read as one. Faults that leave
/// the rest usable are added to `problems` and the clip is returned without the faulty part.
std::shared_ptr<Clip> readClip(const yaml::Document& doc, std::string name, LoadProblems& problems);

}  // namespace zx
