// Secrets of the online services that the game is handed at run time (access tokens). This
// platform has no protected storage the game can count on, so they live in memory for the run
// only: never written to a file, never logged.
#pragma once

#include "platform/scene/engine.h"

#include <map>
#include <string>
#include <string_view>

namespace zx {

class CredentialStore : public System {
public:
    /// The secret of that name; empty when there is none.
    std::string get(std::string_view name) const {
        const auto it = secrets_.find(name);
        return it == secrets_.end() ? std::string() : it->second;
    }
    /// An empty secret removes it.
    void set(std::string_view name, const std::string& secret) {
        if (secret.empty())
            secrets_.erase(std::string(name));
        else
            secrets_[std::string(name)] = secret;
    }

private:
    std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace zx
