// The level file reader: any text either reads as a level whose ground can be laid out, or gives
// its problems.
#include "platform/storage/yaml_text.h"
#include "world/level/level_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zx::YamlText yaml = zx::YamlText::parseText(text, "fuzz.level");
    zx::LoadProblems problems;
    if (const auto level = game::readLevelFile(yaml, problems)) {
        const game::LevelLayout layout(*level);
        for (float share : {0.0f, 0.5f, 1.0f}) (void)layout.heightAt(layout.endX() * share);
    }
    return 0;
}
