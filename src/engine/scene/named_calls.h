#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Calls that a template binds by name, such as a button's: "@/Shop.Close", "@../Shop.Buy(3)", or a list of them.
/// The last piece of the path is a component's class and one of the methods that its `Describe` offers.
class NamedCalls {
public:
    /// Makes each call whose target still exists. A call written without an argument gets `arguments`.
    void operator()(const Args& arguments = {}) const;
    bool Empty() const { return calls.empty(); }

private:
    friend struct Codec<NamedCalls>;

    /// A method of a component to call, with its arguments.
    struct Call {
        Ref<Component> target;
        std::string method;
        Args arguments;
    };

    static Call ReadCall(const Json& json, const ReadContext& context);

    std::vector<Call> calls;
};

template <>
struct Codec<NamedCalls> {
    static void Read(NamedCalls& value, const Json& json, const ReadContext& context);
    static Json Write(NamedCalls&) { return nullptr; }
    static void Copy(NamedCalls& to, NamedCalls& from, const CloneContext& context);
};

}  // namespace engine
