#pragma once

namespace qdr {

// The combat numbers of each `HumanType`, at the level stored for it. Any other number gets 1 for everything.
class HumanData {
public:
    int getInitialHelth(int type) const;
    // Seconds between two actions.
    float getFreq(int type) const;
    // 0 for a unit that does not shoot.
    int getRangedAttack(int type) const;
    int getCollisionAttack(int type) const;
    int getLevel(int type) const;
};

}  // namespace qdr
