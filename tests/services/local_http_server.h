// A small HTTP server of the tests' own on 127.0.0.1 (an ephemeral port): it answers every
// request with the reply its current mode gives, after an optional delay, and keeps the form
// bodies it received. It runs on a thread of its own until destroyed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The constructor opens the port and starts the thread; from then on Serve takes one connection at
// a time, reads the whole request, stores its body and sends a copy of the current reply. The
// test's thread sets that reply and reads the bodies under the same lock.
class LocalHttpServer {
 public:
  // Tests fill this by position, as in {body, 200, 700}, so the order of the fields matters.
  struct Reply {
    std::string body;
    int status = 200;
    int delayMs = 0;
  };

  LocalHttpServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below reads back which, for url().
    addr.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 8);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    // Wakes a thread blocked in accept, which then fails and ends Serve; without it join could
    // wait forever.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/scores"; }
  void Answer(Reply reply) {
    std::lock_guard<std::mutex> guard(lock_);
    reply_ = std::move(reply);
  }
  std::vector<std::string> bodies() const {
    std::lock_guard<std::mutex> guard(lock_);
    return bodies_;
  }

 private:
  void Serve() {
    while (!stop_) {
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      std::string request;
      char buffer[4096];
      // The full request size, unknown until the headers have ended.
      size_t want = std::string::npos;
      while (want == std::string::npos || request.size() < want) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
        const size_t end = request.find("\r\n\r\n");
        if (end != std::string::npos && want == std::string::npos) {
          size_t length = 0;
          const size_t at = request.find("Content-Length: ");
          // 16 is the length of "Content-Length: ". Without that header the body counts as empty.
          if (at != std::string::npos && at < end) length = std::stoul(request.substr(at + 16));
          // With the blank line found at 120 and a length of 30, reading goes on to 154 bytes,
          // however the request was split.
          want = end + 4 + length;
        }
      }
      Reply reply;
      {
        std::lock_guard<std::mutex> guard(lock_);
        const size_t end = request.find("\r\n\r\n");
        // Stored before the delay, so a request whose client gives up waiting is still counted.
        bodies_.push_back(end == std::string::npos ? "" : request.substr(end + 4));
        reply = reply_;
      }
      // Slept outside the lock, so Answer() and bodies() don't wait for a slow reply.
      if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
      const std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                               " X\r\nContent-Type: application/json\r\nContent-Length: " +
                               std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
      const std::string all = head + reply.body;
      // A client that timed out may have closed its end; MSG_NOSIGNAL keeps SIGPIPE from ending
      // the test process.
      send(client, all.data(), all.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex lock_;
  Reply reply_;
  std::vector<std::string> bodies_;
  std::thread thread_;
};
