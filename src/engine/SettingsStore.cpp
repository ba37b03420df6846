#include "engine/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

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
    const auto* number = std::get_if<double>(&*value);
    return number && !std::isnan(*number) ? *number : fallback;
}

std::optional<SettingsStore::Value> SettingsStore::get(std::string_view key) const {
    const auto guard = lock();
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void SettingsStore::set(std::string_view key, Value value) {
    const auto guard = lock();
    if (get(key) == value) return;
    write(key, value);
    values.insert_or_assign(std::string(key), std::move(value));
    changedSinceFlush = true;
    endOfChange();
}

void SettingsStore::endOfChange() {
    if (openGroups > 0) {
        hasChangedInGroup = true;
    } else {
        commit();
    }
}

void SettingsStore::addToInteger(std::string_view key, int amount) {
    const auto guard = lock();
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

SettingsStore::Group::Group(SettingsStore& store) : store(store), guard(store.lock()) {
    ++store.openGroups;
}

SettingsStore::Group::~Group() {
    if (--store.openGroups > 0) return;
    if (std::exchange(store.hasChangedInGroup, false)) store.commit();
    if (std::exchange(store.isFlushDue, false)) store.flush();
}

void SettingsStore::restore(Values stored) {
    const auto guard = lock();
    values = std::move(stored);
}

}  // namespace engine
