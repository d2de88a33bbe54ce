// The campaign's steps as a player takes them in the menus, for the driver's `campaign`.
#pragma once

#include "platform/device/drive.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace game::campaign {

/// Runs one command of the script language.
zx::DriveResult step(zx::Driver& d, std::initializer_list<std::string> words);
/// Runs commands one after the other, up to the first that fails.
zx::DriveResult steps(zx::Driver& d,
                      std::initializer_list<std::initializer_list<std::string>> list);
/// The first start as a new player meets it: the age, the consent, the comic and the tutorial
/// race with its three lessons, the tutorial's boxes and the first day's bonus over the map.
zx::DriveResult firstStart(zx::Driver& d);
/// Moves the clock on until the fuel meter holds a race; the seconds it took.
std::optional<double> waitForFuel(zx::Driver& d);
/// In the garage, the cheapest upgrades of the car that the rubies pay for, keeping `reserve`.
/// Adds what it bought to `bought`, as "armor2 engine1".
zx::DriveResult shop(zx::Driver& d, int reserve, std::string& bought);
/// In the encyclopedia, the reward of every entry whose enemy has been killed often enough.
/// Adds "cards +N" to `took`.
zx::DriveResult takeEncyclopediaRewards(zx::Driver& d, std::string& took);
/// Every part of the current car at `level`: the best loadout the garage sells at its top level.
void fitParts(int level);
/// Rubies an arena fight costs to enter, as its briefing charges them.
int arenaFee(int arena);
/// An arena fight started as its briefing starts it: the fee, then the track.
zx::DriveResult startArena(zx::Driver& d, int arena);

}  // namespace game::campaign
