// The menu bar of the bus one garage: nine view groups, the shared left and right arrow keys
// that act on the part category selected in the catalogue, the horn previews, and leaving
// with a save animation. Every choice itself is stored by the catalogue, BusOnegaraj.
#pragma once

#include "game/Game.h"

namespace game {

class GaragManager : public Behaviour {
public:
    // The view group chosen last: 1 face, 2 side, 3 back, 4 dash, 5 paint, 6 engine, 7 horn,
    // 8 tire, 9 steering; 0 until one is chosen. Not stored; it outlives the scene.
    static inline Shared<int> MainBtnType{"GaragManager.MainBtnType"};

    int Mod = 0;  // the category the last arrow key press acted on
    // Highlights of the nine group buttons, in group order.
    ObjectRef BOne, BTwo, BThree, BFour, BFive, BSix, BSeven, BEight, BNine;
    ObjectRef HornPanel, EnginePanel;
    // The twelve horns, in horn button order.
    AudioRef HornOne, HornTwo, HornThree, HornFour, HornFive, HornSix, HornSeven, HornEight,
        HornNine, HornTen, HornEleven, HornTwelwe;
    ObjectRef LoadingPanel, SaveTxt, SaveBtn, LoadingAnim;

    void Start() override;
    void Update() override;

    // View groups.
    void Face();
    void Side();
    void Back();
    void Dash();
    void Paint();
    void Engine();
    void Horn();
    void Tire();
    void Steering();

    void RightArrowKey();
    void LeftArrowKey();

    // Play one horn, silence the others, and store it in its horn slot.
    void HornOnePlay();
    void HornTwoPlay();
    void HornThreePlay();
    void HornForPlay();
    void HornFivePlay();
    void HornSixPlay();
    void HornSevenPlay();
    void HornEightPlay();
    void HornNinePlay();
    void HornTenPlay();
    void HornElevenPlay();
    void HornTwelwePlay();

    void Save();
    void Saved();  // timed
    void MainMenu();

    static void Describe(ClassInfo<GaragManager>& c);

private:
    void Group(int group);
    void Arrow(bool right);
    void HornPlay(int horn);
    void Highlights();
};

}  // namespace game
