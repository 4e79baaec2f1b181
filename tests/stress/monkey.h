// A seeded monkey on the rules without a window. It taps whatever the top screen and the toasts show,
// types, picks, slides and scrolls, loses focus, moves the clock both ways, changes language, opens the
// developer panel and restarts. Go_Home checks that the way home is a few taps away from wherever it got to.
#pragma once

#include "engine/inputs.h"
#include "engine/text.h"
#include "frame/screens/canvas_generic_misc.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "support/fake_phone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>

namespace stress {

using namespace settee;

using namespace settee;

// The literal commands of each QML file, by the file's name ("Canvas_Streak", "template_Language"), with
// those of the screens' own types that it is built from, such as the play page of a quiz.
using Vocabulary = std::map<std::string, std::vector<std::string>, std::less<>>;

// Works in two passes: the first notes each file's own commands and the types it uses, the second
// follows those types from file to file and adds up their commands. Files are keyed by name
// without folder, so names must be unique across folders.
inline Vocabulary Read_Vocabulary() {
    // Needs a quote right after the colon, so a command bound to a property is not found here;
    // Walker reads those from the live bindings.
    const std::regex literal(R"([cC]ommand: \"([^\"]+)\")");
    // Also matches types that have no file in the folder, such as those of Qt itself. They simply
    // contribute no commands.
    const std::regex type(R"(\b([A-Z]\w+) \{)");
    Vocabulary own;
    std::map<std::string, std::set<std::string>> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SETTEE_UI)) {
        if (entry.path().extension() != ".qml") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        const std::string name = entry.path().stem().string();
        for (auto match = std::sregex_iterator(text.begin(), text.end(), literal); match != std::sregex_iterator();
             ++match) {
            own[name].push_back((*match)[1]);
        }
        for (auto match = std::sregex_iterator(text.begin(), text.end(), type); match != std::sregex_iterator();
             ++match) {
            used[name].insert((*match)[1]);
        }
    }
    Vocabulary vocabulary;
    for (const auto& [name, types] : used) {
        // Names are marked when they are queued, so two files that use each other are each visited
        // once and the loop ends.
        std::set<std::string> seen{name};
        std::vector<std::string> pending{name};
        while (!pending.empty()) {
            const std::string next = pending.back();
            pending.pop_back();
            const auto& commands = own[next];
            vocabulary[name].insert(vocabulary[name].end(), commands.begin(), commands.end());
            // The lookup can add an empty entry to the map that the outer loop is going through.
            // That is allowed, because inserting into a std::map leaves its iterators valid.
            for (const std::string& inner : used[next]) {
                if (!inner.starts_with("template_") && seen.insert(inner).second) {
                    pending.push_back(inner);
                }
            }
        }
    }
    return vocabulary;
}

// What a finger can reach on the top screen: components with the commands their views send, and inputs.
struct Reach {
    // Plain pointers into live screens, which a click or a frame may take away. Callers therefore
    // look afresh for each action and do not keep a Reach.
    std::vector<std::pair<engine::Component*, std::vector<std::string>>> tappable;
    std::vector<engine::Element*> inputs;
};

// Adds what it finds to the Reach it was given. One walker serves a whole look, so an object shown
// by two screens is taken once; the vocabulary and the Reach must outlive it.
class Walker {
public:
    Walker(const Vocabulary& vocabulary, Reach& reach) : _vocabulary(vocabulary), _reach(reach) {}

