#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace kobalune {

class CurlLibrary;

struct HttpResponse {
  // Empty when the whole body came with status 200.
  std::string error;
  std::string body;
};

// Posts JSON without ever blocking: over checked HTTPS, or over plain HTTP to this machine.
class HttpClient {
 public:
  using Listener = std::function<void(const HttpResponse&)>;

  static constexpr size_t kLargestBody = size_t{64} * 1024;

  explicit HttpClient(float timeout_seconds);
  ~HttpClient();

  // `bearer` may be empty. Even a refused address is answered from `Poll`, never from here. The first request to an
  // http or https address loads the network library; where it cannot be loaded, every request fails as offline.
  void Post(const std::string& address, const std::string& json, const std::string& bearer, Listener listener);
  void Poll();

 private:
  struct Transfer;

  // This machine's own addresses are reached without a proxy.
  void Begin(Transfer& transfer, const std::string& address, const std::string& json, const std::string& bearer,
             bool loopback);
  void NoteFinishedTransfers();

  float timeout;
  // Loaded for the first request to an address that could be posted to.
  const CurlLibrary* curl = nullptr;
  // Made for the first request.
  std::unique_ptr<void, void (*)(void*)> multi;
  std::list<Transfer> transfers;
};

}  // namespace kobalune
