// The MD5 digest that signs requests to the score service.
#pragma once

#include <string>
#include <string_view>

namespace zx {

/// MD5 of the bytes of `text` (UTF-8 as it stands), as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view text);

}  // namespace zx