    // The file is the name of the view that draws the object, used to find its literal commands.
    // It is empty when the caller does not know it.
    void Walk(engine::Bindable& shown, std::string file) {
        // Bindings can lead back to an object already visited, and without this check the
        // recursion would not end.
        if (!_seen.insert(&shown).second) {
            return;
        }
        auto* component = dynamic_cast<engine::Component*>(&shown);
        // Leaves before looking at the bindings, so whatever hangs below a hidden component is
        // skipped with it.
        if (component && !component->Is_Active_In_Hierarchy()) {
            return;
        }
        if (dynamic_cast<engine::Input*>(&shown) || dynamic_cast<engine::Dropdown*>(&shown) ||
            dynamic_cast<engine::Scale*>(&shown) || dynamic_cast<engine::Scroll_View*>(&shown)) {
            // The walk goes on after this, since an input may also carry commands or hold further
            // objects.
            _reach.inputs.push_back(dynamic_cast<engine::Element*>(&shown));
        }
        std::vector<std::string> commands;
        for (engine::Binding* binding : shown.Get_Bindings()) {
            const engine::Value value = binding->Read();
            const std::string_view name = binding->Get_Binding_Name();
            if (const auto* text = std::get_if<std::string>(&value)) {
                if (name == "viewName" && !text->empty()) {
                    file = *text;
                } else if (name.ends_with("ommand") && !text->empty()) {
                    // The name is tested without its first letter, so "command" and "closeCommand"
                    // both count.
                    commands.push_back(*text);
                }
            } else if (const auto* ids = std::get_if<std::vector<std::string>>(&value); ids && name == "ids") {
                std::ranges::copy_if(*ids, std::back_inserter(commands), [](const auto& id) { return !id.empty(); });
            }
        }
        // Comes after the loop because any binding in it may be the viewName that changes the
        // file.
        if (const auto found = _vocabulary.find(file); found != _vocabulary.end()) {
            commands.insert(commands.end(), found->second.begin(), found->second.end());
        }
        // Taps are sent through a component, so commands found on any other object are dropped
        // here.
        if (component && !commands.empty()) {
            _reach.tappable.emplace_back(component, std::move(commands));
        }
        for (engine::Binding* binding : shown.Get_Bindings()) {
            const engine::Value value = binding->Read();
            if (auto* const* inner = std::get_if<engine::Bindable*>(&value); inner && *inner) {
                // A component has already taken the commands of its file, so its children start
                // with no name and do not claim them again. A plain object has no taps of its own
                // and passes the name down.
                Walk(**inner, component ? std::string{} : file);
            } else if (const auto* items = std::get_if<std::vector<std::shared_ptr<engine::Bindable>>>(&value)) {
                for (const auto& item : *items) {
                    Walk(*item, {});
                }
            }
        }
    }

private:
    const Vocabulary& _vocabulary;
    Reach& _reach;
    std::set<const engine::Bindable*> _seen;
};

// Words that take a screen away, most likely first.
inline constexpr std::array ways_out{"Close",  "Back", "Skip", "Later",  "Notnow", "Continue", "Next",
                                     "Finish", "Done", "Ok",   "Cancel", "Exit",   "Leave",    "Home"};

