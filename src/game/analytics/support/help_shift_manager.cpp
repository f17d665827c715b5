/*
 * Connects the game to the platform's support desk. Awake installs the desk; Start then registers
 * the receiver, attaches the listeners and last asks for the unread count, so that the callbacks
 * are in place before an answer can come. The listeners only write to the debug log. Both ways
 * into support carry metadata built at the moment of opening.
 */
#include "game/analytics/support/help_shift_manager.h"

#include "engine/core/time.h"
#include "engine/text/date_time.h"
#include "game/server/network_manager.h"

namespace frizo {
namespace {

using Values = platform::SupportDesk::Values;

// Used in the install configuration and again in RegisterCallbacks, and both have to name the same
// receiver. It differs from the class's name, so renaming the class leaves it as it is.
constexpr std::string_view kReceiver = "HelpShiftManager";
constexpr int64_t kPortrait = 1;
// The device's long time of day.
constexpr std::string_view kTimeOfDayPattern = "HH:mm:ss";

// Switches are the words "yes" and "no", not booleans.
Values InstallConfiguration() {
    return {
        {"callbackObject", std::string(kReceiver)},
        {"enableInAppNotification", "yes"},
        {"enableDefaultFallbackLanguage", "yes"},
        {"disableEntryExitAnimations", "no"},
        {"enableInboxPolling", "no"},
        {"enableAutomaticThemeSwitching", "yes"},
        {"disableErrorReporting", "no"},
        {"screenOrientation", kPortrait},
    };
}

// Made afresh at each opening, so that the level and the time are those of now.
Values SupportMetadata(std::vector<std::string> tags) {
    Values metadata;
    // Without a network manager the entry is left out rather than sent empty. The level below is
    // treated alike while nobody answers its hook.
    if (const auto network = SceneInstance<FrizoNetworkManager>()) {
        metadata.emplace("User id", network->userSeq);
    }
    if (FrizoHelpShiftManager::playerLevel) {
        metadata.emplace("Level", int64_t{FrizoHelpShiftManager::playerLevel()});
    }
    // The device's wall clock, reduced to the time of day, such as 14:05:09; the date is not sent.
    const DateTime now = DateTime::FromUnixMs(Time::WallClockMs());
    metadata.emplace("Device Timestamp", now.ToString(kTimeOfDayPattern));
    metadata.emplace("hs-tags", std::move(tags));
    return metadata;
}

}  // namespace

REGISTER_COMPONENT(FrizoHelpShiftManager);

void FrizoHelpShiftManager::Awake() {
    // The other methods use this pointer without a test, so none of them may run before Awake.
    help = &Use<platform::SupportDesk>();
    help->InstallDesk({FRIZO_SUPPORT_API_KEY, FRIZO_SUPPORT_DOMAIN, FRIZO_SUPPORT_APP_ID, InstallConfiguration()});
}

void FrizoHelpShiftManager::Start() {
    help->RegisterCallbacks(kReceiver);
    ListenToDesk();
    help->RequestUnreadMessageCount(true);
}

void FrizoHelpShiftManager::ListenToDesk() {
    help->conversationStarted.Add(this, [] { LogDebug("Helpshift conversation started."); });
    help->userRepliedToConversation.Add(this, [] { LogDebug("Helpshift user replied to conversation."); });
    help->surveyCompleted.Add(
        this, [](const std::string& survey) { LogDebug("Customer satisfaction information : {}", survey); });
    help->authenticationFailed.Add(this, [](const std::string& user, const std::string& reason) {
        LogDebug("Authentication failed : {} , Reason : {}", user, reason);
    });
    help->actionClicked.Add(this, [](const std::string& type, const std::string& data) {
        LogDebug("User clicked on action: Type: {}, Data: {}", type, data);
    });
}

void FrizoHelpShiftManager::ShowFAQs() {
    const Values configuration = {{"gotoConversationAfterContactUs", "yes"}, {"enableContactUs", "yes"}};
    help->ShowFAQs(configuration, SupportMetadata({"User", "Data"}));
}

void FrizoHelpShiftManager::ShowConversation() {
    // ShowConversation takes no arguments, so the metadata has to be on the desk before it opens;
    // ShowFAQs hands its own over in the call.
    help->SetMetadata(SupportMetadata({"Conversation", "User"}));
    help->ShowConversation();
}

}  // namespace frizo
