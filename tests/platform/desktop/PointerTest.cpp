// Pointers on hand-built canvases: what gets pressed, clicked, flipped or dragged, and what
// lies on top of what.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/Pointers.h"
#include "platform/desktop/UiOrder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Ui.h"

using namespace engine;
using engine::desktop::PointerRouter;

namespace {

// Writes down the pointer events it gets.
struct Wheel : Behaviour {
    // Both lists grow together in Note, so an index means the same event in each.
    std::vector<std::string> phases;
    std::vector<PointerEvent> events;
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void Note(const char* phase, const PointerEvent& e) {
        phases.push_back(phase);
        events.push_back(e);
    }
};

// Stands in as the target that an OpBinding needs; the counting calls ignore it.
struct Nothing : Behaviour {};

// Builds a scene by hand, sends pointer events straight to a PointerRouter and counts the calls
// that the controls make. Positions are in canvas units from the middle of the parent, and At
// turns those into screen pixels.
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The script object has no canvas or rectangle, so it takes no part in hit testing.
        script_ = Add("Script", nullptr);
        target_ = static_cast<Behaviour*>(script_->AddComponent(std::make_unique<Nothing>()));
        // This size must agree with At, which puts the middle of the screen at 640, 360.
        router_.SetScreen(1280, 720);
    }

    GameObject* Add(const std::string& name, GameObject* parent) {
        return scene_.CreateObject(name, parent);
    }

    GameObject* AddCanvas(const std::string& name, int order = 0) {
        GameObject* o = Add(name, nullptr);
        auto c = std::make_unique<Canvas>();
        c->sortingOrder = order;
        o->AddComponent(std::move(c));
        return o;
    }

    // A rectangle centred `x`, `y` canvas units from the middle of its parent.
    GameObject* AddRect(const std::string& name, GameObject* parent, float x, float y, float w,
                        float h) {
        GameObject* o = Add(name, parent);
        auto rt = std::make_unique<RectTransform>();
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        o->AddComponent(std::move(rt));
        return o;
    }

    // An image is enough to make a rectangle stop pointers, even with no control on it; the
    // Settings panel below depends on that.
    GameObject* AddPanel(const std::string& name, GameObject* parent, float x, float y, float w,
                         float h) {
        GameObject* o = AddRect(name, parent, x, y, w, h);
        o->AddComponent(std::make_unique<Image>());
        return o;
    }

    // The binding keeps a pointer to the op. ops_ is a deque because adding at its end leaves the
    // existing elements where they are; a vector could move them and leave earlier bindings
    // dangling.
    OpBinding Counts(const std::string& what) {
        OpInfo& op = ops_.emplace_back();
        op.name = what;
        // The name is captured by value, since the parameter is gone by the time the call is made.
        op.call = [this, what](Behaviour&, const std::vector<Value>&) { ++calls_[what]; };
        return {target_, &op, {}};
    }

    // A button with an image and a label, counting its downs, ups and clicks.
    Button* AddButton(const std::string& name, GameObject* parent, float x, float y, float w = 200,
                      float h = 100) {
        GameObject* o = AddPanel(name, parent, x, y, w, h);
        auto b = std::make_unique<Button>();
        b->onDown.push_back(Counts(name + ".down"));
        b->onUp.push_back(Counts(name + ".up"));
        b->onClick.push_back(Counts(name + ".click"));
        // The unique_ptr has been moved from here, so the returned pointer is the one to keep; the
        // object owns the button.
        auto* button = static_cast<Button*>(o->AddComponent(std::move(b)));
        GameObject* label = AddRect("Label", o, 0, 0, 0, 0);
        // Anchors on opposite corners with a size of zero stretch the label over the whole button.
        // Presses therefore land on the label as well and must still reach the button.
        label->GetComponent<RectTransform>()->anchorMin = {0, 0};
        label->GetComponent<RectTransform>()->anchorMax = {1, 1};
        label->AddComponent(std::make_unique<Text>());
        return button;
    }

    // Screen pixels (origin bottom left) of a point `x`, `y` canvas units from the middle.
    static Vec2 At(float x, float y) { return {640 + x, 360 + y}; }

    // Down needs the scene to search for what lies under the point. Up gets only the id, because
    // the router remembers what that pointer holds.
    void Click(Vec2 p, int id = 0) {
        router_.Down(scene_, id, p);
        router_.Up(id, p);
    }

    // Looking up a name that was never counted adds it with 0, so a misspelt name also reads as no
    // calls.
    int Calls(const std::string& what) { return calls_[what]; }

    Scene scene_;
    PointerRouter router_;
    GameObject* script_ = nullptr;
    Behaviour* target_ = nullptr;
    std::deque<OpInfo> ops_;
    std::map<std::string, int> calls_;
};

