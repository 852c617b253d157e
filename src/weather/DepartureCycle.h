// The time of day of a trip: a fixed departure gives the trip one look; the automatic
// departure runs a day of twenty-five steps (1050 s) as a chain of timed calls. The current
// step is published in DepartureCycle.AutoDeparture and carries over into the next region
// scene, which resumes that step with its full delay.
#pragma once

#include "game/DepartureCycleState.h"
#include "game/Game.h"

namespace game {

class DepartureCycle : public Behaviour {
public:
    // 1 to 25: the step of the day; a fixed departure sets its matching step.
    static inline Shared<int>& AutoDeparture = DepartureCycleState::AutoDeparture;
    // 1 day, 2 rain, 3 sunset, 4 night, 5 morning: the menu's departure at scene start.
    static inline Shared<int>& ManualDeparture = DepartureCycleState::ManualDeparture;
    // 1 a fixed departure; any other value the day cycle.
    static inline Shared<int> departure{"DepartureCycle.departure"};

    LightRef Sun;
    // The sky of each step, in step order.
    MaterialRef One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Eleven, Twelwe, Thirteen,
        Fourteen, Fifteen, Sixteen, Seventeen, Eighteen, Nineteen, Twenty, TwentyOne, TwentyTwo,
        TwentyThree, TwentyFour, TwentyFive;
    AudioRef RainSound;

    void Start() override;

    // The fixed departures.
    void Day();
    void Rain();
    void Sunset();
    void Night();
    void Morning();

    // The steps of the day cycle; each schedules the next, Y schedules A.
    void A();
    void B();
    void C();
    void D();
    void E();
    void F();
    void G();
    void H();
    void I();
    void J();
    void K();
    void L();
    void M();
    void N();
    void O();
    void P();
    void Q();
    void R();
    void S();
    void T();
    void U();
    void V();
    void W();
    void X();
    void Y();

    static void Describe(ClassInfo<DepartureCycle>& c);

private:
    void Fixed(int departureCode);
    void Step(int number);

    // When the one pending step of the chain falls due; negative while none is pending.
    double due_ = -1;
};

}  // namespace game
