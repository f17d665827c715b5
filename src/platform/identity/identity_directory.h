#pragma once

#include <string>

#include "engine/data/json.h"

namespace platform {

// What the desktop's authentication asks of the directory of users that stands behind it, and what it hears: a
// provider's account signs in as the user who holds it, and a user takes on an account that nobody else holds, of a
// provider that the user does not hold yet.
// The local server keeps the directory, beside the players, so that two devices share it.
struct IdentityCall {
    static constexpr const char* kSignIn = "/identity/sign-in";
    static constexpr const char* kLink = "/identity/link";
    static constexpr const char* kDelete = "/identity/delete";

    std::string provider;
    std::string account;
    std::string userId;
    JSON_FIELDS(provider, account, userId)
};

struct IdentityAnswer {
    std::string userId;
    bool inUse = false;          // Another user holds the account.
    bool alreadyLinked = false;  // The user holds an account of that provider already.
    JSON_FIELDS(userId, inUse, alreadyLinked)
};

}  // namespace platform
