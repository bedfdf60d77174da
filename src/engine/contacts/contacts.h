#pragma once

#include "engine/contacts/box_collider.h"

// Finds the colliders that overlap and tells the components of both their objects.
namespace kobalune::Contacts {

// Once a frame: the exits, then the enters and stays.
void Report();

// Ends the contacts of a collider that is going, while the other sides can still look at it.
void Withdraw(Ref<BoxCollider> collider);

}  // namespace kobalune::Contacts
