#pragma once

#include <filesystem>
#include <string>

namespace frizo::local_server {

struct Certificate {
    std::filesystem::path file;
    std::filesystem::path keyFile;
};

// The self-signed certificate in the folder. A new one for that IP address takes its place when it is missing, damaged
// or out of date. Throws std::runtime_error.
Certificate LoadOrMakeCertificate(const std::filesystem::path& folder, const std::string& address);

}  // namespace frizo::local_server
