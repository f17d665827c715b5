/*
 * Stands in for a phone's support desk by recording the calls made to it, each with its arguments
 * as JSON. ShowFAQs goes further and opens a help page, whose handle the desk keeps. Run uses that
 * handle to let the back key close the page. The events that the interface declares are not raised
 * here, so a caller gets no news back.
 */
#include "engine/data/json.h"
#include "engine/input/input.h"
#include "platform/stand_in/call_record.h"
#include "platform/support/help_page.h"
#include "platform/support/support_desk.h"

namespace platform {
namespace {

void Note(std::string_view call, engine::RawJson args = {"{}"}) {
    RecordCall(DesktopSupportDesk::kFileName, call, std::move(args));
}

// The desk is told the app's secret key, which is not written down.
struct InstallNote {
    std::string domain;
    std::string appId;
    bool hasApiKey = false;
    SupportDesk::Values configuration;
    JSON_FIELDS(domain, appId, hasApiKey, configuration)
};

struct FaqNote {
    SupportDesk::Values configuration;
    SupportDesk::Values metadata;
    JSON_FIELDS(configuration, metadata)
};

// Has to equal the key under which the caller puts the id in the metadata; under another key the
// id is not found and the page opens without one.
constexpr std::string_view kPlayerIdKey = "User id";

// A player without an id yet (one who has only played offline) has none to show.
std::string PlayerIdIn(const SupportDesk::Values& metadata) {
    const auto found = metadata.find(std::string(kPlayerIdKey));
    if (found == metadata.end()) {
        return {};
    }
    // The id may come as a number or as text. Only a positive number counts: 42 gives "42", while
    // 0 and -1 give an empty string.
    if (const int64_t* const number = std::get_if<int64_t>(&found->second)) {
        return *number > 0 ? std::to_string(*number) : std::string();
    }
    // Text is passed on unchanged, and a list of strings, the third kind of value, counts as no
    // id.
    const std::string* const text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string();
}

}  // namespace

std::unique_ptr<SupportDesk> SupportDesk::MakeDefault() {
    return std::make_unique<DesktopSupportDesk>();
}

void DesktopSupportDesk::InstallDesk(const Install& install) {
    Note("install",
         engine::ToRawJson(InstallNote{install.domain, install.appId, !install.apiKey.empty(), install.configuration}));
}

void DesktopSupportDesk::RegisterCallbacks(std::string_view receiver) {
    Note("registerCallbacks",
         engine::ToRawJson(engine::OrderedMap<std::string, std::string>{{"receiver", std::string(receiver)}}));
}

void DesktopSupportDesk::RequestUnreadMessageCount(bool fromServer) {
    Note("requestUnreadMessageCount",
         engine::ToRawJson(engine::OrderedMap<std::string, bool>{{"fromServer", fromServer}}));
}

void DesktopSupportDesk::ShowFAQs(const Values& configuration, const Values& metadata) {
    Note("showFAQs", engine::ToRawJson(FaqNote{configuration, metadata}));
    // While a page is open, a further request is recorded but opens no second page, and the open
    // one keeps the id it was given.
    if (!page) {
        page = HelpPage::Show(PlayerIdIn(metadata));
    }
}

void DesktopSupportDesk::SetMetadata(const Values& metadata) {
    Note("setMetadata", engine::ToRawJson(metadata));
}

void DesktopSupportDesk::ShowConversation() {
    Note("showConversation");
}

// TakeBack comes last in the condition, so the desk asks for the back press only when it has a
// page to close.
void DesktopSupportDesk::Run(engine::Phase phase) {
    // On a phone the page is not the game's, so the game never hears of this press.
    if (phase == engine::Phase::Start && page && engine::Input::TakeBack()) {
        page->OnClickClose();
    }
}

}  // namespace platform
