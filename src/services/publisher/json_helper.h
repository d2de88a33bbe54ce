// Reading and writing the publisher's documents as records, with one log line for a bad one.
#pragma once

#include "platform/device/log.h"
#include "platform/storage/json.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace game::sdk {

/// Raised when a document does not read as its record; the log line says why.
class JsonError : public std::runtime_error {
public:
    JsonError() : std::runtime_error("the publisher document could not be read") {}
};

class JsonHelper {
public:
    template <class T>
    static T getObjectFromJson(std::string_view jsonString) {
        T record;
        if (zx::ParseResult r = zx::fromJson(jsonString, record); !r) fail(r.error);
        return record;
    }

    template <class T>
    static std::string getJSONFromObject(T& object) {
        return zx::toJson(object);
    }

    /// Logs the reason and raises `JsonError`.
    [[noreturn]] static void fail(std::string_view reason) {
        zx::log::warn(
            "Loading the JSON library or parsing the supplied JSON went wrong. Exception: {}",
            reason);
        throw JsonError();
    }
};

/// A text that reads as no document at all: empty, blank or the literal null.
bool isEmptyDocument(std::string_view text);

}  // namespace game::sdk
