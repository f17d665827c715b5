#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/data/ordered_map.h"

namespace platform {

// The customer-support service of a phone: its answers to frequent questions and a conversation with the studio.
// Reach it with engine::Use<platform::SupportDesk>().
class SupportDesk : public engine::Service {
  public:
    using Value = std::variant<int64_t, std::string, std::vector<std::string>>;
    using Values = engine::OrderedMap<std::string, Value>;

    struct Install {
        std::string apiKey;
        std::string domain;
        std::string appId;
        Values configuration;
    };

    static std::unique_ptr<SupportDesk> MakeDefault();

    engine::Event<> conversationStarted;
    engine::Event<> userRepliedToConversation;
    engine::Event<const std::string&> surveyCompleted;  // The survey's answers as JSON.
    // The user's id and the reason; the user's token never comes this way.
    engine::Event<const std::string&, const std::string&> authenticationFailed;
    engine::Event<const std::string&, const std::string&> actionClicked;  // Its type and its data.

    virtual void InstallDesk(const Install& install) = 0;
    // Names the object that hears the desk's news.
    virtual void RegisterCallbacks(std::string_view receiver) = 0;
    virtual void RequestUnreadMessageCount(bool fromServer) = 0;
    // The configuration may carry the metadata to attach under "hs-custom-metadata".
    virtual void ShowFAQs(const Values& configuration, const Values& metadata) = 0;
    virtual void SetMetadata(const Values& metadata) = 0;
    virtual void ShowConversation() = 0;
};

class HelpPage;

// Notes every call in the data folder ("support.jsonl"), one line a call. Its answers to frequent questions are a
// page of the game's own drawing, with the player's id from the metadata; the back key closes it.
class DesktopSupportDesk : public SupportDesk {
  public:
    static constexpr const char* kFileName = "support.jsonl";

    void InstallDesk(const Install& install) override;
    void RegisterCallbacks(std::string_view receiver) override;
    void RequestUnreadMessageCount(bool fromServer) override;
    void ShowFAQs(const Values& configuration, const Values& metadata) override;
    void SetMetadata(const Values& metadata) override;
    void ShowConversation() override;
    void Run(engine::Phase phase) override;

  private:
    engine::Handle<HelpPage> page;
};

}  // namespace platform
