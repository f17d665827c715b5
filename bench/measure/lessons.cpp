// Every lesson of the lobby, stopped at each of its steps by one disturbance of a restless finger or of the phone: a
// drag, the back key, a tap beside the point, the focus or the network going. After it the player must be offered a
// control on the screen within a few seconds, see no lesson over another screen, be able to press on through the
// lesson to a lobby that takes its tabs, its settings and the back key, and meet the lesson again unless it was shown
// through. Each case is a life of its own in a process of its own, and what it did is written down as a scenario that
// fails where the case failed.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "measure.h"

namespace frizo::measure {
namespace {

constexpr int kSeedsByDefault = 1;
constexpr int kLongestCaseSeconds = 120;
// A control must come within this long of the disturbance, and the lobby must take a tab, a page or a screen.
constexpr double kOfferSeconds = 3;
constexpr double kStepSeconds = 8;
constexpr double kAnswerSeconds = 2;
constexpr double kPollSeconds = 0.5;
constexpr int kMostPressesThrough = 16;
// The disturbance comes up to this long after its step has shown, in tenths of a second drawn from the seed.
constexpr int kLongestLagTenths = 8;
constexpr std::string_view kLobbyScreen = "Lobby";

// The lessons that the game counts as seen as soon as they start, by their names in the player's list: one cut short
// is not asked to come again.
constexpr std::string_view kSeenWhenTheyStart[] = {"AUTOLEVEL",      "TEAMCHEST",        "DAILYMISSION",
                                                   "CHALLENGEPASS2", "CROWNRUSH",        "EVILSPIDER_OPEN",
                                                   "EVILSPIDER_MAP", "EVILSPIDER_READY", "EVILSPIDER_EVILHEART"};

// The screens that the lessons live on, over which a lesson's parts may show: their popups, the ready dialog of the
// boosters' and the lobby. Any other screen on top must show no lesson.
constexpr std::string_view kLessonScreens[] = {"Lobby",
                                               "Ready",
                                               "eOutGamePopUpUIType_StarCollect",
                                               "eOutGamePopUpUIType_ChestReward",
                                               "eOutGamePopUpUIType_EventFreeHeart",
                                               "eOutGamePopUpUIType_NameSelect",
                                               "eOutGamePopUpUIType_AppReview",
                                               "eOutGamePopUpUIType_StarSafe",
                                               "eOutGamePopUpUIType_DailyMission_Open",
                                               "eOutGamePopUpUIType_CrownRush_Open",
                                               "eOutGamePopUpUIType_CrownRush",
                                               "eOutGamePopUpUIType_ZubkinsParty_Open",
                                               "eOutGamePopUpUIType_ZubkinsParty",
                                               "eOutGamePopUpUIType_TeamChest"};

// One state of a lesson: what shows when it has come (conditions of `expect`), and the command that takes it on.
struct Step {
    std::string_view name;
    std::vector<std::string_view> signs;
    std::string_view onward;
};

// A way on through a lesson and what follows it: the command, taken when the condition holds.
struct WayOn {
    std::string condition;
    std::string command;
};

WayOn Press(std::string_view control) {
    return {fmt::format("ui controls has {}", control), fmt::format("press {}", control)};
}

// An animation that a tap anywhere takes on.
const WayOn kTapToContinue{"ui texts has Tap to continue", "touch 0 0"};
// After a lesson's own: the ready dialog left, and whatever else closed.
const WayOn kAfterEveryLesson[] = {{"ui controls has Start", "back"}, Press("Close")};

struct Lesson {
    std::string_view name;
    // Its name in the player's list of lessons seen; empty for one that the list does not keep.
    std::string_view seen;
    bool online;
    // From the start of the app to the lesson's first step.
    std::string_view opening;
    std::vector<Step> steps;
    // What takes the player on through the lesson and whatever follows it, the first that holds.
    std::vector<WayOn> wayOn;
    // What brings the player where the lesson starts once more.
    std::string_view again = "lobby";
};

// An online player past the title, and a new one offline.
#define ONLINE                                                                                       \
    "boot\nuntil ui controls has Ok\nwait 0.5\npress Ok\nuntil ui controls has Start\npress Start\n" \
    "until state scene == FrizoGame\nsettle\n"
#define OFFLINE "network off\n"
// The pack that level 7 offers declined, and the ready dialog, where the boosters' lesson lives, opened.
#define BOOSTERS                                                                                  \
    "within 8 ui controls has BuyPack\nback\nwithin 8 ui controls has SkipPack\npress SkipPack\n" \
    "within 8 ui controls has Play\npress Play\n"

std::vector<Step> WithFirst(Step first, const std::vector<Step>& rest) {
    std::vector<Step> steps = {std::move(first)};
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

const std::vector<Lesson>& Lessons() {
    const Step starBubble{"its bubble", {"ui texts has Win levels to earn stars"}, "press Ok"};
    const Step liftedChest{
        "its lifted chest", {"state lessonHeld == true", "ui controls has StarChest"}, "press StarChest"};
    const Step readyDialog{"the ready dialog", {"ui controls has Start"}, "back"};
    const auto item = [&](std::string_view name, std::string_view seen, std::string_view opening) {
        return Lesson{name,
                      seen,
                      false,
                      opening,
                      {{"its popup", {"ui controls has Collect"}, "press Collect"}},
                      {Press("Collect"), Press("Ok"), Press("WhatIsNextChest"), Press("OpenChest")}};
    };
    const std::vector<Step> crownRush = {
        {"its opening", {"ui texts has Tap to continue"}, "touch 0 0"},
        {"its bubble", {"ui texts has Win levels in a row"}, "press Ok"},
        {"its lifted crown", {"state lessonHeld == true", "ui controls has CrownRushButton"}, "press CrownRushButton"},
        {"its first tip", {"ui controls has Next"}, "press Next"},
        {"its second tip", {"ui controls has EndLesson"}, "press EndLesson"},
        {"its popup", {"ui texts has Keep going!"}, "back"}};
    // The teams' lesson, which an online player meets after choosing a name.
    const std::vector<Step> teamOpen = {
        {"its bubble", {"ui texts has Teams are open!"}, "press Ok"},
        {"its lifted tab", {"state lessonHeld == true", "ui controls has TeamTab"}, "press TeamTab"},
        {"the team's popup", {"ui texts has Join a team to share lives"}, "press Ok"}};
    const std::vector<WayOn> teamOpenWay = {Press("Ok"), Press("TeamTab"), Press("Close")};
    const std::vector<WayOn> crownRushWay = {kTapToContinue, Press("Ok"),        Press("CrownRushButton"),
                                             Press("Next"),  Press("EndLesson"), Press("Close")};
    static const std::vector<Lesson> kLessons = {
        {
            "the star chest",
            "STARCHEST",
            false,
            OFFLINE "level 3 new\nlobby\n",
            {starBubble,
             liftedChest,
             {"the chest's popup", {"ui texts has Star Chest", "ui controls has Close"}, "press Close"}},
            {Press("Ok"), Press("StarChest"), Press("Close"), Press("Play")},
        },
        {
            "the Play button",
            "AUTOLEVEL",
            false,
            OFFLINE "level 3 new\nlobby\nwithin 8 ui texts has Win levels to earn stars\npress Ok\nwait 0.5\n"
                    "press StarChest\nwithin 8 ui controls has Close\npress Close\n",
            {{"its bubble", {"ui texts has Ready for the next one?"}, "press Ok"},
             {"its lifted Play button", {"state lessonHeld == true", "ui controls has Play"}, "press Play"},
             readyDialog},
            {Press("Ok"), Press("Play"), Press("Close")},
        },
        {
            "the free lives",
            "INFINITYHEART",
            false,
            OFFLINE "level 4 new\nlobby\n",
            {{"its gift", {"ui texts has Free lives!", "ui controls has Collect"}, "press Collect"}, readyDialog},
            {Press("Collect"), Press("Close")},
        },
        {"the boosters",
         "FREEBOOST",
         false,
         OFFLINE "level 7 new\nlobby\n" BOOSTERS,
         {{"its first tip",
           {"ui controls has TapToContinue", "ui texts lacks Your first rocket"},
           "press TapToContinue"},
          {"its second tip",
           {"ui controls has TapToContinue", "ui texts has Your first rocket"},
           "press TapToContinue"}},
         {Press("TapToContinue"), Press("Close"), Press("SkipPack")},
         "lobby\nwithin 8 ui controls has Play\npress Play"},
        {
            "the star chest again",
            "STARCHESTGET",
            false,
            OFFLINE "level 9 new\ngive star 19\nlobby\n",
            {{"its bubble", {"ui texts has Your star chest holds"}, "press Ok"},
             liftedChest,
             {"the chest's popup", {"ui texts has Keep Playing"}, "press Close"}},
            {Press("Ok"), Press("StarChest"), Press("Close")},
        },
        item("the hammer", "ITEMHAMMER", OFFLINE "level 10 new\nlobby\n"),
        {
            "what is next",
            "WHATISNEXT",
            false,
            OFFLINE "level 10 new\nlobby\nwithin 8 ui controls has Collect\npress Collect\n",
            {{"its bubble", {"ui texts has This chest opens when you reach the level"}, "press Ok"},
             {"its lifted chest",
              {"state lessonHeld == true", "ui controls has WhatIsNextChest"},
              "press WhatIsNextChest"},
             {"the chest's popup", {"ui controls has OpenChest"}, "press OpenChest"}},
            {Press("Ok"), Press("WhatIsNextChest"), Press("OpenChest"), Press("Collect"), Press("TapAway")},
        },
        {
            "the daily mission",
            "DAILYMISSION",
            true,
            ONLINE "level 11 new\nlobby\n",
            {{"its opening", {"ui texts has Tap to continue", "ui texts lacks Make 12 bombs"}, "touch 0 0"},
             {"today's mission", {"ui texts has Make 12 bombs"}, "touch 0 0"}},
            {{"state screen == eOutGamePopUpUIType_DailyMission_Open", "touch 0 0"},
             Press("DailyMissionButton"),
             Press("Close")},
        },
        {
            "the review",
            "",
            false,
            OFFLINE "level 12 new\nlobby\n",
            {{"its question", {"ui texts has Enjoying Frizo?", "ui controls has Star2"}, "press Star2"},
             {"its stars", {"ui controls has Rate"}, "press Rate"},
             {"the help desk", {"ui texts has How can we help?"}, "press SupportClose"}},
            {Press("SupportClose"), Press("Rate"), Press("Star2")},
        },
        item("the punch", "ITEMPUNCH", OFFLINE "level 13 new\nlobby\n"),
        item("the weight", "ITEMIRON", OFFLINE "level 17 new\nlobby\n"),
        item("the fan", "ITEMSHUFFLE", OFFLINE "level 20 new\nlobby\n"),
        {
            "the teams",
            "TEAMOPEN",
            false,
            OFFLINE "level 21 new\nlobby\nwithin 8 ui texts has New episode!\npress Ok\n",
            teamOpen,
            teamOpenWay,
        },
        {
            "the name and the teams",
            "TEAMOPEN",
            true,
            ONLINE "level 41 new\nlobby\nwithin 8 ui texts has New episode!\npress Ok\n",
            WithFirst({"the name's popup", {"ui texts has Your Name"}, "press Close"}, teamOpen),
            teamOpenWay,
        },
        {
            "the pass",
            "CHALLENGEPASS",
            false,
            OFFLINE "level 22 new\nlobby\n",
            {{"its bubble", {"ui texts has The Challenge Pass is here!"}, "press Ok"},
             {"its lifted tab", {"state lessonHeld == true", "ui controls has ShopTab"}, "press ShopTab"},
             {"its tip in the shop", {"ui texts has With the pass, every daily mission pays more!"}, "press HomeTab"}},
            {Press("Ok"), Press("ShopTab"), Press("Close")},
        },
        {"the crown rush", "CROWNRUSH", false, OFFLINE "level 25 new\nlobby\n", crownRush, crownRushWay},
        {"the crown rush", "CROWNRUSH", true, ONLINE "level 25 new\nlobby\n", crownRush, crownRushWay},
        {
            "the star safe",
            "",
            false,
            OFFLINE "level 30 new\nlobby\n",
            {{"its popup", {"ui texts has Star Safe", "ui controls has Close"}, "press Close"}},
            {Press("Close")},
        },
        {
            "the team chest",
            "TEAMCHEST",
            true,
            "events plan team_chest -1 200 120 24\n" ONLINE "level 51 new\nnickname Tester\nlobby\n",
            {{"its opening",
              {"ui texts has Team Chest", "state lessonHeld == true", "ui controls lacks TeamChestButton"},
              "wait 1\ntouch 0 0"},
             {"its lifted button",
              {"state lessonHeld == true", "ui controls has TeamChestButton"},
              "press TeamChestButton"},
             {"the party's popup", {"ui texts has Zubkins' Party"}, "back"}},
            {{"ui texts has Team Chest", "touch 0 0"}, Press("TeamChestButton"), Press("Ok"), Press("Close")},
        },
    };
    return kLessons;
}

bool IsSeenWhenItStarts(const Lesson& lesson) {
    return std::ranges::find(kSeenWhenTheyStart, lesson.seen) != std::end(kSeenWhenTheyStart);
}

#undef ONLINE
#undef OFFLINE
#undef BOOSTERS

// A disturbance, by its name and its commands; a drag from the lifted control needs one.
struct Disturbance {
    std::string name;
    std::string lines;
};

struct Place {
    double x = 0;
    double y = 0;
};

struct Case {
    const Lesson* lesson;
    size_t step;
    size_t disturbance;
    int seed;
};

// Thrown by a case at its first fault, whose scenario then ends with the line that failed.
struct Fault {
    std::string what;
};

class Life {
  public:
    Life(const Case& one, const engine::TemporaryFolder& data)
        : one(one),
          lesson(*one.lesson),
          start(fmt::format("start --seed {}{}", one.seed, lesson.online ? "" : " --offline")),
          driver(OptionsOf(start, data)) {}

    void Run() {
        Do(lesson.opening);
        for (size_t step = 0; step < one.step; ++step) {
            Reach(step);
            Do(lesson.steps[step].onward);
            Do("wait 0.5");
        }
        Reach(one.step);
        // Each case draws a lag of its own from the seed.
        constexpr int kSeedStride = 7919;
        constexpr int kStepStride = 31;
        std::mt19937 chance(one.seed * kSeedStride + one.step * kStepStride + one.disturbance);
        if (const int lag = std::uniform_int_distribution(0, kLongestLagTenths)(chance); lag > 0) {
            Do(fmt::format("wait {:.1f}", lag / 10.0));
        }
        const std::vector<Disturbance> disturbances = Disturbances();
        if (one.disturbance >= disturbances.size()) {
            return;
        }
        disturbance = disturbances[one.disturbance].name;
        Do(disturbances[one.disturbance].lines);
        OffersAControl();
        ShowsOverNoScreen();
        PressThrough();
        LobbyTakesInput();
        ComesAgain();
    }

    // The scenario of what the case did, from its start.
    std::string Scenario() const { return start + "\n" + script; }
    const std::string& DisturbanceName() const { return disturbance; }

    // What each disturbance is, for the step that it meets.
    std::vector<Disturbance> Disturbances() {
        const drive::Json ui = driver.Execute("ui");
        const double width = ui["screen"]["width"];
        const double height = ui["screen"]["height"];
        std::vector<Disturbance> all;
        const auto drag = [&](std::string name, Place from, Place to) {
            all.push_back(
                {std::move(name), fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y)});
        };
        // Across the page at four heights, each way, and up and down the middle.
        for (const double share : {-0.4, -0.15, 0.15, 0.4}) {
            const double y = share * height;
            drag(fmt::format("a drag leftwards at {:.0f}", y), {0.4 * width, y}, {-0.4 * width, y});
            drag(fmt::format("a drag rightwards at {:.0f}", y), {-0.4 * width, y}, {0.4 * width, y});
        }
        drag("a drag upwards", {0, -0.3 * height}, {0, 0.3 * height});
        drag("a drag downwards", {0, 0.3 * height}, {0, -0.3 * height});
        // From the control that the step waits for, as a finger that slips from it; a step that waits for none has
        // these drags from the left of the middle.
        const std::string waitedFor = WaitedFor();
        const bool isOffered = std::ranges::any_of(ui["controls"], [&](const drive::Json& control) {
            return !waitedFor.empty() && control["name"] == waitedFor;
        });
        for (const auto& [way, share] : {std::pair{"leftwards", -0.5}, {"rightwards", 0.5}}) {
            if (isOffered) {
                all.push_back({fmt::format("a drag {} from {}", way, waitedFor),
                               fmt::format("drag {} {:.0f} 0", waitedFor, share * width)});
            } else {
                drag(fmt::format("a drag {} from the left of the middle", way), {-0.2 * width, 0},
                     {(share - 0.2) * width, 0});
            }
        }
        all.push_back({"the back key", "back\nwait 0.5"});
        all.push_back(
            {"a tap on empty space", fmt::format("touch {:.0f} {:.0f}\nwait 0.5", -0.42 * width, 0.1 * height)});
        all.push_back(
            {"a tap beside the middle", fmt::format("touch {:.0f} {:.0f}\nwait 0.5", 0.3 * width, -0.2 * height)});
        // The tab bar lies along the bottom; the lives' tab and the team's lie beside the home's.
        for (const auto& [name, share] : {std::pair{"the lives' tab", -0.2}, {"the team's tab", 0.2}}) {
            all.push_back({fmt::format("a tap on {}", name),
                           fmt::format("touch {:.0f} {:.0f}\nwait 0.5", share * width, -0.46 * height)});
        }
        all.push_back({"the focus lost for a second", "focus lost\nwait 1\nfocus gained\nwait 0.5"});
        if (lesson.online) {
            all.push_back({"the network gone for 3 seconds", "network off\nwait 3\nnetwork on\nwait 1"});
        }
        all.push_back({"nothing", "wait 0.5"});
        return all;
    }

  private:
    static Options OptionsOf(const std::string& start, const engine::TemporaryFolder& data) {
        const auto words = engine::SplitWords(start);
        const std::vector<std::string> arguments(words.begin() + 1, words.end());
        Options options = ParseOptions(Program::Driver, arguments);
        options.dataDir = data.Path();
        return options;
    }

    // The name of the control that the step's way on presses, if it presses one.
    std::string WaitedFor() const {
        const std::string_view onward = lesson.steps[one.step].onward;
        return onward.starts_with("press ") ? std::string(onward.substr(std::size("press"))) : "";
    }

    // Runs the lines and writes them down; a comment is written down alone.
    void Do(std::string_view lines) {
        for (const auto& line : engine::Split(lines, '\n')) {
            if (line.empty()) {
                continue;
            }
            script += std::string(line) + "\n";
            if (line.starts_with('#')) {
                continue;
            }
            const drive::Json answer = driver.Execute(line);
            if (!answer["ok"] || engine::FailureCount() > 0) {
                throw Fault{answer.value("error", "a failure was counted: " + engine::LastFailure())};
            }
        }
    }

    // Lines that check, whose fault is told as what went wrong.
    void Require(std::string_view lines, std::string_view what) {
        try {
            Do(lines);
        } catch (const Fault& fault) {
            throw Fault{fmt::format("{}: {}", what, fault.what)};
        }
    }

    // Asked without a word in the scenario, since it moves nothing.
    bool Holds(std::string_view condition) { return driver.Execute(fmt::format("expect {}", condition))["ok"]; }

    bool HasCome(const Step& step) {
        return std::ranges::all_of(step.signs, [&](std::string_view sign) { return Holds(sign); });
    }

    void Reach(size_t step) {
        for (const std::string_view sign : lesson.steps[step].signs) {
            Do(fmt::format("within {} {}", kStepSeconds, sign));
        }
        shownThrough = shownThrough || step + 1 == lesson.steps.size();
    }

    // A control, or an animation that says that a tap anywhere takes it on.
    void AwaitControl() {
        const std::string awaiting = fmt::format("within {} ui controls != []\n", kOfferSeconds);
        try {
            Do(awaiting);
        } catch (const Fault&) {
            if (!Holds(kTapToContinue.condition)) {
                throw;
            }
            script.resize(script.size() - awaiting.size());
            script += fmt::format("wait {}\nexpect {}\n", kOfferSeconds, kTapToContinue.condition);
        }
    }

    void OffersAControl() {
        try {
            AwaitControl();
        } catch (const Fault& fault) {
            throw Fault{"no control is offered: " + fault.what};
        }
        if (Holds(kTapToContinue.condition)) {
            return;
        }
        const drive::Json ui = driver.Execute("ui");
        const double halfWidth = ui["screen"]["width"].get<double>() / 2;
        const double halfHeight = ui["screen"]["height"].get<double>() / 2;
        const bool isOnTheScreen = std::ranges::any_of(ui["places"], [&](const drive::Json& place) {
            return std::abs(place["x"].get<double>()) < halfWidth && std::abs(place["y"].get<double>()) < halfHeight;
        });
        if (!isOnTheScreen) {
            Do("# Only controls whose middle lies off the screen are offered.\nui");
            throw Fault{"the only controls offered lie off the screen: " + ui["places"].dump()};
        }
    }

    // On a screen of its own, which is not the lobby, a lesson's parts must not show.
    void ShowsOverNoScreen() {
        const std::string screen = driver.Execute("state").value("screen", "");
        const bool isLessons = screen.starts_with("eOutGamePopUpUIType_Tutorial") || screen.empty() ||
                               std::ranges::count(kLessonScreens, screen) > 0;
        if (isLessons) {
            return;
        }
        for (const Step& step : lesson.steps) {
            if (step.onward.starts_with("press ") && step.onward != "press Ok" && step.onward != "press Close") {
                Require(fmt::format("# A screen not the lesson's, {}, is on top.\nexpect ui controls lacks {}", screen,
                                    step.onward.substr(std::size("press"))),
                        "the lesson shows over another screen");
            }
        }
    }

    bool IsLobbyFree() {
        return Holds("state lessonHeld == false") && Holds(fmt::format("state screen == {}", kLobbyScreen)) &&
               Holds("ui controls has HomeTab");
    }

    void NoticeTheEnd() { shownThrough = shownThrough || HasCome(lesson.steps.back()); }

    // The first way on that holds, as soon as one does. The pack that the lobby offers at some levels comes first,
    // declined.
    WayOn WayOnOffered() {
        std::vector<WayOn> ways = {Press("SkipPack")};
        ways.insert(ways.end(), lesson.wayOn.begin(), lesson.wayOn.end());
        ways.insert(ways.end(), std::begin(kAfterEveryLesson), std::end(kAfterEveryLesson));
        for (double waited = 0;; waited += kPollSeconds) {
            NoticeTheEnd();
            const auto offered = std::ranges::find_if(ways, [&](const WayOn& way) { return Holds(way.condition); });
            if (offered != ways.end()) {
                return *offered;
            }
            if (waited >= kOfferSeconds) {
                Do("# None of the lesson's ways on is offered.\nui");
                throw Fault{"no way on through the lesson: " + driver.Execute("ui")["controls"].dump()};
            }
            Do(fmt::format("wait {}", kPollSeconds));
        }
    }

    // Presses the first control of the way on that is offered, until the lobby is free again.
    void PressThrough() {
        for (int presses = 0; presses < kMostPressesThrough; ++presses) {
            NoticeTheEnd();
            if (IsLobbyFree()) {
                return;
            }
            try {
                AwaitControl();
            } catch (const Fault& fault) {
                throw Fault{"no control is offered on the way through the lesson: " + fault.what};
            }
            Require(WayOnOffered().command + "\nwait 0.5", "a way on fails");
        }
        Require(fmt::format("# Pressed on through the lesson, the lobby is free.\nexpect state lessonHeld == false\n"
                            "expect state screen == {}",
                            kLobbyScreen),
                "pressing on does not end the lesson");
    }

    void LobbyTakesInput() {
        Require(fmt::format("# The lobby takes its tabs, its settings and the back key.\n"
                            "press LivesTab\nwithin {0} state page == 1\npress HomeTab\nwithin {0} state page == 2\n"
                            "press Settings\nwithin {0} state screen != {1}\nback\nwithin {0} state screen == {1}\n"
                            "back\nwithin {0} ui texts has Leaving?\npress No\nwithin {0} state screen == {1}",
                            kAnswerSeconds, kLobbyScreen),
                "the lobby does not take its input");
    }

    // A lesson counts as seen once shown through, and until then comes again, at one of its steps.
    void ComesAgain() {
        const bool isSeen = !lesson.seen.empty() && Holds(fmt::format("state lessons has {}", lesson.seen));
        if (isSeen && !shownThrough && !IsSeenWhenItStarts(lesson)) {
            Do("# The lesson counts as seen, though it was not shown through.");
            Require(fmt::format("expect state lessons lacks {}", lesson.seen), "the lesson is lost, counted as seen");
        }
        if (isSeen || (lesson.seen.empty() && shownThrough)) {
            return;
        }
        Do(fmt::format("# Not shown through, the lesson comes again.\n{}", lesson.again));
        for (double waited = 0; waited < kStepSeconds; waited += kPollSeconds) {
            for (const Step& step : lesson.steps) {
                if (HasCome(step)) {
                    for (const std::string_view sign : step.signs) {
                        Do(fmt::format("expect {}", sign));
                    }
                    return;
                }
            }
            Do(fmt::format("wait {}", kPollSeconds));
        }
        Require(fmt::format("expect {}", lesson.steps.front().signs.front()), "the lesson does not come again");
    }

    const Case& one;
    const Lesson& lesson;
    std::string start;
    drive::Driver driver;
    std::string script;
    std::string disturbance = "the way to the step";
    bool shownThrough = false;
};

std::string NameOf(const Case& one) {
    return fmt::format("seed {}, {}{}, step {} ({})", one.seed, one.lesson->name, one.lesson->online ? " online" : "",
                       one.step + 1, one.lesson->steps[one.step].name);
}

// In the child: prints the fault of the case with its scenario, and ends with a code that tells it.
void Play(const Case& one) {
    const rlimit limit{kLongestCaseSeconds, kLongestCaseSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    const engine::TemporaryFolder data;
    Life life(one, data);
    try {
        life.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}, {}: {}\nThe scenario of this fault:\n{}\n", NameOf(one), life.DisturbanceName(),
                   error.what(), life.Scenario());
        std::exit(EXIT_FAILURE);
    } catch (const Fault& fault) {
        fmt::print(stderr, "{}, {}: {}\nThe scenario of this fault:\n{}\n", NameOf(one), life.DisturbanceName(),
                   fault.what, life.Scenario());
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

bool LessonSweep(const Request& request) {
    // Enough for every disturbance; a step that meets fewer ends its extra cases at once.
    constexpr size_t kMostDisturbances = 20;
    std::vector<Case> cases;
    for (int seed = request.firstSeed; seed < request.firstSeed + request.SeedsOr(kSeedsByDefault); ++seed) {
        for (const Lesson& lesson : Lessons()) {
            for (size_t step = 0; step < lesson.steps.size(); ++step) {
                for (size_t disturbance = 0; disturbance < kMostDisturbances - (lesson.online ? 0 : 1); ++disturbance) {
                    cases.push_back({&lesson, step, disturbance, seed});
                }
            }
        }
    }
    int faults = 0;
    RunApart(
        cases.size(), request.jobs, [&](size_t one) { Play(cases[one]); },
        [&](size_t one, int status) {
            if (WIFSIGNALED(status)) {
                fmt::print(stderr, "{} died of signal {}.\n", NameOf(cases[one]), WTERMSIG(status));
            }
            faults += status != 0;
        });
    size_t steps = 0;
    for (const Lesson& lesson : Lessons()) {
        steps += lesson.steps.size();
    }
    fmt::print("Lessons: {} lessons, {} steps, {} cases on {} seeds, {} with a fault.\n", Lessons().size(), steps,
               cases.size(), request.SeedsOr(kSeedsByDefault), faults);
    return faults == 0;
}

}  // namespace frizo::measure
