#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"

namespace engine {

/// The loaded assets and parsed files behind `Assets`. Private to this folder.
class AssetStore : public System {
public:
    static AssetStore& Current() { return Engine::Get<AssetStore>(); }

    void BeginFrame() override;

    Shared<Asset> Load(const std::string& address);
    /// The YAML at an address, as it is written.
    const Json& Source(const std::string& address);

    std::map<std::string, Shared<Asset>, std::less<>> loaded;
    std::map<std::string, std::string, std::less<>> defined;
    std::vector<std::function<void()>> nextFrame;

private:
    void Read(const std::string& address);
    void ReadYaml(const std::string& address);
    void Keep(const std::string& address, Shared<Asset> asset);

    std::map<std::string, Json> sources;
};

}  // namespace engine
