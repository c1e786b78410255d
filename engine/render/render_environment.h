#pragma once

#include "engine/core/component.h"
#include "engine/render/property_sheet.h"
#include "engine/render/render_settings.h"

namespace engine {
class World;
}

namespace engine::render {

// What every draw shares: the atmosphere and the global shader values (such as the indirect
// light a level's atmosphere sets). One lives in the persistent scene, so globals survive
// level changes as they do on a GPU; a level writes its own values when it starts.
class RenderEnvironment : public Component {
public:
    // The living one, else a new one on an object "[RenderEnvironment]" in the persistent
    // scene.
    static RenderEnvironment& Of(World& world);

    RenderSettings settings;

    PropertySheet& globals() { return globals_; }
    const PropertySheet& globals() const { return globals_; }

    void SetGlobalFloat(const PropertyId& id, float value) { globals_.SetFloat(id, value); }
    void SetGlobalColor(const PropertyId& id, const Color& value) { globals_.SetColor(id, value); }
    void SetGlobalVector(const PropertyId& id, const Vector4& value) {
        globals_.SetVector(id, value);
    }
    void SetGlobalTexture(const PropertyId& id, std::string textureName) {
        globals_.SetTexture(id, std::move(textureName));
    }

private:
    PropertySheet globals_;
};

}  // namespace engine::render
