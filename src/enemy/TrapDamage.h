#pragma once

namespace engine {
class World;
}

namespace game::trap {

/// An unlimited-energy timer is running: traps leave the player alone.
bool EnergyUnlimited(engine::World& world);
/// What a trap does to the player besides slowing him: energy time taken and the red alert shown.
void HurtPlayer(engine::World& world, double energySeconds);

}  // namespace game::trap
