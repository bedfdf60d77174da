/*
 * Runs a chain of requests to the online service, one at a time: log in, charge the spent bones,
 * then look for a gift. Each answer's handler sends the next request or ends the chain by setting
 * `state` back to `stay`; a failure ends it through `Fail`. `Update` starts a new chain while
 * bones remain to be charged, and `state` keeps it from starting a second one meanwhile.
 */
#include "game/services/backend_manager.h"

#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/staff/bone_plus.h"
#include "game/ui/notices.h"

namespace kobalune {
namespace {

constexpr float kCheckInterval = 30;
constexpr std::string_view kNoGrant = "empty";
// Ids drawn in a row before waiting for the next check, so that a service that takes every id is not asked for ever.
constexpr int kMostDraws = 5;

// The id is the account's only key, so it must not follow from the game's seed or the clock.
std::string GenerateCustomID() {
  constexpr std::string_view kAlphabet = BackendManager::ID_CHARACTERS;
  // With 32 characters and 256 byte values, each character stands for exactly 8 bytes: 10, 42 and
  // so on up to 234 give 'a'.
  static_assert(256 % kAlphabet.size() == 0, "every character must be equally likely");
  std::string id = GetHost().SecureRandomBytes(BackendManager::ID_LENGTH);
  for (char& place : id) place = kAlphabet[static_cast<unsigned char>(place) % kAlphabet.size()];
  return id;
}

std::optional<std::string> TextIn(const BackendAnswer& answer, const std::string& field) {
  const auto found = answer.result.find(field);
  return found != answer.result.end() ? std::optional(found->second) : std::nullopt;
}

// A balance or a gift of bones, which is never below none.
std::optional<int> CountIn(const BackendAnswer& answer, const std::string& field) {
  const std::optional<int> count = ParseInt(TextIn(answer, field).value_or(""));
  return count && *count >= 0 ? count : std::nullopt;
}

// One character of valid UTF-8.
struct Glyph {
  static Glyph First(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The lead byte loses its length marks and each later byte adds 6 bits: C3 A9 gives 3, then 3
    // * 64 + 41 = 233. The text must not be empty.
    Glyph glyph{text.substr(0, length), length == 1 ? lead : lead & (0x7FU >> length)};
    for (const char next : glyph.bytes.substr(1)) glyph.code = glyph.code << 6U | (static_cast<unsigned>(next) & 0x3FU);
    return glyph;
  }

  bool IsNarrow() const {
    // The last range is Unicode's half-width katakana and their punctuation.
    return code <= 0x80 || (code >= 0xF8F0 && code <= 0xF8F3) || (code >= 0xFF61 && code <= 0xFF9F);
  }
  // Lines are measured in 16-bit units.
  int Units() const { return code > 0xFFFF ? 2 : 1; }

