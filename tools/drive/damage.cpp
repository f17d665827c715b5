#include "drive/damage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/runtime.h"
#include "engine/crypto/crypto.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/text/strings.h"
#include "game/foundation/const_value.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/util.h"

extern char** environ;

namespace frizo::drive {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view kDamageNames[] = {"cut",           "zeroed",       "garbage",      "bit flips",
                                             "folder",        "unreadable",   "out of range", "a key twice",
                                             "a bit flipped", "a look-alike", "a stray byte"};
constexpr const char* kLobby = "FrizoOutgameUI";
constexpr const char* kFirstStage = "FrizoGame";
constexpr int kPlayerLevel = 11;
constexpr int kBitFlips = 10;
// Each draw of a file and seed from a seed of its own, far from the other seeds'.
constexpr unsigned kDrawStride = 1U << 20;
// Added after what a file holds: a digit, which a text of digits or Base64 would take in.
constexpr char kStrayByte = '5';
constexpr std::string_view kPemBegin = "-----BEGIN ";
constexpr std::string_view kPemEnd = "-----END ";
constexpr size_t kPemLine = 64;
constexpr size_t kGarbageOfAnEmptyFile = 256;
// Half-second steps of game time through the title before a start counts as stuck.
constexpr int kMostSteps = 120;
// Time in the lobby, long enough for a fault of every frame to show.
constexpr const char* kStayInLobby = "wait 10";
// A gold count and a star count past what the wallet can hold.
constexpr int64_t kNegativeGold = -5000;
constexpr int64_t kStarsBeyondACount = int64_t{1} << 40;
constexpr const char* kMessageLevels[] = {"[error] ", "[FAILURE] ", "frizo-drive: "};

// The driver in a process of its own, spoken to a line at a time.
class DriverProcess {
  public:
    DriverProcess(const std::vector<std::string>& arguments, const fs::path& log) {
        int toDriver[2];
        int fromDriver[2];
        if (pipe2(toDriver, O_CLOEXEC) != 0 || pipe2(fromDriver, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe to the driver");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toDriver[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromDriver[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toDriver[0]);
        close(fromDriver[1]);
        input.reset(fdopen(toDriver[1], "w"));
        output.reset(fdopen(fromDriver[0], "r"));
        if (spawned != 0) {
            throw std::runtime_error("the driver does not start: " + arguments.front());
        }
    }

    ~DriverProcess() {
        input.reset();
        output.reset();
        int status = 0;
        waitpid(pid, &status, 0);
    }

    // Nothing once the driver has ended.
    std::optional<Json> Ask(std::string_view command) {
        if (!input) {
            return std::nullopt;
        }
        fmt::print(input.get(), "{}\n", command);
        std::fflush(input.get());
        std::string line;
        for (int c = std::fgetc(output.get()); c != EOF && c != '\n'; c = std::fgetc(output.get())) {
            line += static_cast<char>(c);
        }
        if (line.empty()) {
            input.reset();
            return std::nullopt;
        }
        return Json::parse(line, nullptr, false);
    }

    bool Answers(std::string_view command) {
        const std::optional<Json> answer = Ask(command);
        return answer && answer->value("ok", false);
    }

    // Ends it as a phone ends an app, without a word: the databases keep their logs beside them.
    void Kill() { kill(pid, SIGKILL); }

  private:
    using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;
    pid_t pid = -1;
    File input;
    File output;
};

// Presses on through whatever the title and the lobby put in the way, until the scene is that one or, for a new
// player, the first stage.
bool Reach(DriverProcess& driver, std::string_view scene, std::string_view orScene = {}) {
    for (int step = 0; step < kMostSteps; ++step) {
        const std::optional<Json> state = driver.Ask("state");
        if (!state) {
            return false;
        }
        if (const std::string now = state->value("scene", ""); now == scene || now == orScene) {
            return true;
        }
        for (const char* wayOn : {"press Ok", "press Start", "press SkipPack", "press Close"}) {
            if (driver.Answers(wayOn)) {
                break;
            }
        }
        driver.Ask("wait 0.5");
    }
    return false;
}

// The errors, failures and last words, and the warnings of damage: the game warns of much else on the way.
bool IsMessage(std::string_view line, const fs::path& folder) {
    if (line.starts_with("[warning] ")) {
        return line.find("damaged") != std::string_view::npos || line.find(folder.string()) != std::string_view::npos;
    }
    return std::ranges::any_of(kMessageLevels, [line](const char* level) { return line.starts_with(level); });
}

std::vector<std::string> MessagesIn(const fs::path& log, const fs::path& folder) {
    std::vector<std::string> messages;
    for (const std::string& line : engine::Split(engine::ReadFile(log).value_or(""), '\n')) {
        if (IsMessage(line, folder)) {
            messages.push_back(engine::ReplaceAll(line, folder.string(), "DATA"));
        }
    }
    return messages;
}

void ChangeOwner(const fs::path& folder, uid_t user) {
    lchown(folder.c_str(), user, user);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        lchown(entry.path().c_str(), user, user);
    }
}

// Every number, however deep, is made -1: no count, level, stage or time of the game is.
bool PutOutOfRange(OrderedJson& value) {
    if (value.is_number()) {
        value = -1;
        return true;
    }
    if (!value.is_structured()) {
        return false;
    }
    bool changed = false;
    for (OrderedJson& inner : value) {
        changed = PutOutOfRange(inner) || changed;
    }
    return changed;
}

// The first key of the object once more, written before the rest.
std::optional<std::string> WithKeyTwice(const OrderedJson& value) {
    if (!value.is_object() || value.empty()) {
        return std::nullopt;
    }
    const std::string rest = value.dump();
    return fmt::format("{{{}:{},{}", Json(value.begin().key()).dump(), value.begin().value().dump(), rest.substr(1));
}

std::optional<std::string> ChangeRecord(const std::string& text, Damage damage) {
    OrderedJson record = OrderedJson::parse(text, nullptr, false);
    if (record.is_discarded()) {
        return std::nullopt;
    }
    if (damage == Damage::KeyTwice) {
        return WithKeyTwice(record);
    }
    return PutOutOfRange(record) ? std::optional(record.dump()) : std::nullopt;
}

// A whole JSON file, or its first line of JSON, or its first enciphered line of JSON.
std::optional<std::string> ChangeRecords(const std::string& text, Damage damage) {
    if (std::optional<std::string> whole = ChangeRecord(text, damage)) {
        return whole;
    }
    std::vector<std::string> lines = engine::Split(text, '\n');
    if (lines.empty()) {
        return std::nullopt;
    }
    if (std::optional<std::string> plain = ChangeRecord(lines.front(), damage)) {
        lines.front() = *plain;
    } else if (const std::optional<std::string> deciphered = Util::Decrypt(lines.front(), VALUE::SECRET_KEY)) {
        const std::optional<std::string> changed = ChangeRecord(*deciphered, damage);
        if (!changed) {
            return std::nullopt;
        }
        lines.front() = Util::Encrypt(*changed, VALUE::SECRET_KEY);
    } else {
        return std::nullopt;
    }
    return engine::Join(lines, "\n");
}

// Written as the game writes them, with the game's cipher: the wallet must not take them for counts.
void SaveGoodsOutOfRange(const fs::path& folder) {
    engine::Runtime runtime({.dataDir = folder});
    CrypPlayerPrefs::SetLong(FrizoSaveLocalUtil::dUserGoodsKey.at(eGoodsType_GOLD_FREE), kNegativeGold);
    CrypPlayerPrefs::SetLong(FrizoSaveLocalUtil::dUserGoodsKey.at(eGoodsType_STAR), kStarsBeyondACount);
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Another character of its kind: a digit for a digit, a letter for a letter of its case and of its side of 'f', so that
// a number stays a number and a hex id a hex id.
char LikeOf(char c) {
    for (const auto [first, last] :
         {std::pair('0', '9'), std::pair('a', 'f'), std::pair('g', 'z'), std::pair('A', 'F'), std::pair('G', 'Z')}) {
        if (c >= first && c <= last) {
            return c == last ? first : static_cast<char>(c + 1);
        }
    }
    return c;
}

// The last character of the longest word, the first of them, changed for its like: in most files that word is an id,
// which then still reads as one.
std::optional<std::string> WithALookAlike(std::string bytes) {
    size_t longestEnd = 0;
    size_t longest = 0;
    size_t length = 0;
    for (size_t at = 0; at < bytes.size(); ++at) {
        length = IsWordCharacter(bytes[at]) ? length + 1 : 0;
        if (length > longest) {
            longest = length;
            longestEnd = at;
        }
    }
    if (longest == 0) {
        return std::nullopt;
    }
    bytes[longestEnd] = LikeOf(bytes[longestEnd]);
    return bytes;
}

std::string PemLines(const std::string& bytes) {
    const std::string text = engine::crypto::ToBase64(bytes);
    std::string lines;
    for (size_t at = 0; at < text.size(); at += kPemLine) {
        lines += text.substr(at, kPemLine) + "\n";
    }
    return lines;
}

// One byte more after what the file holds. PEM text holds it after the bytes of each of its blocks, in the Base64, so
// that each block still reads, as far as its own bytes go.
std::optional<std::string> WithAStrayByte(const std::string& bytes) {
    if (!bytes.starts_with(kPemBegin)) {
        return bytes + kStrayByte;
    }
    std::string changed;
    size_t at = 0;
    for (size_t begin = bytes.find(kPemBegin); begin != std::string::npos; begin = bytes.find(kPemBegin, at)) {
        const size_t data = bytes.find('\n', begin);
        const size_t end = bytes.find(kPemEnd, data);
        if (data == std::string::npos || end == std::string::npos) {
            return std::nullopt;
        }
        const std::optional<std::string> held = engine::crypto::FromBase64(bytes.substr(data + 1, end - data - 1));
        if (!held) {
            return std::nullopt;
        }
        changed += bytes.substr(at, data + 1 - at) + PemLines(*held + kStrayByte);
        at = end;
    }
    return changed + bytes.substr(at);
}

std::string Spoil(std::string bytes, Damage damage, std::mt19937& random) {
    switch (damage) {
        case Damage::Cut:
            bytes.resize(bytes.size() / 2);
            break;
        case Damage::Zeroed:
            std::ranges::fill(bytes, '\0');
            break;
        case Damage::Garbage:
            bytes.resize(std::max(bytes.size(), kGarbageOfAnEmptyFile));
            std::ranges::generate(bytes, [&random] { return static_cast<char>(random()); });
            break;
        default:
            for (int flip = 0; flip < (damage == Damage::BitFlip ? 1 : kBitFlips); ++flip) {
                bytes[random() % bytes.size()] ^= static_cast<char>(1 << random() % 8);
            }
    }
    return bytes;
}

// A file's seeds follow on from the hash of its name, seed 1 at the hash itself, and its draws from each seed.
unsigned Mixed(const fs::path& file, int seed, int draw) {
    return static_cast<unsigned>(std::hash<std::string>()(file.string()) + static_cast<size_t>(seed - 1)) +
           kDrawStride * static_cast<unsigned>(draw);
}

}  // namespace

std::string_view NameOf(Damage damage) {
    return kDamageNames[static_cast<size_t>(damage)];
}

void DamagedStarts::MakePlayer(const fs::path& folder) const {
    DriverProcess process({driver.string(), "--data-dir", folder.string()}, folder.string() + ".log");
    // A won stage, the lessons of the lobby, the settings, a bought bundle and boosters: each kept in a file of its
    // own.
    const std::string steps[] = {"auto",
                                 "wait 3",
                                 fmt::format("level {}", kPlayerLevel),
                                 "lobby",
                                 "press Settings",
                                 "press MusicSwitch",
                                 "press Close",
                                 "app background 400",
                                 "press AddGold",
                                 "wait 1",
                                 "press BuyBeginnerBundle",
                                 "until ui controls has StorePay",
                                 "press StorePay",
                                 "until ui controls has Ok",
                                 "press Ok",
                                 "give BOOSTER_BOMB 2",
                                 "wait 2"};
    const bool made = process.Answers("boot") && Reach(process, kLobby, kFirstStage) &&
                      std::ranges::all_of(steps, [&process](const std::string& step) { return process.Answers(step); });
    if (!made) {
        throw std::runtime_error("no player at level 11: " + engine::ReadFile(folder.string() + ".log").value_or(""));
    }
    process.Kill();
}

bool DamagedStarts::Inflict(const fs::path& folder, const fs::path& file, Damage damage, int seed, int draw) const {
    const fs::path path = folder / file;
    const std::string bytes = engine::ReadFile(path).value_or("");
    std::mt19937 random(Mixed(file, seed, draw));
    switch (damage) {
        case Damage::Folder:
            fs::remove(path);
            fs::create_directories(path / "inside");
            return true;
        case Damage::Unreadable:
            if (user || getuid() != 0) {
                fs::permissions(path, fs::perms::none);
            } else {
                fs::remove(path);
                fs::create_symlink(path.filename(), path);
            }
            return true;
        case Damage::OutOfRange:
        case Damage::KeyTwice:
            if (file == engine::Settings::kFileName) {
                if (damage == Damage::OutOfRange) {
                    SaveGoodsOutOfRange(folder);
                }
                return damage == Damage::OutOfRange;
            }
            if (const std::optional<std::string> changed = ChangeRecords(bytes, damage)) {
                engine::WriteFileAtomically(path, *changed);
                return true;
            }
            return false;
        case Damage::LookAlike:
        case Damage::StrayByte:
            if (const std::optional<std::string> changed =
                    damage == Damage::LookAlike ? WithALookAlike(bytes) : WithAStrayByte(bytes)) {
                engine::WriteFileAtomically(path, *changed);
                return true;
            }
            return false;
        default:
            if (bytes.empty() && damage != Damage::Garbage) {
                return false;
            }
            engine::WriteFileAtomically(path, Spoil(bytes, damage, random));
            return true;
    }
}

StartOutcome DamagedStarts::Start(const fs::path& folder, bool online) const {
    std::vector<std::string> arguments;
    if (user) {
        ChangeOwner(folder, *user);
        const std::string id = std::to_string(*user);
        arguments = {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
    }
    arguments.insert(arguments.end(), {driver.string(), "--data-dir", folder.string()});
    if (!online) {
        arguments.push_back("--offline");
    }
    const fs::path log = folder.string() + ".log";
    StartOutcome outcome;
    {
        DriverProcess process(arguments, log);
        if (const std::optional<Json> booted = process.Ask("boot"); booted && !booted->value("ok", false)) {
            outcome.messages.push_back("boot: " + booted->value("error", ""));
        }
        outcome.reachedLobby = Reach(process, kLobby, kFirstStage) && process.Answers(kStayInLobby);
        if (const std::optional<Json> state = process.Ask("state"); state && state->value("ok", false)) {
            outcome.level = state->value("level", 0);
            outcome.gold = state->value("gold", int64_t{0});
            outcome.goods = state->value("goods", std::map<std::string, int64_t>());
            outcome.failures = state->value("errors", 0);
        }
    }
    for (std::string& message : MessagesIn(log, folder)) {
        outcome.failures += message.starts_with("[FAILURE]") ? 1 : 0;
        outcome.messages.push_back(std::move(message));
    }
    return outcome;
}

bool IsStillUnreadable(const fs::path& path) {
    std::error_code missing;
    return fs::is_symlink(path, missing) || fs::status(path, missing).permissions() == fs::perms::none;
}

std::string JudgeWhole(const StartOutcome& whole) {
    const std::string words = engine::Join(whole.messages, " | ");
    if (!whole.reachedLobby || whole.level != kPlayerLevel) {
        return fmt::format("stops at level {}: {}", whole.level, words);
    }
    if (whole.failures > 0) {
        return fmt::format("counts {} failures: {}", whole.failures, words);
    }
    return whole.messages.empty() ? "" : "says " + words;
}

std::string Judge(const fs::path& file, Damage damage, bool online, const StartOutcome& damaged,
                  const StartOutcome& whole) {
    const std::vector<std::string>& said = damaged.messages;
    const std::string words = engine::Join(said, " | ");
    if (damaged.failures > 0) {
        return fmt::format("counts {} failures: {}", damaged.failures, words);
    }
    if (said.size() > 1) {
        return fmt::format("says {} things: {}", said.size(), words);
    }
    if (!damaged.reachedLobby && said.empty()) {
        return "stops short of the lobby without a word";
    }
    if (!damaged.reachedLobby) {
        return damage == Damage::Unreadable ? "" : "stops short of the lobby: " + words;
    }
    // Only the settings hold the player's progress on the device, and after a sudden end much of it is still in their
    // log; online, the server gives it back.
    const bool ofTheSettings = std::ranges::any_of(engine::kDatabaseFileSuffixes, [&file](const char* suffix) {
        return file == std::string(engine::Settings::kFileName) + suffix;
    });
    const bool heldProgress = ofTheSettings && !online;
    if (damaged.gold < 0) {
        return fmt::format("shows gold {}", damaged.gold);
    }
    if (!heldProgress && damaged.level != whole.level) {
        return fmt::format("is at level {}, not {}", damaged.level, whole.level);
    }
    if (ofTheSettings) {
        return "";
    }
    for (const auto& [goods, count] : whole.goods) {
        if (const auto kept = damaged.goods.find(goods); kept == damaged.goods.end() || kept->second != count) {
            return fmt::format("has {} {}, not {}", kept == damaged.goods.end() ? 0 : kept->second, goods, count);
        }
    }
    return "";
}

}  // namespace frizo::drive
