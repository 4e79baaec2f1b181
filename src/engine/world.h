// One running app: the persistent components, the current scene, the frame loop and the platform.
// Nothing is global, so the app can restart inside the process and tests can run many worlds.
#pragma once

#include "engine/component.h"

#include <map>

namespace engine {

struct Template;

enum class Lifetime { Scene, Persistent };

// A scene that is ready and waits for leave to take over.
struct Held_Load {
    bool allow_activation = false;
    bool is_done = false;
};

// Lets screens show a text by its key. The app's text lookup fills it in.
struct Translator {
    std::function<std::string(std::string_view key)> lookup;
    Event<> On_Changed;
};

class World {
public:
    using Scene_Builder = std::function<void(World&)>;
    using Measurer = std::function<std::optional<Rect>(Bindable&)>;

    World(platform::Platform& platform, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // A builder places the scene's components with Add. They start afterwards, in that order.
    void Define_Scene(std::string name, Scene_Builder builder);

    template <class T, class... Args> T& Add(Args&&... args) {
        return Place(std::make_shared<T>(*this, std::forward<Args>(args)...), Lifetime::Scene);
    }
    template <class T, class... Args> T& Add_Persistent(Args&&... args) {
        return Place(std::make_shared<T>(*this, std::forward<Args>(args)...), Lifetime::Persistent);
    }

    // The first placed component of exactly this class, or null.
    template <class T> [[nodiscard]] T* Find() const { return static_cast<T*>(Find(typeid(T))); }
    [[nodiscard]] Component* Find(const std::type_info& type) const;
    // Changes whenever Find could answer differently.
    [[nodiscard]] std::uint64_t Get_Revision() const { return _revision; }

    // Such an item is drawn by the QML file of the template's name, unless another is named.
    template <class T> void Define_Template(const std::string& name, const std::string& view_name = {}) {
        Define_Template(name, view_name.empty() ? name : view_name,
                        [](World& world) { return std::make_shared<T>(world); });
    }
    void Define_Template(std::string name, std::string view_name,
                         std::function<std::shared_ptr<Component>(World&)> make);
    [[nodiscard]] const Template* Find_Template(std::string_view name) const;

    // Loads the first scene at once.
    void Launch(const std::string& scene);
    // A window that draws the first scene before the work its start leaves until then says so before
    // Launch, and calls Finish_Launch once that frame is on the screen. Without it, that work runs at once.
    void Draw_Launch_First() { _draws_launch_first = true; }
    [[nodiscard]] bool Is_Launch_Drawn_First() const { return _draws_launch_first; }
    // For the first scene's start: work that can wait until its first frame is drawn, as the content
    // behind a splash. Whatever reaches the world first (a tick, a change of focus, a command, the window
    // once it has drawn) runs it before anything else, so that nothing in the world can tell.
    void After_Launch_Drawn(std::function<void()> work);
    void Finish_Launch();
    // The scene takes over at the end of the first frame in which its activation is allowed.
    [[nodiscard]] std::shared_ptr<Held_Load> Load_Scene_Held(std::string scene);
    // At the frame's end, destroys the scene, then the persistent components, and launches again.
    // Nothing gets another update or step in between.
    void Restart() { _restart_requested = true; }
    [[nodiscard]] const std::string& Get_Scene_Name() const { return _scene_name; }

    // One frame: updates, then steps in the order started, then the frame's end.
    void Tick(float frame_time);
    void Set_Focus(bool has_focus);

    // The component that the window draws: the scene's screen manager.
    void Set_Root_View(Component& root) { _root_view = root.weak_from_this(); }
    [[nodiscard]] Component* Get_Root_View() const { return _root_view.lock().get(); }
    void Set_Measurer(Measurer measurer) { _measurer = std::move(measurer); }
    [[nodiscard]] std::optional<Rect> Measure(Bindable& shown) const;

    [[nodiscard]] platform::Platform& Get_Platform() const { return _platform; }
    [[nodiscard]] Random& Get_Random() const { return *_random; }
    [[nodiscard]] Translator& Get_Translator() { return _translator; }

private:
    friend class Component;
    friend class Holder;

    struct Placed {
        std::shared_ptr<Component> component;
        Lifetime lifetime;
    };
    struct Running {
        std::shared_ptr<Component> owner;
        Step step;
    };

    template <class T> T& Place(const std::shared_ptr<T>& component, Lifetime lifetime) {
        Register(component, lifetime);
        return *component;
    }
    void Register(std::shared_ptr<Component> component, Lifetime lifetime);
    void Enter(const std::shared_ptr<Component>& component);
    void Note_Destroyed(const Component& component);
    void Run(std::shared_ptr<Component> owner, Step step);
    void Poll_Steps(Wait::Phase phase, float frame_time);
    void Build_Scene(const std::string& name);
    void Unload(Lifetime lifetime);
    void Release_Destroyed();

    platform::Platform& _platform;
    std::unique_ptr<Random> _random;
    Translator _translator;
    Measurer _measurer;
    std::map<std::string, Scene_Builder> _scenes;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;

    std::string _first_scene;
    std::string _scene_name;
    std::string _held_scene;
    std::shared_ptr<Held_Load> _held_load;
    bool _restart_requested = false;
    bool _draws_launch_first = false;
    std::vector<std::function<void()>> _after_launch_drawn;

    std::vector<Placed> _placed;
    std::vector<std::shared_ptr<Component>> _entered;
    std::vector<Running> _steps;
    std::weak_ptr<Component> _root_view;
    std::uint64_t _revision = 1;
    bool _has_destroyed = false;
};

} // namespace engine
