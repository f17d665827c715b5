/*
 * Makes up the rivals of an event run by arithmetic alone, so nothing about them has to be stored.
 * RivalsOf derives names, numbers, badges and joining times from the run's number and the salt,
 * and asks ScriptedScore for each score. Chance comes from hashing those numbers, so that only the
 * clock changes a result, and only through the score.
 */
#include "local_server/handlers/event_rivals.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace frizo::local_server {
namespace {

constexpr int64_t kRivalSeqs = 900'000'000;
constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kJoinStepMs = 97'000;
constexpr int kBadges = 140;

// People's names, none of them a team-mate's of the teams' cast. A run takes them at a step that has no factor in
// common with their number, so that no name comes twice in one ranking.
constexpr std::array<std::string_view, 40> kNicknames = {
    "Pippa",  "Moritz", "Ottilie", "Barnaby", "Quincy", "Juniper", "Leandro", "Fenna",  "Marlowe", "Agnieszka",
    "Sigrid", "Wren",   "Lumi",    "Basil",   "Corin",  "Dagny",   "Rory",    "Ruben",  "Selma",   "Tibor",
    "Ursula", "Vesna",  "Wiebke",  "Yorick",  "Zinnia", "Bram",    "Clemens", "Dafne",  "Emil",    "Filippa",
    "Gunnar", "Hazel",  "Imke",    "Jolien",  "ปวีณา",   "Linnea",  "رنا",     "みさき", "최유나",  "Piet"};
constexpr size_t kNameStep = 7;
// A step of 10, say, would reach only 4 of the 40 names. With 7, names repeat only from the 41st
// rival on.
static_assert(std::gcd(kNameStep, kNicknames.size()) == 1);

constexpr std::array<std::string_view, 12> kTeamNames = {
    "Lily Pads", "Bubble Crew", "Gill Guild", "Tide Pool", "Reed Runners", "Pond Party",
    "Splashers", "Moonfins",    "Drizzle",    "Newt Nook", "Ripple Gang",  "Puddle Jumpers"};

// One mixing step of a 64-bit generator: every input bit reaches every output bit.
uint64_t Mix(uint64_t value) {
    // Without this addition an input of 0 would come out as 0.
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

double Fraction(uint64_t value) {
    // The top 53 bits are as many as a double holds exactly, so the result is at least 0 and stays
    // below 1.
    constexpr double kScale = 1.0 / static_cast<double>(1ULL << 53);
    return static_cast<double>(value >> 11) * kScale;
}

double HoursPlayed(const EventRun& run, int64_t now) {
    // Scores are 0 before the run begins and stand still once its reward time does.
    const int64_t until = std::clamp(now, run.beginDt, run.rewardBeginDt);
    return static_cast<double>(until - run.beginDt) / kHourMs;
}

}  // namespace

std::string_view RivalTeamName(int index) {
    return kTeamNames[index % kTeamNames.size()];
}

int ScriptedScore(const EventRun& run, int64_t userSeq, RivalPace pace, int64_t now) {
    // The pace does not depend on the clock, so a score never falls. A fraction of 0.5 at the star
    // pace gives 1.25 an hour, which is 12 stars after 10 hours.
    const double speed = pace.slowest + (pace.fastest - pace.slowest) * Fraction(Mix(run.eventSeq * 7919 + userSeq));
    return static_cast<int>(speed * HoursPlayed(run, now));
}

std::vector<Rival> RivalsOf(const EventRun& run, int count, RivalPace pace, int64_t now, int64_t salt) {
    std::vector<Rival> rivals;
    const uint64_t names = Mix(run.eventSeq + salt);
    for (int i = 0; i < count; ++i) {
        // Each salt has room for 100 rivals: salt 2 and index 3 give 900,000,203. A larger count
        // would run into the numbers of the next salt.
        const int64_t userSeq = kRivalSeqs + salt * 100 + i;
        const uint64_t seed = Mix(names + i);
        // From a start at 38 the names taken are 38, 5, 12 and so on. The rivals join 97 seconds
        // apart, which settles ties by index, and all are listed from the start, even before their
        // joining time.
        rivals.push_back({userSeq,
                          std::string(kNicknames[(names % kNicknames.size() + i * kNameStep) % kNicknames.size()]),
                          ScriptedScore(run, userSeq, pace, now), run.beginDt + (i + 1) * kJoinStepMs,
                          static_cast<int>(seed % kBadges) + 1});
    }
    return rivals;
}

}  // namespace frizo::local_server
