#pragma once

#include "app/ProgramState.h"

#include <memory>

namespace veltrona::testing {

// Gives every test a program state of its own with the start-up values.
// The core tests' main installs one before each test; GUI test classes make
// one in their constructor and call Fresh() in init().
class ProgramStateFixture
{
public:
    ProgramStateFixture() { Fresh(); }
    ~ProgramStateFixture() { InstallProgramState(nullptr); }
    ProgramStateFixture(const ProgramStateFixture &) = delete;
    ProgramStateFixture &operator=(const ProgramStateFixture &) = delete;

    // A new state with the start-up values, installed in place of the last.
    void Fresh()
    {
        auto next = std::make_unique<ProgramState>();
        InstallProgramState(next.get());
        state_ = std::move(next);
    }

    ProgramState &State() { return *state_; }

private:
    std::unique_ptr<ProgramState> state_;
};

}  // namespace veltrona::testing
