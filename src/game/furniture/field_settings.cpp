/*
 * Runs the settings screen: language choice, links, consent or privacy policy, and the version and
 * ID texts. Button presses reach it through kHandlers, which look up the open field by Current().
 * The buttons are switched off in Post, on in CompletedOpen and off again in Close, so they work
 * only while the screen is fully open. `detail` holds the language list while it is shown, and
 * PushedClosed is the one place that removes it.
 */
#include "game/furniture/field_settings.h"

#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_common.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/sound.h"
#include "game/services/link_event.h"
#include "game/services/web_mediator.h"
#include "game/staff/bone_plus.h"
#include "game/ui/button_handlers.h"
#include "game/ui/debug_panel.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// Makes a button handler out of an action that needs no button. The press is reported as handled
// whatever the action does.
template <void (*Action)()>
bool ActOnce(Ref<ButtonObject> button) {
  button->Convex();
  Action();
  return true;
}

// Serves both the button that opens the language list and the entries in it; PushedLanguage tells
// them apart.
bool PushedSettingLanguage(Ref<ButtonObject> button) {
  const Ref<FieldSettings> settings = FieldSettings::Current();
  if (settings) settings->PushedLanguage(button);
  return static_cast<bool>(settings);
}

void CloseList() {
  if (const Ref<FieldSettings> settings = FieldSettings::Current()) settings->PushedClosed();
  // Runs even when no settings screen is open.
  BonePlus::UpdataBoneStock();
}

void OpenDebugPanel() {
  if (const Ref<FieldSettings> settings = FieldSettings::Current()) settings->PushedDebug();
}

const ButtonHandlers kHandlers = {
    {ButtonType::SettingLanguage, PushedSettingLanguage},
    {ButtonType::SettingDetailClose, ActOnce<CloseList>},
    {ButtonType::SettingSocial, ActOnce<LinkEvent::GoToSns>},
    {ButtonType::SettingMyGames, ActOnce<LinkEvent::GoTodApps>},
    {ButtonType::Gdpr, ActOnce<WebMediator::SetConsentForm>},
    {ButtonType::PrivacyPolicy, ActOnce<LinkEvent::GoToPrivacyPolicy>},
    {ButtonType::Debug, ActOnce<OpenDebugPanel>},
};

}  // namespace

KOBALUNE_COMPONENT(FieldSettings);

Ref<FieldSettings> FieldSettings::Current() { return UI::GetField().As<FieldSettings>(); }

void FieldSettings::Declare(Fields& fields) {
  Field::Declare(fields);
  // Ties the names of the parts to the members; Post uses the buttons without a check, so they
  // must be bound by then.
  fields("language_button", language_button);
  fields("gdpr_button", gdpr_button);
  fields("policy_button", policy_button);
  fields("version", version);
  fields("custom", custom);
}

void FieldSettings::Init(Ref<Manager> host) {
  SetProperty(host);
  OpenFrame();
  SetTerritory();
  SetCancelTouchEvent({this, [] { UI::CancelControllerButton(ControllerType::Settings); }});
  state = State::Open;
  // The music is turned down while the screen is open, and Close sets it back to normal.
  Sound::SetBgmSmall();
  Sound::PlayBgm(m->area, m->villa, true);
}

void FieldSettings::Post() {
  for (const Ref<ButtonObject>& button : Owner()->Gather<ButtonObject>()) button->Init();
  language_button->SetMarkSprite(SpriteCommon::GetLanguageText(data->lang));
  const bool in_eea = WebMediator::IsEEA();
  // Exactly one of the two buttons is shown: the consent form inside the EEA, the privacy policy
  // elsewhere.
  gdpr_button->Owner()->SetActive(in_eea);
  policy_button->Owner()->SetActive(!in_eea);
  SetButtonsEnabled(false);
}

void FieldSettings::CompletedOpen(bool /*first*/) {
  SetButtonsEnabled(true);
  version->SetText(WebMediator::GetVersion());
  // Without an ID the text is left as it is.
  if (const std::optional<std::string> id = Data::GetCustomID()) custom->SetText("ID : " + *id);
}

void FieldSettings::Close(bool immediate) {
  // The list goes first, so it does not stay behind over a closing screen.
  PushedClosed();
  SetButtonsEnabled(false);
  version->SetText("");
  custom->SetText("");
  Sound::SetBgmNormal();
  Sound::PlayBgm(m->area, m->villa, true);
  DebugPanel::OnDelete();
  Field::Close(immediate);
}

void FieldSettings::SetButtonsEnabled(bool touchable) {
  for (const Ref<TouchEvent>& area : Owner()->Child("Background")->Gather<TouchEvent>()) area->SetEnabled(touchable);
}

void FieldSettings::PushedLanguage(Ref<ButtonObject> button) {
  // Known by identity, not by id, because only the ids of the list's entries are read as
  // languages.
  if (button == language_button) {
    button->Convex();
    return SetDetailLanguage();
  }
  data->SetLang(static_cast<Language>(button->id));
  // The button behind the list shows the new language at once, while the list stays open for
  // another choice.
  language_button->SetMarkSprite(SpriteCommon::GetLanguageText(data->lang));
  Data::Save();
}

void FieldSettings::SetDetailLanguage() {
  // Removes a list that is already open, so a second press replaces it instead of stacking another
  // on top.
  PushedClosed();
  detail = PrefabData::GetSettingDetail(SettingDetailType::Language).Instantiate(Owner());
  for (const Ref<ButtonObject>& button : detail->Gather<ButtonObject>()) {
    button->Init();
    // The list's other buttons, such as the one that closes it, have ids that are no languages.
    if (button->type != ButtonType::SettingLanguage) continue;
    const auto language = static_cast<Language>(button->id);
    button->SetMarkSprite(SpriteCommon::GetLanguageText(language));
    // Pressing the chosen language again leaves it chosen.
    button->default_button = button;
    if (language == data->lang) button->SetKeepDepression();
  }
}

bool FieldSettings::PushedClosed() {
  // Emptying the member first makes a repeated call harmless: it finds no list and answers false.
  const Ref<Object> list = std::exchange(detail, {});
  Destroy(list);
  return static_cast<bool>(list);
}

void FieldSettings::PushedDebug() { DebugPanel::Show(m, Owner()); }

}  // namespace kobalune
