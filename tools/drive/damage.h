#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frizo::drive {

// The ways in which a file of the data folder can come to harm. The last three leave most files looking whole: one
// bit flipped, a character changed for one of its kind, a byte more after what the file holds.
enum class Damage {
    Cut,
    Zeroed,
    Garbage,
    BitFlips,
    Folder,
    Unreadable,
    OutOfRange,
    KeyTwice,
    BitFlip,
    LookAlike,
    StrayByte
};

inline constexpr Damage kDamages[] = {Damage::Cut,     Damage::Zeroed,     Damage::Garbage,    Damage::BitFlips,
                                      Damage::Folder,  Damage::Unreadable, Damage::OutOfRange, Damage::KeyTwice,
                                      Damage::BitFlip, Damage::LookAlike,  Damage::StrayByte};

std::string_view NameOf(Damage damage);

// A damage whose bytes are drawn at random, which each seed inflicts in a way of its own.
constexpr bool DrawsAtRandom(Damage damage) {
    return damage == Damage::Garbage || damage == Damage::BitFlips || damage == Damage::BitFlip;
}

// How many times a damage is drawn for each file and seed: a single bit lands in so few places of a file that one draw
// would seldom meet the few where the file still reads.
constexpr int DrawsOf(Damage damage) {
    constexpr int kBitFlipDraws = 4;
    return damage == Damage::BitFlip ? kBitFlipDraws : 1;
}

// How one start on a data folder went, as a driver of its own saw it.
struct StartOutcome {
    bool reachedLobby = false;
    int level = 0;
    int64_t gold = 0;
    // Each kind of goods that the wallet holds, by name: the boosters and items as well as the gold.
    std::map<std::string, int64_t> goods;
    int failures = 0;
    // What it warned of or gave up with, the data folder's path written as DATA.
    std::vector<std::string> messages;
};

// Plays the game with a driver program in a process of its own, as a player starts it.
class DamagedStarts {
  public:
    // As root, the starts run as `user`, so that a file without permissions cannot be read. Without a user, a
    // link to itself stands in for such a file, since nothing stops root from reading one.
    DamagedStarts(std::filesystem::path driver, std::optional<uid_t> user) : driver(std::move(driver)), user(user) {}

    // A player at level 11, signed in at the local server kept in the folder, who has left the lobby.
    void MakePlayer(const std::filesystem::path& folder) const;
    // Harms that file of the folder; false when the damage means nothing for it (an empty file cannot be cut). A
    // damage drawn at random draws from the seed and the draw mixed with the file's name, so that each file of a run
    // is harmed in a way of its own and one seed and draw harm it the same way every time.
    bool Inflict(const std::filesystem::path& folder, const std::filesystem::path& file, Damage damage, int seed,
                 int draw = 0) const;
    // Starts the game on the folder and presses on through the title as a player would, until the lobby, or the
    // first stage of a player whose progress was lost with the file.
    StartOutcome Start(const std::filesystem::path& folder, bool online) const;

  private:
    std::filesystem::path driver;
    std::optional<uid_t> user;
};

// A file made unreadable that is still so: the game has not written over it.
bool IsStillUnreadable(const std::filesystem::path& path);

// What is wrong with a start on the folder as the game left it: it must reach the lobby at the player's level and say
// nothing, so that whatever a damaged folder says is of its damage. Empty when nothing is.
std::string JudgeWhole(const StartOutcome& whole);

// What is wrong with a start on a folder in which that file was damaged so, beside one on the whole folder: it must
// reach the lobby, or say why not of a file that cannot be read; say one thing at most, count no failure, and lose
// only what the file held. Empty when nothing is.
std::string Judge(const std::filesystem::path& file, Damage damage, bool online, const StartOutcome& damaged,
                  const StartOutcome& whole);

}  // namespace frizo::drive
