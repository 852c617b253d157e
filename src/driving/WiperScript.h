// The cabin's wiper effect: twenty objects that each blink with a half-period of 1, 2 or 3
// seconds, so an object's state is always the opposite of its state one half-period earlier.
// The forty show and hide operations stay callable on their own.
#pragma once

#include "game/Game.h"

namespace game {

class WiperScript : public Behaviour {
public:
    ObjectRef W1, W2, W3, W4, W5, W6, W7, W8, W9, W10, W11, W12, W13, W14, W15, W16, W17, W18, W19,
        W20;

    void Update() override;
    void One();
    void Two();
    void Three();
    void Fore();
    void Five();
    void Six();
    void Seven();
    void Eight();
    void Nine();
    void Ten();
    void Eleven();
    void Twelwe();
    void Thirteen();
    void Forteen();
    void Fifteen();
    void Sixteen();
    void Seventeen();
    void Eighteen();
    void Nineteen();
    void Twenty();
    void Ones();
    void Twos();
    void Threes();
    void Fores();
    void Fives();
    void Sixs();
    void Sevens();
    void Eights();
    void Nines();
    void Tens();
    void Elevens();
    void Twelwes();
    void Thirteens();
    void Forteens();
    void Fifteens();
    void Sixteens();
    void Seventeens();
    void Eighteens();
    void Nineteens();
    void Twentys();

    static void Describe(ClassInfo<WiperScript>& c);

private:
    ObjectRef& Wiper(int n);
    void Set(int n, bool shown);

    // Per object, in the order of the blink table: when it flips next, once a frame saw its state.
    bool armed_[20] = {};
    double due_[20] = {};
};

}  // namespace game
