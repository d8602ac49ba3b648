// HTTP requests of the platform services: a form POST or a GET to an address, answered later
// on the main thread (when `Poll` runs, once a frame) with the reply or the reason there is
// none. Every request ends: a reply that does not come in time is a time-out, one larger than
// the limit is cut off, an address that is not HTTPS is refused without a connection.
//
// The desktop form (`CurlHttpService`, libcurl) runs the transfers without threads, a step of
// each at every poll; libcurl is opened with the first request that may go out (without it,
// requests end in a transport error and the log says why, once). Plain HTTP is accepted only for
// 127.0.0.1 and only with the test switch `allowLoopbackHttp` (the tests' own local server); the
// game itself reaches HTTPS addresses only, with the peer's certificate checked and no redirects
// followed. Addresses and bodies are never logged: they may carry the player's ids or a key.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct CurlFunctions;

struct HttpReply {
  enum class Result { OK, REFUSED, TRANSPORT_ERROR, TIMEOUT, TOO_LARGE };
  Result result = Result::TRANSPORT_ERROR;
  long status = 0;  // the HTTP status when a reply came
  std::string body;
  // A reply came, whole, with a 2xx status.
  bool ok() const { return result == Result::OK && status >= 200 && status < 300; }
};

struct HttpLimits {
  long timeoutMs = 10000;
  long connectTimeoutMs = 5000;
  std::size_t maxReplyBytes = 64 * 1024;
  // Test switch: plain HTTP to 127.0.0.1.
  bool allowLoopbackHttp = false;
};

class HttpService {
 public:
  using Done = std::function<void(const HttpReply&)>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  virtual ~HttpService() = default;
  // A POST of a form (url-encoded fields). `done` runs from a later `Poll`, never at once.
  virtual void PostForm(const std::string& url, const Form& fields, Done done) = 0;
  virtual void Get(const std::string& url, Done done) = 0;
  // Advances the transfers and delivers the answers that are ready.
  virtual void Poll() = 0;
  // Requests not yet answered.
  virtual int pending() const = 0;

  // Whether an address may be reached: HTTPS with a host, or (with the test switch) plain
  // HTTP to 127.0.0.1.
  static bool AddressAllowed(const std::string& url, bool allowLoopbackHttp);
  // The test switch for the whole process: plain HTTP to 127.0.0.1 (a test's own server) is
  // accepted by the settings and by every service. Never set by the game.
  static inline bool testLoopback = false;
};

class CurlHttpService : public HttpService {
 public:
  explicit CurlHttpService(HttpLimits limits = {});
  ~CurlHttpService() override;

  void PostForm(const std::string& url, const Form& fields, Done done) override;
  void Get(const std::string& url, Done done) override;
  void Poll() override;
  int pending() const override;
  const HttpLimits& limits() const { return limits_; }

 private:
  struct Transfer;
  // Opens libcurl and the transfers' handle on first use; false when they are missing.
  bool OpenCurl();
  // `form` is the body of a POST (none: a GET).
  void Start(const std::string& url, const Form* form, Done done);
  HttpLimits limits_;
  const CurlFunctions* curl_ = nullptr;
  void* multi_ = nullptr;
  bool toldMissing_ = false;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<Done, HttpReply>> ready_;
};

}  // namespace engine
