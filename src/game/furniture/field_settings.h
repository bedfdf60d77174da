#pragma once

#include "game/data/language.h"
#include "game/scene/field.h"

namespace kobalune {

// The settings: the two volumes, the language, the links, and the version and id to quote to support.
class FieldSettings : public Field {
 public:
  // The open settings screen, or none.
  static Ref<FieldSettings> Current();

  void Declare(Fields& fields) override;
  void Init(Ref<Manager> host) override;
  void Post() override;
  void CompletedOpen(bool first) override;
  void Close(bool immediate) override;

  // The screen's own button opens the list of languages; a row of the list chooses one.
  void PushedLanguage(Ref<ButtonObject> button);
  // Closes the list, and tells whether it was open.
  bool PushedClosed();
  bool IsListOpen() const { return static_cast<bool>(detail); }
  void PushedDebug();

 private:
  void SetDetailLanguage();
  void SetButtonsEnabled(bool touchable);

  Ref<ButtonObject> language_button;
  // One of the two shows: the consent to adverts where the law asks for it, else the privacy policy.
  Ref<ButtonObject> gdpr_button;
  Ref<ButtonObject> policy_button;
  Ref<CustomText> version;
  Ref<CustomText> custom;
  // The open list of languages.
  Ref<Object> detail;
};

}  // namespace kobalune
