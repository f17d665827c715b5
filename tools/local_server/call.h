#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/storage/database.h"
#include "game/server/records/envelope.h"

namespace frizo::local_server {

// Thrown by a handler: the request is answered with this code, and all that it wrote is undone.
struct Refusal {
    ErrorType code;
};

inline void Require(bool condition, ErrorType otherwise = ErrorType::INVALID_PARAMETER) {
    if (!condition) {
        throw Refusal{otherwise};
    }
}

// What a handler works with: one request of one player.
struct Call {
    engine::Database& database;
    int64_t now = 0;
    int64_t userSeq = 0;
    int lastStage = 1;  // Of the game served: what its players can reach.

    // The same call at another moment, or for another player.
    Call At(int64_t when) const {
        Call moved = *this;
        moved.now = when;
        return moved;
    }
    Call For(int64_t user) const {
        Call other = *this;
        other.userSeq = user;
        return other;
    }

    // Records that are only ever stored and handed back are kept whole, by kind and by day or event.
    template <class Record>
    std::optional<Record> Load(std::string_view kind, int64_t key = 0) const {
        engine::Rows rows =
            database.Query("SELECT json FROM records WHERE userSeq = ? AND kind = ? AND key = ?", {userSeq, kind, key});
        return rows.Next() ? std::optional(Stored<Record>(rows.Text(0))) : std::nullopt;
    }
    template <class Record>
    void Save(std::string_view kind, int64_t key, const Record& record) const {
        database.Execute("REPLACE INTO records VALUES (?, ?, ?, ?)", {userSeq, kind, key, engine::ToJson(record)});
    }

    // A damaged record must not pass for a missing one.
    template <class Record>
    static Record Stored(std::string_view json) {
        std::optional<Record> record = engine::FromJson<Record>(json);
        Require(record.has_value(), ErrorType::INTERNAL_SERVER_ERROR);
        return *record;
    }
};

}  // namespace frizo::local_server
