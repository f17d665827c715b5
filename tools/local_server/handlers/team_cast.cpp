#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "local_server/handlers/team_store.h"

namespace frizo::local_server {
namespace {

// The scripted players: a few teams of them, and some without a team who join the small ones. They act once a tick of
// the server's clock, so that a test or the driver sees them move by moving that clock.
constexpr int64_t kTickMs = 5LL * 60 * 1000;
// After a long pause only the last few ticks are played.
constexpr int64_t kMostTicksAtOnce = 4;
constexpr int64_t kFirstCastSeq = 2'000'000;
constexpr int kSmallestTeam = 10;
// Teams open to players from about this stage, so no scripted player is below it.
constexpr int kLowestCastLevel = 21;
constexpr int kFreeAgents = 24;
constexpr int kHistoryLength = 24;
constexpr int64_t kHistoryStepMs = 7LL * 60 * 1000;
constexpr int kAskEveryTicks = 4;
constexpr size_t kEarlyHelps = 3;
// Raised whenever the scripted players or teams change, so that a file made by an earlier build takes up the new cast.
constexpr int kCastVersion = 2;

struct CastTeam {
    const char* name;
    int badge;
    const char* type;
    int reqLv;  // A shorter game lowers it to its last stage.
    const char* description;
    const char* country;
    int members;
};

constexpr std::array kTeams = {
    CastTeam{"Bubble Busters", 12, "O", 0, "Friendly team, we help every day", "US", 12},
    CastTeam{"Night Owls", 33, "C", 0, "Ask to join and say hello in the chat", "GB", 11},
    CastTeam{"فريق النجوم", 57, "O", 0, "نلعب كل يوم ونساعد بعضنا", "AE", 14},
    CastTeam{"ทีมดาวเด่น", 104, "O", 30, "เล่นด้วยกันทุกวัน ช่วยกันส่งหัวใจ", "TH", 10},
    CastTeam{"Sweet Tooth Society Of Jammers", 120, "O", 60, "We never stop clearing tiles", "US", 13},
    CastTeam{"🍬 Candy Crew", 7, "O", 0, "Hearts for everyone 💖", "CA", 10},
    CastTeam{"Zubly Fans", 88, "C", 20, "Pink and proud", "AU", 12},
    CastTeam{"Pro Clearers", 145, "O", 80, "For the keenest clearers only", "DE", 10},
};

constexpr int kCastSize = [] {
    int size = kFreeAgents;
    for (const CastTeam& team : kTeams) {
        size += team.members;
    }
    return size;
}();

// One name a person, in the scripts that players write in: no list shows two people of one name.
constexpr std::array kNames = {
    "Mina",     "Oskar",    "ณัฐวุฒิ",       "ليلى",          "CaptainMarmalade",
    "Ava 🌸",   "Jonas",    "สมหญิง",      "عمر",           "Priya",
    "Léa",      "Kenji",    "Bruno",      "Noor",          "Tilly",
    "พิมพ์ชนก",   "يوسف",     "Grace",      "Max the Great", "Zoe",
    "Rafael",   "Ines",     "Theo 🍀",    "Sakura",        "Amara",
    "Benedikt", "Chloé",    "Dario",      "Elif",          "Finn",
    "Greta",    "Hugo",     "Ingrid",     "Jasper",        "Kalani",
    "Lucía",    "Mateo",    "Nadia",      "Olek",          "Paloma",
    "Quentin",  "Rosa",     "Samir",      "Tamsin",        "Ulla",
    "Viktor",   "Wanda",    "Xavier",     "Yara",          "Zeynep",
    "Aiko",     "Björn",    "Camille",    "Emeka",         "Farah",
    "Gustav",   "Hana",     "Ilse",       "Joaquín",       "Keira",
    "Lars",     "Marisol",  "Nico",       "Odette",        "Pablo",
    "Ruth",     "Soren",    "Tariq",      "Uma",           "Valentina",
    "Wes",      "Zara",     "Anouk",      "Beatriz",       "Cyrus",
    "Delphine", "Elias",    "Fatou",      "Giorgio",       "Hiroshi",
    "Isla",     "Jude",     "Kofi",       "Lotte",         "Malia",
    "Nils",     "กมลชนก",   "ธนพล",       "ศิริพร",          "อนุชา",
    "วรรณา",    "สุดารัตน์",   "فاطمة",      "خالد",          "مريم",
    "سلمى",     "كريم",     "هدى",        "はると",        "ゆいな",
    "そうた",   "김민준",   "이서연",     "박지호",        "陈思琪",
    "林志明",   "Oona",     "Pia",        "Rhys",          "Saoirse",
    "Tobi",     "Vera",     "Willa",      "Ximena",        "Yosef",
    "Zaid",     "Aurelio",  "Bodhi",      "Cosima",        "Desmond",
    "Esme",     "Florian",  "Gaia",       "Henrik",        "Ivy",
    "Jovana",   "Kasimir",  "Lenka",      "Mirela",        "Nuno",
    "Orla",     "Petra",    "Ronan",      "Sabine",        "Thiago",
    "Ugo",      "Vivienne", "Wilhelmina", "Yannick",       "Zuzana",
};
static_assert(kNames.size() >= kCastSize, "every scripted player has a name of their own");

constexpr std::array kLines = {
    "Hi everyone! 👋",
    "Who needs hearts? I have plenty",
    "สวัสดีทุกคน ขอหัวใจหน่อยนะคะ",
    "مرحبا يا فريق! من يحتاج إلى قلوب؟",
    "Stage 57 is so hard, any tips?",
    "Use the rocket next to the crates 🚀",
    "ขอบคุณมากสำหรับหัวใจ ❤️",
    "شكرا جزيلا على المساعدة",
    "Good luck in the team race today!",
    "I finally beat the barn level 🎉",
    "This is a long message to see how a bubble wraps over several lines when a team-mate has a lot to say",
    "Back from holidays, missed you all",
};

int64_t CastSeq(int index) {
    return kFirstCastSeq + index;
}

// Spread over the stages from the team's required level to the game's last one.
int CastLevel(int index, int reqLv, int lastStage) {
    constexpr int kLevelStep = 37;
    const int lowest = std::min(std::max(reqLv, kLowestCastLevel), lastStage);
    return lowest + index * kLevelStep % (lastStage - lowest + 1);
}

// Trophies come with the stages played: the further a player has come, the more they may have won, and never more
// than one a stage.
int CastTrophies(int index, int level, int lastStage) {
    constexpr int kTrophySpread = 40;
    constexpr int kTrophyStep = 13;
    return index * kTrophyStep % kTrophySpread * (level - 1) / std::max(lastStage, kTrophySpread);
}

// Gives what the player adds to a team's score: their level and trophies, by which the players' board ranks them.
int SetCast(const Call& call, int index, int reqLv) {
    const int level = CastLevel(index, reqLv, call.lastStage);
    const int trophies = CastTrophies(index, level, call.lastStage);
    call.database.Execute(
        "INSERT INTO team_cast VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET nickname = excluded.nickname, "
        "userLv = excluded.userLv, userTrophy = excluded.userTrophy, country = excluded.country",
        {CastSeq(index), kNames[index], level, trophies, kTeams[index % kTeams.size()].country});
    return level + trophies;
}

// The scripted players and teams as this build has them, and a game of how many stages. Only their own rows change:
// who is in which team, the chat, the helps and the real players' teams stay as they were played.
void SetTodaysCast(const Call& call) {
    int index = 0;
    for (const CastTeam& team : kTeams) {
        // A team is known by the first of its scripted players, who never leaves it.
        const int64_t founder = CastSeq(index);
        // A required level is kept within the game, so that some player can always join.
        const int reqLv = std::min(team.reqLv, call.lastStage);
        int score = 0;
        for (int member = 0; member < team.members; ++member, ++index) {
            score += SetCast(call, index, reqLv);
        }
        call.database.Execute(
            "UPDATE teams SET name = ?, badge = ?, description = ?, type = ?, reqLv = ?, teamCountry = ?, score = ? "
            "WHERE teamSeq = (SELECT teamSeq FROM team_members WHERE userSeq = ?)",
            {team.name, team.badge, team.description, team.type, reqLv, team.country, score, founder});
    }
    for (int agent = 0; agent < kFreeAgents; ++agent, ++index) {
        SetCast(call, index, 0);
    }
    call.database.Execute(
        "INSERT INTO team_cast_made VALUES (0, ?1, ?2) ON CONFLICT DO UPDATE SET version = ?1, lastStage = ?2",
        {kCastVersion, call.lastStage});
}

bool IsTodaysCast(const Call& call) {
    return call.database
        .Query("SELECT 1 FROM team_cast_made WHERE version = ? AND lastStage = ?", {kCastVersion, call.lastStage})
        .Next();
}

// A history as if the team had been playing for a while: joins, talk, a request nearly met and one met.
void SeedHistory(const Call& call, int64_t teamSeq, const std::vector<int64_t>& members) {
    constexpr int kNearlyMet = 18;
    constexpr int kMet = 9;
    constexpr int kNearlyMetHelps = 3;
    const size_t count = members.size();
    for (int step = 0; step < kHistoryLength; ++step) {
        const Call then = call.At(call.now - (kHistoryLength - step) * kHistoryStepMs);
        const int64_t author = members[(step * 5 + 1) % count];
        if (step < 3) {
            PostMessage(then, teamSeq, "N", members[step % count], "Join");
        } else if (step == kNearlyMet || step == kMet) {
            const int64_t msgSeq = PostMessage(then, teamSeq, "R", author, "");
            const int helps = step == kMet ? kHelpsForARequest : kNearlyMetHelps;
            for (int help = 1; help <= helps; ++help) {
                Help(then, msgSeq, author, members[(step * 5 + 1 + help) % count]);
            }
        } else {
            PostMessage(then, teamSeq, "C", author, kLines[(step + teamSeq) % kLines.size()]);
        }
    }
}

// The teams and who is in them, with a history; the cast's own fields follow from today's cast.
void Seed(const Call& call) {
    int index = 0;
    for (const CastTeam& team : kTeams) {
        call.database.Execute("INSERT INTO teams (name, badge, type, createdDt) VALUES (?, ?, ?, ?)",
                              {team.name, team.badge, team.type, call.now});
        const int64_t teamSeq = call.database.LastInsertedId();
        std::vector<int64_t> members;
        for (int member = 0; member < team.members; ++member, ++index) {
            call.database.Execute("INSERT INTO team_members VALUES (?, ?, ?, 'Y', ?, ?)", {CastSeq(index), teamSeq,
                                                                                           member == 0   ? "L"
                                                                                           : member == 1 ? "C"
                                                                                                         : "M",
                                                                                           call.now, call.now});
            members.push_back(CastSeq(index));
        }
        SeedHistory(call, teamSeq, members);
    }
    SetTodaysCast(call);
}

std::vector<int64_t> Column(engine::Rows rows) {
    std::vector<int64_t> values;
    while (rows.Next()) {
        values.push_back(rows.Integer(0));
    }
    return values;
}

// Teams led by scripted players take every request.
void ApproveRequests(const Call& call) {
    engine::Rows rows = call.database.Query(
        "SELECT m.teamSeq, m.userSeq FROM team_members m JOIN team_members l ON l.teamSeq = m.teamSeq "
        "AND l.grade = 'L' WHERE m.allowJoin = 'N' AND l.userSeq IN (SELECT userSeq FROM team_cast)");
    std::vector<std::pair<int64_t, int64_t>> requests;
    while (rows.Next()) {
        requests.emplace_back(rows.Integer(0), rows.Integer(1));
    }
    for (const auto& [teamSeq, userSeq] : requests) {
        if (AcceptedCount(call, teamSeq) < kMaxTeamMembers) {
            AcceptMember(call, teamSeq, userSeq);
        }
    }
}

// A player without a team joins, or asks to join, each team that is smaller than a team race needs.
void FillSmallTeams(const Call& call) {
    const std::vector<int64_t> small = Column(call.database.Query(
        "SELECT teamSeq FROM teams t WHERE (SELECT count(*) FROM team_members m WHERE m.teamSeq = t.teamSeq) < ?",
        {kSmallestTeam}));
    for (const int64_t teamSeq : small) {
        const std::optional<TeamInfoData> team = LoadTeam(call, teamSeq);
        engine::Rows agent = call.database.Query(
            "SELECT userSeq FROM team_cast WHERE userLv >= ? AND userSeq NOT IN (SELECT userSeq FROM team_members) "
            "AND userSeq NOT IN (SELECT userSeq FROM team_rejections WHERE teamSeq = ?) ORDER BY userSeq LIMIT 1",
            {team->reqLv, teamSeq});
        if (agent.Next()) {
            AddMember(call, teamSeq, agent.Integer(0), "M", team->type == "O");
        }
    }
}

std::vector<int64_t> TeamsWithRealPlayers(const Call& call) {
    return Column(call.database.Query(
        "SELECT DISTINCT teamSeq FROM team_members WHERE allowJoin = 'Y' AND userSeq NOT IN (SELECT userSeq FROM "
        "team_cast) ORDER BY teamSeq"));
}

std::vector<int64_t> CastOf(const Call& call, int64_t teamSeq) {
    return Column(call.database.Query(
        "SELECT userSeq FROM team_members WHERE teamSeq = ? AND allowJoin = 'Y' AND userSeq IN (SELECT userSeq FROM "
        "team_cast) ORDER BY userSeq",
        {teamSeq}));
}

void Talk(const Call& call, int64_t tick, int64_t teamSeq) {
    const std::vector<int64_t> cast = CastOf(call, teamSeq);
    if (!cast.empty()) {
        PostMessage(call, teamSeq, "C", cast[(tick * 3 + teamSeq) % cast.size()],
                    kLines[(tick * 5 + teamSeq) % kLines.size()]);
    }
}

// Each open request of a real player gets one more heart a tick, from a team-mate who has not sent one yet.
void HelpRealPlayers(const Call& call) {
    engine::Rows rows = call.database.Query(
        "SELECT msgSeq, teamSeq, userSeq FROM team_chat c WHERE msgType = 'R' AND userSeq NOT IN (SELECT userSeq FROM "
        "team_cast) AND (SELECT count(*) FROM team_helps h WHERE h.msgSeq = c.msgSeq) < ?",
        {kHelpsForARequest});
    std::vector<std::array<int64_t, 3>> requests;
    while (rows.Next()) {
        requests.push_back({rows.Integer(0), rows.Integer(1), rows.Integer(2)});
    }
    for (const auto& [msgSeq, teamSeq, requester] : requests) {
        for (const int64_t helper : CastOf(call, teamSeq)) {
            if (!HasHelped(call, msgSeq, helper)) {
                Help(call, msgSeq, requester, helper);
                break;
            }
        }
    }
}

void AskForHearts(const Call& call, int64_t tick, int64_t teamSeq) {
    const std::vector<int64_t> cast = CastOf(call, teamSeq);
    if (cast.empty()) {
        return;
    }
    const int64_t asker = cast[(tick + teamSeq) % cast.size()];
    const bool asking = call.database
                            .Query("SELECT 1 FROM team_chat WHERE msgType = 'R' AND userSeq = ? AND createdDt > ?",
                                   {asker, call.now - kAskHeartCooldownMs})
                            .Next();
    if (asking) {
        return;
    }
    // Team-mates who were quicker than the player have sent some already.
    const int64_t msgSeq = PostMessage(call, teamSeq, "R", asker, "");
    for (size_t helper = 1; helper <= kEarlyHelps && helper < cast.size(); ++helper) {
        Help(call, msgSeq, asker, cast[(tick + teamSeq + helper) % cast.size()]);
    }
}

void PlayTick(const Call& call, int64_t tick) {
    ApproveRequests(call);
    FillSmallTeams(call);
    HelpRealPlayers(call);
    const std::vector<int64_t> teams = Column(call.database.Query("SELECT teamSeq FROM teams ORDER BY teamSeq"));
    if (!teams.empty()) {
        Talk(call, tick, teams[tick % teams.size()]);
    }
    for (const int64_t teamSeq : TeamsWithRealPlayers(call)) {
        Talk(call, tick + 1, teamSeq);
        if (tick % kAskEveryTicks == 0) {
            AskForHearts(call, tick, teamSeq);
        }
    }
}

}  // namespace

void AdvanceCast(const Call& call) {
    const int64_t now = call.now / kTickMs;
    engine::Rows clock = call.database.Query("SELECT tick FROM team_clock");
    if (!clock.Next()) {
        Seed(call);
        call.database.Execute("INSERT INTO team_clock VALUES (0, ?)", {now});
        return;
    }
    if (!IsTodaysCast(call)) {
        SetTodaysCast(call);
    }
    const int64_t last = clock.Integer(0);
    for (int64_t tick = std::max(last + 1, now - kMostTicksAtOnce + 1); tick <= now; ++tick) {
        PlayTick(call.At(tick * kTickMs), tick);
    }
    if (now > last) {
        call.database.Execute("UPDATE team_clock SET tick = ?", {now});
    }
}

void TalkToThePlayer(const Call& call, int lines) {
    const std::optional<Membership> membership = MembershipOf(call, call.userSeq);
    if (!membership || !membership->IsAccepted()) {
        return;
    }
    for (int line = 0; line < lines; ++line) {
        Talk(call, line, membership->teamSeq);
    }
}

}  // namespace frizo::local_server
