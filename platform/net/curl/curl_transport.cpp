// HTTP on libcurl's multi interface. One worker thread drives every transfer,
// so that name look-ups, TLS and large bodies cost the frame nothing.
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/http_transport.h"
#include "platform/net/url.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kStalledSeconds = 30;
constexpr int kIdleWaitMs = 250;
constexpr const char* kWebProtocols = "http,https";
constexpr const char* kWebAndFileProtocols = "http,https,file";

// What a transfer's two threads share. `response` is the worker's until `done`
// is set.
struct Job {
    HttpRequest request;
    HttpResponse response;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
    std::atomic<std::size_t> received = 0;
    std::atomic<std::size_t> expected = 0;
};

class CurlTransfer final : public HttpTransfer {
public:
    explicit CurlTransfer(std::shared_ptr<Job> job) : job_(std::move(job)) {}
    // The job is shared, so the worker may still be using it after this. The flag only asks; Run
    // drops the transfer on a later pass.
    ~CurlTransfer() override { job_->cancelled = true; }

    std::optional<HttpResponse> Poll() override {
        if (!job_->done) return std::nullopt;
        return std::move(job_->response);
    }
    std::size_t ReceivedBytes() const override { return job_->received; }
    std::size_t ExpectedBytes() const override { return job_->expected; }

private:
    std::shared_ptr<Job> job_;
};

// A job while it is attached to the multi handle. Worker thread only.
class RunningJob {
public:
    RunningJob(CURLM* multi, std::shared_ptr<Job> job) : multi_(multi), job_(std::move(job)) {
        Configure(job_->request);
        // A handle that was not added never yields a message in Advance, so the job is finished
        // here and Run then erases it as over.
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }
    // curl holds `this` and the address of the error buffer, so the object must stay where it was
    // made; Run keeps each one behind a pointer for that reason.
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;

    // Detaches while `easy_` still exists. A job cut short by a cancel or by the transport's end
    // still gets an answer, so a transfer that outlives the transport does not wait for ever.
    ~RunningJob() {
        curl_multi_remove_handle(multi_, easy_.get());
        if (!job_->done) Finish(CURLE_ABORTED_BY_CALLBACK);
    }

    bool IsOver() const { return job_->done || job_->cancelled; }

