#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "local_server/handlers/event_schedule.h"

namespace frizo::local_server {

// A scripted player of one event run. Its score grows with the clock through the run's play time, each at its own pace,
// so that a lone player ranks among others and the ranking changes while they play.
struct Rival {
    int64_t userSeq = 0;
    std::string nickname;
    int score = 0;
    int64_t createdDt = 0;
    int badge = 0;  // Of its team; also for a scripted team.
};

// How quickly the rivals of a kind score, in points an hour.
struct RivalPace {
    double slowest = 0;
    double fastest = 0;
};

// The same rivals at every call for one run and one moment. `salt` sets rivals of one run apart, such as the members of
// different teams.
std::vector<Rival> RivalsOf(const EventRun& run, int count, RivalPace pace, int64_t now, int64_t salt = 0);
// The score of one scripted player, as RivalsOf gives it.
int ScriptedScore(const EventRun& run, int64_t userSeq, RivalPace pace, int64_t now);

// The name of the scripted team of that number.
std::string_view RivalTeamName(int index);

// Best first; among equals, the one who joined first, and then the one with the lower number.
template <class Row, class Score, class Id>
void SortRanking(std::vector<Row>& rows, Score score, Id id) {
    std::ranges::sort(rows, [score, id](const Row& a, const Row& b) {
        return std::tuple(-score(a), a.createdDt, id(a)) < std::tuple(-score(b), b.createdDt, id(b));
    });
}

// The 1-based place of the row that satisfies `isMine`; 0 when there is none.
template <class Row, class IsMine>
int RankOf(const std::vector<Row>& rows, IsMine isMine) {
    const auto found = std::ranges::find_if(rows, isMine);
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

}  // namespace frizo::local_server
