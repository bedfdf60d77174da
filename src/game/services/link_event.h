#pragma once

#include "engine/engine.h"

// Links to the outside, and sharing a picture of the screen.
namespace kobalune::LinkEvent {

void GoTodApps();
void GoToSns();
void GoToPrivacyPolicy();
void GoReview();

// Saves the screen as screenshot.png in the data folder and hands it to the host, unless a share is under way.
// The share ends with `owner`.
void DoShare(Ref<Component> owner);
// The title, and a line for each store that has an address.
std::string GetShareStr();

}  // namespace kobalune::LinkEvent
