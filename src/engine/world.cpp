/*
 * Carries components through their life: a builder places them, Build_Scene enters and starts
 * them, and Tick updates them and resumes their steps. A destroyed component stays in the lists
 * until Release_Destroyed sweeps them, so the loops can run by index while the code they call adds
 * or destroys things. Restarts and scene changes wait for the end of Tick for the same reason.
 * _placed holds what builders added, while _entered also holds their children.
 */
#include "engine/world.h"

#include "engine/holder.h"
#include "engine/random.h"

#include <algorithm>

namespace engine {

World::World(platform::Platform& platform, std::uint64_t seed)
    : _platform(platform), _random(std::make_unique<Random>(seed)) {}

World::~World() {
    // The scene goes first, so its components can still find the persistent ones while they are
    // destroyed.
    Unload(Lifetime::Scene);
    Unload(Lifetime::Persistent);
}

void World::Define_Scene(std::string name, Scene_Builder builder) {
    _scenes.insert_or_assign(std::move(name), std::move(builder));
}

Component* World::Find(const std::type_info& type) const {
    for (const auto& placed : _placed) {
        Component& component = *placed.component;
        // A destroyed component can still be in the list until the sweep, so it is passed over
        // here.
        if (typeid(component) == type && !component.Is_Destroyed()) {
            return &component;
        }
    }
    return nullptr;
}

void World::Define_Template(std::string name, std::string view_name,
                            std::function<std::shared_ptr<Component>(World&)> make) {
    // The first definition of a name stays, whereas Define_Scene replaces an earlier one.
    _templates.try_emplace(std::move(name),
                           std::make_unique<Template>(Template{std::move(view_name), std::move(make)}));
}

const Template* World::Find_Template(std::string_view name) const {
    const auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : found->second.get();
}

void World::Launch(const std::string& scene) {
    _first_scene = scene;
    Build_Scene(scene);
}

void World::After_Launch_Drawn(std::function<void()> work) {
    if (_draws_launch_first) {
        _after_launch_drawn.push_back(std::move(work));
    } else {
        work();
    }
}

void World::Finish_Launch() {
    // Cleared before the work runs, so work that itself calls After_Launch_Drawn is run at once
    // and not left in the list. The list is emptied first too, so a nested call repeats nothing.
    _draws_launch_first = false;
    for (const auto waiting = std::exchange(_after_launch_drawn, {}); const auto& work : waiting) {
        work();
    }
}

std::shared_ptr<Held_Load> World::Load_Scene_Held(std::string scene) {
    // A later call replaces a load that still waits; the world then no longer marks the earlier
    // one as done.
    _held_scene = std::move(scene);
    _held_load = std::make_shared<Held_Load>();
    return _held_load;
}

void World::Tick(float frame_time) {
    Finish_Launch();
    // By index: updates add components, which get their first update in the next frame.
    for (std::size_t i = 0, count = _entered.size(); i < count && !_restart_requested; ++i) {
        _entered[i]->Advance(frame_time);
    }
    Poll_Steps(Wait::Phase::Update, frame_time);
    // A second pass, so a step that was resumed above and now waits for End_Of_Frame goes on
    // within this same frame.
    Poll_Steps(Wait::Phase::Frame_End, 0);
    Release_Destroyed();

    // A restart wins over a held scene, which is dropped.
    if (_restart_requested) {
        _held_load.reset();
        Unload(Lifetime::Scene);
        Unload(Lifetime::Persistent);
        // Cleared before the build, so a restart asked for while the first scene starts is kept
        // for the next Tick.
        _restart_requested = false;
        Build_Scene(_first_scene);
    } else if (_held_load && _held_load->allow_activation) {
        // Taken out before the new scene is built, so a load that its start asks for is not lost.
        std::exchange(_held_load, nullptr)->is_done = true;
        Unload(Lifetime::Scene);
        Build_Scene(_held_scene);
    }
}

void World::Set_Focus(bool has_focus) {
    Finish_Launch();
    for (std::size_t i = 0, count = _entered.size(); i < count && !_restart_requested; ++i) {
        if (!_entered[i]->Is_Destroyed()) {
            _entered[i]->On_Focus(has_focus);
        }
    }
}

std::optional<Rect> World::Measure(Bindable& shown) const {
    return _measurer ? _measurer(shown) : std::nullopt;
}

void World::Register(std::shared_ptr<Component> component, Lifetime lifetime) {
    _placed.push_back({std::move(component), lifetime});
    ++_revision;
}

// Children enter before their parent, so they have started when its Start runs. The list of
// children is copied, as a Start may change it.
void World::Enter(const std::shared_ptr<Component>& component) {
    // Items have entered on their own when they were made; only the fixed widgets are left.
    for (const auto children = component->_children; const auto& child : children) {
        if (!child->_holder) {
            Enter(child);
        }
    }
    if (!component->Is_Destroyed()) {
        _entered.push_back(component);
        component->Start();
    }
}

void World::Note_Destroyed(const Component& component) {
    _has_destroyed = true;
    // Find looks only at placed components, so the destruction of any other leaves the revision
    // alone.
    if (std::ranges::any_of(_placed, [&](const Placed& placed) { return placed.component.get() == &component; })) {
        ++_revision;
    }
}

void World::Run(std::shared_ptr<Component> owner, Step step) {
    _steps.push_back({std::move(owner), std::move(step)});
    // Runs the step up to its first wait at once, as a new coroutine begins suspended.
    _steps.back().step.Resume();
}

void World::Poll_Steps(Wait::Phase phase, float frame_time) {
    // Steps started during this pass lie beyond the count and are first polled in the next pass.
    for (std::size_t i = 0, count = _steps.size(); i < count && !_restart_requested; ++i) {
        if (!_steps[i].owner->Is_Destroyed() && _steps[i].step.Is_Ready(phase, frame_time)) {
            _steps[i].step.Resume();
        }
    }
}

void World::Build_Scene(const std::string& name) {
    _scene_name = name;
    // Marks where this scene's components begin, so persistent ones from before are not started
    // again.
    const std::size_t first = _placed.size();
    // Throws std::out_of_range for a scene that was never defined.
    _scenes.at(name)(*this);
    for (std::size_t i = first, count = _placed.size(); i < count; ++i) {
        // Enter gets a copy of the pointer: a Start that adds components can move the list's
        // storage and would leave a reference into it dangling.
        Enter(std::shared_ptr(_placed[i].component));
    }
}

void World::Unload(Lifetime lifetime) {
    // Backwards, so components go before the ones placed ahead of them.
    for (std::size_t i = _placed.size(); i-- > 0;) {
        if (_placed[i].lifetime == lifetime) {
            _placed[i].component->Destroy();
        }
    }
    Release_Destroyed();
}

void World::Release_Destroyed() {
    // Steps are swept on each call, since they can finish without any component being destroyed;
    // the flag spares the other two lists that work.
    std::erase_if(_steps,
                  [](const Running& running) { return running.step.Is_Done() || running.owner->Is_Destroyed(); });
    if (std::exchange(_has_destroyed, false)) {
        std::erase_if(_entered, [](const auto& component) { return component->Is_Destroyed(); });
        std::erase_if(_placed, [](const Placed& placed) { return placed.component->Is_Destroyed(); });
    }
}

} // namespace engine
