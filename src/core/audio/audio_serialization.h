// The sound catalogue: which resource folder under assets/audio/ holds each short sound name. The
// build writes it from the clip files as the text asset "audio".
#pragma once

#include "platform/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::QVLK {

/// One catalogue entry: the clip of `fileName` lies at `fullPath` followed directly by `fileName`.
struct AudioFile {
    static constexpr std::string_view typeName = "AudioFile";
    std::string fileName;
    /// A folder prefix that ends with its own separator ("sfx/").
    std::string fullPath;

    void fields(zx::Fields& f) { f("fileName", fileName)("fullPath", fullPath); }
};

/// The catalogue document.
struct AudioSerialization {
    static constexpr std::string_view typeName = "AudioSerialization";
    std::vector<AudioFile> files;

    void fields(zx::Fields& f) { f("files", files); }
    void AddAudio(std::string fileName, std::string filePath) {
        files.push_back({std::move(fileName), std::move(filePath)});
    }
};

}  // namespace game::QVLK