  std::string_view bytes;
  unsigned code = 0;
};

}  // namespace

KOBALUNE_COMPONENT(BackendManager);

Ref<BackendManager> BackendManager::Init() {
  if (instance) return instance;
  instance = Utils::Load<BackendManager>("Prefab/Data/BackendManager", nullptr);
  instance->Owner()->KeepAcrossScenes();
  return instance;
}

bool BackendManager::IsCustomeIDCreated() { return !Data::GetCustomID(); }

std::string BackendManager::WrapNotice(std::string_view message) {
  List<Glyph> glyphs;
  int length = 0;
  for (std::string_view rest = message; !rest.empty(); rest.remove_prefix(glyphs.back().bytes.size())) {
    length += glyphs.emplace_back(Glyph::First(rest)).Units();
  }
  // One wide character anywhere makes the whole message use the short width.
  const int width = std::all_of(glyphs.begin(), glyphs.end(), std::mem_fn(&Glyph::IsNarrow)) ? LINE_EN : LINE_JP;
  if (length <= width) return std::string(message);

  std::string wrapped;
  int units = 0;
  for (const Glyph& glyph : glyphs) {
    wrapped += glyph.bytes;
    const int before = std::exchange(units, units + glyph.Units());
    // A break comes after the character that reaches or crosses a multiple of the width: at width
    // 10, a two-unit character taking the count from 9 to 11 ends a line of 11.
    if (units / width > before / width) wrapped += '\n';
  }
  return wrapped;
}

void BackendManager::Update() {
  check_time += Time::kDelta;
  if (check_time < kCheckInterval) return;
  check_time = 0;
  if (Data::instance->pending_bone > 0 && state == eState::stay && !BonePlus::IsDisplay()) Login();
}

// The count is reset here and not in `SendLogin`, which also sends the redraws and would otherwise
// never reach the limit.
void BackendManager::Login() {
  draws = 0;
  SendLogin();
}

void BackendManager::SendLogin() {
  const std::optional<std::string> stored = Data::GetCustomID();
  should_create_account = !stored;
  custom_id = stored ? *stored : GenerateCustomID();
  draws += should_create_account ? 1 : 0;
  // Set before the request, so that even an answer given during the call can still set it back.
  state = eState::access;
  GetPlatform().backend.Login(custom_id, should_create_account, {this, &BackendManager::OnLogin});
}

void BackendManager::OnLogin(const BackendAnswer& answer) {
  if (!answer.error.empty()) return Fail("login", answer);
  // The id that was drawn is somebody else's.
  if (should_create_account && !answer.newly_created) {
    // The fifth taken id ends the login; nothing has been stored, so the next login draws afresh.
    return draws < kMostDraws ? SendLogin() : Fail("login", "every id that was drawn is taken");
  }
  if (answer.newly_created) {
    // Stored and saved before anything else, since the account can only be reached again with this
    // id.
    Data::SetCustomID(custom_id);
    Data::Save();
  }
  Data& data = *Data::instance;
  if (data.pending_bone <= 0) return CheckGrantOrFinish();
  GetPlatform().backend.CallScript("SubtructBone", {{"imputAmount", data.pending_bone}},
                                   {this, &BackendManager::OnSubtractedBone});
  // Forgotten without waiting for the answer: sending an amount again could charge it twice.
  data.ClearPendingBone();
  // Without this save a restart could load the old amount and charge it again.
  Data::Save();
}

void BackendManager::OnSubtractedBone(const BackendAnswer& answer) {
  const std::optional<int> balance = CountIn(answer, "virtualCurrency");
  // The stored balance and `grant_check` stay as they are, so a later login can still fetch the
  // gift.
  if (!balance) return Fail("SubtructBone", answer);
  Utils::Log(fmt::format("SubtructBone: virtualCurrency {}", *balance));
  Data::instance->SetBuyBone(*balance);
  Data::Save();
  CheckGrantOrFinish();
}

void BackendManager::CheckGrantOrFinish() {
  if (std::exchange(grant_check, false)) {
    GetPlatform().backend.CallScript("CheckGrantBone", {}, {this, &BackendManager::OnGrant});
  } else {
    state = eState::stay;
  }
}

void BackendManager::OnGrant(const BackendAnswer& answer) {
  const std::optional<int> balance = CountIn(answer, "virtualCurrency");
  const std::optional<int> gift = CountIn(answer, "boneValue");
  const std::optional<std::string> message = TextIn(answer, "supportMessage");
  // A `boneValue` of "empty" needs only the balance beside it; 50 needs a message too, and -3 or a
  // missing value rejects the whole answer before anything is stored.
  const bool whole = balance && (TextIn(answer, "boneValue") == kNoGrant || (gift && message));
  if (!whole) return Fail("CheckGrantBone", answer);

  Data::instance->SetBuyBone(*balance);
  if (gift) {
    Data::instance->SetTotalBone(*gift);
    grant_value = *TextIn(answer, "boneValue");
    grant_message = WrapNotice(*message);
    grant_popup = true;
  }
  Data::Save();
  state = eState::stay;
}

void BackendManager::Fail(std::string_view request, const BackendAnswer& answer) {
  Fail(request, answer.error.empty() ? "its result is incomplete or out of range" : answer.error);
}

void BackendManager::Fail(std::string_view request, std::string_view reason) {
  Utils::Log(fmt::format("{} failed: {}", request, reason));
  state = eState::stay;
}

void BackendManager::SetGrantPopUpAnim() {
  // Taking the flag down first shows each gift once.
  if (!std::exchange(grant_popup, false)) return;
  const Ref<GrantInfo> notice = GrantInfo::Create(Camera::Main()->Owner(), grant_value, grant_message);
  notice->Owner()->Get<ClipPlayer>()->Play("GrantPopUp");
}

}  // namespace kobalune
