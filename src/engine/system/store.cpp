/*
 * Keeps typed values in memory and writes only the differences to the save file. Setting and
 * deleting note the touched keys in `changed`. `Flush` passes them on with the whole map, and
 * forgets them once the commit has worked.
 */
#include "engine/system/store.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kobalune {
namespace {

template <class T>
const T* FindAs(const StoredValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

std::optional<int> Store::FindInt(std::string_view key) const {
  const auto* number = FindAs<int64_t>(values, key);
  if (number == nullptr || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<float> Store::FindFloat(std::string_view key) const {
  if (const auto* whole = FindAs<int64_t>(values, key)) return static_cast<float>(*whole);
  const auto* number = FindAs<double>(values, key);
  // The negated comparison also turns away NaN, which compares false with everything.
  if (number == nullptr || !(std::abs(*number) <= double{std::numeric_limits<float>::max()})) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<std::string> Store::FindString(std::string_view key) const {
  const auto* text = FindAs<std::string>(values, key);
  return text != nullptr ? std::optional(*text) : std::nullopt;
}

void Store::Set(std::string_view key, StoredValue value) {
  const auto found = values.find(key);
  // An equal value stays unmarked and costs no write. The kind counts too: a whole 1 replaces a
  // floating 1.0.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed.emplace(key);
}

void Store::Delete(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void Store::DeleteAll() {
  // The keys must be noted before `clear`, or the file would keep them.
  for (const auto& entry : values) changed.insert(entry.first);
  values.clear();
}

bool Store::Flush() {
  flush_failed = file != nullptr && !changed.empty() && !file->Commit(values, changed);
  if (!flush_failed) changed.clear();
  return !flush_failed;
}

}  // namespace kobalune
