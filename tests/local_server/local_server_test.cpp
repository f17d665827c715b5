/*
 * Plays a game client against a local server over HTTPS and checks what the server stores, refuses
 * and keeps across restarts. Requests made through Call go out as the player who signed in last,
 * so the order of the SignIn calls decides whose data a line reads. A test that restarts the
 * server destroys it, starts another on the same folder and points the client at it with
 * ConnectTo. Another group of helpers damages a certificate inside its PEM text, to show that the
 * server recovers from files it cannot use.
 */
#include "engine/crypto/crypto.h"
#include "engine/storage/files.h"
#include "game/server/network_define.h"
#include "local_server/backend.h"
#include "support/server_test.h"

namespace frizo {
namespace {

using enum ErrorType;
namespace crypto = engine::crypto;

class LocalServerTest : public ServerTest {
  protected:
    // Throws when the answer carries no data, so a failed fetch ends the test here instead of
    // comparing empty values.
    UserGameFetchResponse Fetch() { return Call<UserGameFetchResponse>(FrizoAPI::UsergameFetch).data.value(); }

    // Only the level varies. The item with quantity 3 and the heart message 77 are the same in
    // each upload, and the restart test reads both back.
    FrizoResponse<SyncResponse> Upload(int level) {
        return Call<SyncResponse>(FrizoAPI::UsergameSync,
                                  UserGameSyncParam{UserGameData{level}, {{0, 1001, 3}}, {{1, 77, 2, "Mo"}}});
    }

    // Needed after each restart, since a new server object brings its own address and CA file.
    // Without it the client would still be set up for the server that is gone.
    void ConnectTo(const LocalServer& other) {
        Use<FrizoNetworkDefine>().SetGateway(other.GatewayUrl());
        Web::SetCaFile(other.CaFile());
        Web::DropAll();  // Also forgets the certificates that were read.
    }

