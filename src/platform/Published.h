#pragma once

#include <utility>

// Stores `value` in `field`, a property an object publishes, and calls `announce` when that
// changed it: whoever hears the announcement reads the new value, and an assignment of the same
// value says nothing.
template <typename Field, typename Value, typename Announce>
void publishChange(Field& field, Value&& value, const Announce& announce) {
    if (field == value) {
        return;
    }
    field = std::forward<Value>(value);
    announce();
}
