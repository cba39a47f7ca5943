/*
 * Switches the music object on when something tagged Enemy begins to collide with this object, and
 * off when that contact ends.
 */
#include "enemy/EnablePianoSound.h"

#include "platform/GameObject.h"
#include "platform/physics/Collision.h"

namespace game {

void EnablePianoSound::Describe(engine::TypeBuilder<EnablePianoSound>& t) {
  t.Field("PianoSound", &EnablePianoSound::PianoSound);
}

void EnablePianoSound::OnCollisionEnter(const engine::Collision& collision) {
  if (PianoSound && collision.gameObject && collision.gameObject->CompareTag("Enemy")) PianoSound->SetActive(true);
}

void EnablePianoSound::OnCollisionExit(const engine::Collision& collision) {
  // The same tag test as on entry, so other objects leaving do not silence the music.
  if (PianoSound && collision.gameObject && collision.gameObject->CompareTag("Enemy")) PianoSound->SetActive(false);
}

}  // namespace game
