// The monkey's long walk. A crash, an escaped exception or a screen that cannot be left fails the run,
// with the seed and the action that it reached.
#include "stress/monkey.h"
#include "stress/run_size.h"

#include <gmock/gmock.h>

namespace {

TEST(Monkey, WithoutAWindowNothingBreaksAndEveryScreenCanBeLeft) {
    const long actions = stress::Run_Size("SETTEE_ACTIONS", 3'000);
    const stress::Vocabulary vocabulary = stress::Read_Vocabulary();
    stress::Monkey monkey(stress::Seed(), vocabulary);
    monkey.phone.Start();
    for (long action = 0; action < actions; ++action) {
        monkey.Act(action);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
    monkey.Go_Home();
    std::cout << "top screens after each action: " << testing::PrintToString(monkey.screens_seen) << std::endl;
}

} // namespace
