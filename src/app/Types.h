#pragma once

// The numbers of these kinds are part of the settings keys, so they never change.
namespace qdr {

// The stat tables know twelve kinds of defender; only the first eight are ever placed.
enum HumanType : int {
    HUMAN_GEM_MINER = 1,
    HUMAN_SOLDIER,
    HUMAN_BLACK_COMMANDO,
    HUMAN_MORTAR_RANGER,
    HUMAN_LAND_MINE,
    HUMAN_ROAD_BLOCK,
    HUMAN_NITRO_MINE,
    HUMAN_ANTI_AIRCRAFT,
    HUMAN_KNIFE_THROWER,
    HUMAN_ANGRY_GUNMAN,
    HUMAN_AIR_BALLOON,
    HUMAN_STOPPER,
};

enum HeroType : int { HERO_SWORD = 101, HERO_ARCHER, HERO_MAGIC };

enum ZombieType : int {
    ZOMBIE_SCREW_DRIVER = 1,
    ZOMBIE_BOMB = 3,
    ZOMBIE_MINER = 4,
    ZOMBIE_DEATH = 5,
    ZOMBIE_MOTA = 6,
    ZOMBIE_MORTAR = 8,
    ZOMBIE_JAIL = 10,
    ZOMBIE_HELICOPTER = 11,
};

enum ZombieLayerType { ZOMBIE_LAYER_GROUND = 1, ZOMBIE_LAYER_AIR };

enum UnitSide { SIDE_DEFENDER = 1, SIDE_ZOMBIE };

enum SpecialPowerType : int {
    POWER_HERO_HEALTH = 1,
    POWER_HUMANS_HEALTH,
    POWER_AIR_STRIKE,
    POWER_GUN_MAN,
    POWER_CREATOR,
    POWER_FREEZE,
    POWER_NUCLEAR,
    POWER_BOOMER_STRIKE,
    POWER_SINGLE_CREATOR,
    POWER_SINGLE_GUN_MAN,
    POWER_HUMAN_MORTAR,
    POWER_GEM,
};

// The guided battles are the levels -2, -1 and 0.
inline constexpr int FIRST_GUIDED_LEVEL = -2;
inline constexpr int LAST_LEVEL = 15;
inline constexpr int ACHIEVEMENT_COUNT = 15;

}  // namespace qdr
