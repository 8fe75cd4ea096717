#pragma once
// The running game: the scene tree, the frame loop and the clocks.
//
// One frame: physics steps due -> contact and trigger reports -> Start/Update -> timed sequences
// -> LateUpdate -> end-of-frame work (end-of-frame waits, callbacks, deferred destroys).
// Frames are a fixed 1/60 s; physics steps with h = 1/60 s of scaled time, so at time scale 0.2 it
// steps every fifth frame and at 0 never.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/UpdateList.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/util/Random.h"

namespace eng {

// A per-world service stepped by the frame loop (physics is one).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // One physics step of h seconds of scaled time.
    virtual void FixedStep(float h) = 0;
    // Delivers the reports queued by the steps of this frame.
    virtual void DispatchReports() {}
    // Called before a component is destroyed, so a system can drop what it holds of it.
    virtual void OnComponentDestroyed(Component&) {}
    // Called when a screen load has destroyed the last screen's objects, before the next is made.
    virtual void OnScreenLoading() {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code talks to: the most recently created one still alive.
    static World& Current();
    static bool HasCurrent();

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame (OnDisable and OnDestroy run then).
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Runs OnDisable and OnDestroy now and empties every handle now; memory goes at frame end.
    void DestroyImmediate(GameObject* object);
    void KeepAcrossLoads(GameObject* object);

    // Finds the first active component of type T, in tree order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (!r->destroyed())
                if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_)
            if (!r->destroyed())
                for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    // Finds an active object by name, or by a "root/child" path.
    GameObject* Find(std::string_view nameOrPath) const;

    // Screens: content/screens/screens.json lists them by index. Loading one destroys every
    // root object that is not kept across loads, then instantiates the screen's objects.
    bool LoadScreen(int index);
    bool LoadScreen(std::string_view name);
    int currentScreen() const { return currentScreen_; }
    const std::string& currentScreenName() const { return currentScreenName_; }

    // The frame loop.
    void Step();
    void RunFrames(int frames);
    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    void AtEndOfFrame(std::function<void()> callback);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // Every draw outside a match: the lobby, the shop, the pages, what a server's answer sets off.
    Random& random() { return random_; }
    // The draws of the match being played. Each match gets a stream of its own, seeded from the
    // run's seed and the match's number, so neither lobby draws nor the frame a server answered
    // on move a match's outcome.
    Random& matchRandom() { return matchRandom_; }
    // The run's seed: the lobby's stream starts from it and numbers the matches afresh.
    void SeedRun(uint64_t seed);
    // The next match's stream (its number counts up from 1).
    void BeginMatchRandom();
    uint64_t matchNumber() const { return matchNumber_; }
    WallClock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<WallClock> clock);
    CoroutineScheduler& coroutines() { return coroutines_; }

    // Host events.
    void SetApplicationPaused(bool paused);
    void Quit();
    bool quitting() const { return quitting_; }

    // Registered singletons by type, and whether new ones may still be made.
    Component* RegisteredSingleton(const std::type_info& type) const;
    // The same, looking first at `slot`, where the caller found this type last (any value will
    // do); updated to where it is now. The managers asked for every frame keep one each.
    Component* RegisteredSingleton(const std::type_info& type, size_t& slot) const {
        if (slot >= singletons_.size() || singletons_[slot].type != &type) slot = SingletonAt(type);
        return slot < singletons_.size() ? singletons_[slot].component.get() : nullptr;
    }
    void RegisterSingleton(const std::type_info& type, Component* c);
    void UnregisterSingleton(const std::type_info& type, const Component* c);
    bool canCreateSingletons() const { return !quitting_; }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<std::unique_ptr<GameObject>>& mutableRoots() { return roots_; }
    size_t liveComponentCount() const;
    // Changes whenever an object is made, renamed, reordered, destroyed or changes parent, and
    // whenever a component is added or destroyed, so a lookup along the tree can be kept until then.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // Builds a tree without running lifecycle hooks, then wakes it (templates use this so
    // values are loaded before Awake).
    void BeginBuild() { ++building_; }
    void EndBuild(GameObject* root);

private:
    friend class Component;
    friend class GameObject;
    void Register(Component& c);
    // A component was switched on or off: list it again for its hooks, or prune it at frame end.
    void UpdatesChanged(Component& c);
    void WalkUpdates();
    void WalkLateUpdates();
    void PruneUpdaters();
    void Activate(Component& c);
    void Deactivate(Component& c);
    std::unique_ptr<GameObject> Detach(GameObject& g);
    void AdoptRoot(std::unique_ptr<GameObject> g);
    void DestroyTree(GameObject& g);
    void DestroyComponentNow(Component& c);
    void FlushDestroys();
    void FreeGraveyard();

    std::vector<std::unique_ptr<GameObject>> roots_;
    // Every component, in creation order (so found by its order); null = gone.
    struct Live {
        uint64_t order;
        Component* component;
    };
    std::vector<Live> live_;
    UpdateList updaters_;      // those whose Update may still run
    UpdateList lateUpdaters_;  // those whose LateUpdate may still run
    uint64_t nextOrder_ = 0;
    uint64_t hierarchyVersion_ = 0;
    bool pruneDue_ = false;
    std::vector<GameObject*> pendingObjectDestroys_;
    std::vector<GameObject*> graveyard_;  // destroyed, freed at the end of the frame
    std::vector<Component*> pendingComponentDestroys_;
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<FrameSystem*> systems_;
    // Asked for many times a frame by the managers: a short list, found by the type's address
    // first (one per type within a program), by its name only when the address differs.
    struct Singleton {
        const std::type_info* type;
        WeakRef<Component> component;
    };
    // The entry's index, or the list's size when there is none.
    size_t SingletonAt(const std::type_info& type) const;
    std::vector<Singleton> singletons_;
    CoroutineScheduler coroutines_;
    Time time_;
    uint64_t runSeed_ = 20190101;
    uint64_t matchNumber_ = 0;
    Random random_{20190101};
    Random matchRandom_{20190101};
    std::unique_ptr<WallClock> clock_;
    double physicsDebt_ = 0;
    int currentScreen_ = -1;
    std::string currentScreenName_;
    bool quitting_ = false;
    int building_ = 0;
    World* previous_ = nullptr;
};

}  // namespace eng
