#pragma once

#include <map>
#include <string>

#include "engine/core/callback.h"

namespace kobalune {

struct BackendAnswer {
  // What went wrong; empty on success. It never holds the player's id.
  std::string error;
  // For a login.
  bool newly_created = false;
  // For a script: the fields of its result, as text.
  std::map<std::string, std::string> result;
};

// The online service that keeps a player's data. Each request is answered once, at the start of a later frame.
class Backend {
 public:
  using Listener = Callback<const BackendAnswer&>;

  virtual ~Backend() = default;

  virtual void Login(const std::string& custom_id, bool create_account, Listener listener) = 0;
  // Runs a server script for the player who logged in last, and has the call recorded as that player's event.
  virtual void CallScript(const std::string& name, const std::map<std::string, int>& argument, Listener listener) = 0;
  // Hands out the answers that have come. It never waits.
  virtual void Poll() = 0;
};

}  // namespace kobalune
