#include "platform/network/http_client.h"

#include <curl/curl.h>

namespace kobalune {
namespace {

constexpr long kStatusOk = 200;

enum class Route { Refused, Secure, Loopback };

std::string PartOf(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return {};
  std::string part = text;
  curl_free(text);
  return part;
}

Route RouteTo(const std::string& address) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), &curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return Route::Refused;
  const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
  const std::string host = PartOf(url.get(), CURLUPART_HOST);
  if (scheme != "https" && scheme != "http") return Route::Refused;
  if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") return Route::Loopback;
  return scheme == "https" ? Route::Secure : Route::Refused;
}

// Taking less than was offered ends the transfer with an error.
size_t Collect(char* bytes, size_t /*unit*/, size_t count, std::string* body) {
  if (body->size() + count > HttpClient::kLargestBody) return 0;
  body->append(bytes, count);
  return count;
}

}  // namespace

struct HttpClient::Transfer {
  Listener listener;
  HttpResponse response{};
  bool finished = false;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> easy{nullptr, &curl_easy_cleanup};
};

HttpClient::HttpClient(float timeout_seconds)
    : timeout(timeout_seconds), multi(nullptr, [](void* handle) { curl_multi_cleanup(handle); }) {}

HttpClient::~HttpClient() = default;

void HttpClient::Post(const std::string& address, const std::string& json, const std::string& bearer,
                      Listener listener) {
  Transfer& transfer = transfers.emplace_back(Transfer{std::move(listener)});
  if (RouteTo(address) != Route::Refused) return Begin(transfer, address, json, bearer);
  transfer.response.error = "there is no usable address";
  transfer.finished = true;
}

void HttpClient::Begin(Transfer& transfer, const std::string& address, const std::string& json,
                       const std::string& bearer) {
  transfer.easy.reset(curl_easy_init());
  if (!multi) multi.reset(curl_multi_init());
  transfer.headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
  if (!bearer.empty()) curl_slist_append(transfer.headers.get(), ("Authorization: Bearer " + bearer).c_str());

  CURL* easy = transfer.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, json.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // A name look-up that has timed out is left behind rather than waited for.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // On a reused connection that has died, libcurl would send the request again, and a spend could count twice.
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  if (RouteTo(address) == Route::Loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_multi_add_handle(multi.get(), easy);
}

void HttpClient::NoteFinishedTransfers() {
  int count = 0;
  curl_multi_perform(multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
    const CURLcode result = message->data.result;
    CURL* easy = message->easy_handle;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), easy);
    for (Transfer& transfer : transfers) {
      if (transfer.easy.get() != easy) continue;
      transfer.finished = true;
      if (status != kStatusOk) transfer.response.error = "status " + std::to_string(status);
      if (result != CURLE_OK) transfer.response.error = curl_easy_strerror(result);
    }
  }
}

void HttpClient::Poll() {
  if (transfers.empty()) return;
  if (multi) NoteFinishedTransfers();
  // The listeners may post again.
  std::list<Transfer> finished;
  for (auto at = transfers.begin(); at != transfers.end();) {
    const auto transfer = at++;
    if (transfer->finished) finished.splice(finished.end(), transfers, transfer);
  }
  for (const Transfer& transfer : finished) transfer.listener(transfer.response);
}

}  // namespace kobalune