    // Turns curl's result into the response. A 404 is a completed transfer: it keeps its code and
    // body and gains the error "HTTP 404". A result other than CURLE_OK replaces the whole
    // response, so a partial body is dropped and the code returns to 0, a network error.
    void Finish(CURLcode result) {
        HttpResponse& response = job_->response;
        if (result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
            // A local file has no status line.
            response.code = code == 0 ? kHttpOk : static_cast<int>(code);
            if (response.IsHttpError()) response.error = "HTTP " + std::to_string(code);
        } else {
            response = {.error = isTooLarge_ ? "The answer is too large" : Cause(result)};
        }
        // Last, since from here on the main thread may move the response away.
        job_->done = true;
    }

private:
    // In plain words where curl's own are obscure, then curl's account, which names the host and port.
    std::string Cause(CURLcode result) const {
        long osError = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_OS_ERRNO, &osError);
        const std::string detail = errorText_[0] != '\0' ? errorText_.data() : curl_easy_strerror(result);
        switch (result) {
            case CURLE_COULDNT_RESOLVE_HOST: return "host not found (" + detail + ")";
            case CURLE_OPERATION_TIMEDOUT: return "timed out (" + detail + ")";
            case CURLE_PEER_FAILED_VERIFICATION: return "certificate not trusted (" + detail + ")";
            case CURLE_GOT_NOTHING:
            case CURLE_RECV_ERROR:
            case CURLE_PARTIAL_FILE: return "closed by the server (" + detail + ")";
            case CURLE_COULDNT_CONNECT:
                if (osError == ECONNREFUSED) return "refused (" + detail + ")";
                return detail;
            default: return detail;
        }
    }

    void Configure(const HttpRequest& request) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_.data());
        // As OpenSSL's own default, so that one variable points every connection at other certificates.
        if (const char* certificates = std::getenv("SSL_CERT_FILE"); certificates && *certificates) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, certificates);
        }
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.allowLocalFile ? kWebAndFileProtocols : kWebProtocols);
        // Even a request that may open a local file cannot be redirected to one.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps curl from using signals for time-outs, which do not mix with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Seconds to milliseconds: 2.5 becomes 2500. Zero sets no overall limit, which leaves the
        // stall check below to end a dead transfer, at under 1 byte a second for 30 seconds.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &RunningJob::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.form) {
            // Setting the fields makes this a POST, even for an empty form. curl does not copy the
            // bytes; they stay valid because the job holds the request.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.form->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.form->data());
        }
        // A proxy named in the environment could not reach this machine's own
        // server.
        if (const auto url = Url::Parse(request.url); url && url->IsLoopback()) {
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
    }

    static std::size_t OnData(char* data, std::size_t /*itemSize*/, std::size_t size, void* self) {
        // Accepting fewer bytes than offered makes curl end the transfer with an error, which
        // Finish then words by way of `isTooLarge_`.
        return static_cast<RunningJob*>(self)->Append({data, size}) ? size : 0;
    }

    bool Append(std::string_view data) {
        std::string& body = job_->response.body;
        // Checked before the bytes are added: with a limit of 100 and 60 held, 40 more are taken
        // and 41 refused.
        isTooLarge_ = body.size() + data.size() > job_->request.maxBodyBytes;
        if (isTooLarge_) return false;
        body += data;
        curl_off_t length = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        job_->expected = static_cast<std::size_t>(std::max<curl_off_t>(length, 0));
        job_->received = body.size();
        return true;
    }

    CURLM* multi_;
    std::shared_ptr<Job> job_;
    // Declared after `job_` and so destroyed before it, while the form that curl points to still
    // exists.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    bool isTooLarge_ = false;
};

class CurlTransport final : public HttpTransport {
public:
    ~CurlTransport() override {
        // The stop comes before the wake-up, or the worker could wake, see no stop and wait again.
        // Destroying `worker_` then joins it.
        worker_.request_stop();
        curl_multi_wakeup(multi_.get());
    }

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
        auto job = std::make_shared<Job>();
        job->request = request;
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(job);
        }
        // A wake-up sent while the worker is busy makes its next wait return at once, so a job
        // queued in between is not held up.
        curl_multi_wakeup(multi_.get());
        return std::make_unique<CurlTransfer>(std::move(job));
    }

private:
    // Each pass attaches new jobs, moves data, drops what is over, then sleeps until there is
    // traffic, a wake-up or the end of the wait. After a stop, jobs never attached are answered
    // here and the attached ones by their destructors.
    void Run(const std::stop_token& stop) {
        std::vector<std::unique_ptr<RunningJob>> running;
        while (!stop.stop_requested()) {
            for (auto& job : TakeWaiting()) running.push_back(std::make_unique<RunningJob>(multi_.get(), job));
            Advance();
            // Only after Advance, whose messages lead to these objects by raw pointer.
            std::erase_if(running, [](const auto& job) { return job->IsOver(); });
            curl_multi_poll(multi_.get(), nullptr, 0, kIdleWaitMs, nullptr);
        }
        for (auto& job : TakeWaiting()) {
            job->response.error = curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK);
            job->done = true;
        }
    }

    std::vector<std::shared_ptr<Job>> TakeWaiting() {
        const std::lock_guard lock(mutex_);
        return std::exchange(waiting_, {});
    }

    void Advance() {
        int remaining = 0;
        curl_multi_perform(multi_.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            void* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
            static_cast<RunningJob*>(job)->Finish(message->data.result);
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex_;
    std::vector<std::shared_ptr<Job>> waiting_;
    // Last, so that it starts after and ends before everything it uses.
    std::jthread worker_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport() {
    static std::once_flag initialised;
    // Runs once however many transports are made, and before the first of them creates its
    // handles.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return std::make_unique<CurlTransport>();
}

}  // namespace platform
