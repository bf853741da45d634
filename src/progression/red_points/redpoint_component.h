#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

/// A badge that shows while its path is lit. It binds when it first wakes, so its template must leave it active.
class RedpointComponent : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void UpdateState(bool b);

    std::string redPointPath;

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// A badge whose path is a pattern with {0}, which its screen fills in. It is hidden until then.
class RedPointsComponent : public RedpointComponent {
public:
    /// Earlier paths stay bound: the screen unbinds those itself.
    void SetBindPath(const std::string& str);

protected:
    void Awake() override;
};

}  // namespace game
