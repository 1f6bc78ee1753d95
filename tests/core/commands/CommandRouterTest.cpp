// Tests of offering a command to its targets in order, and of its state when no target claims it.
#include "core/commands/CommandRouter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Claims the listed ids and records what it was asked to do.
class RecordingTarget : public CommandTarget {
public:
    // The log is held by reference, so it must outlive the target, and targets sharing one log
    // write into it in the order they are offered.
    RecordingTarget(std::string name, std::vector<int> ids, std::vector<std::string>& log)
        : m_name(std::move(name)), m_ids(std::move(ids)), m_log(log) {}

    // Every offer is logged, claimed or not, so the log shows exactly which targets the router
    // reached.
    bool OnCommand(int id) override {
        m_log.push_back(m_name + ":" + std::to_string(id));
        return Claims(id);
    }
    bool OnUpdateCommand(int id, CommandState& state) override {
        if (!Claims(id)) {
            return false;
        }
        state.enabled = true;
        // Only the target named "second" sets checked, so the checked flag tells which target
        // supplied the state.
        state.checked = m_name == "second";
        return true;
    }

private:
    bool Claims(int id) const { return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end(); }

    std::string m_name;
    std::vector<int> m_ids;
    std::vector<std::string>& m_log;
};

TEST(CommandRouterTest, OffersInOrderAndStopsAtTheFirstClaim) {
    std::vector<std::string> log;
    RecordingTarget first("first", {1}, log);
    RecordingTarget second("second", {1, 2}, log);
    RecordingTarget third("third", {2, 3}, log);
    // The list includes a null entry. Route(2) logs first, skips the null, stops at second's claim
    // and never offers to third. Route(9) is claimed by nobody, so all three are asked, making 5
    // log entries in total.
    const CommandRouter router([&] { return std::vector<CommandTarget*>{&first, nullptr, &second, &third}; });

    EXPECT_TRUE(router.Route(2));
    EXPECT_EQ(log, (std::vector<std::string>{"first:2", "second:2"}));
    EXPECT_FALSE(router.Route(9));
    EXPECT_EQ(log.size(), 5U);
}

TEST(CommandRouterTest, StateComesFromTheFirstClaimAndUnclaimedIsDisabled) {
    std::vector<std::string> log;
    RecordingTarget first("first", {1}, log);
    RecordingTarget second("second", {1, 2}, log);
    const CommandRouter router([&] { return std::vector<CommandTarget*>{&first, &second}; });

    // Id 1 is claimed by first, so checked is false; id 2 is first claimed by second, so checked
    // is true.
    EXPECT_FALSE(router.State(1).checked);
    EXPECT_TRUE(router.State(2).checked);
    // For an id no target claims, every field of the state stays false.
    const CommandState unclaimed = router.State(7);
    EXPECT_FALSE(unclaimed.enabled);
    EXPECT_FALSE(unclaimed.checked);
    EXPECT_FALSE(unclaimed.claimed);
    EXPECT_TRUE(router.State(1).claimed);
}

} // namespace
