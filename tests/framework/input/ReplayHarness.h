#pragma once
// Replays scripted touch and mouse input through touch controllers and
// checks, frame by frame, the events their buttons raise.
//
// A step is one frame: its input commands (separated by ';') are queued, the
// frame runs, and the events logged during it must equal `expect` (names
// separated by spaces). `frames` > 1 repeats empty frames after the first,
// all logged together.
//
// Commands: "td F X Y" / "tm F X Y" / "tu F X Y" / "tc F" a finger with
// platform id F down, moved, up, cancelled; "md B X Y" / "mm X Y" /
// "mu B X Y" a mouse button.
//
// Events of a button named A: "A.down", "A.click", "A.up", "A.cancel" (the
// state change of a cancel), "A.hold"; of its controller when swipes are
// logged: "A.swipe+R" (with the main direction R, L, U or D of the movement
// from the start) and "A.swipe-".
#include "InputFrameworkScene.h"

#include "framework/input/Button.h"
#include "framework/input/ScreenRectangle.h"
#include "framework/input/TouchButtonController.h"
#include "framework/input/TouchControllerScheduler.h"
#include "framework/input/TouchUsageManager.h"
#include "framework/input/TouchZone_ScreenRectangle.h"

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

struct ReplayStep {
    std::string input;
    std::string expect;
    int frames = 1;
};

class ReplayHarness : public InputFrameworkScene {
public:
    using Controller = UniButton::TouchButtonController;

    ReplayHarness() { camera = MakeCamera(true); }

    // A button and its controller on one object named `name`, in a pixel
    // zone (no zone: the whole screen).
    Controller& AddController(const std::string& name, const engine::Rect* zonePixels = nullptr,
                              bool logSwipes = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* button = object->AddComponent<UniButton::Button>();
        auto* controller = object->AddComponent<Controller>();
        controller->controlledButton = button;
        if (zonePixels) {
            auto* zone = object->AddComponent<UniButton::TouchZone_ScreenRectangle>();
            zone->screenRectangle = UniButton::ScreenRectangle{*zonePixels, UniButton::EScreenScalarUnit::Pixel,
                                                               UniButton::EScreenDocking::BottomLeft};
            controller->touchZones.emplace_back(zone);
        }
        Listen(name, *button);
        if (logSwipes)
            subscriptions.push_back(controller->onSwipe.Subscribe([this, name, controller](bool swiping) {
                Record(name + (swiping ? ".swipe+" + Direction(*controller) : ".swipe-"));
            }));
        buttons[name] = button;
        return *controller;
    }
    void AddScheduler() {
        engine::GameObject::Create("Scheduler")->AddComponent<UniButton::TouchControllerScheduler>();
    }
    void AddUsageManager() { engine::GameObject::Create("Usage")->AddComponent<UniButton::TouchUsageManager>(); }

    void Listen(const std::string& name, UniButton::Button& button) {
        subscriptions.push_back(button.onDown.Subscribe([this, name] { Record(name + ".down"); }));
        subscriptions.push_back(button.onClick.Subscribe([this, name] { Record(name + ".click"); }));
        subscriptions.push_back(button.onUp.Subscribe([this, name] { Record(name + ".up"); }));
        subscriptions.push_back(button.onHold.Subscribe([this, name] { Record(name + ".hold"); }));
        subscriptions.push_back(button.onStateChange.Subscribe([this, name](UniButton::Button*, bool canceled) {
            if (canceled)
                Record(name + ".cancel");
        }));
    }

    void Replay(const std::vector<ReplayStep>& steps) {
        int frame = 0;
        for (const ReplayStep& step : steps) {
            Queue(step.input);
            log.clear();
            for (int i = 0; i < step.frames; ++i)
                Frame();
            EXPECT_EQ(Joined(), step.expect) << "step at frame " << frame << " (input \"" << step.input << "\")";
            frame += step.frames;
        }
    }

    void Queue(const std::string& commands) {
        std::stringstream all(commands);
        std::string command;
        while (std::getline(all, command, ';')) {
            std::stringstream words(command);
            std::string op;
            words >> op;
            if (op.empty())
                continue;
            int id = 0;
            float x = 0, y = 0;
            if (op == "mm")
                words >> x >> y;
            else if (op == "tc")
                words >> id;
            else
                words >> id >> x >> y;
            ASSERT_FALSE(words.fail()) << "bad replay command: " << command;
            if (op == "td")
                script.TouchDown({x, y}, id);
            else if (op == "tm")
                script.TouchMove({x, y}, id);
            else if (op == "tu")
                script.TouchUp({x, y}, id);
            else if (op == "tc")
                script.TouchCancel(id);
            else if (op == "md")
                script.MouseDown({x, y}, id);
            else if (op == "mm")
                script.MouseMove({x, y});
            else if (op == "mu")
                script.MouseUp({x, y}, id);
            else
                ADD_FAILURE() << "unknown replay command: " << command;
        }
    }

    void Record(const std::string& event) { log.push_back(event); }
    std::string Joined() const {
        std::string joined;
        for (const std::string& event : log)
            joined += (joined.empty() ? "" : " ") + event;
        return joined;
    }
    static std::string Direction(const Controller& controller) {
        const engine::Vector3 move = controller.TouchMovementFromStart();
        if (std::fabs(move.x) >= std::fabs(move.y))
            return move.x >= 0 ? "R" : "L";
        return move.y >= 0 ? "U" : "D";
    }

    engine::Camera* camera = nullptr;
    std::map<std::string, UniButton::Button*> buttons;
    std::vector<std::string> log;
    std::vector<engine::Subscription> subscriptions;
};
