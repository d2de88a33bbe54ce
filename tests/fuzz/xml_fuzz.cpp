// The XML record reader, as it reads a save section: any text either reads or gives an error, and
// a record it read writes back to XML that reads again.
#include "fuzz_record.h"
#include "platform/storage/xml_record.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::Record record;
    if (!zx::fromXml(text, record)) return 0;
    const std::string written = zx::toXml(record);
    fuzz::Record again;
    if (!zx::fromXml(written, again)) std::abort();
    return 0;
}