// Its choices are drawn from the one generator, so the same seed and the same calls repeat a walk.
// Adding or removing a draw changes what follows for a known seed.
class Monkey {
public:
    // Start the phone before the first action.
    Monkey(std::uint64_t seed, const Vocabulary& vocabulary) : _random(seed), _vocabulary(vocabulary) {
        phone.seed = _random();
        // A developer's phone, on which four fingers open the panel.
        phone.settings.Override(R"({"developer_devices":[")" + phone.device.id + "\"]}");
    }

    void Act(long action) {
        _action = action;
        // The limits are cumulative, in thousandths: 600 taps, 120 inputs, 180 waits, 30 losses of
        // focus, 25 clock jumps, 15 language changes, 5 restarts, 5 openings of the panel and 20
        // ways home.
        const auto roll = Below(1000);
        if (roll < 600) {
            Tap();
        } else if (roll < 720) {
            Use_Input();
        } else if (roll < 900) {
            Wait_Frames(1 + Below(90));
        } else if (roll < 930) {
            Leave_Focus();
        } else if (roll < 955) {
            Jump_Clock();
        } else if (roll < 970) {
            Change_Language();
        } else if (roll < 975) {
            Restart();
        } else if (roll < 980) {
            // Four fingers open the developer panel.
            phone.device.touch_count = 4;
            // The fingers stay down over two frames, so that the rules get to run while they are
            // there.
            Wait_Frames(2);
            phone.device.touch_count = 0;
        } else {
            Go_Home();
        }
        Wait_Frames(1 + Below(8));
        if (phone.world->Find<Master_Canvas>()) {
            ++screens_seen[phone.Top_Screen()];
        }
    }

    // Taps the ways out of the top screens until the home screen shows, and fails if it never does.
    void Go_Home() {
        // Outside the main scene there is no home screen to reach, so this returns without
        // failing.
        if (!In_Main_Scene()) {
            return;
        }
        // A round spent waiting counts towards the 25 as well, so a screen that stays busy fails
        // in the end.
        for (int tap = 0; tap < 25 && !At_Home(); ++tap) {
            std::vector<std::pair<engine::Component*, std::string>> exits;
            const Reach reach = Look();
            // Going through the words first puts the exits in the order of ways_out: a "Close" on
            // any component comes before a "Back".
            for (const std::string_view word : ways_out) {
                for (const auto& [component, commands] : reach.tappable) {
                    for (const std::string& command : commands) {
                        // Matches part of a command and ignores case, so "Close_Game" counts as
                        // "Close". A command that holds two of the words is listed twice.
                        if (engine::Lower(command).find(engine::Lower(word)) != std::string::npos) {
                            exits.emplace_back(component, command);
                        }
                    }
                }
            }
            if (exits.empty()) {
                // A busy screen, such as the rating prompt's thank-you ring, offers no way out until it is done.
                Wait_Frames(60);
                continue;
            }
            // The first five rounds take the likeliest exit. After that the choice is random, to
            // break out of a circle in which that exit keeps leading back.
            const auto& [component, command] = exits.at(tap < 5 ? 0 : Below(exits.size()));
            component->Try_Canvas_Click(command);
            Wait_Frames(31);
        }
        // A failed ASSERT leaves this function alone, so callers must check HasFatalFailure to
        // stop the walk.
        ASSERT_TRUE(At_Home()) << "no way home from " << testing::PrintToString(phone.Screens()) << " at action "
                               << _action;
    }

    fake::Phone phone;
    std::map<std::string, long> screens_seen;