TEST_F(PointerTest, DownPressesAndUpOverTheButtonClicks) {
    GameObject* canvas = AddCanvas("Canvas");
    Button* play = AddButton("Play", canvas, 0, 0);

    // The button is 200 by 100 around the middle, so it covers x from -100 to 100 and y from -50
    // to 50.
    router_.Down(scene_, 0, At(10, 10));
    EXPECT_TRUE(play->pressed());
    EXPECT_EQ(Calls("Play.down"), 1);
    EXPECT_EQ(Calls("Play.click"), 0);
    // The pointer has moved since the press but is still within those bounds, so the release
    // clicks.
    router_.Up(0, At(20, -30));
    EXPECT_FALSE(play->pressed());
    EXPECT_EQ(Calls("Play.up"), 1);
    EXPECT_EQ(Calls("Play.click"), 1);
}

TEST_F(PointerTest, LettingGoAwayFromTheButtonIsNoClick) {
    GameObject* canvas = AddCanvas("Canvas");
    Button* play = AddButton("Play", canvas, 0, 0);

    router_.Down(scene_, 0, At(0, 0));
    // The button ends at x 100, so 300 is well outside it. The button still gets its up, since the
    // router keeps the hold, but no click.
    router_.Move(0, At(300, 0));
    router_.Up(0, At(300, 0));
    EXPECT_FALSE(play->pressed());
    EXPECT_EQ(Calls("Play.up"), 1);
    EXPECT_EQ(Calls("Play.click"), 0);

    // Out and back in before letting go still clicks.
    router_.Down(scene_, 0, At(0, 0));
    // Leaving does not end the hold. Whether it is a click is decided by where the pointer is when
    // it is let go.
    router_.Move(0, At(300, 0));
    router_.Move(0, At(5, 5));
    router_.Up(0, At(5, 5));
    EXPECT_EQ(Calls("Play.click"), 1);
}

TEST_F(PointerTest, TheLastDrawnAndTheHigherCanvasAreOnTop) {
    // Front is created first on purpose: by scene order alone it would lie beneath Back, so only
    // its sorting order can bring it on top.
    GameObject* front = AddCanvas("Front", 5);
    Button* high = AddButton("High", front, 300, 0);
    GameObject* back = AddCanvas("Back", 0);
    AddButton("Under", back, 300, 0);
    // First covers x from -400 to -200 and Second from -350 to -150. They share -350 to -200, so
    // -270 hits both and -380 only First.
    AddButton("First", back, -300, 0);
    AddButton("Second", back, -250, 0);

    Click(At(-270, 0));  // where First and Second overlap
    EXPECT_EQ(Calls("Second.click"), 1);
    EXPECT_EQ(Calls("First.click"), 0);
    Click(At(-380, 0));  // First alone
    EXPECT_EQ(Calls("First.click"), 1);

    Click(At(300, 0));  // the Front canvas comes first in the scene but sorts above
    EXPECT_EQ(Calls("High.click"), 1);
    EXPECT_EQ(Calls("Under.click"), 0);

    std::vector<GameObject*> order = desktop::DrawOrder(scene_);
    ASSERT_FALSE(order.empty());
    // The list runs from the bottom to the top, so the canvas that sorts lowest comes first.
    EXPECT_EQ(order.front(), back);
    EXPECT_EQ(order.back()->parent(), high->owner());  // High's label is drawn last
}

TEST_F(PointerTest, APanelBlocksWhatIsBeneathItUntilHidden) {
    GameObject* canvas = AddCanvas("Canvas");
    AddButton("Play", canvas, 0, 0);
    // The panel is added after Play in the same canvas and is large enough to cover it, so it is
    // drawn over it and takes its clicks.
    GameObject* panel = AddPanel("Settings", canvas, 0, 0, 600, 400);
    // Close covers y from -180 to -120 and Play from -50 to 50, so a click on one can never be
    // meant for the other.
    AddButton("Close", panel, 0, -150, 200, 60);

    Click(At(0, 0));
    EXPECT_EQ(Calls("Play.down"), 0);
    EXPECT_EQ(Calls("Play.click"), 0);
    Click(At(0, -150));
    EXPECT_EQ(Calls("Close.click"), 1);

    // Hiding the panel takes its children with it and uncovers Play.
    panel->SetActive(false);
    Click(At(0, 0));
    EXPECT_EQ(Calls("Play.click"), 1);
    Click(At(0, -150));
    EXPECT_EQ(Calls("Close.click"), 1);  // hidden with its panel
}

