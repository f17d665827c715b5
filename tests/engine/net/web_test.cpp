/*
 * Sends requests through Web to an HTTPS server that runs on its own thread in the same process,
 * and checks the answers, the errors and the frames in which they arrive. The fixture writes a new
 * certificate to a temporary folder, gives it to the server and names the same file to the client
 * as its CA. With waiting for answers switched on, a request is still open after one step and
 * answered after the second, so tests can count steps instead of polling.
 */
#include "engine/net/web.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <atomic>
#include <thread>

#include "engine/storage/database.h"
#include "engine/storage/settings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A self-signed certificate for "localhost".
struct Identity {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};

    explicit Identity(const std::filesystem::path& file) {
        X509* const made = certificate.get();
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        // Issuer and subject are equal, so the certificate can act as its own CA. Signing has to
        // come last, as the signature covers the names, dates and key set before it.
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_gmtime_adj(X509_getm_notBefore(made), -3600);
        X509_gmtime_adj(X509_getm_notAfter(made), 3600);
        X509_set_pubkey(made, key.get());
        X509_sign(made, key.get(), EVP_sha256());
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(out.get(), made);
    }
};

class WebTest : public testing::Test {
  protected:
    WebTest() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + ' ' + request.body, "text/plain");
        });
        server.Get("/saved", [this](const httplib::Request&, httplib::Response& response) {
            Database saved(folder.Path() / Settings::kFileName);
            Rows rows = saved.Query("SELECT value FROM settings");
            response.set_content(rows.Next() ? rows.Text(0) : "nothing", "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response&) { ending.wait(false); });
        server.set_tcp_nodelay(true);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // The thread may still be starting, so the constructor waits until the server runs before
        // a test can send to it.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
        Web::SetCaFile(folder.Path() / "ca.pem");
        Web::SetWaitForAnswers(true);
    }

    ~WebTest() override {
        Web::DropAll();
        // The flag frees a handler that waits in /stall, or one that gets there later. Without it
        // that handler would not return and the join would hang.
        ending = true;
        ending.notify_all();
        server.stop();
        thread.join();
    }

    std::string Url(std::string_view path, std::string_view host = "localhost") const {
        return fmt::format("https://{}:{}{}", host, port, path);
    }

    WebResponse Exchange(WebRequest request) {
        const WebCall call = Web::Send(std::move(request));
        runtime.Step();
        EXPECT_FALSE(call.IsDone());
        runtime.Step();
        return call.Response();
    }

    // The order matters: runtime and identity are given paths in the folder, and the server takes
    // pointers to identity's certificate and key.
    TemporaryFolder folder;
    Runtime runtime{{.dataDir = folder.Path()}};
    Identity identity{folder.Path() / "ca.pem"};
    httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
    std::thread thread;
    std::atomic<bool> ending = false;
    int port = 0;
};

TEST_F(WebTest, APostIsAnsweredWhileFramesGoOn) {
    Web::SetWaitForAnswers(false);
    std::optional<WebResponse> answer;
    Web::Send({.url = Url("/echo"), .body = "{}", .headers = {{"Content-Type", "application/json"}}},
              [&answer](const WebResponse& response) { answer = response; });
    while (!answer) {
        runtime.Step();
    }
    EXPECT_TRUE(answer->IsOk());
    EXPECT_EQ(answer->body, "application/json {}");
}

TEST_F(WebTest, ARequestLeavesAfterItsFramesSettingsAreOnDisk) {
    const WebCall call = Web::Send({.url = Url("/saved")});
    // Set after Send but in the same frame, the value must still be on disk when the server thread
    // opens the database.
    Settings::SetString("owed", "bundle");
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(call.Response().body, "bundle");
}

TEST_F(WebTest, FailuresAreToldApart) {
    const WebResponse missing = Exchange({.url = Url("/missing")});
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(Exchange({.url = Url("/stall"), .timeoutSeconds = 0.05f}).IsNetworkError());
    // The certificate file exists, so an empty body shows that the client does not read it through
    // a file URL.
    EXPECT_TRUE(Exchange({.url = "file://" + (folder.Path() / "ca.pem").string()}).body.empty());
    Web::SetOffline(true);
    EXPECT_TRUE(Exchange({.url = Url("/missing")}).IsNetworkError());
}

TEST_F(WebTest, APeerThatDoesNotVerifyIsRefused) {
    // The same server answers here, but its certificate names only localhost.
    EXPECT_TRUE(Exchange({.url = Url("/missing", "127.0.0.1")}).IsNetworkError());
    // With no CA file nothing vouches for the certificate, even under the right name.
    Web::SetCaFile({});
    EXPECT_TRUE(Exchange({.url = Url("/missing")}).IsNetworkError());
}

TEST_F(WebTest, AnAnswerCanDropThoseBehindIt) {
    // The first answer's callback runs while the second request is still open, and that one then
    // stays undone.
    Web::Send({.url = Url("/missing")}, [](const WebResponse&) { Web::DropAll(); });
    const WebCall dropped = Web::Send({.url = Url("/missing")});
    runtime.StepFor(0.1f);
    EXPECT_FALSE(dropped.IsDone());
}

}  // namespace
}  // namespace engine