    // Straight to the server, since the request layer restarts the app on a refused session.
    ErrorType CodeFor(const Session& session) {
        // The session itself is the body, so a test can pair any user with any token. The
        // signed-in player's own session plays no part.
        const WebCall call =
            Web::Send({.url = Use<FrizoNetworkDefine>().GAME_URI + "/ads/fetch", .body = ToJson(session)});
        // The answer arrives only while the runtime steps, so the call is driven here until it is
        // done.
        runtime.StepUntil([&] { return call.IsDone(); }, 1);
        return FromJson<FrizoResponse<RawJson>>(call.Response().body).value().code;
    }
};

// The PEM text with what its Base64 holds changed so.
std::string Rewritten(const std::string& pem, const std::function<std::string(std::string)>& change) {
    constexpr size_t kLine = 64;
    // The Base64 runs from the line after the BEGIN line up to the END line. The slice still holds
    // its line breaks, which FromBase64 has to accept.
    const size_t begin = pem.find('\n') + 1;
    const size_t end = pem.find("-----END");
    const std::string text = crypto::ToBase64(change(crypto::FromBase64(pem.substr(begin, end - begin)).value()));
    std::string lines;
    for (size_t at = 0; at < text.size(); at += kLine) {
        // Each piece gets its own line break, the shorter last one too, so that the END line
        // starts a new line. A text of 130 letters gives lines of 64, 64 and 2.
        lines += text.substr(at, kLine) + "\n";
    }
    return pem.substr(0, begin) + lines + pem.substr(end);
}

// The byte lies beyond the length that the certificate's outer element declares, so what is inside
// stays as it was.
std::string WithAStrayByte(const std::string& pem) {
    return Rewritten(pem, [](std::string bytes) { return bytes + '\x0e'; });
}

// The first of these bytes in the certificate changed to those.
std::string ChangedFirst(const std::string& pem, const std::string& from, const std::string& to) {
    // When the bytes are not found, replace throws, so a test cannot go on with an unchanged
    // certificate by mistake. Both texts must have the same length, or the lengths recorded inside
    // the certificate would no longer fit.
    return Rewritten(pem, [&](std::string bytes) { return bytes.replace(bytes.find(from), from.size(), to); });
}

// The certificate names the server as its issuer before it names the server itself, and then its address.
std::string WithAnotherIssuer(const std::string& pem) {
    // Both texts have 12 letters. Only the first match changes, so the issuer no longer equals the
    // certificate's own name, which follows it.
    return ChangedFirst(pem, "local server", "local serves");
}

std::string WithAnotherAddress(const std::string& pem) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes. As a plain C string the text would end after its third
    // byte instead of holding all six.
    const std::string address = "\x87\x04\x7f\0\0\x01"s;
    // Only the last byte differs, 2 in place of 1, so the length stays the same.
    return ChangedFirst(pem, address, address.substr(0, address.size() - 1) + '\x02');
}

// Asks the backend directly, with no server or connection, so a path that is added to the table
// but not handled fails here by name.
TEST(LocalBackendTest, ServesEveryPathThatIsSent) {
    const local_server::Backend backend({}, {}, 1);
    for (const auto& [api, path] : kApiPaths) {
        EXPECT_EQ(backend.Serves(path), api != FrizoAPI::ResourceTutorial) << path;
    }
}

TEST_F(LocalServerTest, KeepsAPlayerAcrossRestartsAndNoTokenInTheClear) {
    const TemporaryFolder folder;
    // An optional lets the test destroy the server and build another on the same folder within one
    // scope.
    std::optional<LocalServer> lasting(LocalServer::Options{folder.Path()});
    ConnectTo(*lasting);
    const LoginResponseData first = SignIn();
    EXPECT_TRUE(first.newUser);
    EXPECT_EQ(Fetch().userGame->userLv, 0);
    EXPECT_EQ(Fetch().syncVer, 1);
    // A new player starts at version 1, and the accepted upload raises it to 2.
    EXPECT_EQ(Upload(12).data->syncVer, 2);
    const auto certificate = ReadFile(lasting->CaFile());

    // The server is gone before its files are searched, so they hold what it left behind on
    // closing.
    lasting.reset();
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_FALSE(Contains(ReadFile(file).value(), first.accessToken));
    }
    ConnectTo(lasting.emplace(LocalServer::Options{folder.Path()}));
    // A restart has to reuse the certificate instead of making a new one.
    EXPECT_EQ(ReadFile(lasting->CaFile()), certificate);
    EXPECT_EQ(Fetch().userGame->userLv, 12);
    EXPECT_FALSE(SignIn().newUser);
    // The message was uploaded as the number 77 and comes back as text.
    EXPECT_EQ(Fetch().userHeartBoxes.at(0).msgSeq, "77");

    // One other letter in the secret half of the key: it still reads, and its public half still matches. One byte
    // after the certificate's own: it reads as a certificate, but the HTTPS server refuses it. Another issuer or
    // another address in the certificate: the server loads it, but no connection trusts it.
    const auto flipInTheSecret = [](std::string key) {
        constexpr size_t kInTheSecret = 86;
        // An 'A' becomes 'B' and any other letter becomes 'A', so the key differs whatever letter
        // was there, and it remains valid Base64.
        key[kInTheSecret] = key[kInTheSecret] == 'A' ? 'B' : 'A';
        return key;
    };
    const std::pair<const char*, std::function<std::string(const std::string&)>> damages[] = {
        {"key.pem", flipInTheSecret},
        {"key.pem", [](const std::string&) { return std::string("damaged"); }},
        {"certificate.pem", WithAStrayByte},
        {"certificate.pem", WithAnotherIssuer},
        {"certificate.pem", WithAnotherAddress}};
    // Each round damages the files that the round before left, so every start has to leave a
    // usable pair behind. The fetch succeeds only if the server starts, offers a certificate that
    // the client trusts and still has the player's items.
    for (const auto& [file, damage] : damages) {
        lasting.reset();
        WriteFileAtomically(folder.Path() / file, damage(ReadFile(folder.Path() / file).value()));
        ConnectTo(lasting.emplace(LocalServer::Options{folder.Path()}));
        EXPECT_EQ(Fetch().userItems.at(0).itemQty, 3);
    }
}

