#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace {

// Fails a test that leaves counted failures behind. A test that provokes some takes them with TakeFailureCount().
class FailureWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(engine::TakeFailureCount(), 0) << "The engine counted failures that the test did not expect";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::SetLogThreshold(engine::LogLevel::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(new FailureWatch);
    return RUN_ALL_TESTS();
}
