#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/DroppedBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/Sandbox.h"

/// Writes down the trigger hooks it hears, as "Zone enter Guest".
class TriggerLog : public engine::Behaviour {
public:
    explicit TriggerLog(std::vector<std::string>& lines) : lines(lines) {}

    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }

protected:
    void Note(const char* what, const engine::Collider& other) {
        lines.push_back(fmt::format("{} {} {}", Name(), what, other.Name()));
    }

private:
    std::vector<std::string>& lines;
};

/// A TriggerLog that also hears every step a contact lasts.
class StayLog : public TriggerLog {
public:
    using TriggerLog::TriggerLog;
    void OnTriggerStay(engine::Collider& other) override { Note("stay", other); }
};

/// A world of walls, zones and walkers, stepped one fixed step at a time.
class PhysicsTest : public testing::Test {
protected:
    static constexpr float kWallThickness = 0.44f;
    static constexpr float kWallHeight = 3.1f;

    engine::Object& Box(const std::string& name, engine::Vec3 at, engine::Vec3 size, bool trigger) {
        engine::Object& object = engine::Object::Create(name);
        object.SetPosition(at);
        auto& box = object.Add<engine::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return object;
    }
    /// A trigger on the floor that logs what it hears.
    engine::Object& Zone(const std::string& name, engine::Vec3 at, engine::Vec3 size = engine::Vec3{2}) {
        engine::Object& zone = Box(name, at, size, true);
        zone.Add<TriggerLog>(lines);
        return zone;
    }
    /// A solid ball that logs what it hears.
    engine::Object& Ball(const std::string& name, engine::Vec3 at) {
        engine::Object& ball = engine::Object::Create(name);
        ball.SetPosition(at);
        ball.Add<engine::SphereCollider>();
        ball.Add<TriggerLog>(lines);
        return ball;
    }
    /// A wall standing on the floor, from `from` to `to`.
    engine::Object& Wall(engine::Vec3 from, engine::Vec3 to) {
        const engine::Vec3 middle = (from + to) * 0.5f;
        const float length = glm::length(to - from);
        engine::Object& wall =
            Box("Wall", {middle.x, kWallHeight / 2, middle.z}, {length, kWallHeight, kWallThickness}, false);
        wall.SetForward(engine::Vec3{-(to - from).z, 0, (to - from).x});
        return wall;
    }
    engine::CharacterController& Walker(engine::Vec3 at) {
        engine::Object& walker = engine::Object::Create("Walker");
        walker.SetPosition(at);
        auto& controller = walker.Add<engine::CharacterController>();
        controller.SetRadius(kWalkerRadius);
        controller.SetHeight(1.8f);
        controller.SetCenter({0, 0.9f, 0});
        return controller;
    }
    /// One fixed step, and the frame around it.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) sandbox.App().RunFrame(engine::Time::kFixedStep);
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    static constexpr float kWalkerRadius = 0.3f;

    std::vector<std::string> lines;
    Sandbox sandbox;
};
