#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of root objects loaded together. Objects created while a scene is active land in it.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Position in the world's list of known scenes, or -1 for a scene made on the fly.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }

private:
    friend class World;
    friend class GameObject;

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
