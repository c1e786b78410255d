#pragma once

namespace game {

class CharArmatureSetup;

// The layer of ragdoll parts: the fighters' own ground rays look past it.
inline constexpr int kRagdollLayer = 8;

// Gives the major bones of a humanoid rig a rigid body and a collider each (hips and chest
// boxes, a sphere head, capsule limbs, box hands and feet: 15 bodies), joined to the nearest
// bone above with a body: cone-twist joints at the hips, shoulders, spine and neck, hinges at
// knees, elbows, ankles and wrists. The bodies start kinematic and colliding with nothing, as
// the animator drives them until the pawn hands them to physics. Bones the rig lacks are
// skipped; returns how many bodies were made.
int BuildRagdoll(CharArmatureSetup& armature);

}  // namespace game