TEST_F(PointerTest, AnImageInsideAButtonIsPartOfIt) {
    GameObject* canvas = AddCanvas("Canvas");
    Button* low = AddButton("Low", canvas, 0, 0);
    // A choice mark along the button's left edge, drawn over it.
    GameObject* mark = AddPanel("Mark", low->owner(), -95, 0, 10, 90);
    mark->GetComponent<Image>()->color = {0.9f, 0.1f, 0.1f, 1};

    // The mark covers x from -100 to -90, inside the button. It has no control of its own, so the
    // press passes up to its parent, Low.
    Click(At(-95, 0));
    EXPECT_EQ(Calls("Low.click"), 1);
}

TEST_F(PointerTest, AControlThatCannotBeUsedSwallowsThePointer) {
    GameObject* canvas = AddCanvas("Canvas");
    AddButton("Below", canvas, 0, 0);
    Button* locked = AddButton("Locked", canvas, 0, 0);
    // Locked lies exactly over Below. It still takes the hit while it cannot be used, so the press
    // is not passed on to the button underneath.
    locked->interactable = false;

    Click(At(0, 0));
    EXPECT_EQ(Calls("Locked.down"), 0);
    EXPECT_EQ(Calls("Below.down"), 0);

    // Locked is made usable again so that the disabled canvas is the only reason left for the
    // click to do nothing.
    locked->interactable = true;
    canvas->GetComponent<Canvas>()->enabled = false;
    Click(At(0, 0));
    EXPECT_EQ(Calls("Locked.down"), 0);
    EXPECT_TRUE(desktop::DrawOrder(scene_).empty());
}

TEST_F(PointerTest, ButtonMadeUnusableWhileHeldDoesNotClick) {
    GameObject* canvas = AddCanvas("Canvas");
    Button* play = AddButton("Play", canvas, 0, 0);
    router_.Down(scene_, 0, At(0, 0));
    play->interactable = false;
    router_.Up(0, At(0, 0));
    EXPECT_FALSE(play->pressed());
    // The up is sent even though the button can no longer be used, so whatever the down started is
    // ended; only the click is held back.
    EXPECT_EQ(Calls("Play.up"), 1);
    EXPECT_EQ(Calls("Play.click"), 0);
}

TEST_F(PointerTest, ABehaviourGetsItsDragsAndTheUpAfterThePointerLeftIt) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* wheelObject = AddPanel("Wheel", canvas, -400, -150, 200, 200);
    auto* wheel = static_cast<Wheel*>(wheelObject->AddComponent(std::make_unique<Wheel>()));
    AddButton("Horn", canvas, 0, -150);  // dragging across it does not press it

    // An id other than 0 shows that the router passes the id on unchanged.
    router_.Down(scene_, 3, At(-400, -150));
    router_.Move(3, At(-380, -150));
    // This point is in the middle of Horn, but the pointer was pressed on the wheel, so the wheel
    // gets the drag.
    router_.Move(3, At(0, -150));
    router_.Up(3, At(10, -140));

    EXPECT_EQ(wheel->phases, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    ASSERT_EQ(wheel->events.size(), 4u);
    // At(-400, -150) is 640 - 400 and 360 - 150, so events carry screen pixels and not canvas
    // units.
    EXPECT_FLOAT_EQ(wheel->events[0].position.x, 240);
    EXPECT_FLOAT_EQ(wheel->events[0].position.y, 210);
    // Each delta is taken from the pointer's previous position, not from the press: from -400 to
    // -380 is 20, then from -380 to 0 is 380. The up has one too, 10 each way from the last move.
    EXPECT_FLOAT_EQ(wheel->events[1].delta.x, 20);
    EXPECT_FLOAT_EQ(wheel->events[2].delta.x, 380);
    EXPECT_FLOAT_EQ(wheel->events[3].delta.x, 10);
    EXPECT_FLOAT_EQ(wheel->events[3].delta.y, 10);
    for (auto& e : wheel->events) EXPECT_EQ(e.pointerId, 3);
    EXPECT_EQ(Calls("Horn.down"), 0);

    // A move with nothing held reaches nobody.
    router_.Move(3, At(-400, -150));
    EXPECT_EQ(wheel->phases.size(), 4u);
}

