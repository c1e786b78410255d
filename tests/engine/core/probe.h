#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine::testing {

enum class Phase { Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, OnDisable, OnDestroy };

inline const char* PhaseName(Phase phase) {
    static constexpr std::array<const char*, 8> kNames = {"Awake",     "OnEnable",   "Start",
                                                          "Update",    "LateUpdate", "FixedUpdate",
                                                          "OnDisable", "OnDestroy"};
    return kNames[static_cast<size_t>(phase)];
}

// Writes "label.Phase" into a shared journal on every lifecycle call, and runs the test's own
// action inside any phase it is given one for.
class Probe : public Component {
public:
    using Action = std::function<void(Probe&)>;

    Probe(std::string label, std::vector<std::string>& journal)
        : label_(std::move(label)), journal_(journal) {}

    const std::string& label() const { return label_; }
    void On(Phase phase, Action action) {
        actions_[static_cast<size_t>(phase)] = std::move(action);
    }
    int Count(Phase phase) const { return counts_[static_cast<size_t>(phase)]; }

protected:
    void Awake() override { Record(Phase::Awake); }
    void OnEnable() override { Record(Phase::OnEnable); }
    void Start() override { Record(Phase::Start); }
    void Update() override { Record(Phase::Update); }
    void LateUpdate() override { Record(Phase::LateUpdate); }
    void FixedUpdate() override { Record(Phase::FixedUpdate); }
    void OnDisable() override { Record(Phase::OnDisable); }
    void OnDestroy() override { Record(Phase::OnDestroy); }

private:
    void Record(Phase phase) {
        const auto index = static_cast<size_t>(phase);
        ++counts_[index];
        // FixedUpdate comes many times a frame; tests count it rather than read it in order.
        if (phase != Phase::FixedUpdate) journal_.push_back(label_ + "." + PhaseName(phase));
        if (actions_[index]) actions_[index](*this);
    }

    std::string label_;
    std::vector<std::string>& journal_;
    std::array<Action, 8> actions_{};
    std::array<int, 8> counts_{};
};

// A fresh world per test with a journal that probes write to.
class WorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameObject& Object(std::string name, GameObject* parent = nullptr) {
        return world.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
    }
    Probe& AddProbe(GameObject& object, std::string label) {
        return object.AddComponent<Probe>(std::move(label), journal);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    // Ends a case of a table: the next case starts from an empty world and journal.
    void DestroyAll() {
        for (Scene* scene : world.loadedScenes()) {
            for (GameObject* root : scene->rootObjects()) world.Destroy(*root);
        }
        Step();
        journal.clear();
    }
    // The journal since the last call.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;  // before the world: the world's teardown still writes to it
    World world;
};

}  // namespace engine::testing