// A folder that an older version made, open to every user of the machine, is the server's user's alone once it starts.
TEST_F(LocalServerTest, KeepsItsFolderToItsUser) {
    namespace fs = std::filesystem;
    const TemporaryFolder scratch;
    // The test does not create this subfolder itself, so the first start makes it and the second
    // finds it already there.
    const fs::path folder = scratch.Path() / "server";
    std::optional<LocalServer> server(LocalServer::Options{folder});
    server.reset();
    constexpr auto kOthers = fs::perms::group_all | fs::perms::others_all;
    const auto readByAll = fs::perms::group_read | fs::perms::others_read;
    // Adding leaves the owner's permissions alone. The folder also gets the execute bit, without
    // which others could not reach the files in it.
    fs::permissions(folder, readByAll | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        fs::permissions(entry.path(), readByAll, fs::perm_options::add);
    }

    server.emplace(LocalServer::Options{folder});
    // The mask leaves out the owner's bits, so only what the group and others may do is compared.
    EXPECT_EQ(fs::status(folder).permissions() & kOthers, fs::perms::none);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.status().permissions() & kOthers, fs::perms::none) << entry.path();
    }
}

TEST_F(LocalServerTest, ChecksTokensAndRetiresTheOldOneOnceTheNewIsUsed) {
    const std::string other = SignIn("other").accessToken;
    const LoginResponseData old = SignIn();
    // An unknown user is reported before the token matters: this token is a real one, but user 99
    // does not exist.
    EXPECT_EQ(CodeFor({99, old.accessToken}), UNKNOWN_USER);
    EXPECT_EQ(CodeFor({old.userSeq, other}), INVALID_ACCESS_TOKEN);
    EXPECT_EQ(CodeFor({old.userSeq, std::nullopt}), INVALID_ACCESS_TOKEN);

    const std::string fresh = SignIn().accessToken;
    // The order of these three calls is the point. The old token still works after a second
    // sign-in, the first use of the fresh one retires it, and then it is refused. A client that
    // never received the new token is thus not locked out.
    EXPECT_EQ(CodeFor({old.userSeq, old.accessToken}), SUCCESS);
    EXPECT_EQ(CodeFor({old.userSeq, fresh}), SUCCESS);
    EXPECT_EQ(CodeFor({old.userSeq, old.accessToken}), INVALID_ACCESS_TOKEN);
}

TEST_F(LocalServerTest, OneVersionServesAllSyncsAndALostAnswerStillCounts) {
    SignIn();
    EXPECT_EQ(Call<SyncResponse>(FrizoAPI::DailyMissionSync, DailyMissionSyncParam{20270113, 4, "N"}).data->syncVer, 2);
    EXPECT_EQ(Call<SyncResponse>(FrizoAPI::TreasurehuntSync, TreasurehuntSyncParam{5, 19, "N"}).data->syncVer, 3);
    // The list names stage 1 twice, first with "N" and then with "Y". The fetch at the end expects
    // "Y", so the later entry wins.
    EXPECT_EQ(
        Call<SyncResponse>(FrizoAPI::UsergameCheckmateSync, CheckMateSyncParam{6, {{1, "N"}, {1, "Y"}}}).data->syncVer,
        4);
    // The faults are used in order. The upload of level 7 is stored but its answer is lost, while
    // that of level 8 never arrives. The client sees the same error for both, yet the version
    // rises only from 4 to 5 and the level is 7.
    server.Fail({ServerFault::Kind::LoseAnswer});
    server.Fail({ServerFault::Kind::LoseRequest});
    EXPECT_EQ(Upload(7).code, REACHABILITY);
    EXPECT_EQ(Upload(8).code, REACHABILITY);
    EXPECT_EQ(Fetch().syncVer, 5);
    EXPECT_EQ(Fetch().userGame->userLv, 7);

    const auto mission = [&](int day) {
        return Call<DailyMissionFetchResponse>(FrizoAPI::DailyMissionFetch, DailyMissionFetchParam{day})
            .data->userDailyMission;
    };
    EXPECT_EQ(mission(20270113).value().progressValue, 4);
    EXPECT_FALSE(mission(20270114));
    const auto checkmate = Call<CheckMateFetchResponse>(FrizoAPI::UsergameCheckmateFetch, CheckMateFetchParam{6});
    EXPECT_EQ(checkmate.data->userCheckmates.at(0).rewardCompleted, "Y");
}

