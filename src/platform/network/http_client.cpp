/*
 * Posts JSON through libcurl without blocking and hands each response to its listener from Poll.
 * Post queues a Transfer and either marks it refused or has Begin set it up; the transfer then
 * moves on only while Poll is called. NoteFinishedTransfers marks what libcurl has completed, and
 * Poll takes the finished ones out of the list before it calls their listeners. The library is
 * loaded only once an address looks usable.
 */
#include "platform/network/http_client.h"

#include <algorithm>
#include <cctype>

#include "platform/network/curl_library.h"

namespace kobalune {
namespace {

constexpr long kStatusOk = 200;
constexpr const char* kNoAddress = "there is no usable address";

enum class Route { Refused, Secure, Loopback };

// Whether `address` could be one to post to at all, told without the library, so that an empty address or one of
// another kind never loads it.
bool LooksLikeHttp(const std::string& address) {
  // The scheme has to be in lower case here, as only the address is lowered. An address that is
  // nothing but the scheme does not pass.
  const auto starts = [&address](std::string_view scheme) {
    return address.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(), [](char wanted, char given) {
             return wanted == std::tolower(static_cast<unsigned char>(given));
           });
  };
  return starts("http://") || starts("https://");
}

// Empty when the address has no such part. The text belongs to libcurl, so it is copied and then
// freed with libcurl's own function.
std::string PartOf(const CurlLibrary& curl, CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl.url_get(url, which, &text, 0) != CURLUE_OK) return {};
  std::string part = text;
  curl.free(text);
  return part;
}

// Plain HTTP is accepted only for this machine itself; any other host needs HTTPS. The host is
// compared as a whole, so a longer name that merely begins with "localhost" is no loopback.
Route RouteTo(const CurlLibrary& curl, const std::string& address) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl.url(), curl.url_cleanup);
  if (curl.url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return Route::Refused;
  const std::string scheme = PartOf(curl, url.get(), CURLUPART_SCHEME);
  const std::string host = PartOf(curl, url.get(), CURLUPART_HOST);
  if (scheme != "https" && scheme != "http") return Route::Refused;
  if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") return Route::Loopback;
  return scheme == "https" ? Route::Secure : Route::Refused;
}

// Taking less than was offered ends the transfer with an error.
size_t Collect(char* bytes, size_t /*unit*/, size_t count, std::string* body) {
  // Checked before appending, so the body never grows past the limit, even for a moment.
  if (body->size() + count > HttpClient::kLargestBody) return 0;
  body->append(bytes, count);
  return count;
}

}  // namespace

// libcurl holds pointers to the body and the headers, so a transfer may not move once begun; the
// list keeps it in place. `easy` comes last so that it is cleaned up before the headers it uses.
struct HttpClient::Transfer {
  Listener listener;
  HttpResponse response{};
  bool finished = false;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, nullptr};
  std::unique_ptr<CURL, void (*)(CURL*)> easy{nullptr, nullptr};
};

HttpClient::HttpClient(float timeout_seconds)
    : timeout(timeout_seconds), multi(nullptr, [](void* handle) { CurlLibrary::Get()->multi_cleanup(handle); }) {}

HttpClient::~HttpClient() = default;

void HttpClient::Post(const std::string& address, const std::string& json, const std::string& bearer,
                      Listener listener) {
  // A refused post is queued too, so its listener hears of it from Poll and never from within
  // Post.
  Transfer& transfer = transfers.emplace_back(Transfer{std::move(listener)});
  const auto refuse = [&transfer](const char* reason) {
    transfer.response.error = reason;
    transfer.finished = true;
  };
  if (!LooksLikeHttp(address)) return refuse(kNoAddress);
  if (!curl) curl = CurlLibrary::Get();
  if (!curl) return refuse("the network library cannot be loaded");
  const Route route = RouteTo(*curl, address);
  if (route == Route::Refused) return refuse(kNoAddress);
  Begin(transfer, address, json, bearer, route == Route::Loopback);
}

void HttpClient::Begin(Transfer& transfer, const std::string& address, const std::string& json,
                       const std::string& bearer, bool loopback) {
  transfer.easy = {curl->easy_init(), curl->easy_cleanup};
  if (!multi) multi.reset(curl->multi_init());
  transfer.headers = {curl->slist_append(nullptr, "Content-Type: application/json"), curl->slist_free_all};
  // Appending to a list that has an entry returns the same head, so `headers` still owns all of
  // it.
  if (!bearer.empty()) curl->slist_append(transfer.headers.get(), ("Authorization: Bearer " + bearer).c_str());

  CURL* easy = transfer.easy.get();
  curl->easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
  // libcurl copies the text, which may be gone by the time it is sent.
  curl->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, json.c_str());
  // In milliseconds, for the whole transfer: 2.5 seconds become 2500.
  curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // A name look-up that has timed out is left behind rather than waited for.
  curl->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // On a reused connection that has died, libcurl would send the request again, and a spend could count twice.
  curl->easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl->easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  if (loopback) curl->easy_setopt(easy, CURLOPT_PROXY, "");
  curl->multi_add_handle(multi.get(), easy);
}

void HttpClient::NoteFinishedTransfers() {
  int count = 0;
  curl->multi_perform(multi.get(), &count);
  while (const CURLMsg* message = curl->multi_info_read(multi.get(), &count)) {
    // The result and the handle are read first, because the message does not outlive the handle's
    // removal below.
    const CURLcode result = message->data.result;
    CURL* easy = message->easy_handle;
    long status = 0;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl->multi_remove_handle(multi.get(), easy);
    for (Transfer& transfer : transfers) {
      if (transfer.easy.get() != easy) continue;
      transfer.finished = true;
      if (status != kStatusOk) transfer.response.error = "status " + std::to_string(status);
      // Comes after the status so that libcurl's reason wins: a connection that failed has status
      // 0, which would say little.
      if (result != CURLE_OK) transfer.response.error = curl->easy_strerror(result);
    }
  }
}

void HttpClient::Poll() {
  if (transfers.empty()) return;
  // There is no `multi` while every post so far was refused, and then `curl` may be null as well.
  if (multi) NoteFinishedTransfers();
  // The listeners may post again.
  std::list<Transfer> finished;
  for (auto at = transfers.begin(); at != transfers.end();) {
    // Steps on before the splice, which would otherwise carry `at` over into the other list.
    const auto transfer = at++;
    if (transfer->finished) finished.splice(finished.end(), transfers, transfer);
  }
  // A post made by a listener joins `transfers` and leaves this loop alone; its own listener is
  // called by a later Poll.
  for (const Transfer& transfer : finished) transfer.listener(transfer.response);
}

}  // namespace kobalune
