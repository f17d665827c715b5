#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/damage.h"
#include "drive/driver.h"
#include "engine/core/runtime.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"

namespace frizo::drive {
namespace {

namespace fs = std::filesystem;

struct DamagedFile {
    const char* file;
    Damage damage;
    bool online;
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.file << ", " << NameOf(damaged.damage) << (damaged.online ? ", online" : ", offline");
}

// A few of the damaged folders that bench/run damage starts on, each of which once kept the game from its lobby, made
// it count failures, let a broken count through or lost the progress. A link to itself is a file that root cannot open.
constexpr DamagedFile kDamagedFiles[] = {
    {"identity.json", Damage::Folder, false},
    {"settings.db", Damage::Folder, true},
    {"server/server.db", Damage::Folder, true},
    {"server/certificate.pem", Damage::Folder, true},
    {"server/key.pem", Damage::Folder, true},
    {"device_id", Damage::Folder, true},
    {"device_id", Damage::Unreadable, true},
    {"advertising_id", Damage::Unreadable, false},
    {"settings.db", Damage::OutOfRange, false},
    {"identity.json", Damage::LookAlike, true},
    {"server/certificate.pem", Damage::StrayByte, true},
};

// Starts the driver beside the tests on the folder of a player at level 11, made once, of which each test damages a
// copy.
class DamagedData : public testing::TestWithParam<DamagedFile> {
  protected:
    static void SetUpTestSuite() {
        master = std::make_unique<engine::TemporaryFolder>();
        starts.MakePlayer(Master());
        for (const bool online : {true, false}) {
            whole[online] = starts.Start(Copy(), online);
        }
    }

    static void TearDownTestSuite() { master.reset(); }

    static fs::path Master() { return master->Path() / "player"; }

    static fs::path Copy() {
        const fs::path copy = master->Path() / fmt::format("copy-{}", ++copies);
        fs::copy(Master(), copy, fs::copy_options::recursive);
        return copy;
    }

    static int64_t ServerFreeGold(const fs::path& folder) {
        engine::Database server(folder / "server/server.db");
        engine::Rows rows =
            server.Query("SELECT json_extract(json, '$.userGame.freeCoin') FROM records WHERE kind = 'game'");
        return rows.Next() ? rows.Integer(0) : -1;
    }

    static inline std::unique_ptr<engine::TemporaryFolder> master;
    static inline DamagedStarts starts{engine::Runtime::ContentBesideProgram().parent_path() / "frizo-drive",
                                       std::nullopt};
    static inline StartOutcome whole[2];
    static inline int copies = 0;
};

// Were the whole folder to say anything, a damaged one could say two things of which one passed for the whole's.
TEST_F(DamagedData, TheWholeFolderStartsWithoutAWord) {
    for (const bool online : {true, false}) {
        EXPECT_EQ(JudgeWhole(whole[online]), "") << (online ? "online" : "offline");
    }
}

TEST_P(DamagedData, TheStartReachesTheLobbyAndSaysOneThing) {
    const DamagedFile& damaged = GetParam();
    const fs::path folder = Copy();
    ASSERT_TRUE(starts.Inflict(folder, damaged.file, damaged.damage, 1));
    const StartOutcome outcome = starts.Start(folder, damaged.online);
    EXPECT_TRUE(outcome.reachedLobby);
    EXPECT_EQ(Judge(damaged.file, damaged.damage, damaged.online, outcome, whole[damaged.online]), "");
    if (damaged.damage == Damage::Folder) {
        EXPECT_TRUE(fs::is_directory(folder / (std::string(damaged.file) + ".damaged-1/inside")));
    }
    if (damaged.damage == Damage::Unreadable) {
        EXPECT_TRUE(IsStillUnreadable(folder / damaged.file)) << "A file that cannot be read is written over";
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedData, testing::ValuesIn(kDamagedFiles), [](const auto& info) {
    std::string name =
        fmt::format("{}_{}_{}", info.param.file, NameOf(info.param.damage), info.param.online ? "online" : "offline");
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Gold that the device saved while offline goes up at the next online start, unless it is no count at all.
TEST_F(DamagedData, AGoodsCountOutOfRangeIsNeverUploaded) {
    const fs::path folder = Copy();
    {
        Driver offline({.dataDir = folder, .offline = true});
        ASSERT_TRUE(offline.Execute("give gold_free 10")["ok"]);
    }
    ASSERT_TRUE(starts.Inflict(folder, "settings.db", Damage::OutOfRange, 1));
    const StartOutcome outcome = starts.Start(folder, true);
    EXPECT_EQ(Judge("settings.db", Damage::OutOfRange, true, outcome, whole[true]), "");
    EXPECT_EQ(ServerFreeGold(folder), 0);
}

// Any other user of the machine could read the session token and the server's players.
TEST_F(DamagedData, OnlyThePlayerCanReadTheSavedGame) {
    const fs::path folder = Copy();
    const auto expectPrivate = [&folder] {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const fs::perms others = entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all);
            EXPECT_EQ(others, fs::perms::none) << entry.path();
        }
    };
    expectPrivate();

    // As an older version left it.
    fs::permissions(folder, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    }
    starts.Start(folder, true);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::others_all, fs::perms::none);
    expectPrivate();
}

}  // namespace
}  // namespace frizo::drive
