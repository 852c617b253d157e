// Objects in a hierarchy: the active state they inherit and the paths they are found by.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"

namespace {

using namespace engine;

// The smallest component that can be created; it stands in for any behaviour when checking the
// enabled state.
struct Probe : Component {
    const char* TypeName() const override { return "Probe"; }
};

// Bus > Body > Door, each read once so every cached answer is primed before a change.
class Hierarchy : public ::testing::Test {
protected:
    void SetUp() override {
        body.SetParent(&bus);
        door.SetParent(&body);
        // The door owns the component; probe is only a borrowed pointer, valid as long as the door
        // keeps it.
        probe = static_cast<Probe*>(door.AddComponent(std::make_unique<Probe>()));
        ASSERT_TRUE(door.activeInHierarchy());
    }
    GameObject bus{"Bus"}, body{"Body"}, door{"Door"};
    Probe* probe = nullptr;
};

TEST_F(Hierarchy, HidingAParentHidesTheWholeBranchUntilShownAgain) {
    bus.SetActive(false);
    EXPECT_FALSE(body.activeInHierarchy());
    EXPECT_FALSE(door.activeInHierarchy());
    // activeSelf is the object's own flag, which hiding an ancestor leaves as it was.
    EXPECT_TRUE(door.activeSelf());
    EXPECT_FALSE(probe->isActiveAndEnabled());

    // Showing the child alone is not enough.
    door.SetActive(true);
    EXPECT_FALSE(door.activeInHierarchy());

    bus.SetActive(true);
    EXPECT_TRUE(door.activeInHierarchy());
    EXPECT_TRUE(probe->isActiveAndEnabled());
}

// An object is shown only if its own flag and those of all its ancestors are set. The cases run on
// the same three objects, so each row also tests the change from the row before, and every flag is
// set anew.
TEST_F(Hierarchy, OwnFlagAndParentsFlagsCombine) {
    struct Case {
        bool bus, body, door, shown;
    };
    const Case cases[] = {
        {true, true, true, true},   {false, true, true, false},  {true, false, true, false},
        {true, true, false, false}, {false, false, true, false}, {true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bus << c.body << c.door);
        bus.SetActive(c.bus);
        body.SetActive(c.body);
        door.SetActive(c.door);
        EXPECT_EQ(door.activeInHierarchy(), c.shown);
        // Visibility passes downwards only: the door's flag has no effect on the body.
        EXPECT_EQ(body.activeInHierarchy(), c.bus && c.body);
    }
}

TEST_F(Hierarchy, MovingUnderAHiddenParentHidesTheObject) {
    GameObject depot("Depot");
    depot.SetActive(false);
    ASSERT_TRUE(door.activeInHierarchy());
    // Changing parent must refresh the active state primed just above, and take the door out of
    // the old parent's children.
    door.SetParent(&depot);
    EXPECT_FALSE(door.activeInHierarchy());
    EXPECT_TRUE(body.children().empty());
    EXPECT_EQ(door.Path(), "Depot/Door");
}

TEST_F(Hierarchy, DisabledComponentOnAShownObject) {
    // The component's flag is separate from the object's: switching it off leaves the door itself
    // shown.
    probe->enabled = false;
    EXPECT_TRUE(door.activeInHierarchy());
    EXPECT_FALSE(probe->isActiveAndEnabled());
}

// Find starts at the object's direct children, so "Door" alone fails from the bus, while Path()
// includes the root's own name. The search for a component in parents begins with the object
// itself, which is how the door finds its own probe.
TEST_F(Hierarchy, FindsChildrenByPath) {
    EXPECT_EQ(bus.Find("Body/Door"), &door);
    EXPECT_EQ(bus.Find("Body"), &body);
    EXPECT_EQ(bus.Find("Door"), nullptr);
    EXPECT_EQ(bus.Find("Body/Door/Handle"), nullptr);
    EXPECT_EQ(door.Path(), "Bus/Body/Door");
    EXPECT_EQ(door.GetComponentInParent<Probe>(), probe);
    EXPECT_EQ(bus.GetComponentInChildren<Probe>(), probe);
}

}  // namespace