TEST_F(LocalServerTest, ABadRequestChangesNothing) {
    SignIn();
    Upload(5);
    // The brackets balance, so what is unusual is the depth, which could exhaust the stack of a
    // parser that recurses.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    // The items must all be C strings for the list to have one type, hence c_str() on the long
    // one. Many of them carry level 9 beside the bad value, so a partly applied request would show
    // as 9 instead of 5.
    for (const std::string param :
         {"null", "{}", "[]", R"({"userGame":{"userLv":"9"}})", "{", nested.c_str(),
          "{\"userGame\":{\"userLv\":9},\"userHeartBoxes\":[{\"fromNickname\":\"\xff\"}]}",
          R"({"userGame":{"userLv":9,"freeCoin":-5000}})", R"({"userGame":{"userLv":9,"chargeCoin":-1}})",
          R"({"userGame":{"userLv":9,"heart":-1}})", R"({"userGame":{"userLv":9,"starChestStar":-1}})",
          R"({"userGame":{"userLv":9,"starsafeChargeAmount":-300}})",
          R"({"userGame":{"userLv":9},"userItems":[{"itemId":1001,"itemQty":-2}]})"}) {
        EXPECT_EQ(Call(FrizoAPI::UsergameSync, RawJson{param}).code, INVALID_PARAMETER) << param.substr(0, 40);
    }
    // The nickname alone has 2,097,152 letters, twice the limit on a body. The request is refused
    // before the game's own checks, so the client reports a connection error and no game code.
    const UserGameSyncParam oversized{UserGameData{9}, {}, {{.fromNickname = std::string(2 << 20, 'x')}}};
    EXPECT_EQ(Call(FrizoAPI::UsergameSync, oversized).code, REACHABILITY);
    // The first record is valid and the second is not. The batch has to fail as a whole, which the
    // last line checks by fetching level 1.
    EXPECT_EQ(Call(FrizoAPI::UserLevelSync, UserLevelSyncParam{{{1, 1, 3, 100}, {-1}}}).code, INVALID_PARAMETER);

    EXPECT_EQ(Fetch().syncVer, 2);
    EXPECT_EQ(Fetch().userGame->userLv, 5);
    EXPECT_FALSE(Call<UserLevelFetchResponse>(FrizoAPI::UserLevelFetch, UserLevelFetchParam{1}).data->userLevel);
}

TEST_F(LocalServerTest, LevelsMergeAndRankAmongFriends) {
    for (const std::string name : {"friend", "stranger"}) {
        SignIn(name, name);
        // The quote and dashes would end an SQL string and comment out the rest if the name were
        // pasted into a statement. It has to come back as plain text.
        Run(network->SetNickname(name + "'; --", {}));
        Run(network->UserLevelSync({{1, 1, 3, 900}}, {}));
    }
    SignIn();
    Run(network->UserLevelSync({{1, 1, 3, 500}}, {}));
    // Level 1 comes again with a lower score, 100 after 500. The ranking below still expects 500,
    // so a worse result does not replace a better one.
    Run(network->UserLevelSync({{1, 1, 1, 100}, {2, 1, 2, 200}}, {}));
    Run(network->UserLevelSync({{3, 1, 2, 300}}, {}));
    const auto episode = Call<UserLevelEpisodeResponse>(FrizoAPI::UserLevelEpisode, UserLevelEpisodeParam{1});
    EXPECT_EQ(episode.data->userLevels.size(), 3u);

    const auto ranks =
        Call<UserLevelRankingResponse>(FrizoAPI::UserLevelRanking, UserLevelRankingParam{1, {"friend", ""}})
            .data->rankInfo;
    // Two rows, the friend with 900 and the player with 500. The stranger also has 900 but was not
    // asked for and must not appear.
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].nickname, "friend'; --");
    EXPECT_EQ(ranks[1].score, 500);
}

