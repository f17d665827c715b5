/*
 * Pins the stored form of saved values and files, and what reading gives when they are missing,
 * damaged or of another type. Values pass through the save helper, which stores them under an
 * unreadable name in the plain settings, so tests can look at both layers. The expected strings
 * are fixed, because a change in that form would make existing saves unreadable. The file cipher
 * has its own test with known text.
 */
#include "engine/storage/settings.h"
#include "game/foundation/daily_bonus.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/save/io_util.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/util.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

using SavedValues = EngineTest;
using Save = FrizoSaveLocalUtil;

// Computed with the openssl command from the development keys.
constexpr auto kGoldKey = "usergoods:gold_free";
constexpr auto kStoredName = "e42673994e49a5e19d837e375f67e3b9";
constexpr auto kStored200 = "y+EWb5wHOEIr8x6/OuDTuKjLKgNqmdNW8Yz3yZegKuHDA0gfvV/uaKi/qa70gidc";

TEST_F(SavedValues, AreStoredInTheFormThatExistingSavesHave) {
    Save::SaveValue(kGoldKey, 200);
    EXPECT_EQ(Settings::GetString(kStoredName), kStored200);
    // The readable key itself must not appear among the settings.
    EXPECT_FALSE(Settings::Has(kGoldKey));
    EXPECT_EQ(Save::GetValue(kGoldKey, -1), 200);
}

TEST_F(SavedValues, ADamagedOneReadsAsTheDefaultAndIsLeftAlone) {
    const std::string whole = kStored200;
    // In turn: the first character changed, the end replaced, the text cut to 24 characters, no
    // base64 at all, and nothing stored. Each must read as the default without being overwritten.
    const std::string cases[] = {"z" + whole.substr(1), whole.substr(0, 60) + "AAAA", whole.substr(0, 24),
                                 "not base64!", ""};
    for (const std::string& damaged : cases) {
        Settings::SetString(kStoredName, damaged);
        EXPECT_EQ(Save::GetValue(kGoldKey, "default"), "default") << damaged;
        EXPECT_EQ(Settings::GetString(kStoredName), damaged);
    }
}

TEST_F(SavedValues, AreReadWithTheTypeOfTheDefault) {
    Save::SaveValue("key", "12a");
    EXPECT_EQ(Save::GetValue("key", ""), "12a");
    // "12a" is no whole number and no boolean, so the caller's default comes back instead of a
    // parsed 12.
    EXPECT_EQ(Save::GetValue("key", int64_t{-1}), -1);
    EXPECT_TRUE(Save::GetValue("key", true));
    Save::SaveValue("key", " +12 ");
    // Blanks around the number and a plus sign are accepted.
    EXPECT_EQ(Save::GetValue("key", -1), 12);
    Save::SaveValue("key", "");
    // A stored empty text counts as no value.
    EXPECT_EQ(Save::GetValue("key", "default"), "default");
    Save::SaveValue("key", true);
    // Booleans are written as "True" but read in any mix of cases.
    EXPECT_EQ(Save::GetValue("key", ""), "True");
    Save::SaveValue("key", "tRUE");
    EXPECT_TRUE(Save::GetValue("key", false));
    Save::SaveValue("key", 0.1f);
    // The comparison is exact, so a float must be written with enough digits to come back
    // unchanged.
    EXPECT_EQ(Save::GetValue("key", 0.0f), 0.1f);
    Save::SaveValue("key", INT64_MAX);
    EXPECT_EQ(Save::GetValue("key", int64_t{0}), INT64_MAX);
    EXPECT_EQ(Save::GetValue("key", -1), -1);
}

TEST_F(SavedValues, AZeroUidIsDeletedAndAWipeTakesPlainSettingsToo) {
    Save::SaveValue(Save::strUID, 5);
    // Only the uid treats zero as a reason to delete the entry; "other" keeps its zero.
    Save::SaveValue(Save::strUID, 0);
    Save::SaveValue("other", 0);
    EXPECT_FALSE(CrypPlayerPrefs::HasKey(Save::strUID));
    EXPECT_TRUE(CrypPlayerPrefs::HasKey("other"));

    Settings::SetInt("plain", 1);
    // This clears the whole settings store, including entries that were never written through the
    // save helper.
    Save::DeleteAllKey();
    EXPECT_FALSE(CrypPlayerPrefs::HasKey("other"));
    EXPECT_FALSE(Settings::Has("plain"));
}

TEST_F(SavedValues, TheDailyBonusKeepsItsTimeInFull) {
    // The time in milliseconds is far above the 32-bit limit of 2,147,483,647 and would be cut by
    // a narrower type on the way.
    FrizoDailyBonusInfo{.isRewarded = true, .dailyBonusRewardDt = 1'799'859'600'000}.SaveInfo();
    FrizoDailyBonusInfo loaded;
    loaded.LoadInfo();
    EXPECT_TRUE(loaded.isInitialized && loaded.isRewarded);
    EXPECT_EQ(loaded.dailyBonusRewardDt, 1'799'859'600'000);
}

TEST_F(SavedValues, TheInstallFileIsItsFirstLine) {
    EXPECT_FALSE(Save::GetInstallTime());
    Util::WriteStringToFile(R"({"strInstallData":"2027"})", Save::LocalFile);
    // The later write must leave the first line in place, since only that line is parsed.
    Util::WriteStringToFile("second line", Save::LocalFile);
    EXPECT_EQ(Save::GetInstallTime(), "2027");
    FrizoIOUtil::writeStringToFile("{broken", Save::LocalFile);
    // A file that cannot be parsed gives an empty text, whereas a missing file gives no value at
    // all.
    EXPECT_EQ(Save::GetInstallTime(), "");
}

TEST(FileCipher, MatchesTheStageFiles) {
    EXPECT_EQ(Util::Encrypt(R"({"nStageID":1})", VALUE::SECRET_KEY), "IFFSNxCfonvS5ypfcMwBOp==");
    // In a raw string \n is a backslash and an n, not a line break. Decrypting has to skip these
    // pairs, even inside the padding.
    EXPECT_EQ(Util::Decrypt(R"(IFPAQ\nkGmhluZ2qdyxNtAFg=\n=)", VALUE::SECRET_KEY), R"({"nStageID":1})");
    for (const char* text : {"", "8 bytes.", "주블리"}) {
        EXPECT_EQ(Util::Decrypt(Util::Encrypt(text, "key"), "key"), text);
    }
    // A wrong key must give no result rather than garbled text.
    EXPECT_FALSE(Util::Decrypt("IFFSNxCfonvS5ypfcMwBOp==", "another key"));
    EXPECT_FALSE(Util::Decrypt("not base64!", VALUE::SECRET_KEY));
}

}  // namespace
}  // namespace frizo
