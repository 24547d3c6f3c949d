/*
 * Provides behaviours and records with designer fields for the asset tests, plus two helpers.
 * AddTypes registers the types with a Sandbox and has to run before text that names them is read.
 * DataErrorOf turns a thrown DataError into its message, so a test can compare text.
 */
#pragma once

#include "support/Sandbox.h"

/// Behaviours and records whose fields cover what designer data can hold.
namespace probes {

// Closed skips from 1 to 10, so a reader that took the position in the list for the value would be
// caught.
NAMED_ENUM(Mood, Calm, Busy, Closed = 10);

class Lamp : public engine::Behaviour {
public:
    void OnCreate() override { ++created; }
    void OnEnable() override { ++enabled; }

    float power = 1;
    int count = 0;
    bool flag = false;
    std::string label;
    engine::Vec3 offset{0};
    engine::Color tint;
    Mood mood = Mood::Calm;
    // The counters are left out of the designer fields, so text cannot set them.
    int created = 0;
    int enabled = 0;

    DESIGNER_FIELDS(power, count, flag, label, offset, tint, mood)
};

class Door : public engine::Behaviour {
public:
    /// What the links pointed at when OnCreate ran.
    void OnCreate() override { linkedAtCreate = lamp.Get() != nullptr; }

    engine::Ref<Lamp> lamp;
    engine::Ref<engine::Object> target;
    std::vector<engine::Ref<Lamp>> lamps;
    bool linkedAtCreate = false;

    DESIGNER_FIELDS(lamp, target, lamps)
};

struct Cost {
    int amount = 0;
    std::string currency = "Dollar";

    DESIGNER_FIELDS(amount, currency)
};

// The virtual functions let a test find the chosen type with dynamic_cast.
struct Condition {
    virtual ~Condition() = default;
    virtual bool Holds() const = 0;
};
struct LevelReached : Condition {
    bool Holds() const override { return level > 0; }

    int level = 0;
    engine::Ref<Lamp> lamp;

    DESIGNER_FIELDS(level, lamp)
};
struct Always : Condition {
    bool Holds() const override { return true; }

    DESIGNER_FIELDS()
};

class Upgrader : public engine::Behaviour {
public:
    std::vector<Cost> costs;
    std::shared_ptr<Condition> condition;
    engine::OrderedMap<std::string, float> curve;
    std::optional<int> limit;
    engine::Template reward;

    DESIGNER_FIELDS(costs, condition, curve, limit, reward)
};

inline void AddTypes(engine::TypeRegistry& types) {
    types.Add<Lamp, Door, Upgrader>();
    // Messages list the choices in this order: LevelReached, Always.
    types.AddChoice<Condition, LevelReached, Always>();
}

/// The message of the DataError that `action` throws; empty when it throws none.
template <class Action>
std::string DataErrorOf(Action&& action) {
    // Catches DataError alone; an exception of another kind passes through and fails the test.
    try {
        action();
    } catch (const engine::DataError& error) {
        return error.what();
    }
    return {};
}

}  // namespace probes
