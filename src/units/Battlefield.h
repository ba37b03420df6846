#pragma once

#include <vector>

#include "app/Layout.h"

namespace qdr {

class Humans;
class Zombie;

// All that a unit asks of the battle it stands in.
class Battlefield {
public:
    // Makes one gem, thrown out by the miner or, without one, dropped from the sky.
    virtual void produceIron(Humans* miner) = 0;
    // The defender or hero that a throw along this row would reach first, or null.
    virtual Node* getFirstFriendlyUnitInRow(const Zombie& zombie, int row) const = 0;
    virtual const std::vector<Ref<Zombie>>& getZombiesOnField() const = 0;
    // Runs the timers that must go on while the unit itself is held.
    virtual Node& getTimerNode() = 0;

protected:
    ~Battlefield() = default;
};

}  // namespace qdr
