// The date readers of the save and of downloaded documents: ISO 8601, the lenient local form,
// and the fuel meter's and daily bonus's stamps. Any text either reads or gives nothing; a date
// that reads writes back to text that reads as the same date.
#include "core/util/date_time.h"
#include "platform/storage/date_time.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto iso = zx::DateTime::parseIso(text)) {
        const auto again = zx::DateTime::parseIso(iso->isoText());
        if (!again || *again != *iso) std::abort();
    }
    const double now = game::localSeconds(2026, 12, 29, 12);
    (void)game::parseFuelText(text, now);
    // A local text that reads writes back to one that reads as the same time.
    const double local = game::parseLocalText(text);
    if (local > game::kMinDateTime && game::parseLocalText(game::toLocalText(local)) != local)
        std::abort();
    if (const auto day = game::parseDayStamp(text))
        if (game::parseDayStamp(game::toDayStamp(*day)) != *day) std::abort();
    return 0;
}
