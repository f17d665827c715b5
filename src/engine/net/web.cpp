/*
 * Requests wait in `outgoing` until the Outgoing phase hands them to the HTTP client, whose
 * completion lambda puts the response into `answered`. The Input phase then stores each response
 * in the state that all copies of the WebCall share, and runs the callback. That shared state is
 * how a caller's own copy learns that it is done.
 */
#include "engine/net/web.h"

#include "engine/core/guarded.h"
#include "engine/net/http_client.h"

namespace engine {

WebCall WebCall::Answered(WebResponse response) {
    WebCall call;
    call.state->response = std::move(response);
    return call;
}

Web::Web() = default;
Web::~Web() = default;

WebCall Web::Send(WebRequest request, std::function<void(const WebResponse&)> callback) {
    WebCall call;
    call.state->request = std::move(request);
    call.state->callback = std::move(callback);
    return Use<Web>().outgoing.emplace_back(call);
}

void Web::DropAll() {
    Web& self = Use<Web>();
    // The client goes first, so that an answer added while it goes away would be cleared with the
    // rest.
    self.client.reset();
    self.outgoing.clear();
    self.answered.clear();
}

void Web::SetCaFile(std::filesystem::path file) {
    Use<Web>().caFile = std::move(file);
}

void Web::SetWaitForAnswers(bool wait) {
    Use<Web>().waitsForAnswers = wait;
}

void Web::SetOffline(bool offline) {
    Use<Web>().isOffline = offline;
}

bool Web::IsOffline() {
    return Use<Web>().isOffline;
}

void Web::Run(Phase phase) {
    if (phase == Phase::Outgoing) {
        SendOutgoing();
    }
    // Polled after sending, so that new requests get going in this frame, and before delivery, so
    // that replies which have just come in are delivered at once.
    if (client && (phase == Phase::Input || phase == Phase::Outgoing)) {
        client->Poll();
    }
    if (phase == Phase::Input) {
        DeliverAnswers();
    }
}

void Web::SendOutgoing() {
    for (; !outgoing.empty(); outgoing.pop_front()) {
        const WebCall& call = outgoing.front();
        if (isOffline) {
            // The status stays 0, so IsNetworkError holds, and the answer is delivered in the
            // Input phase like a real one.
            answered.emplace_back(call, WebResponse{.error = "The device has no network"});
            continue;
        }
        if (!client) {
            client = std::make_unique<HttpClient>();
        }
        // The lambda keeps its own copy of the call, because `call` refers to the queue's front,
        // which is popped after this pass.
        client->Start(call.state->request, caFile,
                      [this, call](WebResponse response) { answered.emplace_back(call, std::move(response)); });
        if (waitsForAnswers) {
            client->Finish();
        }
    }
}

// One at a time, because a callback may drop the rest.
void Web::DeliverAnswers() {
    while (!answered.empty()) {
        // Out of the queue before the callback runs, so a DropAll inside it destroys neither this
        // call nor its response.
        auto [call, response] = std::move(answered.front());
        answered.pop_front();
        call.state->response = std::move(response);
        // Taking the callback out also frees what it captured. A callback holding a copy of its
        // own WebCall would otherwise keep the state alive for good.
        if (const auto callback = std::exchange(call.state->callback, nullptr)) {
            Guarded(this, "a web answer", [&] { callback(call.Response()); });
        }
    }
}

}  // namespace engine
