/*
 * Compares the contacts found in this step with those kept from the step before, and calls the
 * listeners on both objects. Both lists are sorted by their pairs of serial numbers, so that a
 * contact can be looked up by binary search. Trigger exits go out first, then enters and stays.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"

namespace engine {
namespace {

template <class Listener>
void Tell(const Ref<Collider>& _own, const Ref<Collider>& _other, void (Listener::*_hook)(Collider&)) {
  if (!_own) return;
  for (const Ref<Listener>& listener : _own->GetObject().GetComponents<Listener>()) {
    // Checked again for each listener, since the hook before may have destroyed the other collider
    // or switched this listener off.
    if (!_other || !listener || !listener.template As<Component>()->IsRunning()) continue;
    Guarded([&] { (*listener.*_hook)(*_other); });
  }
}

template <class Listener>
void TellBoth(const Contact& _contact, void (Listener::*_hook)(Collider&)) {
  Tell(_contact.first.collider, _contact.second.collider, _hook);
  Tell(_contact.second.collider, _contact.first.collider, _hook);
}

bool Holds(const std::vector<Contact>& _sorted, const Contact& _contact) {
  return std::ranges::binary_search(_sorted, _contact.GetKey(), {}, &Contact::GetKey);
}

}  // namespace

void ContactTracker::Report(bool (*_isCurrent)(const Contact::Side&)) {
  std::ranges::sort(found, {}, &Contact::GetKey);
  for (const Contact& contact : touching) {
    if (contact.isTrigger && !Holds(found, contact)) TellBoth(contact, &ITriggerListener::OnTriggerExit);
  }

  size_t kept = 0;
  for (const Contact& contact : found) {
    const bool isNew = !Holds(touching, contact);
    if (!_isCurrent(contact.first) || !_isCurrent(contact.second)) {
      if (isNew) continue;  // It never entered, so it must not exit either.
    } else if (contact.isTrigger) {
      TellBoth(contact, isNew ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerStay);
    } else {
      TellBoth(contact, isNew ? &ICollisionListener::OnCollisionEnter : &ICollisionListener::OnCollisionStay);
    }
    // Closes the gaps in place, which keeps the list sorted for the next step's lookups. A contact
    // that had entered but is no longer current stays in, so that the next step can tell its exit.
    found[kept++] = contact;
  }
  found.resize(kept);
  touching.swap(found);
  found.clear();
}

}  // namespace engine
