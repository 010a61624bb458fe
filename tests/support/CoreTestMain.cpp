#include "ProgramStateFixture.h"

#include <gtest/gtest.h>

namespace {

// Every core test starts from the start-up values of the whole program
// state, whatever the test before it changed.
class FreshProgramState : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &) override { fixture_.Fresh(); }

private:
    veltrona::testing::ProgramStateFixture fixture_;
};

}  // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramState);
    return RUN_ALL_TESTS();
}
