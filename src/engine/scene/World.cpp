/*
 * Keeps the scene tree and runs its objects and components through their hooks, frame by frame.
 * Registering a component gives it a growing order number, which is its key in live_ and in both
 * update lists. Activation runs Awake and OnEnable, the two walks run Start, Update and
 * LateUpdate, and destruction runs OnDisable and OnDestroy. Destruction has two stages: the hooks
 * run first, while the memory stays until FlushDestroys at the end of Step, so loops still on the
 * stack keep valid pointers. Whatever makes a component idle sets pruneDue_, and that same flush
 * trims the lists.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace eng {
namespace {
World* g_current = nullptr;
constexpr double kStep = 1.0 / 60.0;
}  // namespace

// previous_ takes the old g_current before the body overwrites it, so worlds nest: an inner world
// ends and the outer one is current again.
World::World() : clock_(std::make_unique<SystemWallClock>()), previous_(g_current) { g_current = this; }

World::~World() {
    // Tear down every object with its OnDisable and OnDestroy, as a screen unload would.
    for (size_t i = roots_.size(); i-- > 0;) DestroyImmediate(roots_[i].get());
    // DestroyImmediate only marks objects and fills the graveyard; this frees them. It runs before
    // g_current is put back, so hooks of destroys still pending see this world as the current one.
    FlushDestroys();
    g_current = previous_;
}

World& World::Current() {
    if (!g_current) {
        // Game code always runs inside a world; reaching here is a programming error.
        Log::Error("no world is running");
        std::abort();
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// The parent's children_ or roots_ owns the object and the returned pointer is only a loan. A
// child takes over its parent's active state, so components added under a hidden parent are not
// activated.
GameObject* World::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> g(new GameObject(*this, std::move(name)));
    GameObject* raw = g.get();
    ++hierarchyVersion_;
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(g));
    } else {
        roots_.push_back(std::move(g));
    }
    return raw;
}

// Orders only grow, so push_back keeps live_ sorted for the binary search in DestroyComponentNow.
// During a build activation is left to EndBuild.
void World::Register(Component& c) {
    ++hierarchyVersion_;
    c.order_ = nextOrder_++;
    live_.push_back({c.order_, &c});
    updaters_.Add(&c, c.order_);  // LateUpdate lists it once it has started
    c.inUpdaters_ = true;
    if (building_ == 0 && c.owner_->activeInHierarchy()) Activate(c);
}

// Builds nest: after two BeginBuild calls building_ goes 2, 1, 0 and only the last EndBuild wakes
// its root. A null root closes a build without waking anything.
void World::EndBuild(GameObject* root) {
    if (--building_ > 0 || !root) return;
    // Wake the new tree in order: each object's components, then its children.
    std::function<void(GameObject&)> wake = [&](GameObject& g) {
        if (!g.activeInHierarchy()) return;
        // Index loops that read the size anew each turn, because Awake or OnEnable may add
        // components or children and so reallocate the vector.
        for (size_t i = 0; i < g.components_.size(); ++i) Activate(*g.components_[i]);
        for (size_t i = 0; i < g.children_.size(); ++i) wake(*g.children_[i]);
    };
    wake(*root);
}

void World::Activate(Component& c) {
    UpdatesChanged(c);
    if (c.destroyed_ || building_ > 0) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Asked again after Awake, which may have switched the component off, hidden its owner or
    // destroyed it.
    if (c.enabled_ && c.owner_->activeInHierarchy() && !c.destroyed_) c.OnEnable();
}

// The component stays on its update lists until the prune; the walks pass over it meanwhile. One
// that never woke gets no OnDisable.
void World::Deactivate(Component& c) {
    pruneDue_ = true;
    if (c.destroyed_) return;
    if (c.awoken_ && c.enabled_) c.OnDisable();
    c.StopOwnSequences();  // sequences stop with their owner
}

// Hands ownership to the caller, so dropping the result frees the object and its children. Gives
// null when the object is not in the list it should be in.
std::unique_ptr<GameObject> World::Detach(GameObject& g) {
    auto& list = g.parent_ ? g.parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &g) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    return nullptr;
}

void World::AdoptRoot(std::unique_ptr<GameObject> g) { roots_.push_back(std::move(g)); }

void World::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    if (std::find(pendingObjectDestroys_.begin(), pendingObjectDestroys_.end(), object) ==
        pendingObjectDestroys_.end())
        pendingObjectDestroys_.push_back(object);
}

void World::Destroy(Component* component) {
    if (component && !component->destroyed_) pendingComponentDestroys_.push_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (!object || object->destroyed_) return;
    DestroyTree(*object);
    // A queued pointer must not outlive its object, which the graveyard frees at the next flush.
    std::erase(pendingObjectDestroys_, object);
    graveyard_.push_back(object);
}

// The mark is set before any hook runs, so a hook that destroys this object again returns at once.
// Children are not buried separately: they go with the object that owns them.
void World::DestroyTree(GameObject& g) {
    g.destroyed_ = true;
    ++hierarchyVersion_;
    for (size_t i = 0; i < g.components_.size(); ++i) DestroyComponentNow(*g.components_[i]);
    for (size_t i = 0; i < g.children_.size(); ++i) DestroyTree(*g.children_[i]);
    g.Expire();
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    // Read before destroyed_ is set and the active state refreshed, so that OnDisable goes only to
    // a component that was awake and on.
    const bool wasActive = c.awoken_ && c.enabled_ && c.owner_->activeInHierarchy_;
    c.destroyed_ = true;
    c.RefreshActiveAndEnabled();
    ++hierarchyVersion_;
    if (wasActive) c.OnDisable();
    c.StopOwnSequences();
    if (c.awoken_) c.OnDestroy();
    for (auto* s : systems_) s->OnComponentDestroyed(c);
    // The entry is found by order and set to null, not erased, so index loops over live_ keep
    // their places. With orders 3, 7, 9 and c.order_ 7 the search lands on index 1.
    auto live = std::lower_bound(live_.begin(), live_.end(), c.order_,
                                 [](const Live& l, uint64_t order) { return l.order < order; });
    if (live != live_.end() && live->component == &c) live->component = nullptr;
    if (c.inUpdaters_) updaters_.Remove(c.order_);
    if (c.inLateUpdaters_) lateUpdaters_.Remove(c.order_);
    c.inUpdaters_ = c.inLateUpdaters_ = false;
    pruneDue_ = true;
    c.Expire();
}

void World::FlushDestroys() {
    const bool destroyed = !pendingComponentDestroys_.empty() || !pendingObjectDestroys_.empty() || !graveyard_.empty();
    if (!destroyed) {  // most frames
        PruneUpdaters();
        return;
    }
    while (!pendingComponentDestroys_.empty()) {
        // The queue is moved out first because OnDisable and OnDestroy may queue more. The outer
        // loop takes those in the same flush.
        auto pending = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (Component* c : pending) {
            if (c->destroyed_) continue;
            GameObject* owner = c->owner_;
            DestroyComponentNow(*c);
            // An owner already destroyed keeps the component in its list, and both are freed
            // together.
            if (!owner->destroyed_)
                std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
        }
    }
    while (!pendingObjectDestroys_.empty()) {
        auto pending = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (GameObject* g : pending) DestroyImmediate(g);
    }
    FreeGraveyard();
    std::erase_if(live_, [](const Live& l) { return !l.component; });  // the destroyed components
    PruneUpdaters();
}

// Listing happens at once, unlisting waits for the prune, and the two flags keep a component from
// being added twice. One that has not started goes on updaters_ even with noUpdate_ set, since
// that walk is what runs Start.
void World::UpdatesChanged(Component& c) {
    if (!c.isActiveAndEnabled()) {
        pruneDue_ = true;
        return;
    }
    if (!c.inUpdaters_ && !(c.started_ && c.noUpdate_)) {
        c.inUpdaters_ = true;
        updaters_.Add(&c, c.order_);
    }
    if (!c.inLateUpdaters_ && c.started_ && !c.noLateUpdate_) {
        c.inLateUpdaters_ = true;
        lateUpdaters_.Add(&c, c.order_);
    }
}

void World::PruneUpdaters() {
    // Off the lists go the switched-off components (switching on lists them again) and the
    // started ones whose hook is the empty base one.
    if (!pruneDue_) return;
    pruneDue_ = false;
    updaters_.Prune([](Component* c) { return !c->isActiveAndEnabled() || (c->started_ && c->noUpdate_); },
                    [](Component* c) { c->inUpdaters_ = false; });
    // No started_ test is needed here, as UpdatesChanged lists only started components for
    // LateUpdate.
    lateUpdaters_.Prune([](Component* c) { return !c->isActiveAndEnabled() || c->noLateUpdate_; },
                        [](Component* c) { c->inLateUpdaters_ = false; });
}

// nextOrder_ is passed by value. If it is 12, the walk covers orders 0 to 11, and a component made
// by a hook gets 12 and is left out.
void World::WalkUpdates() {
    // Components created during the walk wait for the next frame.
    updaters_.Walk(nextOrder_, [this](Component* c) {
        if (!c->isActiveAndEnabled()) return;
        if (!c->started_) {
            c->started_ = true;
            UpdatesChanged(*c);  // on to the LateUpdate list
            c->Start();
            // Start may have destroyed the component, which nulls its list entry, or switched it
            // off; either way Update must not follow.
            if (!updaters_.StillVisiting(c) || !c->isActiveAndEnabled()) return;
        }
        c->Update();
        if (c->noUpdate_) pruneDue_ = true;
    });
}

void World::WalkLateUpdates() {
    lateUpdaters_.Walk(nextOrder_, [this](Component* c) {
        if (!c->started_ || !c->isActiveAndEnabled()) return;
        c->LateUpdate();
        if (c->noLateUpdate_) pruneDue_ = true;
    });
}

void World::FreeGraveyard() {
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    // A freed parent takes its children with it, so free only the topmost of the batch.
    for (GameObject* g : dead) {
        bool ancestorDead = false;
        // A child destroyed before its parent is in the batch along with it. For B, child of A,
        // only A is detached, and B goes with A's children_.
        for (GameObject* other : dead)
            if (other != g && g->IsChildOf(other)) ancestorDead = true;
        if (!ancestorDead) auto owned = Detach(*g);
    }
}

// The mark goes on the root, because LoadScreen looks at roots only; the whole tree around the
// object is kept.
void World::KeepAcrossLoads(GameObject* object) {
    if (object) object->root()->keepAcrossLoads_ = true;
}

// For "menu/play" only roots named "menu" are tried. When the match inside a root is hidden, the
// search goes on with the next root.
GameObject* World::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    for (auto& r : roots_) {
        if (r->destroyed_ || !r->activeInHierarchy_) continue;
        if (slash != std::string_view::npos) {
            if (r->name_ == nameOrPath.substr(0, slash))
                if (auto* g = r->FindChild(nameOrPath.substr(slash + 1)); g && g->activeInHierarchy_) return g;
            continue;
        }
        if (r->name_ == nameOrPath) return r.get();
        if (auto* g = r->FindChild(nameOrPath); g && g->activeInHierarchy_) return g;
    }
    return nullptr;
}

bool World::LoadScreen(int index) {
    const auto names = Templates::ScreenNames();
    if (index < 0 || index >= static_cast<int>(names.size())) {
        Log::Error(fmt::format("LoadScreen: no screen {}", index));
        return false;
    }
    const bool ok = LoadScreen(names[static_cast<size_t>(index)]);
    // The name overload finds the first index with that name. With screens a, b, a and index 2 it
    // would leave 0 here.
    if (ok) currentScreen_ = index;
    return ok;
}

bool World::LoadScreen(std::string_view name) {
    // The destroyed roots stay in roots_ until the flush, beside the new screen's objects, so code
    // going through roots_ has to check destroyed_.
    for (size_t i = roots_.size(); i-- > 0;)
        if (!roots_[i]->keepAcrossLoads_) DestroyImmediate(roots_[i].get());
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnScreenLoading();
    currentScreenName_ = std::string(name);
    const auto names = Templates::ScreenNames();
    auto it = std::find(names.begin(), names.end(), currentScreenName_);
    // A name that is not listed gives -1, and instantiating it is still tried.
    currentScreen_ = it == names.end() ? -1 : static_cast<int>(it - names.begin());
    return Templates::InstantiateScreen(*this, name);
}

void World::Step() {
    time_.BeginFrame();

    physicsDebt_ += static_cast<double>(kFrameSeconds) * time_.timeScale();
    // At time scale 2 a frame adds two steps' worth and the loop runs twice; at 0.5 it runs every
    // second frame. The 1e-9 lets a sum that rounding left just short of a step still count.
    while (physicsDebt_ + 1e-9 >= kStep) {
        physicsDebt_ -= kStep;
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(static_cast<float>(kStep));
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->DispatchReports();
    }

    WalkUpdates();
    coroutines_.StepFrame(time_.frameCount(), time_.deltaTime(), time_.unscaledDeltaTime());
    WalkLateUpdates();

    coroutines_.StepEndOfFrame(time_.frameCount());
    if (!endOfFrame_.empty()) {
        // Moved out first, so a callback that calls AtEndOfFrame queues for the next frame and
        // does not change the vector being walked.
        auto callbacks = std::move(endOfFrame_);
        endOfFrame_.clear();
        for (auto& cb : callbacks) cb();
    }
    FlushDestroys();
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// Holds a bare pointer, so a system must be removed before it ends. Adding one twice has no
// effect; otherwise it would step twice a frame.
void World::AddSystem(FrameSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void World::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

void World::AtEndOfFrame(std::function<void()> callback) { endOfFrame_.push_back(std::move(callback)); }

namespace {

// SplitMix64's finaliser: neighbouring match numbers give unrelated seeds.
uint64_t MixSeed(uint64_t x) {
    // Unsigned overflow wraps, as the mixing needs. Each step can be undone, so two different
    // inputs never give the same result.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

void World::SeedRun(uint64_t seed) {
    runSeed_ = seed;
    matchNumber_ = 0;
    random_.Seed(seed);
    matchRandom_.Seed(MixSeed(seed));
}

void World::BeginMatchRandom() {
    ++matchNumber_;
    // The number is mixed before the xor. With a plain xor, seed 6 in match 1 and seed 5 in match
    // 2 would both give 7 and share a stream.
    matchRandom_.Seed(MixSeed(runSeed_ ^ MixSeed(matchNumber_)));
}

void World::SetClock(std::unique_ptr<WallClock> clock) {
    // Null is ignored, since clock() dereferences the pointer without a check.
    if (clock) clock_ = std::move(clock);
}

void World::SetApplicationPaused(bool paused) {
    // The count is fixed first, so components made by a hook are not told. Indexing stays valid if
    // live_ reallocates.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = live_[i].component; c && c->awoken_) c->OnApplicationPause(paused);
}

void World::Quit() {
    if (quitting_) return;
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = live_[i].component; c && c->awoken_) c->OnApplicationQuit();
    // Set after the hooks, which can therefore still make singletons.
    quitting_ = true;
}

size_t World::SingletonAt(const std::type_info& type) const {
    for (size_t i = 0; i < singletons_.size(); ++i)
        if (singletons_[i].type == &type) return i;
    for (size_t i = 0; i < singletons_.size(); ++i)
        if (*singletons_[i].type == type) return i;
    return singletons_.size();
}

Component* World::RegisteredSingleton(const std::type_info& type) const {
    const size_t at = SingletonAt(type);
    return at < singletons_.size() ? singletons_[at].component.get() : nullptr;
}

void World::RegisterSingleton(const std::type_info& type, Component* c) {
    const size_t at = SingletonAt(type);
    if (at < singletons_.size()) singletons_[at].component = WeakRef<Component>(c);
    else singletons_.push_back({&type, WeakRef<Component>(c)});
}

void World::UnregisterSingleton(const std::type_info& type, const Component* c) {
    const size_t at = SingletonAt(type);
    if (at == singletons_.size()) return;
    const WeakRef<Component>& held = singletons_[at].component;
    // A null c removes whatever is held. Otherwise an entry goes only if it holds c or nothing, so
    // an old component ending late cannot unregister its replacement.
    if (c == nullptr || held.get() == c || !held) singletons_.erase(singletons_.begin() + static_cast<std::ptrdiff_t>(at));
}

size_t World::liveComponentCount() const {
    return static_cast<size_t>(std::count_if(live_.begin(), live_.end(), [](const Live& l) { return l.component; }));
}

}  // namespace eng
