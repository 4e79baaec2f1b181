// Each area places its own components, canvases and item templates; see areas/.
#pragma once

namespace engine {
class World;
}

namespace settee {
class Master_Canvas;
}

namespace app {

// The persistent components.
void Add_Stores(engine::World& world);
void Add_Remote(engine::World& world);
void Add_Analytics(engine::World& world);
void Add_Frame_Services(engine::World& world);
void Add_Notification_Services(engine::World& world);

// Both scenes.
void Add_Frame_Basics(engine::World& world, settee::Master_Canvas& screens);
void Add_Outside_Links(engine::World& world);

// The main scene.
void Add_Frame(engine::World& world, settee::Master_Canvas& screens);
void Add_Home(engine::World& world, settee::Master_Canvas& screens);
void Add_Pack_Play(engine::World& world, settee::Master_Canvas& screens);
void Add_Score_And_Quiz(engine::World& world, settee::Master_Canvas& screens);
void Add_Progress(engine::World& world, settee::Master_Canvas& screens);
void Add_Engage(engine::World& world, settee::Master_Canvas& screens);
void Add_Developer_Panel(engine::World& world, settee::Master_Canvas& screens);

} // namespace app
