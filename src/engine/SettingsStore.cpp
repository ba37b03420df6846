/*
 * Keeps typed values in a map behind a recursive mutex, so that methods can call one another while
 * holding it. A set outside a group is written and committed at once. Inside a group it is written
 * and its earlier value recorded, until the outermost group commits or an exception has the
 * changes undone.
 */
#include "engine/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Clamps before the cast, which is undefined for a number out of range: 3e9 gives 2147483647.
// Fractions are cut, so 2.9 gives 2.
int saturated(double number) {
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int SettingsStore::getInteger(std::string_view key, int fallback) const {
    return saturated(getDouble(key, fallback));
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    return getDouble(key, fallback ? 1 : 0) != 0;
}

double SettingsStore::getDouble(std::string_view key, double fallback) const {
    const std::optional<Value> value = get(key);
    if (!value) return fallback;
    if (const auto* flag = std::get_if<bool>(&*value)) return *flag ? 1 : 0;
    if (const auto* integer = std::get_if<int>(&*value)) return *integer;
    if (std::holds_alternative<std::string>(*value)) return fallback;
    const double number = std::get<double>(*value);
    return std::isnan(number) ? fallback : number;
}

std::optional<SettingsStore::Value> SettingsStore::get(std::string_view key) const {
    const auto guard = lock();
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void SettingsStore::set(std::string_view key, Value value) {
    const auto guard = lock();
    std::optional<Value> before = get(key);
    // The type counts as well: replacing the integer 1 by `true` is a change.
    if (before == value) return;
    // Comes before the map is touched, so a write that throws leaves the old value in memory.
    write(key, value);
    values.insert_or_assign(std::string(key), std::move(value));
    changedSinceFlush = true;
    if (openGroups > 0) {
        changesInGroups.push_back({std::string(key), std::move(before)});
    } else {
        commit();
    }
}

void SettingsStore::addToInteger(std::string_view key, int amount) {
    const auto guard = lock();
    // Added as doubles, where the sum of two ints cannot overflow.
    setInteger(key, saturated(static_cast<double>(getInteger(key)) + amount));
}

void SettingsStore::flush() {
    const auto guard = lock();
    if (openGroups > 0) {
        isFlushDue = true;
        return;
    }
    if (changedSinceFlush) sync();
    changedSinceFlush = false;
}

// Remembers how many exceptions are already in flight, so a group opened during unwinding is not
// taken for a failed one when it ends normally.
SettingsStore::Group::Group(SettingsStore& store)
    : store(store),
      guard(store.lock()),
      exceptionsAtStart(std::uncaught_exceptions()),
      firstChange(store.changesInGroups.size()) {
    ++store.openGroups;
}

SettingsStore::Group::~Group() {
    // A failed inner group undoes just its own changes; the outer one may still save the rest.
    if (std::uncaught_exceptions() > exceptionsAtStart) store.revertSince(firstChange);
    if (--store.openGroups > 0) return;
    if (!store.changesInGroups.empty()) store.commit();
    store.changesInGroups.clear();
    // The count is 0 by now, or the flush would be put off again. The lock is held until this body
    // is over.
    if (std::exchange(store.isFlushDue, false)) store.flush();
}

// Going backwards matters when a key changed twice: after 1, 2, 3 it gets 2 and then 1.
void SettingsStore::revertSince(std::size_t firstChange) {
    for (; changesInGroups.size() > firstChange; changesInGroups.pop_back()) {
        const Change& change = changesInGroups.back();
        revert(change.key, change.before);
        if (change.before) {
            values.insert_or_assign(change.key, *change.before);
        } else {
            values.erase(change.key);
        }
    }
}

// Replaces everything without calling `write` or `commit`, as suits values that come from the
// storage.
void SettingsStore::restore(Values stored) {
    const auto guard = lock();
    values = std::move(stored);
}

}  // namespace engine
