#pragma once

#include "engine/system/addresses.h"
#include "engine/system/backend.h"
#include "platform/network/http_client.h"

namespace kobalune {

// The backend over HTTPS; docs/backend.md has its two requests. It logs nothing, since the id is the account's only
// key.
class HttpBackend final : public Backend {
 public:
  explicit HttpBackend(const Addresses& addresses) : address(addresses.backend), client(addresses.backend_timeout) {}

  void Login(const std::string& custom_id, bool create_account, Listener listener) override;
  void CallScript(const std::string& name, const std::map<std::string, int>& argument, Listener listener) override;
  void Poll() override { client.Poll(); }

 private:
  std::string address;
  std::string session_ticket;
  HttpClient client;
};

}  // namespace kobalune
