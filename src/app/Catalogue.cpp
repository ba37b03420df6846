/*
 * Looks up a unit's card by its type, and the gold that a win pays in place of an unlock.
 */
#include "app/Catalogue.h"

#include <algorithm>

namespace qdr {

const UnitCard& unitCard(HumanType type) {
    // The type must have an entry in UNIT_CARDS, because the result of the search is dereferenced
    // without a check.
    return *std::ranges::find(UNIT_CARDS, type, &UnitCard::type);
}

int bonusGoldForLevel(int level) {
    constexpr int FIRST_BONUS_LEVEL = 11;
    constexpr std::array BONUSES{500, 700, 900, 1000, 1500};
    // Level 11 takes entry 0 and level 12 entry 1, which is 700. The range test comes first, so no
    // other level reaches the array.
    return level >= FIRST_BONUS_LEVEL && level <= LAST_LEVEL ? BONUSES[level - FIRST_BONUS_LEVEL] : 0;
}

}  // namespace qdr
