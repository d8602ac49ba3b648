/*
 * Runs form POSTs and GETs through libcurl's multi interface, on the thread that polls. An
 * accepted request becomes a transfer; one that cannot start gets its reply put straight into the
 * ready list. Poll steps the transfers, moves finished ones into that same list and then runs the
 * callbacks, so a refusal also waits for a poll.
 */
#include "engine/services/http_service.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

// The functions of libcurl the service calls, opened with the first request (see
// SharedLibrary): a run that makes none never loads libcurl.
#define MF_CURL_FUNCTIONS(X)    \
  X(curl_, global_init)         \
  X(curl_, easy_init)           \
  X(curl_, easy_cleanup)        \
  X(curl_, easy_setopt)         \
  X(curl_, easy_getinfo)        \
  X(curl_, easy_escape)         \
  X(curl_, free)                \
  X(curl_, multi_init)          \
  X(curl_, multi_cleanup)       \
  X(curl_, multi_add_handle)    \
  X(curl_, multi_remove_handle) \
  X(curl_, multi_perform)       \
  X(curl_, multi_info_read)

namespace engine {

// The function list is expanded twice, to declare the members and to bind them, so a function
// added to the list is covered in both places.
struct CurlFunctions {
  MF_CURL_FUNCTIONS(MF_LIBRARY_FUNCTION)
  bool Load(std::string& error) {
    const auto library = SharedLibrary::Open("libcurl.so.4", error);
    return library MF_CURL_FUNCTIONS(MF_LIBRARY_BIND);
  }
};

namespace {

void GlobalInit(const CurlFunctions& curl) {
  // libcurl's global set-up belongs to the process, so it runs once however many services exist.
  static std::once_flag once;
  std::call_once(once, [&curl] { curl.global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

}  // namespace

bool HttpService::AddressAllowed(const std::string& url, bool allowLoopbackHttp) {
  for (unsigned char c : url)
    if (c <= ' ' || c >= 0x7f) return false;
  if (StartsWith(url, "https://")) {
    const std::string rest = url.substr(8);
    // A host has to start here: an empty rest, or one that begins with a slash, a colon or an @,
    // names none.
    return !rest.empty() && rest[0] != '/' && rest[0] != ':' && rest[0] != '@';
  }
  if (!allowLoopbackHttp && !testLoopback) return false;
  const std::string loopback = "http://127.0.0.1";
  if (!StartsWith(url, loopback.c_str())) return false;
  const std::string rest = url.substr(loopback.size());
  return rest.empty() || rest[0] == ':' || rest[0] == '/';
}

// One request in flight. libcurl holds pointers to this object and to its post text, so it must
// stay at one heap address until its handle is cleaned up; the vector moves only the unique_ptr.
struct CurlHttpService::Transfer {
  CURL* easy = nullptr;
  Done done;
  std::string body;
  std::string post;
  std::size_t limit = 0;
  bool tooLarge = false;

  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    // Checked before the append, so the body never passes the limit: with a limit of 65536 and
    // 65000 bytes held, a chunk of 1000 is not kept. The short count makes libcurl fail with a
    // write error, and tooLarge tells Poll the cause.
    if (t->body.size() + n > t->limit) {
      t->tooLarge = true;
      return 0;  // stops the transfer
    }
    t->body.append(data, n);
    return n;
  }
};

CurlHttpService::CurlHttpService(HttpLimits limits) : limits_(limits) {}

CurlHttpService::~CurlHttpService() {
  // Without a multi handle no transfer was started. Easy handles leave the multi handle before
  // their clean-up, and the multi handle goes last. Callbacks still waiting are dropped without an
  // answer.
  if (!multi_) return;
  for (auto& t : transfers_) {
    curl_->multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_->easy_cleanup(t->easy);
  }
  curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

bool CurlHttpService::OpenCurl() {
  if (multi_) return true;
  if (!curl_) {
    // A failed load leaves curl_ null, so a later request asks again, but the warning is logged
    // once.
    std::string error;
    curl_ = LoadedFunctions<CurlFunctions>(error);
    if (!curl_) {
      if (!toldMissing_) LogWarning("No HTTP requests: " + error);
      toldMissing_ = true;
      return false;
    }
    GlobalInit(*curl_);
  }
  multi_ = curl_->multi_init();
  return multi_ != nullptr;
}

int CurlHttpService::pending() const {
  // Replies waiting for delivery count too. Poll empties that list before it runs the callbacks,
  // so a callback no longer finds its own request counted.
  return static_cast<int>(transfers_.size() + ready_.size());
}

void CurlHttpService::PostForm(const std::string& url, const Form& fields, Done done) {
  Start(url, &fields, std::move(done));
}

void CurlHttpService::Get(const std::string& url, Done done) {
  Start(url, nullptr, std::move(done));
}

void CurlHttpService::Start(const std::string& url, const Form* form, Done done) {
  HttpReply refused;
  refused.result = HttpReply::Result::REFUSED;
  if (!AddressAllowed(url, limits_.allowLoopbackHttp)) {
    ready_.emplace_back(std::move(done), refused);
    return;
  }
  if (!OpenCurl()) {
    ready_.emplace_back(std::move(done), HttpReply{});  // a transport error
    return;
  }
  auto t = std::make_unique<Transfer>();
  t->easy = curl_->easy_init();
  if (!t->easy) {
    ready_.emplace_back(std::move(done), refused);
    return;
  }
  t->done = std::move(done);
  t->limit = limits_.maxReplyBytes;
  CURL* e = t->easy;
  curl_->easy_setopt(e, CURLOPT_URL, url.c_str());
  const bool loopback = limits_.allowLoopbackHttp || testLoopback;
  curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
  curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_->easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
  curl_->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  // Stops a reply whose announced length is over the limit; Write catches one that announces none.
  curl_->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxReplyBytes));
  curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  if (form) {
    for (const auto& [name, value] : *form) {
      // Names and values are escaped apart, so a separator inside them stays data: the field a
      // with the value 1&2 becomes a=1%262.
      if (!t->post.empty()) t->post += '&';
      char* n = curl_->easy_escape(nullptr, name.c_str(), static_cast<int>(name.size()));
      char* v = curl_->easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
      t->post += std::string(n ? n : "") + "=" + (v ? v : "");
      curl_->free(n);
      curl_->free(v);
    }
    curl_->easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the text, so the form must be complete by now and
    // live as long as the transfer.
    curl_->easy_setopt(e, CURLOPT_POSTFIELDS, t->post.c_str());
    curl_->easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->post.size()));
  }
  curl_->multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.push_back(std::move(t));
}

