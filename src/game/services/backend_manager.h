#pragma once

#include "engine/engine.h"
#include "engine/system/backend.h"

namespace kobalune {

// Keeps in step with the online service: reports the bones spent from its balance, and fetches gifts from support.
class BackendManager : public Component {
 public:
  enum class eState { stay, access, MAX };

  static constexpr int ID_LENGTH = 12;
  static constexpr std::string_view ID_CHARACTERS = "0123456789abcdefghjkmnpqrstvwxyz";
  // Characters a line of the notice, for a message with and without wide ones.
  static constexpr int LINE_JP = 10;
  static constexpr int LINE_EN = 20;

  static inline Ref<BackendManager> instance;

  // Only the first call acts.
  static Ref<BackendManager> Init();
  // True while NO id is stored.
  static bool IsCustomeIDCreated();
  // The message with a line break after each full line.
  static std::string WrapNotice(std::string_view message);

  void Update() override;

  // Without a stored id it asks for an account under a new one.
  void Login();
  // Shows the notice of a gift, if one waits.
  void SetGrantPopUpAnim();

  // Gifts are to be fetched after the next login.
  bool grant_check = false;
  bool grant_popup = false;
  eState state = eState::stay;

 private:
  void SendLogin();
  void OnLogin(const BackendAnswer& answer);
  void OnSubtractedBone(const BackendAnswer& answer);
  void CheckGrantOrFinish();
  void OnGrant(const BackendAnswer& answer);
  void Fail(std::string_view request, const BackendAnswer& answer);
  void Fail(std::string_view request, std::string_view reason);

  bool should_create_account = false;
  std::string custom_id;
  // Ids drawn since the login began.
  int draws = 0;
  std::string grant_value;
  std::string grant_message;
  float check_time = 0;
};

}  // namespace kobalune
