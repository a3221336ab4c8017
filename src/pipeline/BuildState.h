#pragma once

#include "platform/Message.h"

// The state of the recompiled build. Two values are equal when they are the same case and, for
// `failed` and `stopped`, carry the same message.
class BuildState {
  public:
    enum class Kind { failed, stopped, notBuilt, outdated, building, built };

    static BuildState failed(Message message) { return {Kind::failed, std::move(message)}; }
    // The last build was asked to stop (or was ended from outside): nothing is built, as after a
    // failure, but nothing went wrong. The message says what stopped it.
    static BuildState stopped(Message message) { return {Kind::stopped, std::move(message)}; }
    static BuildState notBuilt() { return {Kind::notBuilt, {}}; }
    static BuildState outdated() { return {Kind::outdated, {}}; }
    static BuildState building() { return {Kind::building, {}}; }
    static BuildState built() { return {Kind::built, {}}; }

    Kind kind() const { return kind_; }
    bool is(Kind kind) const { return kind_ == kind; }
    // The failure's or the stop's message; empty for every other case.
    const Message& message() const { return message_; }

    bool operator==(const BuildState& other) const = default;

  private:
    BuildState(Kind kind, Message message) : kind_(kind), message_(std::move(message)) {}

    Kind kind_;
    Message message_;
};
