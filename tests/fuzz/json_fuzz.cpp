// The JSON reader, as it reads downloaded documents: any text either parses or gives an error, a
// parsed tree writes back to text that parses again, and reading it into a record never fails
// other than with an error.
#include "fuzz_record.h"
#include "platform/storage/json.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zx::Value tree;
    if (!zx::parseJson(text, tree)) return 0;
    zx::Value again;
    if (!zx::parseJson(zx::jsonText(tree), again)) std::abort();
    fuzz::Record record;
    (void)zx::fromJson(text, record);
    return 0;
}