TEST_F(PointerTest, EachFingerHoldsItsOwnControl) {
    GameObject* canvas = AddCanvas("Canvas");
    Button* gas = AddButton("Gas", canvas, 400, -200);
    Button* brake = AddButton("Brake", canvas, -400, -200);

    router_.Down(scene_, 1, At(400, -200));
    router_.Down(scene_, 2, At(-400, -200));
    EXPECT_TRUE(gas->pressed());
    EXPECT_TRUE(brake->pressed());

    // Gas covers x from 300 to 500 and y from -250 to -150, so this small slide stays on it and
    // the release clicks.
    router_.Move(1, At(410, -190));
    router_.Up(1, At(410, -190));
    EXPECT_FALSE(gas->pressed());
    EXPECT_TRUE(brake->pressed());
    EXPECT_EQ(Calls("Gas.click"), 1);
    // Lifting finger 1 must not disturb what finger 2 holds.
    EXPECT_EQ(Calls("Brake.up"), 0);

    router_.Up(2, At(-400, -200));
    EXPECT_EQ(Calls("Brake.click"), 1);
}

TEST_F(PointerTest, AToggleFlipsOnAClickOnly) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* o = AddRect("Mute", canvas, 0, 0, 300, 40);
    auto* toggle = static_cast<Toggle*>(o->AddComponent(std::make_unique<Toggle>()));
    toggle->onChange.push_back(Counts("Mute.change"));

    // The toggle is 300 wide with its middle at 0, so -140 is just inside its left edge.
    Click(At(-140, 0));
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(Calls("Mute.change"), 1);

    router_.Down(scene_, 0, At(0, 0));
    // The toggle reaches only 20 units up, so letting go at 100 is no click and it keeps its
    // state.
    router_.Up(0, At(0, 100));
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(Calls("Mute.change"), 1);
}

TEST_F(PointerTest, AFingerHoldsAStickAndDragsItsKnobInsideTheRing) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* o = AddRect("Move", canvas, -400, -200, 200, 200);
    auto* stick = static_cast<Joystick*>(o->AddComponent(std::make_unique<Joystick>()));
    // With no dead zone the readings are plain fractions of the ring's radius and can be checked
    // exactly.
    stick->deadZone = 0;
    Button* jump = AddButton("Jump", canvas, 400, -200);

    router_.Down(scene_, 1, At(-400 + 50, -200));
    EXPECT_TRUE(stick->held());
    // The ring's radius is half of 200, so 50 units to the right of its middle reads 0.5.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
    // Another finger on a button leaves the stick where it is.
    router_.Down(scene_, 2, At(400, -200));
    EXPECT_TRUE(jump->pressed());
    // Dragged far outside the rect: full deflection on the circle, still held.
    router_.Move(1, At(-400, -200 + 400));
    // The finger is 400 units straight up, four times the radius, and the reading is cut to 1.
    EXPECT_NEAR(stick->Horizontal(), 0, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), 1, 1e-5f);
    router_.Move(1, At(-400 - 300, -200 - 300));
    // The finger is 300 left and 300 down, about 424 units away. Cut to the circle, each axis is
    // 300 / 424.26, or 0.70711, and not a full 1.
    EXPECT_NEAR(stick->Horizontal(), -0.70711f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), -0.70711f, 1e-4f);
    router_.Up(1, At(-400 - 300, -200 - 300));
    EXPECT_FALSE(stick->held());
    // Letting go puts the stick back to exactly zero, so nothing goes on drifting.
    EXPECT_EQ(stick->Horizontal(), 0);
    EXPECT_TRUE(jump->pressed());
}

TEST_F(PointerTest, ForgettingDropsWhatThePointersHeld) {
    GameObject* canvas = AddCanvas("Canvas");
    Button* play = AddButton("Play", canvas, 0, 0);
    router_.Down(scene_, 0, At(0, 0));
    EXPECT_TRUE(router_.Holds(0));
    // Forget calls nothing on the held controls, so it is usable while their scene is being torn
    // down. The later up finds no hold, and the button stays pressed because nobody told it
    // otherwise.
    router_.Forget();  // the scene is going away
    router_.Up(0, At(0, 0));
    EXPECT_EQ(Calls("Play.up"), 0);
    EXPECT_TRUE(play->pressed());
}

}  // namespace
