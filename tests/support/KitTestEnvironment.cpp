#include "velkkit/KitBundle.h"

#include <gtest/gtest.h>

#include <optional>

// Test processes that link the kit hold its bundle as the launch does, for
// the whole run, so that kit texts read as they do in the application.
namespace {

class KitEnvironment : public testing::Environment {
public:
    void SetUp() override { m_bundle.emplace(); }
    void TearDown() override { m_bundle.reset(); }

private:
    std::optional<SharedKitBundle> m_bundle;
};

[[maybe_unused]] testing::Environment* const kitEnvironment = testing::AddGlobalTestEnvironment(new KitEnvironment);

} // namespace