TEST_F(LocalServerTest, ANicknameIsCheckedAndChangedOnlyOnce) {
    SignIn();
    // A refused name uses up nothing: the first name can still be set, and then changed once.
    EXPECT_EQ(Call(FrizoAPI::UserSetNickname, UserNickParam{" "}).code, NICKNAME_VALIDATION_FAIL);
    EXPECT_EQ(Call(FrizoAPI::UserSetNickname, UserNickParam{"Ada"}).code, SUCCESS);
    EXPECT_EQ(Call(FrizoAPI::UserChangeNickname, UserNickParam{"Bob"}).code, SUCCESS);
    EXPECT_EQ(Call(FrizoAPI::UserChangeNickname, UserNickParam{"Cyd"}).code, ALREADY_CHANGED_NICKNAME);
    EXPECT_EQ(Fetch().nickname, "Bob");
}

TEST_F(LocalServerTest, AGiftWaitsUntilItsOwnerChecksItOut) {
    server.SendGiftHeart(SignIn().userSeq, "Mo");
    const int64_t msgSeq = std::stoll(Fetch().userHeartBoxHistory.at(0).msgSeq);
    SignIn("other");
    // Another player names the gift's number. That must not remove it, as the owner's next fetch
    // shows.
    Run(network->CheckOutHeartHistory({msgSeq}, {}));
    SignIn();
    EXPECT_EQ(Fetch().userHeartBoxHistory.size(), 1u);
    Run(network->CheckOutHeartHistory({msgSeq}, {}));
    EXPECT_TRUE(Fetch().userHeartBoxHistory.empty());
}

TEST_F(LocalServerTest, APurchaseIsFinishedOnlyOnce) {
    SignIn();
    const ProductParam product{.productId = "gold", .receipt = "receipt", .transactionId = "tx"};
    const auto state = [&] {
        // Three outcomes stay apart: the callback never ran, it ran without a record, or it gave
        // the record's state.
        std::string result = "no answer";
        Run(network->FetchPurchase("tx",
                                   [&](const auto& record) { result = record ? record->processResult : "unknown"; }));
        return result;
    };
    EXPECT_EQ(state(), "unknown");
    EXPECT_EQ(Call(FrizoAPI::IAPFinish, TransactionParam{"tx"}).code, IAP_TX_NOT_FOUND);
    EXPECT_EQ(Call(FrizoAPI::IAPSave, product).code, SUCCESS);
    EXPECT_EQ(state(), "Prepare");
    EXPECT_EQ(Call(FrizoAPI::IAPFinish, TransactionParam{"tx"}).code, SUCCESS);
    EXPECT_EQ(Call(FrizoAPI::IAPFinish, TransactionParam{"tx"}).code, ALREADY_FINISHED_IAP_TX);
    // A failure reported after the purchase was finished is accepted, but the state stays
    // "Finished".
    EXPECT_EQ(Call(FrizoAPI::IAPFailure, FailureParam{{"tx"}, "Unknown"}).code, SUCCESS);
    EXPECT_EQ(state(), "Finished");

    SignIn("other");
    // The transaction is known across players, so another one cannot claim the same purchase.
    EXPECT_EQ(Call(FrizoAPI::IAPSave, product).code, ALREADY_FINISHED_IAP_TX);
}

}  // namespace
}  // namespace frizo
