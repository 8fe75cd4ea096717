#pragma once
// What the result, reveal and upgrade popups ask of the tutorial director: whether one of its
// tutorials runs, and the steps those popups move it on by. The tutorial director implements it;
// until it is installed the popups use None(), under which no tutorial runs and every step does
// nothing.
class ITutorialHooks {
public:
    virtual ~ITutorialHooks() = default;
    virtual bool IsTutorialState() const { return false; }          // the first-play tutorial runs
    virtual bool IsTutorialGameFailState() const { return false; }  // the lost-match tutorial runs
    virtual void ReturnLobby() {}        // first-play: the result popup was left
    virtual void ReturnLobby2() {}       // lost-match: the result popup was left
    virtual void ReturnLobby3() {}       // lost-match: the free upgrade was shown
    virtual void OpenChest() {}          // first-play: the result's chest is shown
    virtual void OpenChest2() {}         // first-play: the result's chest is to be opened
    virtual void OpenGameFailChest() {}  // lost-match: the result's chest is shown

    static ITutorialHooks& None() {
        static ITutorialHooks none;
        return none;
    }
};
