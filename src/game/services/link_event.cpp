/*
 * Opens the addresses read from `Addresses` and shares a picture of the screen with a text,
 * through a routine that runs on the caller's component.
 */
#include "game/services/link_event.h"

#include "engine/system/addresses.h"
#include "game/data/data.h"
#include "game/data/utils.h"

namespace kobalune::LinkEvent {
namespace {

RoutineHandle sharing;

// The picture waits a frame, so that the camera button is up again in it.
Routine Share() {
  co_await NextFrame{};
  co_await EndOfFrame{};
  const std::string folder = GetHost().DataFolder();
  const std::string file = folder + "/screenshot.png";
  // Without a data folder no picture is tried, and after a failed capture the text is shared
  // alone.
  const bool pictured = !folder.empty() && GetHost().CaptureScreen(file);
  GetHost().Share(GetShareStr(), pictured ? file : "");
}

}  // namespace

void GoTodApps() { OpenAddress(Addresses::Read().maker_apps); }
void GoToSns() { OpenAddress(Addresses::Read().maker_social); }
void GoToPrivacyPolicy() { OpenAddress(Addresses::Read().privacy); }
void GoReview() { OpenAddress(Addresses::Read().android_store); }

void DoShare(Ref<Component> owner) {
  if (!sharing.IsRunning()) sharing = owner->StartRoutine(Share());
}

std::string GetShareStr() {
  const Addresses addresses = Addresses::Read();
  const bool japanese = Data::instance->lang == Language::Ja;
  // Refers into the local `addresses`, which must live as long as this.
  const std::string& ios = japanese ? addresses.ios_store_japan : addresses.ios_store;
  std::string message = japanese ? "[Kobalune] \n" : "Kobalune\n";
  if (!ios.empty()) message += "iOS: " + ios + "\n";
  // The suffix continues a query, so the address must already hold a `?`.
  if (!addresses.android_store.empty()) message += "Android: " + addresses.android_store + (japanese ? "&hl=ja" : "");
  Utils::Log(message);
  return message;
}

}  // namespace kobalune::LinkEvent
