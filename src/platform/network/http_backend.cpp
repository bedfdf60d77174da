/*
 * Turns logins and script calls into JSON posts, and their responses into answers for the
 * listeners. A login stores the session ticket that later script calls send along, so it has to be
 * answered before they are posted. Whatever a reader throws over a response ends up as an error in
 * the answer.
 */
#include "platform/network/http_backend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace kobalune {
namespace {

using Json = nlohmann::json;

// Has `read` fill the answer from the response's JSON. Whatever it cannot find there makes the answer a failure.
template <class Read>
BackendAnswer AnswerFrom(const HttpResponse& response, Read read) {
  if (!response.error.empty()) return {.error = response.error};
  try {
    // Local to the try, so an answer filled only halfway is dropped when `read` throws.
    BackendAnswer answer;
    read(Json::parse(response.body), answer);
    return answer;
  } catch (const std::exception&) {
    return {.error = "the answer is malformed"};
  }
}

// The ticket goes into a header, where a line break could add others.
std::string CheckedTicket(std::string ticket) {
  const bool printable = std::all_of(ticket.begin(), ticket.end(), [](char c) { return c > ' ' && c <= '~'; });
  if (!printable) throw std::invalid_argument("ticket");
  return ticket;
}

// Numbers become text, so 12 arrives as "12"; values of other kinds are left out. A result that is
// absent or no object throws.
void ReadResult(const Json& body, BackendAnswer& answer) {
  for (const auto& [field, value] : body.at("result").get_ref<const Json::object_t&>()) {
    if (value.is_string()) answer.result[field] = value;
    if (value.is_number()) answer.result[field] = value.dump();
  }
}

}  // namespace

void HttpBackend::Login(const std::string& custom_id, bool create_account, Listener listener) {
  const Json request = {{"customId", custom_id}, {"createAccount", create_account}};
  // An id that is not valid UTF-8 gets replacement characters, where a plain dump would throw.
  const std::string text = request.dump(-1, ' ', false, Json::error_handler_t::replace);
  client.Post(address + "/login", text, {}, [this, listener](const HttpResponse& response) {
    listener(AnswerFrom(response, [this](const Json& body, BackendAnswer& answer) {
      answer.newly_created = body.at("newlyCreated");
      // A ticket that fails the check throws before the assignment, so the earlier one stays.
      session_ticket = CheckedTicket(body.at("sessionTicket"));
    }));
  });
}

void HttpBackend::CallScript(const std::string& name, const std::map<std::string, int>& argument, Listener listener) {
  const Json request = {{"name", name}, {"argument", argument}, {"recordEvent", true}};
  client.Post(address + "/script", request.dump(), session_ticket,
              [listener](const HttpResponse& response) { listener(AnswerFrom(response, ReadResult)); });
}

}  // namespace kobalune
