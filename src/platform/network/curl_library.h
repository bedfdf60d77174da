#pragma once

#include <curl/curl.h>

namespace kobalune {

// The part of libcurl that the client calls. The library, and the many that it brings with it, are opened only when
// the game first talks to its backend, which most sessions never do, so that they do not hold them.
class CurlLibrary {
  // Opened before the functions below are looked up in it.
  void* library;
  const char* missing = nullptr;

  // Null, and noted as missing, when the library has no such function.
  void* Find(const char* name);

 public:
  // Opens the library the first time it is asked for. Null when it cannot be opened or lacks a function, which the
  // log says once; every request then fails as it does offline.
  static const CurlLibrary* Get();

  // Each function is named once here, after `curl_`. A member's name cannot stand in parentheses.
  // NOLINTBEGIN(bugprone-macro-parentheses)
#define KOBALUNE_CURL_FUNCTION(name) \
  decltype(&::curl_##name) name = reinterpret_cast<decltype(&::curl_##name)>(Find("curl_" #name))
  // NOLINTEND(bugprone-macro-parentheses)
  KOBALUNE_CURL_FUNCTION(url);
  KOBALUNE_CURL_FUNCTION(url_cleanup);
  KOBALUNE_CURL_FUNCTION(url_set);
  KOBALUNE_CURL_FUNCTION(url_get);
  KOBALUNE_CURL_FUNCTION(free);
  KOBALUNE_CURL_FUNCTION(slist_append);
  KOBALUNE_CURL_FUNCTION(slist_free_all);
  KOBALUNE_CURL_FUNCTION(easy_init);
  KOBALUNE_CURL_FUNCTION(easy_cleanup);
  KOBALUNE_CURL_FUNCTION(easy_setopt);
  KOBALUNE_CURL_FUNCTION(easy_getinfo);
  KOBALUNE_CURL_FUNCTION(easy_strerror);
  KOBALUNE_CURL_FUNCTION(multi_init);
  KOBALUNE_CURL_FUNCTION(multi_cleanup);
  KOBALUNE_CURL_FUNCTION(multi_add_handle);
  KOBALUNE_CURL_FUNCTION(multi_remove_handle);
  KOBALUNE_CURL_FUNCTION(multi_perform);
  KOBALUNE_CURL_FUNCTION(multi_info_read);
#undef KOBALUNE_CURL_FUNCTION

 private:
  explicit CurlLibrary(void* opened) : library(opened) {}
  static const CurlLibrary* Open();
};

}  // namespace kobalune
