#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/net/web_request.h"

namespace engine {

class HttpClient;

// A request that has been handed to Web. Copies share it. A routine can await it for the response:
//
//     const WebResponse response = co_await Web::Send({.url = url, .body = json});
class WebCall : public Wait {
  public:
    // One that is done from the start, for an answer that a cache had.
    static WebCall Answered(WebResponse response);

    bool IsDone() const { return state->response.has_value(); }
    // Throws before it is done.
    const WebResponse& Response() const { return state->response.value(); }

    bool IsOver() override { return IsDone(); }
    WebResponse await_resume() const { return Response(); }

  private:
    friend class Web;

    struct State {
        WebRequest request;
        std::function<void(const WebResponse&)> callback;
        std::optional<WebResponse> response;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

// Web requests. They leave at the end of the frame, once its settings are committed, so a server never learns of
// something that the device could still forget. Their answers come at the start of a later frame.
class Web : public Service {
  public:
    Web();
    ~Web() override;

    static WebCall Send(WebRequest request, std::function<void(const WebResponse&)> callback = {});
    // Forgets every request that has not been answered: none of them will call back or become done.
    static void DropAll();

    // Trusts only the certificates in this file, in place of the system's.
    static void SetCaFile(std::filesystem::path file);
    // Sends one request at a time and waits for it, so that each is answered in the very next frame and runs repeat.
    static void SetWaitForAnswers(bool wait);
    // A device without a network: every request ends in a network error.
    static void SetOffline(bool offline);
    static bool IsOffline();

    void Run(Phase phase) override;

  private:
    void SendOutgoing();
    void DeliverAnswers();

    std::unique_ptr<HttpClient> client;
    std::deque<WebCall> outgoing;
    std::deque<std::pair<WebCall, WebResponse>> answered;
    std::filesystem::path caFile;
    bool waitsForAnswers = false;
    bool isOffline = false;
};

}  // namespace engine