private:
    // Gives 0 to limit - 1, and 0 for a limit of 0, which would otherwise divide by zero. Picking
    // from an empty list would still throw in at(), so callers check for that first.
    std::size_t Below(std::size_t limit) { return limit > 0 ? _random() % limit : 0; }

    [[nodiscard]] bool In_Main_Scene() const { return phone.world->Get_Scene_Name() == "Scene_Main"; }
    [[nodiscard]] bool At_Home() const {
        // A first start goes through the welcome flow before there is a home screen.
        const std::string top = phone.Top_Screen();
        return top.starts_with("Canvas_Home") || top == "Canvas_Welcome";
    }

    // Without a Master_Canvas the Reach stays empty, which callers take as nothing to do.
    Reach Look() {
        Reach reach;
        auto* screens = phone.world->Find<Master_Canvas>();
        if (!screens) {
            return reach;
        }
        Walker walker(_vocabulary, reach);
        const std::vector<std::string> open = screens->Get_List_Screen_Name_Open();
        // The top screen, and the toasts and sheets over it.
        for (auto name = open.rbegin(); name != open.rend(); ++name) {
            if (const auto* canvas = screens->Get_Canvas_ViaName(*name)) {
                walker.Walk(*canvas->Get_Controller(), *name);
            }
            // With Home, Streak and a toast open, the toast and Streak are walked and Home, which
            // Streak covers, is not.
            if (!name->starts_with("Canvas_Toast")) {
                break;
            }
        }
        // Each button of a tab's footer sends its command to the tab that it leads to.
        if (!open.empty() && open.back().starts_with("Canvas_Home")) {
            for (const char* tab :
                 {"Canvas_Home_ThisWeek", "Canvas_Home_Explore", "Canvas_Home_Score", "Canvas_Home_Settings"}) {
                // The walk above stops at the top tab, so the others have to be added by name.
                if (const auto* canvas = screens->Get_Canvas_ViaName(tab)) {
                    reach.tappable.emplace_back(canvas->Get_Controller(), std::vector<std::string>{"Open_Canvas"});
                }
            }
        }
        return reach;
    }

    void Tap() {
        const Reach reach = Look();
        if (reach.tappable.empty()) {
            return;
        }
        // Draws the component first and its command second, so a component with many commands is
        // not tapped more often than one with few.
        const auto& [component, commands] = reach.tappable.at(Below(reach.tappable.size()));
        const std::string& command = commands.at(Below(commands.size()));
        // The developer panel's previews show a screen alone, with nothing under it to go back to.
        if (!command.starts_with("Screen_") || phone.Top_Screen() != "Canvas_Dev") {
            component->Try_Canvas_Click(command);
        }
    }

    void Use_Input() {
        const Reach reach = Look();
        if (reach.inputs.empty()) {
            return;
        }
        engine::Element* input = reach.inputs.at(Below(reach.inputs.size()));
        if (dynamic_cast<engine::Input*>(input)) {
            static const std::array texts{"",
                                          "Ann",
                                          "  Jo  ",
                                          "Zoë 💕",
                                          "{0} {p_me} }{",
                                          "<link=\"x\">y</link>",
                                          "\xff\xfe broken",
                                          "a very long name that goes on and on and on and on"};
            // Editing is switched on and off around the text, as when a field is entered and left,
            // so rules tied to either moment run too.
            input->Receive("editing", true);
            input->Receive("text", std::string(texts.at(Below(texts.size()))));
            input->Receive("editing", false);
        } else if (dynamic_cast<engine::Dropdown*>(input)) {
            // Gives -2 to 9, so that values outside the list come up. The cast comes before the
            // subtraction, which would wrap around on an unsigned number.
            input->Receive("value", static_cast<int>(Below(12)) - 2);
        } else if (dynamic_cast<engine::Scale*>(input)) {
            // Gives -0.1 to 1.1 in steps of a tenth, a little past 0 and 1 at either end.
            input->Receive("value", static_cast<float>(Below(13)) / 10.0f - 0.1f);
        } else {
            // What is left is a scroll view, as Walker collects four kinds. The first number sent
            // runs from -500 to 4499, so it can lie before the start or beyond this range.
            const float range = static_cast<float>(Below(4000));
            input->Receive("dragging", true);
            input->Receive("scroll", std::vector<float>{static_cast<float>(Below(5000)) - 500, range,
                                                        static_cast<float>(Below(3000)) - 1500});
            input->Receive("dragging", false);
        }
    }

    void Wait_Frames(std::size_t frames) {
        while (frames-- > 0) {
            phone.Frame();
        }
    }

    void Leave_Focus() {
        phone.world->Set_Focus(false);
        Wait_Frames(Below(30));
        // One time in three the app comes back 1 to 30 hours later, often on another day.
        if (Below(3) == 0) {
            phone.clock.now += std::chrono::hours(1 + Below(30));
        }
        phone.world->Set_Focus(true);
    }

    void Jump_Clock() {
        static constexpr std::array spans{60, 3600, 86400, 7 * 86400, 400 * 86400};
        // One to three times the span: a day drawn with a 2 makes three days, and the longest jump
        // is 1200 days.
        const auto seconds = static_cast<long>(spans.at(Below(spans.size())) * (1 + Below(3)));
        phone.clock.now += std::chrono::seconds(Below(3) == 0 ? -seconds : seconds);
    }

    void Change_Language() {
        static constexpr std::array languages{"English", "German",  "Polish",     "French",
                                              "Spanish", "Italian", "Portuguese", "Klingon"};
        const char* language = languages.at(Below(languages.size()));
        // Half the time the phone's own language changes; otherwise the app's is set directly,
        // which does nothing while there is no Master_Loc.
        if (Below(2) == 0) {
            phone.device.system_language = language;
        } else if (auto* texts = phone.world->Find<Master_Loc>()) {
            texts->Try_Set_Language(language);
        }
    }

    void Restart() {
        if (Below(2) == 0) {
            phone.Launch();
        } else {
            phone.Start();
        }
    }

    std::mt19937_64 _random;
    const Vocabulary& _vocabulary;
    // Kept for the failure message of Go_Home; a call made after the walk reports its last action.
    long _action = 0;
};

} // namespace stress