void CurlHttpService::Poll() {
  if (multi_ && !transfers_.empty()) {
    int running = 0;
    curl_->multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_->multi_info_read(static_cast<CURLM*>(multi_), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = std::find_if(transfers_.begin(), transfers_.end(),
                             [&](const auto& t) { return t->easy == msg->easy_handle; });
      if (it == transfers_.end()) continue;
      Transfer& t = **it;
      HttpReply reply;
      // Copied now, because msg is no longer valid once the handle is removed below.
      const CURLcode code = msg->data.result;
      // The flag is tested first: a stop by Write arrives as a general write error and would
      // otherwise end as TRANSPORT_ERROR.
      if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        reply.result = HttpReply::Result::TOO_LARGE;
      } else if (code == CURLE_OPERATION_TIMEDOUT) {
        reply.result = HttpReply::Result::TIMEOUT;
      } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        reply.result = HttpReply::Result::REFUSED;
      } else if (code != CURLE_OK) {
        reply.result = HttpReply::Result::TRANSPORT_ERROR;
      } else {
        // OK means that a whole reply came, whatever its status: a 404 lands here too, with its
        // body.
        reply.result = HttpReply::Result::OK;
        curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(t.body);
      }
      curl_->multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
      curl_->easy_cleanup(t.easy);
      ready_.emplace_back(std::move(t.done), std::move(reply));
      // Frees the transfer that t refers to, so the callback and the body have been moved out
      // before this.
      transfers_.erase(it);
    }
  }
  // Answers run last, so that one may start a new request.
  auto answers = std::move(ready_);
  // A moved-from vector has no promised content; it must be empty before callbacks add to it.
  ready_.clear();
  for (auto& [done, reply] : answers)
    if (done) done(reply);
}

}  // namespace engine
